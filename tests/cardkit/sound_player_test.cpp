/*
 * Checks how the sound player turns a sound name into a path under the program folder's wavs
 * folder, and when it emits playing. Setup builds a temporary program folder holding one nonempty
 * and one empty wave file, so the tests can tell existing, missing and empty files apart.
 */
#include "cardkit/SoundPlayer.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "cardkit/ProgramFolder.h"

namespace {

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QDir(dir_.path()).mkpath("wavs");
        // A few header bytes are enough, because the test needs a nonempty file, not a playable
        // one.
        write("wavs/deal.wav", "RIFF....WAVE");
        write("wavs/empty.wav", "");
        cardkit::setProgramFolder(dir_.path());
    }
    void TearDown() override { cardkit::setProgramFolder({}); }

    void write(const QString& relative, const QByteArray& content) {
        QFile f(dir_.path() + "/" + relative);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QString path(const QString& relative) const { return dir_.path() + "/" + relative; }

    QTemporaryDir dir_;
};

TEST_F(SoundPlayerTest, ResolvesNamesInTheSoundsFolder) {
    const struct {
        const char* given;
        const char* expected;
    } cases[] = {{"deal.wav", "wavs/deal.wav"},
                 {"\\wavs\\doh.wav", "wavs/doh.wav"},
                 {"/wavs/peek.wav", "wavs/peek.wav"},
                 {"wavs/drop.wav", "wavs/drop.wav"}};
    // A bare name is placed in wavs. A leading slash or backslash makes the name relative to the
    // program folder, with backslashes turned into slashes. resolve does not require the file to
    // exist, as doh.wav shows.
    for (const auto& c : cases) EXPECT_EQ(cardkit::SoundPlayer::resolve(c.given), path(c.expected)) << c.given;
}

TEST_F(SoundPlayerTest, PlaysOnlyExistingFilesWhileEnabled) {
    cardkit::SoundPlayer player;
    QSignalSpy started(&player, &cardkit::SoundPlayer::playing);
    player.play("deal.wav");
    player.play("\\wavs\\deal.wav");
    player.play("missing.wav");
    player.play("empty.wav");
    player.play("");
    // Only the two spellings of deal.wav emit; the missing, empty and blank names emit nothing.
    ASSERT_EQ(started.count(), 2);
    EXPECT_EQ(started.at(0).at(0).toString(), path("wavs/deal.wav"));

    // Disabling suppresses play; enabling again makes the same call emit once more.
    player.setEnabled(false);
    EXPECT_FALSE(player.isEnabled());
    player.play("deal.wav");
    EXPECT_EQ(started.count(), 2);
    player.setEnabled(true);
    player.play("deal.wav");
    EXPECT_EQ(started.count(), 3);
}

}  // namespace
