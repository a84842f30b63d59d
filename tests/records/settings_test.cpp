#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>

#include "diag/ErrorLog.h"
#include "records/SettingsStore.h"
#include "records/TessaroSettings.h"
#include "records/VellacardSettings.h"

namespace {

using records::VellacardSettings;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        records::setSettingsFolder(dir_.path());
    }
    void TearDown() override { records::setSettingsFolder(QString()); }

    // Stores the given raw texts, as another run (or a hand-edited file) left them.
    void store(const QString& application, const QList<std::pair<QString, QString>>& texts) {
        auto s = records::openSettingsStore(application);
        for (const auto& [key, text] : texts) s->setValue("Preferences/" + key, text);
        s->sync();
    }
    VellacardSettings load(bool swapped = false) {
        auto s = records::openSettingsStore(records::kVellacardStore);
        return records::loadVellacardSettings(*s, [=] { return swapped; });
    }
    void save(const VellacardSettings& settings) {
        auto s = records::openSettingsStore(records::kVellacardStore);
        ASSERT_TRUE(records::saveVellacardSettings(*s, settings));
    }
    // The stored text of a key as a fresh reader sees it, or "<absent>".
    QString stored(const QString& application, const QString& key) {
        auto s = records::openSettingsStore(application);
        return s->value("Preferences/" + key, "<absent>").toString();
    }

    QTemporaryDir dir_;
};

TEST_F(SettingsTest, EmptyStoreGivesTheFirstRunDefaults) {
    const VellacardSettings s = load();
    EXPECT_EQ(s.prfTheme, "cats");
    EXPECT_TRUE(s.prfOpMondrel);
    EXPECT_FALSE(s.prfOpStandard);
    EXPECT_FALSE(s.prfOpOklahoma);
    EXPECT_TRUE(s.prfMouseRightLeft);
    EXPECT_TRUE(s.prfMondrelAutoSort);
    EXPECT_EQ(s.prfMondrelBackFace, 54);
    EXPECT_EQ(s.prfPKBackFace, 65);
    EXPECT_FALSE(s.prfAnimation);     // play animation on
    EXPECT_TRUE(s.prfDealAnimation);  // deal animation off
    EXPECT_TRUE(s.prfSound);
    EXPECT_EQ(s.prfScrollVal, 0);
    EXPECT_EQ(s.prfMoveDelay, 100);
    EXPECT_EQ(s.prfCardSpace, 25);
    EXPECT_TRUE(s.prfShowHide);
    EXPECT_FALSE(s.prfPokerAutoDeal);
    EXPECT_FALSE(s.prfShowPokerPlay);
    EXPECT_EQ(s.prfPKBackground, "vpwood.jpg");
    EXPECT_EQ(s.prfMondrelBackground, "tableau2.jpg");
    EXPECT_EQ(s.prfCardOutlineColor, 65280);
    EXPECT_TRUE(s.prfMondrelScores);
    EXPECT_TRUE(s.prfHideDesktop);
    EXPECT_EQ(s.prfFullScreenImage, "");
    EXPECT_FALSE(s.prfDebugMode);
    EXPECT_FALSE(s.prfMatchPlay);  // only the banks count until the player asks for matches
    EXPECT_EQ(s.prfMondrelCustomBackFace, "custom6.bmp");
    EXPECT_TRUE(s.prfIsMondrelCustomCardBack);
    EXPECT_FALSE(s.prfIsPKCustomCardBack);
    EXPECT_FALSE(s.isPoker);
    EXPECT_TRUE(s.prfInitSpeed);

    auto raw = records::openSettingsStore(records::kVellacardStore);
    EXPECT_EQ(records::readPlayerName(*raw), "Guest");
    EXPECT_EQ(records::readLibraryPath(*raw), "True");
    EXPECT_TRUE(records::readHideDesktop(*raw));
}

