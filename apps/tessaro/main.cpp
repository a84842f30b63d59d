#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>
#include <exception>

#include "cardkit/CommandLine.h"
#include "cardkit/Palettes.h"
#include "cardkit/ProgramFolder.h"
#include "cardkit/ProgramVersion.h"
#include "cardkit/QuitOnSignal.h"
#include "cardkit/SiteLinks.h"
#include "cardkit/Translations.h"
#include "diag/FileSizeSignal.h"
#include "tessaro/TessaroWindow.h"

int main(int argc, char* argv[]) {
    diag::ignoreFileSizeSignal();
    // --help, --version and unknown options are answered without a display.
    const cardkit::CommandLineProgram program{
        "tessaro", QCoreApplication::translate("main", "Learn jacks-or-better video poker strategy.")};
    if (const auto answered = cardkit::handleCommandLine(argc, argv, program)) return *answered;
    QApplication app(argc, argv);
    QApplication::setPalette(cardkit::readablePalette(QApplication::palette()));  // a dark theme stays readable
    cardkit::installTranslations({"larkspin", "tessaro"});                        // by the system locale
    cardkit::QuitOnSignal quitOnSignal;  // logout and hang-up close the window as its close box does
    QApplication::setApplicationName("Tessaro");
    QApplication::setApplicationVersion(cardkit::programVersion());
    QGuiApplication::setDesktopFileName("example.larkspin.Tessaro");
    QApplication::setQuitOnLastWindowClosed(false);
    // A link that is not a web or mail address is not opened, and the player is told.
    cardkit::setRefusalNotice(
        [](const QString& message) { QMessageBox::warning(QApplication::activeWindow(), "Tessaro", message); });
    QApplication::setWindowIcon(
        QIcon(cardkit::programFile("icons/tessaro.png")));  // the exit offer follows the main window
    try {
        tessaro::TessaroWindow window;
        QObject::connect(&window, &tessaro::TessaroWindow::programEnded, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        // The load deals the first hand with waits, so it runs inside the event loop.
        QTimer::singleShot(0, &window, [&window] { window.loadAndStart(); });
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QString(" "),
                              QCoreApplication::translate("main", "Load error. SuB Main") + e.what());
        return 1;
    }
}
