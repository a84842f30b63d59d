#pragma once
// What the trainer tests share: settings and program folders of their own, a
// stacked deck, failures collected instead of shown, and a window opened at
// test speed.
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "cardkit/ProgramFolder.h"
#include "cards/Random.h"
#include "store/SettingsStore.h"
#include "tessaro/ErrorBox.h"
#include "tessaro/PokerTableView.h"
#include "tessaro/TessaroWindow.h"
#include "tessaro_files/TessaroSettings.h"
#include "tests/poker/HandText.h"

namespace trainertest {

// The table has shown everything the round did.
inline void settle(tessaro::TessaroWindow& w) {
    if (!QTest::qWaitFor([&] { return !w.isAnimating(); }, 20000)) qWarning("the table is still animating");
}

class TrainerFixture {
public:
    void setUp() {
        store::setSettingsFolder(settingsDir_.path());
        cardkit::setProgramFolder(programDir_.path());
        tessaro::setErrorBoxSink([this](const QString& text) { errors_ << text; });
        random_ = std::make_shared<pokertest::StackedRandom>();
        cards::setProgramRandom(random_);
    }
    void tearDown() {
        cards::setProgramRandom(nullptr);
        tessaro::setErrorBoxSink(nullptr);
        store::setSettingsFolder({});
        cardkit::setProgramFolder({});
        errors_.clear();
    }
    // Tears down; the test fails when the window showed an error box.
    void tearDownExpectingNoErrors() {
        const QStringList shown = errors_;
        tearDown();
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join('\n')));
    }

    // No automatic deal, no calibration, plus the given settings.
    void storeSettings(std::initializer_list<std::pair<const char*, const char*>> values) {
        const auto store = store::openSettingsStore(tessaro_files::kTessaroStore);
        store->clear();
        store::writeText(*store, "prfAnimationDelay", "0");
        store::writeText(*store, "prfPokerAutoDeal", "False");
        for (const auto& [key, value] : values) store::writeText(*store, key, value);
        QVERIFY(store::saveStore(*store).ok());
    }

    std::unique_ptr<tessaro::TessaroWindow> openWindow() {
        auto w = std::make_unique<tessaro::TessaroWindow>();
        w->setTimeScale(0);
        w->setExitDialogEnabled(false);
        w->loadAndStart();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get())) qWarning("the window did not become active");
        settle(*w);
        return w;
    }

    void queueDeal(const char* cards) { random_->queue(pokertest::deckStartingWith(cards)); }

    QString settingsPath() const { return settingsDir_.path(); }
    QStringList& errors() { return errors_; }

private:
    QTemporaryDir settingsDir_;
    QTemporaryDir programDir_;
    std::shared_ptr<pokertest::StackedRandom> random_;
    QStringList errors_;
};

inline void clickCard(tessaro::TessaroWindow& w, int slot) {
    settle(w);
    QTest::mouseClick(w.table(), Qt::LeftButton, {}, w.table()->slotPlace(slot).center());
    settle(w);
}

inline void clickDeck(tessaro::TessaroWindow& w) {
    settle(w);
    QTest::mouseClick(w.table(), Qt::LeftButton, {}, w.table()->deckPlace().center());
    settle(w);
}

// Draws the dealt hand and waits until it is over: a hand in play keeps the
// game and coins it was dealt in, so a game chosen after this shows at once.
inline void playHandOut(tessaro::TessaroWindow& w) {
    for (int tries = 0; tries < 2 && w.round().isDrawPending(); ++tries) clickDeck(w);  // a refused hold, then the draw
    if (w.round().isDrawPending()) qWarning("the hand is still open");
}

// Runs `answer` on the modal box `open` shows, once it is up.
inline void answerModal(const std::function<void()>& open, const std::function<void(QWidget*)>& answer) {
    QTimer::singleShot(0, [answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) answer(modal);
    });
    open();
}

// Screenshots go where TESSARO_SCREENSHOT_DIR says, when it says.
inline void saveShot(QWidget* widget, const QString& name) {
    if (!qEnvironmentVariableIsSet("TESSARO_SCREENSHOT_DIR")) return;
    widget->grab().save(qEnvironmentVariable("TESSARO_SCREENSHOT_DIR") + "/" + name);
}

}  // namespace trainertest
