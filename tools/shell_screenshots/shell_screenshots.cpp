// Pictures of the shell's windows for a look by eye: login, splash,
// preferences, About, exit, and the table with other backgrounds and themes.
// Usage: shell_screenshots <output folder>   (program folder from
// LARKSPIN_TEST_PROGRAM_DIR, settings and data in temporary folders)
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "play/GinGame.h"
#include "records/SettingsStore.h"
#include "records/VellacardSettings.h"
#include "shell/AboutDialog.h"
#include "shell/BackgroundMenus.h"
#include "shell/CardPictures.h"
#include "cardkit/CardImages.h"
#include "shell/DataFolder.h"
#include "shell/ExitDialog.h"
#include "shell/LoginDialog.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowLoad.h"
#include "shell/PreferencesDialog.h"
#include "shell/SplashWindow.h"
#include "shell/Startup.h"
#include "cardkit/ProgramFolder.h"

namespace {

void save(QWidget& widget, const QString& folder, const QString& name) {
    widget.show();
    shell::shortDelay(50);
    widget.grab().save(folder + '/' + name + ".png");
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? argv[1] : QDir::tempPath();
    QDir().mkpath(out);
    if (!qEnvironmentVariableIsEmpty("LARKSPIN_TEST_PROGRAM_DIR")) {
        table::setProgramFolder(qEnvironmentVariable("LARKSPIN_TEST_PROGRAM_DIR"));
    }
    QTemporaryDir data, settingsFolder;
    records::setSettingsFolder(settingsFolder.path());
    shell::setDataFolder(data.path());
    QDir().mkpath(data.path() + "/Alice");
    QDir().mkpath(data.path() + "/Bob42");
    shell::setCurrentPlayer("Alice");

    shell::LoginDialog login("Alice", shell::dataFolder());
    save(login, out, "login");
    shell::SplashWindow splash(true);
    save(splash, out, "splash");
    shell::AboutDialog about;
    save(about, out, "about");
    shell::ExitDialog exitDialog("Germany", nullptr);
    save(exitDialog, out, "exit");

    // The game's own messages ("Scoring will be disabled ...") are answered at once.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    answer.start(20);

    auto store = records::openSettingsStore(records::kVellacardStore);
    shell::MainWindow window;
    window.setPaceFactor(0.0);
    shell::loadMainWindow(window, *store, false);
    shell::shortDelay(300);

    records::VellacardSettings& settings = window.settings();
    QList<QImage> faces = shell::currentCardFaces(window);
    shell::PreferencesDialog prefs(settings, faces, true, {});
    save(prefs, out, "preferences-game");
    auto* tabs = prefs.findChild<QTabWidget*>();
    for (int i = 1; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        save(prefs, out, QString("preferences-%1").arg(i));
    }

    const QStringList looks[] = {{"tableau2.jpg", "cats", "custom6.bmp"},
                                 {"winter.jpg", "dogs", "custom1.bmp"},
                                 {"beach2.jpg", "holidays", "custom3.bmp"}};
    for (const QStringList& look : looks) {
        shell::LoadBackGroundPic(window, look[0]);
        settings.prfMondrelCustomBackFace = look[2];
        QList<QImage> court = shell::currentCardFaces(window);
        shell::reloadCourtCards(look[1], court);
        shell::setCardFaces(window, court, shell::kFirstCourtCard);
        window.cardImages().setBack(table::maskMagenta(shell::customBackPicture(settings)));
        window.resetGraphics();
        shell::shortDelay(300);
        save(window, out, "table-" + look[1]);
    }
    return 0;
}
