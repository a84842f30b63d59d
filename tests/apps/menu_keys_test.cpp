// Both programs' menus as the desktop expects them: every item reachable by
// an access key of its own within its menu, "..." on the items that open a
// window, and the desktop's usual keys bound beside the games' own, each key
// to one item only (a key bound twice does nothing at all). And the one
// version their About windows show.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTemporaryDir>
#include <QtTest>

#include "cardkit/ProgramFolder.h"
#include "cardkit/ProgramVersion.h"
#include "shell/AboutDialog.h"
#include "shell/BackgroundMenus.h"
#include "shell/MainWindow.h"
#include "store/SettingsStore.h"
#include "tessaro/AboutDialog.h"
#include "tessaro/TessaroWindow.h"

namespace {

// The access key of a caption: the letter after a single "&", upper case;
// empty when there is none, "?" when there is more than one.
QString accessKey(const QString& caption) {
    QString key;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;  // "&&" is a plain ampersand
            continue;
        }
        if (!key.isEmpty()) return QStringLiteral("?");
        key = caption[i + 1].toUpper();
    }
    return key;
}

// Walks a menu and its submenus; hidden items (unfilled picture entries) are left out.
void checkAccessKeys(const QString& where, const QList<QAction*>& items) {
    QMap<QString, QString> taken;  // key -> caption
    for (QAction* item : items) {
        if (item->isSeparator() || !item->isVisible()) continue;
        const QString key = accessKey(item->text());
        const QString what = where + " > " + item->text();
        QVERIFY2(!key.isEmpty() && key != "?", qPrintable(what + ": no single access key"));
        QVERIFY2(!taken.contains(key), qPrintable(what + ": access key taken by " + taken.value(key)));
        taken.insert(key, item->text());
        if (QMenu* sub = item->menu()) checkAccessKeys(what, sub->actions());
    }
}

// Every key of the window's items and shortcuts, with what it triggers.
QMultiMap<QKeySequence, QString> boundKeys(const QMainWindow& window) {
    QMultiMap<QKeySequence, QString> keys;
    for (const QAction* item : window.findChildren<QAction*>()) {
        for (const QKeySequence& key : item->shortcuts()) keys.insert(key, item->objectName());
    }
    for (const QShortcut* shortcut : window.findChildren<QShortcut*>()) {
        keys.insert(shortcut->key(), QStringLiteral("shortcut"));
    }
    return keys;
}

void checkKeys(const QMainWindow& window, const QList<std::pair<QKeySequence, const char*>>& expected) {
    const QMultiMap<QKeySequence, QString> keys = boundKeys(window);
    for (const QKeySequence& key : keys.uniqueKeys()) {
        QVERIFY2(keys.count(key) == 1, qPrintable(key.toString() + " is bound to " + keys.values(key).join(", ")));
    }
    for (const auto& [key, item] : expected) {
        QVERIFY2(keys.value(key) == item,
                 qPrintable(key.toString() + " should trigger " + item + ", not '" + keys.value(key) + "'"));
    }
    // The program's own Ctrl+V keeps starting video poker beside the desktop's keys.
    QCOMPARE(keys.value(QKeySequence(Qt::CTRL | Qt::Key_V)), QStringLiteral("mnuPoker"));
}

void checkEllipses(const QMainWindow& window, const QStringList& opensAWindow) {
    for (const QString& name : opensAWindow) {
        const auto* item = window.findChild<QAction*>(name);
        QVERIFY2(item, qPrintable(name));
        QVERIFY2(item->text().endsWith("..."), qPrintable(item->text()));
    }
    for (const QAction* item : window.findChildren<QAction*>()) {
        if (!opensAWindow.contains(item->objectName())) QVERIFY2(!item->text().endsWith("."), qPrintable(item->text()));
    }
}

void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

class MenuKeysTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        store::setSettingsFolder(settings_.path());
        cardkit::setProgramFolder(program_.path());
    }
    void cleanupTestCase() { cardkit::setProgramFolder({}); }

    void vellacardMenus() {
        shell::MainWindow window;
        checkAccessKeys("Vellacard", window.menuBar()->actions());  // before the picture lists are filled
        // The picture lists: a full one, names with "&" and a "vpw" picture the window hides.
        QDir pics(program_.path());
        QVERIFY(pics.mkpath("pics/fullscreen"));
        for (int i = 0; i < shell::kPictureMenuEntries + 2; ++i) {
            touch(pics.filePath(QStringLiteral("pics/table%1.jpg").arg(i, 2, 10, QChar('0'))));
        }
        touch(pics.filePath("pics/fullscreen/sun&sea.jpg"));
        touch(pics.filePath("pics/fullscreen/A&B.png"));
        shell::fillPictureMenus(window);
        checkAccessKeys("Vellacard", window.menuBar()->actions());
        QAction* sunAndSea = window.action("mnuFullScreenImage_1");
        QCOMPARE(sunAndSea->text(), QString("&2 Sun&&sea"));  // its title, not its file name
        QCOMPARE(shell::pictureName(sunAndSea), QString("sun&sea.jpg"));
        QCOMPARE(shell::pictureName(window.action("mnuBackgoundSelected_10")), QString("table10.jpg"));
        checkKeys(window, {{QKeySequence(Qt::CTRL | Qt::Key_N), "mnuPlayRummy"},
                           {QKeySequence(Qt::CTRL | Qt::Key_R), "mnuPlayRummy"},
                           {QKeySequence(Qt::Key_F2), "mnuPlayRummy"},
                           {QKeySequence(Qt::CTRL | Qt::Key_Q), "mnuExit"},
                           {QKeySequence(Qt::Key_F1), "mnuContents"},
                           {QKeySequence(Qt::CTRL | Qt::Key_Z), "mnuUndo"},
                           {QKeySequence(Qt::Key_D), "mnuDrawDeck"},
                           {QKeySequence(Qt::Key_R), "mnuTakeReject"},
                           {QKeySequence(Qt::Key_K), "mnuKnock"},
                           {QKeySequence(Qt::Key_H), "mnuHint"}});
        checkEllipses(window, {"mnuStatistics", "mnuReviewHand", "mnuShowScores", "mnuMoreOptions", "mnuCheckUpdate",
                               "mnuAbout"});
        // The two captions that change keep their access keys.
        for (bool on : {false, true}) {
            QCOMPARE(accessKey(shell::MainWindow::showHandCaption(on)), QString("H"));
            QCOMPARE(accessKey(shell::MainWindow::desktopCoverCaption(on)), QString("D"));
        }
    }

    void tessaroMenus() {
        tessaro::TessaroWindow window;
        checkAccessKeys("Tessaro", window.menuBar()->actions());
        checkKeys(window, {{QKeySequence(Qt::CTRL | Qt::Key_N), "mnuPoker"},
                           {QKeySequence(Qt::CTRL | Qt::Key_Q), "mnuExit"},
                           {QKeySequence(Qt::Key_F1), "mnuContents"},
                           {QKeySequence(Qt::Key_1), "shortcut"},
                           {QKeySequence(Qt::Key_Space), "shortcut"}});
        checkEllipses(window, {"mnuOptions", "mnuStatistics", "mnuSessionReport", "mnuAnalyzeHand", "mnuStrategyList",
                               "mnuPayTables", "mnuAbout"});
    }

    // Help > About in both programs shows the project's one version.
    void aboutWindowsShowTheProjectVersion() {
        const QString version = "Version " + cardkit::programVersion();
        tessaro::AboutDialog tessaroAbout;
        QCOMPARE(tessaroAbout.findChild<QLabel*>("lblVersion")->text(), version);
        shell::AboutDialog vellacardAbout;
        vellacardAbout.show();
        QTRY_COMPARE(vellacardAbout.versionLabel()->text(), version);
    }

private:
    QTemporaryDir settings_;
    QTemporaryDir program_;
};

QTEST_MAIN(MenuKeysTest)
#include "menu_keys_test.moc"