TEST_F(SettingsTest, OneRunWritesEveryKeyButTheReadOnlyOnes) {
    save(load());
    auto s = records::openSettingsStore(records::kVellacardStore);
    s->beginGroup("Preferences");
    QStringList keys = s->childKeys();
    keys.sort();
    const QStringList expected = {"isPoker",
                                  "prfAnimation",
                                  "prfArrangeMelds",
                                  "prfCardOutlineColor",
                                  "prfCardSpace",
                                  "prfDealAnimation",
                                  "prfDifficulty",
                                  "prfFullScreenImage",
                                  "prfHideDesktop",
                                  "prfInitSpeed",
                                  "prfIsMondrelCustomCardBack",
                                  "prfIsPKCustomCardBack",
                                  "prfMatchPlay",
                                  "prfMondrelAutoSort",
                                  "prfMondrelBackFace",
                                  "prfMondrelBackground",
                                  "prfMondrelCustomBackFace",
                                  "prfMondrelScores",
                                  "prfMouseRightLeft ",
                                  "prfOpMondrel",
                                  "prfOpOklahoma",
                                  "prfOpStandard",
                                  "prfPKBackFace",
                                  "prfPKBackground",
                                  "prfPokerAutoDeal",
                                  "prfScrollVal",
                                  "prfShowHide",
                                  "prfShowPokerPlay",
                                  "prfSound",
                                  "prfSpreadHand",
                                  "prfTheme",
                                  "prfWindowHeight",
                                  "prfWindowMaximized",
                                  "prfWindowWidth"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(s->value("prfCardOutlineColor").toString(), "65280");
    EXPECT_EQ(s->value("prfOpMondrel").toString(), "True");
    EXPECT_EQ(s->value("prfAnimation").toString(), "False");
    EXPECT_EQ(s->value("prfDifficulty").toString(), "Classic");
}

// One stored text and what the main window's load makes of it.
struct ReadCase {
    const char* key;
    const char* text;
    std::function<QVariant(const VellacardSettings&)> field;
    QVariant expected;
};

TEST_F(SettingsTest, StoredTextsReadByTheirRules) {
    const std::vector<ReadCase> cases = {
        {"prfTheme", "Cats", [](auto& s) { return QVariant(s.prfTheme); }, "cats"},
        {"prfTheme", "holidays", [](auto& s) { return QVariant(s.prfTheme); }, "holidays"},
        {"prfTheme", "", [](auto& s) { return QVariant(s.prfTheme); }, "cats"},
        {"prfCardSpace", "0", [](auto& s) { return QVariant(s.prfCardSpace); }, 25},
        {"prfCardSpace", "5", [](auto& s) { return QVariant(s.prfCardSpace); }, 5},
        {"prfCardSpace", "wide", [](auto& s) { return QVariant(s.prfCardSpace); }, 25},
        {"prfCardSpace", "70000", [](auto& s) { return QVariant(s.prfCardSpace); }, 25},
        {"prfMatchPlay", "True", [](auto& s) { return QVariant(s.prfMatchPlay); }, true},
        {"prfMoveDelay", "0", [](auto& s) { return QVariant(s.prfMoveDelay); }, 100},
        {"prfMondrelBackFace", "0", [](auto& s) { return QVariant(s.prfMondrelBackFace); }, 54},
        {"prfMondrelBackFace", "-1", [](auto& s) { return QVariant(s.prfMondrelBackFace); }, -1},
        {"prfPKBackFace", "x", [](auto& s) { return QVariant(s.prfPKBackFace); }, 65},
        {"prfMondrelBackground", "", [](auto& s) { return QVariant(s.prfMondrelBackground); }, "beach.gif"},
        {"prfMondrelBackground", "felt.jpg", [](auto& s) { return QVariant(s.prfMondrelBackground); }, "felt.jpg"},
        {"prfPKBackground", "", [](auto& s) { return QVariant(s.prfPKBackground); }, "mondrelwood.jpg"},
        {"prfMondrelCustomBackFace", "", [](auto& s) { return QVariant(s.prfMondrelCustomBackFace); }, "custom6.bmp"},
        {"prfScrollVal", "", [](auto& s) { return QVariant(s.prfScrollVal); }, 0},
        {"prfScrollVal", "-7", [](auto& s) { return QVariant(s.prfScrollVal); }, -7},
        {"prfCardOutlineColor", "blue", [](auto& s) { return QVariant(s.prfCardOutlineColor); }, 65280},
        {"prfCardOutlineColor", "255", [](auto& s) { return QVariant(s.prfCardOutlineColor); }, 255},
        {"prfCardOutlineColor", "0", [](auto& s) { return QVariant(s.prfCardOutlineColor); }, 0},
        {"prfCardOutlineColor", "&H000000FF&", [](auto& s) { return QVariant(s.prfCardOutlineColor); }, 255},
        {"prfCardOutlineColor", "&HFF", [](auto& s) { return QVariant(s.prfCardOutlineColor); }, 255},
        {"prfCardOutlineColor", "&H&", [](auto& s) { return QVariant(s.prfCardOutlineColor); }, 65280},
        {"prfSound", "no", [](auto& s) { return QVariant(s.prfSound); }, true},
        {"prfSound", "false", [](auto& s) { return QVariant(s.prfSound); }, true},
        {"prfSound", "0", [](auto& s) { return QVariant(s.prfSound); }, true},
        {"prfSound", "False", [](auto& s) { return QVariant(s.prfSound); }, false},
        {"prfOpMondrel", "", [](auto& s) { return QVariant(s.prfOpMondrel); }, true},
        {"prfHideDesktop", "False", [](auto& s) { return QVariant(s.prfHideDesktop); }, false},
        {"prfFullScreenImage", "sunset.jpg", [](auto& s) { return QVariant(s.prfFullScreenImage); }, "sunset.jpg"},
        {"prfWindowWidth", "1280", [](auto& s) { return QVariant(s.prfWindowWidth); }, 1280},
        {"prfWindowWidth", "640", [](auto& s) { return QVariant(s.prfWindowWidth); }, 0},
        {"prfWindowHeight", "99999", [](auto& s) { return QVariant(s.prfWindowHeight); }, 0},
        {"prfWindowHeight", "tall", [](auto& s) { return QVariant(s.prfWindowHeight); }, 0},
        {"prfWindowMaximized", "True", [](auto& s) { return QVariant(s.prfWindowMaximized); }, true},
        {"prfArrangeMelds", "True", [](auto& s) { return QVariant(s.prfArrangeMelds); }, true},
        {"prfSpreadHand", "True", [](auto& s) { return QVariant(s.prfSpreadHand); }, true},
        {"prfDifficulty", "Expert", [](auto& s) { return QVariant(s.prfDifficulty); }, "Expert"},
        {"prfDifficulty", "Master", [](auto& s) { return QVariant(s.prfDifficulty); }, "Master"},
        {"prfDifficulty", "expert", [](auto& s) { return QVariant(s.prfDifficulty); }, "Classic"},
        {"prfDifficulty", "", [](auto& s) { return QVariant(s.prfDifficulty); }, "Classic"},
        {"prfDifficulty", "Grandmaster", [](auto& s) { return QVariant(s.prfDifficulty); }, "Classic"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = '" + c.text + "'");
        QFile::remove(dir_.filePath("Mondrel30.ini"));
        store(records::kVellacardStore, {{c.key, c.text}});
        EXPECT_EQ(c.field(load()), c.expected);
    }
}

TEST_F(SettingsTest, TextWithCommasComesBackWhole) {
    store(records::kVellacardStore, {{"prfFullScreenImage", "me, at the beach.jpg"}});
    EXPECT_EQ(load().prfFullScreenImage, "me, at the beach.jpg");
}

TEST_F(SettingsTest, WriteBackNormalisesWhatItRead) {
    store(records::kVellacardStore, {{"prfCardOutlineColor", "blue"}, {"prfSound", "no"}});
    save(load());
    EXPECT_EQ(stored(records::kVellacardStore, "prfCardOutlineColor"), "65280");
    EXPECT_EQ(stored(records::kVellacardStore, "prfSound"), "True");
}

TEST_F(SettingsTest, ZeroAndEmptyValuesLeaveTheirKeysAlone) {
    store(records::kVellacardStore,
          {{"prfCardSpace", "30"}, {"prfTheme", "dogs"}, {"prfPKBackFace", "70"}, {"prfPKBackground", "green.jpg"}});
    VellacardSettings s = load();
    s.prfCardSpace = 0;
    s.prfTheme.clear();
    s.prfPKBackFace = 0;
    s.prfPKBackground.clear();
    s.prfFullScreenImage.clear();  // written even when empty
    save(s);
    EXPECT_EQ(stored(records::kVellacardStore, "prfCardSpace"), "30");
    EXPECT_EQ(stored(records::kVellacardStore, "prfTheme"), "dogs");
    EXPECT_EQ(stored(records::kVellacardStore, "prfPKBackFace"), "70");
    EXPECT_EQ(stored(records::kVellacardStore, "prfPKBackground"), "green.jpg");
    EXPECT_EQ(stored(records::kVellacardStore, "prfFullScreenImage"), "");
    EXPECT_EQ(stored(records::kVellacardStore, "prfMoveDelay"), "<absent>");
}

TEST_F(SettingsTest, ChangedValuesSurviveARestart) {
    VellacardSettings s = load();
    s.prfMondrelBackFace = -1;
    s.prfOpMondrel = false;
    s.prfOpOklahoma = true;
    s.prfCardSpace = 40;
    s.prfTheme = "spring";
    s.prfScrollVal = 3;
    s.prfMoveDelay = 5;       // never written back
    s.prfDebugMode = true;    // never stored
    s.prfAnimationDelay = 9;  // never stored
    save(s);
    EXPECT_EQ(stored(records::kVellacardStore, "prfMondrelBackFace"), "-1");

    const VellacardSettings again = load();
    EXPECT_EQ(again.prfMondrelBackFace, -1);
    EXPECT_FALSE(again.prfOpMondrel);
    EXPECT_TRUE(again.prfOpOklahoma);
    EXPECT_EQ(again.prfCardSpace, 40);
    EXPECT_EQ(again.prfTheme, "spring");
    EXPECT_EQ(again.prfScrollVal, 3);
    EXPECT_EQ(again.prfMoveDelay, 100);
    EXPECT_FALSE(again.prfDebugMode);
    EXPECT_EQ(again.prfAnimationDelay, 0);
}

TEST_F(SettingsTest, MouseSwapIsWrittenUnderTheKeyWithTheTrailingBlank) {
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        const VellacardSettings s = load(swapped);
        EXPECT_EQ(s.prfMouseRightLeft, !swapped);
        save(s);
        EXPECT_EQ(stored(records::kVellacardStore, "prfMouseRightLeft "), swapped ? "1" : "0");
    }
}

TEST_F(SettingsTest, PlayerNameAndThemeFallbackAreWrittenAtOnce) {
    {
        auto s = records::openSettingsStore(records::kVellacardStore);
        records::writePlayerName(*s, "Ada");
        records::writeThemeFallback(*s);
    }
    EXPECT_EQ(stored(records::kVellacardStore, "player1Name"), "Ada");
    EXPECT_EQ(stored(records::kVellacardStore, "prfTheme"), "cats");
}

TEST_F(SettingsTest, AStoreThatCannotBeWrittenIsReported) {
    QFile blocker(dir_.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    diag::setLogFolder(dir_.path().toStdString());
    records::setSettingsFolder(dir_.filePath("file/settings"));  // below a plain file

    auto vellacard = records::openSettingsStore(records::kVellacardStore);
    EXPECT_FALSE(records::saveVellacardSettings(*vellacard, VellacardSettings{}));
    auto tessaro = records::openSettingsStore(records::kTessaroStore);
    EXPECT_FALSE(records::saveTessaroSettings(*tessaro, records::TessaroSettings{}));

    QFile log(dir_.filePath("debug.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().startsWith("[Module-frmMain]Procedure-Form_Unload]theErrNum-75]"));
    diag::setLogFolder({});
}

TEST_F(SettingsTest, TheTwoProgramsKeepSeparateStores) {
    store(records::kTessaroStore, {{"prfSound", "False"}});
    EXPECT_TRUE(load().prfSound);
    EXPECT_TRUE(QFile::exists(dir_.filePath("Tessaro.ini")));
}

// ---- the video poker trainer ----

records::TessaroSettings loadTessaro() {
    auto s = records::openSettingsStore(records::kTessaroStore);
    return records::loadTessaroSettings(*s);
}

TEST_F(SettingsTest, TessaroFreshStoreDefaults) {
    const records::TessaroSettings s = loadTessaro();
    EXPECT_EQ(s.prfCardOutlineColor, 0x00FF00);
    EXPECT_EQ(s.prfPKBackFace, 65);
    EXPECT_TRUE(s.prfShowPokerPlay);
    EXPECT_TRUE(s.prfPokerAutoDeal);
    EXPECT_TRUE(s.prfAnimation);
    EXPECT_TRUE(s.prfSound);
    EXPECT_EQ(s.prfAnimationDelay, -1);
    EXPECT_EQ(s.prfPKBackground, "vpokerwood.jpg");
}

TEST_F(SettingsTest, TessaroStoredTexts) {
    struct Case {
        QString key, text;
        std::function<QVariant(const records::TessaroSettings&)> field;
        QVariant expected;
    };
    const std::vector<Case> cases = {
        {"prfCardOutlineColor", "255", [](auto& s) { return QVariant(s.prfCardOutlineColor); }, 255},
        {"prfCardOutlineColor", "abc", [](auto& s) { return QVariant(s.prfCardOutlineColor); }, 0x00FF00},
        {"prfPKBackFace", "0", [](auto& s) { return QVariant(s.prfPKBackFace); }, 65},
        {"prfPKBackFace", "seven", [](auto& s) { return QVariant(s.prfPKBackFace); }, 65},
        {"prfAnimationDelay", "30", [](auto& s) { return QVariant(s.prfAnimationDelay); }, 30},
        {"prfAnimationDelay", "0", [](auto& s) { return QVariant(s.prfAnimationDelay); }, 0},
        {"prfAnimationDelay", "slow", [](auto& s) { return QVariant(s.prfAnimationDelay); }, -1},
        {"prfPKBackground", "", [](auto& s) { return QVariant(s.prfPKBackground); }, "vpokerwood.jpg"},
        {"prfSound", "no", [](auto& s) { return QVariant(s.prfSound); }, true},
        {"prfAnimation", "False", [](auto& s) { return QVariant(s.prfAnimation); }, false},
        {"prfPace", "0", [](auto& s) { return QVariant(s.prfPace); }, 0},
        {"prfPace", "101", [](auto& s) { return QVariant(s.prfPace); }, 100},
        {"prfPace", "-3", [](auto& s) { return QVariant(s.prfPace); }, 100},
        {"prfAutoDealPause", "0", [](auto& s) { return QVariant(s.prfAutoDealPause); }, 0},
        {"prfAutoDealPause", "2147483647", [](auto& s) { return QVariant(s.prfAutoDealPause); }, 2500},
        {"prfHideBestPlay", "True", [](auto& s) { return QVariant(s.prfHideBestPlay); }, true},
        {"prfHideBestPlay", "False", [](auto& s) { return QVariant(s.prfHideBestPlay); }, false},
        {"prfCoins", "1", [](auto& s) { return QVariant(s.prfCoins); }, 1},
        {"prfCoins", "6", [](auto& s) { return QVariant(s.prfCoins); }, 5},
        {"prfCoins", "0", [](auto& s) { return QVariant(s.prfCoins); }, 5},
        {"prfGame", "ddb-9-6", [](auto& s) { return QVariant(s.prfGame); }, "ddb-9-6"},
        {"prfTutorMode", "exact", [](auto& s) { return QVariant(s.prfTutorMode); }, "exact"},
        {"prfTutorMode", "EXACT", [](auto& s) { return QVariant(s.prfTutorMode); }, "list"},
        {"prfExactTolerance", "100", [](auto& s) { return QVariant(s.prfExactTolerance); }, 100},
        {"prfExactTolerance", "0", [](auto& s) { return QVariant(s.prfExactTolerance); }, 0},
        {"prfExactTolerance", "0.01", [](auto& s) { return QVariant(s.prfExactTolerance); }, 10},
        {"prfExactTolerance", "10001", [](auto& s) { return QVariant(s.prfExactTolerance); }, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.key + " = '" + c.text + "'").toStdString());
        QFile::remove(dir_.filePath("Tessaro.ini"));
        store(records::kTessaroStore, {{c.key, c.text}});
        EXPECT_EQ(c.field(loadTessaro()), c.expected);
    }
}

TEST_F(SettingsTest, TessaroWritesBackWhatItNeedsNextTime) {
    store(records::kTessaroStore, {{"prfPKBackFace", "0"}, {"prfPKBackground", "missing.jpg"}});
    records::TessaroSettings s = loadTessaro();
    s.prfAnimationDelay = 40;  // found by the speed calibration
    {
        auto store = records::openSettingsStore(records::kTessaroStore);
        ASSERT_TRUE(records::saveTessaroSettings(*store, s));
    }
    EXPECT_EQ(stored(records::kTessaroStore, "prfPKBackFace"), "65");
    EXPECT_EQ(stored(records::kTessaroStore, "prfPKBackground"), "missing.jpg");
    EXPECT_EQ(stored(records::kTessaroStore, "prfCardOutlineColor"), "65280");
    EXPECT_EQ(stored(records::kTessaroStore, "prfShowPokerPlay"), "True");
    EXPECT_EQ(loadTessaro().prfAnimationDelay, 40);
}

// ---- the desktop's mouse handedness ----

TEST_F(SettingsTest, KdeLeftHandedSetting) {
    const struct {
        const char* content;
        bool leftHanded;
    } cases[] = {
        {"[Mouse]\nXLbInptLeftHanded=true\n", true},
        {"[Mouse]\nXLbInptLeftHanded=false\n", false},
        {"[Libinput][1133][49291][Logitech USB Mouse]\nLeftHanded=true\n", true},
        {"[Mouse]\ncursorTheme=breeze\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        QFile file(dir_.filePath("kcminputrc"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        EXPECT_EQ(records::kdeLeftHanded(file.fileName()), c.leftHanded);
    }
    EXPECT_FALSE(records::kdeLeftHanded(dir_.filePath("no-such-file")));
}

TEST_F(SettingsTest, GsettingsAnswer) {
    EXPECT_TRUE(records::gsettingsSaysLeftHanded("true\n"));
    EXPECT_FALSE(records::gsettingsSaysLeftHanded("false\n"));
    EXPECT_FALSE(records::gsettingsSaysLeftHanded("No such schema"));
    EXPECT_FALSE(records::gsettingsSaysLeftHanded(""));
}

}  // namespace
