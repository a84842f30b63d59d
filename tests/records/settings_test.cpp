/*
 * Checks how the settings layer of two card programs reads, normalises and writes its stored
 * texts, using a fresh temporary folder for each test. A test writes raw texts under the
 * "Preferences" group as an earlier run would have left them, then loads them through the records
 * or tessaro_files loaders. It compares the loaded fields with defaults or per-key parsing rules,
 * or saves and reads the stored text back. The fixture's helpers open the store afresh on every
 * call, so each check goes through what was saved. Later tests cover failed writes reported to
 * debug.txt, the separation of the two programs' files, and the desktop mouse-handedness readers.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>

#include "diag/ErrorLog.h"
#include "records/VellacardSettings.h"
#include "store/SettingsStore.h"
#include "tessaro_files/TessaroSettings.h"

namespace {

using records::VellacardSettings;

class SettingsTest : public ::testing::Test {
protected:
    // The store folder is pointed at the temporary directory so that no test reads or writes the
    // real user settings. If the directory could not be created, the ASSERT stops the test before
    // anything is stored.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        store::setSettingsFolder(dir_.path());
    }
    // Resets the folder to an empty QString, undoing the redirect before QTemporaryDir removes the
    // directory along with the fixture.
    void TearDown() override { store::setSettingsFolder(QString()); }

    // Stores the given raw texts, as another run (or a hand-edited file) left them.
    void store(const QString& application, const QList<std::pair<QString, QString>>& texts) {
        // The store is saved before returning. If saving fails, the test stops, because later
        // loads would otherwise see none of these texts.
        auto s = store::openSettingsStore(application);
        // Each key gets the "Preferences/" prefix so it lands in the group that the loaders and
        // `stored` read.
        for (const auto& [key, text] : texts) s->setValue("Preferences/" + key, text);
        ASSERT_TRUE(store::saveStore(*s).ok());
    }
    VellacardSettings load(bool swapped = false) {
        auto s = store::openSettingsStore(records::kVellacardStore);
        // The second argument answers whether the desktop has swapped the mouse buttons. Capturing
        // `swapped` by value lets a test pick either answer, and MouseSwap shows the loaded
        // `rightHandedMouse` follows it.
        return records::loadVellacardSettings(*s, [=] { return swapped; });
    }
    void save(const VellacardSettings& settings) {
        auto s = store::openSettingsStore(records::kVellacardStore);
        // The save result must be ok; otherwise the stored texts that later checks compare against
        // would not exist.
        ASSERT_TRUE(records::saveVellacardSettings(*s, settings).ok());
    }
    // The stored text of a key as a fresh reader sees it, or "<absent>".
    QString stored(const QString& application, const QString& key) {
        auto s = store::openSettingsStore(application);
        // The "<absent>" default tells a key that was never written apart from one stored as empty
        // text. ZeroAndEmptyValuesLeaveTheirKeysAlone relies on this difference.
        return s->value("Preferences/" + key, "<absent>").toString();
    }

    // Each fixture instance owns its own directory, so every test starts with no settings file at
    // all.
    QTemporaryDir dir_;
};

TEST_F(SettingsTest, EmptyStoreGivesTheFirstRunDefaults) {
    const VellacardSettings s = load();
    EXPECT_EQ(s.courtTheme, "cats");
    EXPECT_TRUE(s.simpleRules);
    EXPECT_FALSE(s.standardRules);
    EXPECT_FALSE(s.oklahomaRules);
    EXPECT_TRUE(s.rightHandedMouse);
    EXPECT_TRUE(s.sortAfterDeal);
    EXPECT_EQ(s.backDesign, 54);
    EXPECT_EQ(s.pokerBackDesign, 65);
    EXPECT_FALSE(s.flightsOff);     // play animation on
    EXPECT_TRUE(s.dealFlightsOff);  // deal animation off
    EXPECT_TRUE(s.soundOn);
    EXPECT_EQ(s.speedSliderValue, 0);
    EXPECT_EQ(s.moveDelay, 100);
    EXPECT_EQ(s.cardSpacing, 25);
    EXPECT_TRUE(s.computerHandHidden);
    EXPECT_FALSE(s.pokerAutoDeal);
    EXPECT_FALSE(s.showBestPlay);
    EXPECT_EQ(s.pokerBackground, "vpwood.jpg");
    EXPECT_EQ(s.background, "tableau2.jpg");
    EXPECT_EQ(s.outlineColor, 65280);
    EXPECT_TRUE(s.showScores);
    EXPECT_TRUE(s.coverDesktop);
    EXPECT_EQ(s.coverPicture, "");
    EXPECT_FALSE(s.debugDeal);
    EXPECT_FALSE(s.matchPlay);  // only the banks count until the player asks for matches
    EXPECT_EQ(s.customBackPicture, "custom6.bmp");
    EXPECT_TRUE(s.usesCustomBack);
    EXPECT_FALSE(s.pokerUsesCustomBack);
    EXPECT_FALSE(s.isPoker);
    EXPECT_TRUE(s.initialSpeed);

    // Player name, library path and hide-desktop are read by separate functions on the raw store,
    // not from VellacardSettings. On an empty store the library path comes back as the text
    // "True".
    auto raw = store::openSettingsStore(records::kVellacardStore);
    EXPECT_EQ(records::readPlayerName(*raw), "Guest");
    EXPECT_EQ(records::readLibraryPath(*raw), "True");
    EXPECT_TRUE(records::readHideDesktop(*raw));
}

TEST_F(SettingsTest, OneRunWritesEveryKeyButTheReadOnlyOnes) {
    // Saving the defaults of an empty store shows which keys a single run writes. prfMoveDelay and
    // player1Name are loaded or written elsewhere, but they are not part of this write.
    save(load());
    auto s = store::openSettingsStore(records::kVellacardStore);
    s->beginGroup("Preferences");
    // childKeys lists only the keys directly inside the group. The list is sorted so the
    // comparison does not depend on the order the store reports them in.
    QStringList keys = s->childKeys();
    keys.sort();
    // "prfMouseRightLeft " with its trailing blank is a key of its own. Trimming it would stop
    // earlier files from being read and would fail this list.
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
    // Values are stored as text: numbers in decimal (the outline default 65280) and flags as the
    // words "True" and "False". Difficulty defaults to the word "Classic".
    EXPECT_EQ(s->value("prfCardOutlineColor").toString(), "65280");
    EXPECT_EQ(s->value("prfOpMondrel").toString(), "True");
    EXPECT_EQ(s->value("prfAnimation").toString(), "False");
    EXPECT_EQ(s->value("prfDifficulty").toString(), "Classic");
}

// One stored text and what the main window's load makes of it.
struct ReadCase {
    const char* key;
    const char* text;
    // Picks one field out of the loaded settings and wraps it in a QVariant, so a single table can
    // compare ints, bools and strings.
    std::function<QVariant(const VellacardSettings&)> field;
    QVariant expected;
};

TEST_F(SettingsTest, StoredTextsReadByTheirRules) {
    // Numeric keys replace only some values: card space "0", "wide" or "70000" gives 25, but "5"
    // is kept. Move delay "0" gives 100, and back face "0" gives 54, while "-1" is kept. An empty
    // background gives "beach.gif" and an empty poker background gives "mondrelwood.jpg". These
    // differ from the defaults of an empty store ("tableau2.jpg", "vpwood.jpg"), so a key stored
    // empty is treated differently from a missing key. Themes are lowercased ("Cats" gives
    // "cats").
    const std::vector<ReadCase> cases = {
        {"prfTheme", "Cats", [](auto& s) { return QVariant(s.courtTheme); }, "cats"},
        {"prfTheme", "holidays", [](auto& s) { return QVariant(s.courtTheme); }, "holidays"},
        {"prfTheme", "", [](auto& s) { return QVariant(s.courtTheme); }, "cats"},
        {"prfCardSpace", "0", [](auto& s) { return QVariant(s.cardSpacing); }, 25},
        {"prfCardSpace", "5", [](auto& s) { return QVariant(s.cardSpacing); }, 5},
        {"prfCardSpace", "wide", [](auto& s) { return QVariant(s.cardSpacing); }, 25},
        {"prfCardSpace", "70000", [](auto& s) { return QVariant(s.cardSpacing); }, 25},
        {"prfMatchPlay", "True", [](auto& s) { return QVariant(s.matchPlay); }, true},
        {"prfMoveDelay", "0", [](auto& s) { return QVariant(s.moveDelay); }, 100},
        {"prfMondrelBackFace", "0", [](auto& s) { return QVariant(s.backDesign); }, 54},
        {"prfMondrelBackFace", "-1", [](auto& s) { return QVariant(s.backDesign); }, -1},
        {"prfPKBackFace", "x", [](auto& s) { return QVariant(s.pokerBackDesign); }, 65},
        {"prfMondrelBackground", "", [](auto& s) { return QVariant(s.background); }, "beach.gif"},
        {"prfMondrelBackground", "felt.jpg", [](auto& s) { return QVariant(s.background); }, "felt.jpg"},
        {"prfPKBackground", "", [](auto& s) { return QVariant(s.pokerBackground); }, "mondrelwood.jpg"},
        {"prfMondrelCustomBackFace", "", [](auto& s) { return QVariant(s.customBackPicture); }, "custom6.bmp"},
        {"prfScrollVal", "", [](auto& s) { return QVariant(s.speedSliderValue); }, 0},
        {"prfScrollVal", "-7", [](auto& s) { return QVariant(s.speedSliderValue); }, -7},
        {"prfCardOutlineColor", "blue", [](auto& s) { return QVariant(s.outlineColor); }, 65280},
        {"prfCardOutlineColor", "255", [](auto& s) { return QVariant(s.outlineColor); }, 255},
        {"prfCardOutlineColor", "0", [](auto& s) { return QVariant(s.outlineColor); }, 0},
        {"prfCardOutlineColor", "&H000000FF&", [](auto& s) { return QVariant(s.outlineColor); }, 255},
        {"prfCardOutlineColor", "&HFF", [](auto& s) { return QVariant(s.outlineColor); }, 255},
        {"prfCardOutlineColor", "&H&", [](auto& s) { return QVariant(s.outlineColor); }, 65280},
        {"prfSound", "no", [](auto& s) { return QVariant(s.soundOn); }, true},
        {"prfSound", "false", [](auto& s) { return QVariant(s.soundOn); }, true},
        {"prfSound", "0", [](auto& s) { return QVariant(s.soundOn); }, true},
        {"prfSound", "False", [](auto& s) { return QVariant(s.soundOn); }, false},
        {"prfOpMondrel", "", [](auto& s) { return QVariant(s.simpleRules); }, true},
        {"prfHideDesktop", "False", [](auto& s) { return QVariant(s.coverDesktop); }, false},
        {"prfFullScreenImage", "sunset.jpg", [](auto& s) { return QVariant(s.coverPicture); }, "sunset.jpg"},
        {"prfWindowWidth", "1280", [](auto& s) { return QVariant(s.windowWidth); }, 1280},
        {"prfWindowWidth", "640", [](auto& s) { return QVariant(s.windowWidth); }, 0},
        {"prfWindowHeight", "99999", [](auto& s) { return QVariant(s.windowHeight); }, 0},
        {"prfWindowHeight", "tall", [](auto& s) { return QVariant(s.windowHeight); }, 0},
        {"prfWindowMaximized", "True", [](auto& s) { return QVariant(s.windowMaximized); }, true},
        {"prfArrangeMelds", "True", [](auto& s) { return QVariant(s.arrangeMelds); }, true},
        {"prfSpreadHand", "True", [](auto& s) { return QVariant(s.spreadHand); }, true},
        {"prfDifficulty", "Expert", [](auto& s) { return QVariant(s.difficulty); }, "Expert"},
        {"prfDifficulty", "Master", [](auto& s) { return QVariant(s.difficulty); }, "Master"},
        {"prfDifficulty", "expert", [](auto& s) { return QVariant(s.difficulty); }, "Classic"},
        {"prfDifficulty", "", [](auto& s) { return QVariant(s.difficulty); }, "Classic"},
        {"prfDifficulty", "Grandmaster", [](auto& s) { return QVariant(s.difficulty); }, "Classic"},
    };
    // More rules from the table: the outline colour accepts decimal or "&H" hex with or without a
    // trailing "&" ("&HFF" gives 255), and "&H&" or "blue" falls back to 65280. Sound turns off
    // only for the exact word "False"; "no", "false" and "0" leave it on. Window width 640 and
    // height 99999 read as 0, while width 1280 is kept. Difficulty keeps only exact "Expert" or
    // "Master" and otherwise gives "Classic".
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = '" + c.text + "'");
        // The file is removed between cases so each load sees only that case's one key and not
        // keys left by the previous case.
        QFile::remove(dir_.filePath("Mondrel30.ini"));
        store(records::kVellacardStore, {{c.key, c.text}});
        EXPECT_EQ(c.field(load()), c.expected);
    }
}

TEST_F(SettingsTest, TextWithCommasComesBackWhole) {
    // An INI-style store can read an unquoted comma-separated value as a list. The loader has to
    // return the text whole, comma included.
    store(records::kVellacardStore, {{"prfFullScreenImage", "me, at the beach.jpg"}});
    EXPECT_EQ(load().coverPicture, "me, at the beach.jpg");
}

TEST_F(SettingsTest, WriteBackNormalisesWhatItRead) {
    // Saving what was loaded writes the normalised value, not the original text: "blue" was read
    // as 65280 and is stored as "65280", and "no" was read as sound on and is stored as "True".
    store(records::kVellacardStore, {{"prfCardOutlineColor", "blue"}, {"prfSound", "no"}});
    save(load());
    EXPECT_EQ(stored(records::kVellacardStore, "prfCardOutlineColor"), "65280");
    EXPECT_EQ(stored(records::kVellacardStore, "prfSound"), "True");
}

TEST_F(SettingsTest, ZeroAndEmptyValuesLeaveTheirKeysAlone) {
    store(records::kVellacardStore,
          {{"prfCardSpace", "30"}, {"prfTheme", "dogs"}, {"prfPKBackFace", "70"}, {"prfPKBackground", "green.jpg"}});
    // The four keys are first given non-default texts, so a skipped write shows up as the old text
    // surviving.
    VellacardSettings s = load();
    s.cardSpacing = 0;
    s.courtTheme.clear();
    s.pokerBackDesign = 0;
    s.pokerBackground.clear();
    s.coverPicture.clear();  // written even when empty
    // A card spacing of 0, an empty theme, a poker back design of 0 and an empty poker background
    // are not written, so the old texts stay. The cover picture is written even when empty.
    save(s);
    EXPECT_EQ(stored(records::kVellacardStore, "prfCardSpace"), "30");
    EXPECT_EQ(stored(records::kVellacardStore, "prfTheme"), "dogs");
    EXPECT_EQ(stored(records::kVellacardStore, "prfPKBackFace"), "70");
    EXPECT_EQ(stored(records::kVellacardStore, "prfPKBackground"), "green.jpg");
    EXPECT_EQ(stored(records::kVellacardStore, "prfFullScreenImage"), "");
    // prfMoveDelay was never stored and is not written back by save, so it stays absent.
    EXPECT_EQ(stored(records::kVellacardStore, "prfMoveDelay"), "<absent>");
}

// The variant is read from the three stored flags in one place: a file that
// sets several (or none) still names one variant, and a choice written back
// sets exactly one flag, which the store keeps.
TEST_F(SettingsTest, TheThreeVariantFlagsNameOneVariant) {
    struct Case {
        const char* mondrel;
        const char* standard;
        const char* oklahoma;
        play::Variant expected;
    };
    // When the flags conflict, the cases show Simple winning over Oklahoma and Standard winning
    // over Oklahoma. No flag set also gives Simple.
    const Case cases[] = {
        {"True", "False", "False", play::Variant::Simple},   {"False", "True", "False", play::Variant::Standard},
        {"False", "False", "True", play::Variant::Oklahoma}, {"False", "True", "True", play::Variant::Standard},
        {"True", "False", "True", play::Variant::Simple},    {"False", "False", "False", play::Variant::Simple},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mondrel) + c.standard + c.oklahoma);
        store(records::kVellacardStore,
              {{"prfOpMondrel", c.mondrel}, {"prfOpStandard", c.standard}, {"prfOpOklahoma", c.oklahoma}});
        EXPECT_EQ(records::variantOf(load()), c.expected);
    }
    // Oklahoma comes first so that each later setVariant has to clear the flag the previous
    // iteration saved.
    for (play::Variant variant : {play::Variant::Oklahoma, play::Variant::Standard, play::Variant::Simple}) {
        VellacardSettings s = load();
        records::setVariant(s, variant);
        // setVariant leaves exactly one of the three flags true, whatever the loaded settings had.
        EXPECT_EQ(int(s.simpleRules) + int(s.standardRules) + int(s.oklahomaRules), 1);
        save(s);
        EXPECT_EQ(records::variantOf(load()), variant);
    }
}

TEST_F(SettingsTest, ChangedValuesSurviveARestart) {
    VellacardSettings s = load();
    s.backDesign = -1;
    s.simpleRules = false;
    s.oklahomaRules = true;
    s.cardSpacing = 40;
    s.courtTheme = "spring";
    s.speedSliderValue = 3;
    s.moveDelay = 5;     // never written back
    s.debugDeal = true;  // never stored
    s.flightDelay = 9;   // never stored
    save(s);
    // A negative back design is stored as "-1", not skipped like 0, and loads back unchanged.
    EXPECT_EQ(stored(records::kVellacardStore, "prfMondrelBackFace"), "-1");

    const VellacardSettings again = load();
    EXPECT_EQ(again.backDesign, -1);
    EXPECT_FALSE(again.simpleRules);
    EXPECT_TRUE(again.oklahomaRules);
    EXPECT_EQ(again.cardSpacing, 40);
    EXPECT_EQ(again.courtTheme, "spring");
    EXPECT_EQ(again.speedSliderValue, 3);
    // The move delay set before saving is not persisted, so a reload gives the default 100 again.
    EXPECT_EQ(again.moveDelay, 100);
    EXPECT_FALSE(again.debugDeal);
    // The flight delay is not persisted either, so it comes back as 0.
    EXPECT_EQ(again.flightDelay, 0);
}

TEST_F(SettingsTest, MouseSwapIsWrittenUnderTheKeyWithTheTrailingBlank) {
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        // The second iteration loads with a store that already holds "0" from the first save, yet
        // `rightHandedMouse` follows the callable and not the stored key.
        const VellacardSettings s = load(swapped);
        EXPECT_EQ(s.rightHandedMouse, !swapped);
        save(s);
        // The swap is stored as "1" or "0", unlike the "True" and "False" words used for the other
        // flags.
        EXPECT_EQ(stored(records::kVellacardStore, "prfMouseRightLeft "), swapped ? "1" : "0");
    }
}

TEST_F(SettingsTest, PlayerNameAndThemeFallbackAreWrittenAtOnce) {
    {
        auto s = store::openSettingsStore(records::kVellacardStore);
        records::writePlayerName(*s, "Ada");
        records::writeThemeFallback(*s);
    }
    EXPECT_EQ(stored(records::kVellacardStore, "player1Name"), "Ada");
    EXPECT_EQ(stored(records::kVellacardStore, "prfTheme"), "cats");
}

TEST_F(SettingsTest, AStoreThatCannotBeWrittenIsReported) {
    // A plain file named "file" is created so that a settings folder beneath it can never be made
    // as a directory.
    QFile blocker(dir_.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Sends the failure log into the temporary directory, where the test opens debug.txt.
    diag::setLogFolder(dir_.path().toStdString());
    store::setSettingsFolder(dir_.filePath("file/settings"));  // below a plain file

    auto vellacard = store::openSettingsStore(records::kVellacardStore);
    EXPECT_FALSE(records::saveVellacardSettings(*vellacard, VellacardSettings{}).ok());
    auto tessaro = store::openSettingsStore(tessaro_files::kTessaroStore);
    // The Tessaro save goes through the same unwritable folder and must also report failure, not
    // succeed silently.
    EXPECT_FALSE(tessaro_files::saveTessaroSettings(*tessaro, tessaro_files::TessaroSettings{}).ok());

    QFile log(dir_.filePath("debug.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Only the start of the log line is compared, and it names the procedure and the error number
    // in bracketed fields.
    EXPECT_TRUE(log.readAll().startsWith("[Module-frmMain]Procedure-Form_Unload]theErrNum-75]"));
    // Clears the log folder so later tests do not write into this test's directory.
    diag::setLogFolder({});
}

TEST_F(SettingsTest, TheTwoProgramsKeepSeparateStores) {
    store(tessaro_files::kTessaroStore, {{"prfSound", "False"}});
    // Sound off was stored in the Tessaro store only, so the other program still loads sound on
    // from its own file, named Tessaro.ini.
    EXPECT_TRUE(load().soundOn);
    EXPECT_TRUE(QFile::exists(dir_.filePath("Tessaro.ini")));
}

// ---- the video poker trainer ----

tessaro_files::TessaroSettings loadTessaro() {
    // This is a free function, not a fixture member. It still relies on SetUp having pointed the
    // store folder at the test directory.
    auto s = store::openSettingsStore(tessaro_files::kTessaroStore);
    return tessaro_files::loadTessaroSettings(*s);
}

TEST_F(SettingsTest, TessaroFreshStoreDefaults) {
    const tessaro_files::TessaroSettings s = loadTessaro();
    EXPECT_EQ(s.outlineColor, 0x00FF00);
    EXPECT_EQ(s.backDesign, 65);
    EXPECT_TRUE(s.showBestPlay);
    EXPECT_TRUE(s.autoDeal);
    EXPECT_TRUE(s.flightsAnimated);
    EXPECT_TRUE(s.soundOn);
    // A flight delay of -1 is the default and also what unparsable text gives; a stored 0 is kept.
    EXPECT_EQ(s.flightDelay, -1);
    EXPECT_EQ(s.tableBackground, "vpokerwood.jpg");
}

TEST_F(SettingsTest, TessaroStoredTexts) {
    struct Case {
        QString key, text;
        std::function<QVariant(const tessaro_files::TessaroSettings&)> field;
        QVariant expected;
    };
    // Range rules: pace keeps 0 but turns 101 or -3 into 100, an auto-deal pause of 2147483647
    // gives 2500, and coins outside 1 to 5 give 5. The tutor mode is case-sensitive, so "EXACT"
    // gives "list". The exact tolerance keeps 0 and 100 but gives 10 for "0.01" or 10001. Hands
    // keeps 10 and 100 but gives 1 for 7, 0 or 1000, and accepts the hex form "&H32&" as 50.
    const std::vector<Case> cases = {
        {"prfCardOutlineColor", "255", [](auto& s) { return QVariant(s.outlineColor); }, 255},
        {"prfCardOutlineColor", "abc", [](auto& s) { return QVariant(s.outlineColor); }, 0x00FF00},
        {"prfPKBackFace", "0", [](auto& s) { return QVariant(s.backDesign); }, 65},
        {"prfPKBackFace", "seven", [](auto& s) { return QVariant(s.backDesign); }, 65},
        {"prfAnimationDelay", "30", [](auto& s) { return QVariant(s.flightDelay); }, 30},
        {"prfAnimationDelay", "0", [](auto& s) { return QVariant(s.flightDelay); }, 0},
        {"prfAnimationDelay", "slow", [](auto& s) { return QVariant(s.flightDelay); }, -1},
        {"prfPKBackground", "", [](auto& s) { return QVariant(s.tableBackground); }, "vpokerwood.jpg"},
        {"prfSound", "no", [](auto& s) { return QVariant(s.soundOn); }, true},
        {"prfAnimation", "False", [](auto& s) { return QVariant(s.flightsAnimated); }, false},
        {"prfPace", "0", [](auto& s) { return QVariant(s.pace); }, 0},
        {"prfPace", "101", [](auto& s) { return QVariant(s.pace); }, 100},
        {"prfPace", "-3", [](auto& s) { return QVariant(s.pace); }, 100},
        {"prfAutoDealPause", "0", [](auto& s) { return QVariant(s.autoDealPause); }, 0},
        {"prfAutoDealPause", "2147483647", [](auto& s) { return QVariant(s.autoDealPause); }, 2500},
        {"prfHideBestPlay", "True", [](auto& s) { return QVariant(s.hideBestPlay); }, true},
        {"prfHideBestPlay", "False", [](auto& s) { return QVariant(s.hideBestPlay); }, false},
        {"prfCoins", "1", [](auto& s) { return QVariant(s.coins); }, 1},
        {"prfCoins", "6", [](auto& s) { return QVariant(s.coins); }, 5},
        {"prfCoins", "0", [](auto& s) { return QVariant(s.coins); }, 5},
        {"prfGame", "ddb-9-6", [](auto& s) { return QVariant(s.gameKey); }, "ddb-9-6"},
        {"prfTutorMode", "exact", [](auto& s) { return QVariant(s.tutorMode); }, "exact"},
        {"prfTutorMode", "EXACT", [](auto& s) { return QVariant(s.tutorMode); }, "list"},
        {"prfExactTolerance", "100", [](auto& s) { return QVariant(s.exactTolerance); }, 100},
        {"prfExactTolerance", "0", [](auto& s) { return QVariant(s.exactTolerance); }, 0},
        {"prfExactTolerance", "0.01", [](auto& s) { return QVariant(s.exactTolerance); }, 10},
        {"prfExactTolerance", "10001", [](auto& s) { return QVariant(s.exactTolerance); }, 10},
        {"prfHands", "10", [](auto& s) { return QVariant(s.hands); }, 10},
        {"prfHands", "100", [](auto& s) { return QVariant(s.hands); }, 100},
        {"prfHands", "7", [](auto& s) { return QVariant(s.hands); }, 1},
        {"prfHands", "0", [](auto& s) { return QVariant(s.hands); }, 1},
        {"prfHands", "1000", [](auto& s) { return QVariant(s.hands); }, 1},
        {"prfHands", "&H32&", [](auto& s) { return QVariant(s.hands); }, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.key + " = '" + c.text + "'").toStdString());
        // Removing the file keeps each case's load down to its single stored key.
        QFile::remove(dir_.filePath("Tessaro.ini"));
        store(tessaro_files::kTessaroStore, {{c.key, c.text}});
        EXPECT_EQ(c.field(loadTessaro()), c.expected);
    }
}

TEST_F(SettingsTest, TessaroWritesBackWhatItNeedsNextTime) {
    // A back face of "0" is replaced on load by 65, and that is what gets written back. The
    // background name is kept as stored, even though no such picture is in the folder.
    store(tessaro_files::kTessaroStore, {{"prfPKBackFace", "0"}, {"prfPKBackground", "missing.jpg"}});
    tessaro_files::TessaroSettings s = loadTessaro();
    s.flightDelay = 40;  // found by the speed calibration
    {
        // The local `store` shadows the fixture's `store` method inside this block.
        auto store = store::openSettingsStore(tessaro_files::kTessaroStore);
        ASSERT_TRUE(tessaro_files::saveTessaroSettings(*store, s).ok());
    }
    EXPECT_EQ(stored(tessaro_files::kTessaroStore, "prfPKBackFace"), "65");
    EXPECT_EQ(stored(tessaro_files::kTessaroStore, "prfPKBackground"), "missing.jpg");
    // Keys that were never stored are written with their loaded defaults, so the next run finds
    // them.
    EXPECT_EQ(stored(tessaro_files::kTessaroStore, "prfCardOutlineColor"), "65280");
    EXPECT_EQ(stored(tessaro_files::kTessaroStore, "prfShowPokerPlay"), "True");
    // The calibrated flight delay is persisted, unlike the main program's flightDelay.
    EXPECT_EQ(loadTessaro().flightDelay, 40);
}

// ---- the desktop's mouse handedness ----

TEST_F(SettingsTest, KdeLeftHandedSetting) {
    // A left-handed flag is found either as XLbInptLeftHanded under [Mouse] or as LeftHanded under
    // a per-device Libinput group. A file that has neither reads as right-handed.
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
    // A file that cannot be read gives false rather than an error.
    EXPECT_FALSE(records::kdeLeftHanded(dir_.filePath("no-such-file")));
}

TEST_F(SettingsTest, GsettingsAnswer) {
    // The command's raw output includes the trailing newline. An error message or empty output
    // gives false.
    EXPECT_TRUE(records::gsettingsSaysLeftHanded("true\n"));
    EXPECT_FALSE(records::gsettingsSaysLeftHanded("false\n"));
    EXPECT_FALSE(records::gsettingsSaysLeftHanded("No such schema"));
    EXPECT_FALSE(records::gsettingsSaysLeftHanded(""));
}

}  // namespace
