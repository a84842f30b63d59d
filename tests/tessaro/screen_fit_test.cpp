// The trainer's dialogs on a small and a large screen: each opens inside the
// screen's available area with its buttons in reach. The program runs on two
// offscreen screens of its own, 800x600 and 1366x768.
#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "tessaro/HandAnalyzerDialog.h"
#include "tessaro/StatisticsDialog.h"
#include "tessaro/StrategyListDialog.h"
#include "tests/tessaro/TrainerFixture.h"
#include "tests/tessaro/TwoScreens.h"

namespace {

// Runs the trainer window on each of two offscreen screens and checks that its dialogs fit. Each
// test finds its screen by exact size, puts the main window at the top-left of that screen's
// available area, and opens the statistics, hand analyzer and strategy list dialogs one after
// another. verifyInReach checks that each dialog's frame lies inside the available area and that
// the named buttons are visible and wholly inside the dialog. A screenshot named by screen size is
// saved after each check. The fixture is set up before each test, and teardown expects no errors.
constexpr int kListMaking = 120000;  // ms

// Returns the first screen whose full geometry matches the size exactly, or nullptr if no screen
// does; callers QVERIFY the result.
QScreen* screenSized(QSize size) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().size() == size) return screen;
    return nullptr;
}

// Every button named is shown whole inside the dialog, and the dialog inside the screen's free area.
void verifyInReach(QWidget* dialog, QScreen* screen, const QList<QPushButton*>& buttons) {
    // The frame geometry and child positions are only settled once the window is exposed, so the
    // checks wait for it first.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QString where =
        dialog->objectName() + QStringLiteral(" on %1x%2").arg(screen->size().width()).arg(screen->size().height());
    QVERIFY2(screen->availableGeometry().contains(dialog->frameGeometry()), qPrintable(where));
    for (QPushButton* button : buttons) {
        QVERIFY2(button && button->isVisible(), qPrintable(where));
        // Maps the button's top-left into dialog coordinates so that a button nested in a button
        // box is compared with the dialog's own rect; for example, an 80x24 button at (700,560) in
        // a 780x580 dialog reaches y 583 and fails.
        const QRect inDialog(button->mapTo(dialog, QPoint()), button->size());
        QVERIFY2(dialog->rect().contains(inDialog), qPrintable(where + ": " + button->text()));
    }
}

// Uses the first QDialogButtonBox found among the dialog's descendants; a missing box or button
// gives nullptr, which verifyInReach reports as not visible.
QPushButton* standardButton(QWidget* dialog, QDialogButtonBox::StandardButton which) {
    auto* box = dialog->findChild<QDialogButtonBox*>();
    return box ? box->button(which) : nullptr;
}

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT
    trainertest::TrainerFixture fixture_;

private slots:
    void init() { fixture_.setUp(); }
    void cleanup() { fixture_.tearDownExpectingNoErrors(); }

    // Each row runs the test once per screen, and the size is the key that screenSized matches.
    void dialogsFitTheScreen_data() {
        QTest::addColumn<QSize>("screenSize");
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }

    void dialogsFitTheScreen() {
        QFETCH(QSize, screenSize);
        QScreen* screen = screenSized(screenSize);
        QVERIFY(screen);
        fixture_.storeSettings({});
        auto w = fixture_.openWindow();
        // The window is moved to the chosen screen and to its free area's corner so that the
        // dialogs it opens are placed against that screen.
        w->windowHandle()->setScreen(screen);
        w->move(screen->availableGeometry().topLeft());
        const QString size = QStringLiteral("%1x%2").arg(screenSize.width()).arg(screenSize.height());

        tessaro::StatisticsDialog* statistics = w->showStatistics();
        verifyInReach(
            statistics, screen,
            {standardButton(statistics, QDialogButtonBox::Close), statistics->findChild<QPushButton*>("cmdReset")});
        trainertest::saveShot(statistics, "tessaro-statistics-" + size + ".png");
        statistics->close();

        tessaro::HandAnalyzerDialog* analyzer = w->showHandAnalyzer();
        verifyInReach(analyzer, screen, {standardButton(analyzer, QDialogButtonBox::Close)});
        trainertest::saveShot(analyzer, "tessaro-analyze-" + size + ".png");
        analyzer->close();

        // The strategy list can only be shown once taughtList is non-null, so the test waits up to
        // kListMaking ms for it.
        QTRY_VERIFY_WITH_TIMEOUT(w->taughtList() != nullptr, kListMaking);
        tessaro::StrategyListDialog* list = w->showStrategyList();
        QVERIFY(list);
        verifyInReach(list, screen,
                      {standardButton(list, QDialogButtonBox::Close), list->findChild<QPushButton*>("cmdPrint"),
                       list->findChild<QPushButton*>("cmdExportHtml")});
        trainertest::saveShot(list, "tessaro-strategy-list-" + size + ".png");
        list->close();
        trainertest::saveShot(w.get(), "tessaro-window-" + size + ".png");
    }

    // Reuses the same two screen rows.
    void deucesWildListFitsTheScreen_data() { dialogsFitTheScreen_data(); }
    // The longest lines of all: the Deuces Wild list, read whole on either screen.
    void deucesWildListFitsTheScreen() {
        QFETCH(QSize, screenSize);
        QScreen* screen = screenSized(screenSize);
        QVERIFY(screen);
        // The game is set before the window opens so that the taught list is the Deuces Wild one.
        fixture_.storeSettings({{"prfGame", "deuces-wild-full"}});
        auto w = fixture_.openWindow();
        w->windowHandle()->setScreen(screen);
        w->move(screen->availableGeometry().topLeft());
        QTRY_VERIFY_WITH_TIMEOUT(w->taughtList() != nullptr, kListMaking);
        tessaro::StrategyListDialog* list = w->showStrategyList();
        QVERIFY(list);
        verifyInReach(list, screen, {standardButton(list, QDialogButtonBox::Close)});
        trainertest::saveShot(list, QStringLiteral("tessaro-strategy-list-deuces-wild-%1x%2.png")
                                        .arg(screenSize.width())
                                        .arg(screenSize.height()));
        list->close();
    }
};

// runOnTwoScreens runs the test class with the two screens whose sizes the data rows name.
int main(int argc, char** argv) { return runOnTwoScreens<ScreenFitTest>(argc, argv); }

#include "screen_fit_test.moc"
