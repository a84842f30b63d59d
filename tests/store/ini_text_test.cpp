// The settings file is rendered by the program; QSettings must read it back
// as the same keys and values, whatever they hold.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "store/IniText.h"
#include "store/SettingsStore.h"

namespace {

// Each test gets a fresh temporary folder as the settings folder; TearDown sets it back to empty
// before dir_ is destroyed, so no later test writes into a folder that no longer exists.
class IniTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An ASSERT in SetUp stops the test before it runs if the temporary folder could not be
        // made.
        ASSERT_TRUE(dir_.isValid());
        store::setSettingsFolder(dir_.path());
    }
    void TearDown() override { store::setSettingsFolder({}); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(IniTextTest, EveryKindOfTextReadsBackTheSame) {
    // The values cover what INI text treats specially: commas, '=' and ';', leading and trailing
    // blanks, quotes, backslashes, control characters including NUL, and a leading '@', which
    // QSettings uses to mark typed values. The last two keys end with a blank or hold '%' and '&'.
    const struct {
        const char* key;
        QString value;
    } cases[] = {
        {"plain", "True"},
        {"empty", ""},
        {"number", "-1"},
        {"commas", "my picture, 2.jpg"},
        {"equals and semicolon", "a=b;c"},
        {"outer blanks", "  padded  "},
        {"quotes and backslashes", "say \"hi\" \\ there"},
        {"control characters", QString("tab\there\nline\r\x01") + QChar(0) + "7"},
        {"at sign first", "@Variant(not one)"},
        {"unicode", QString::fromUtf8("Zo\xc3\xab \xe2\x82\xac \xf0\x9f\x83\x8f")},
        {"prfMouseRightLeft ", "0"},  // a key that ends with a blank
        {"per%cent & more", "x"},
    };
    const QString file = path("rendered.ini");
    QSettings settings(path("source.ini"), QSettings::IniFormat);
    // Every key goes through preferenceKey here and again when read back, so the test holds
    // whatever group that mapping chooses.
    for (const auto& c : cases) settings.setValue(store::preferenceKey(c.key), c.value);
    // One key in another group and one with no group, which QSettings keeps under [General], check
    // that rendering is not limited to the preference keys.
    settings.setValue("TopScores/ftpHost", "ftp.example");
    settings.setValue("loose", "in General");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(store::iniText(settings));
    out.close();

    // iniFileHolds compares the file on disk with the settings object; the separate QSettings
    // below checks the same file independently of it.
    EXPECT_TRUE(store::iniFileHolds(file, settings));
    const QSettings back(file, QSettings::IniFormat);
    for (const auto& c : cases) {
        // SCOPED_TRACE labels any failure below with the key being checked.
        SCOPED_TRACE(c.key);
        EXPECT_EQ(back.value(store::preferenceKey(c.key)).toString(), c.value);
    }
    EXPECT_EQ(back.value("TopScores/ftpHost").toString(), "ftp.example");
    EXPECT_EQ(back.value("loose").toString(), "in General");
}

// Dropping the last three bytes loses part of the final entry, and iniFileHolds must report false
// rather than accept a file that reads back only in part.
TEST_F(IniTextTest, AFileMissingAValueDoesNotHoldTheStore) {
    QSettings settings(path("source.ini"), QSettings::IniFormat);
    settings.setValue("Preferences/a", "1");
    settings.setValue("Preferences/b", "2");
    QFile out(path("cut.ini"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    const QByteArray text = store::iniText(settings);
    out.write(text.left(text.size() - 3));  // cut inside the last value
    out.close();
    EXPECT_FALSE(store::iniFileHolds(path("cut.ini"), settings));
}

// A file rewritten at the same size and time must not read as its old text.
TEST_F(IniTextTest, AFileRewrittenAtTheSameSizeAndTimeIsReadAfresh) {
    // The values "1" and "2" have the same length, and the modification time is set back to the
    // first write, so only the content can tell the two files apart.
    const QString file = path("rendered.ini");
    // A failed ASSERT inside the lambda leaves only the lambda. The QFile closes when the lambda
    // returns, so the bytes are on disk before any check.
    const auto render = [&](const QSettings& settings) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(store::iniText(settings));
    };
    QSettings first(path("first.ini"), QSettings::IniFormat);
    first.setValue("Preferences/a", "1");
    render(first);
    const QDateTime written = QFileInfo(file).lastModified();
    // This check reads the file while it still holds "1".
    ASSERT_TRUE(store::iniFileHolds(file, first));

    QSettings second(path("second.ini"), QSettings::IniFormat);
    second.setValue("Preferences/a", "2");
    render(second);
    // setFileTime needs an open file, so the file is reopened read-write only to put back the
    // first write's modification time.
    QFile stamped(file);
    ASSERT_TRUE(stamped.open(QIODevice::ReadWrite));
    ASSERT_TRUE(stamped.setFileTime(written, QFileDevice::FileModificationTime));
    stamped.close();
    EXPECT_TRUE(store::iniFileHolds(file, second));
    EXPECT_FALSE(store::iniFileHolds(file, first));
}

// QSettings reads the store but never writes it: only saveStore() does.
TEST_F(IniTextTest, TheStoreIsWrittenOnlyBySaveStore) {
    {
        // Writing and calling QSettings::sync must not create the file.
        auto settings = store::openSettingsStore("Program");
        store::writeText(*settings, "key", "value");
        settings->sync();
    }
    EXPECT_FALSE(QFile::exists(store::settingsFilePath("Program")));
    {
        auto settings = store::openSettingsStore("Program");
        store::writeText(*settings, "key", "value");
        // saveStore is the only step that writes the file, and its result must report ok().
        ASSERT_TRUE(store::saveStore(*settings).ok());
    }
    auto settings = store::openSettingsStore("Program");
    EXPECT_EQ(store::readText(*settings, "key", {}), "value");
    // QDir::Files without QDir::Hidden lists visible files only: after the save, the settings file
    // is the only one left in the folder.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"Program.ini"});
}

// A settings file QSettings cannot make sense of, or one too large to read at
// start, is not taken in part: the settings start from their defaults, the
// file is kept as "<name>.bak" and the player is told once.
TEST_F(IniTextTest, ADamagedOrHugeStoreIsKeptAsideAndToldOnce) {
    // 4096 bytes of fixed pseudo-random noise, the same on every run.
    QByteArray noise;
    for (int i = 0; i < 4096; ++i) noise.append(static_cast<char>((i * 7919 + 13) % 256));
    // The header and entry take 24 bytes, so huge is kMaxSettingsFileBytes + 24 bytes long and
    // still starts with key=value.
    const QByteArray huge = "[Preferences]\nkey=value\n" + QByteArray(store::kMaxSettingsFileBytes, ';');
    // An empty why means the file must be read as it is. The last two cases bracket the size
    // limit: huge lies just over it, and its first kMaxSettingsFileBytes bytes lie exactly at it.
    const struct {
        const char* name;
        QByteArray content;
        const char* why;  // empty: read as it is
    } cases[] = {
        {"sound", "[Preferences]\nkey=value\n", ""},
        {"noise", noise, "it is damaged"},
        {"a section never closed", "[Preferences\nkey=value\n", "it is damaged"},
        {"beyond the largest size", huge, "it is larger than 1024 KB"},
        {"the largest size", huge.left(store::kMaxSettingsFileBytes), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = store::settingsFilePath("Program");
        // The backup from the previous case is removed so that the checks on "<name>.bak" refer to
        // this case only.
        QFile::remove(file + ".bak");
        {
            QFile stored(file);
            // Truncate keeps a shorter content from carrying the tail of the previous case.
            ASSERT_TRUE(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
            stored.write(c.content);
        }
        QString damage;
        // The message is written to damage and stays empty when the file is read as it is.
        auto settings = store::openSettingsStore("Program", &damage);
        if (*c.why == '\0') {
            EXPECT_TRUE(damage.isEmpty()) << damage.toStdString();
            EXPECT_EQ(store::readText(*settings, "key", "default"), "value");
            EXPECT_FALSE(QFile::exists(file + ".bak"));
            continue;
        }
        // The message must name the reason, the file in native separators and the backup's name.
        EXPECT_TRUE(damage.contains(c.why)) << damage.toStdString();
        EXPECT_TRUE(damage.contains(QDir::toNativeSeparators(file))) << damage.toStdString();
        EXPECT_TRUE(damage.contains("Program.ini.bak")) << damage.toStdString();
        // Nothing from the rejected file is taken in: the store starts with no keys.
        EXPECT_TRUE(settings->allKeys().isEmpty());
        QFile kept(file + ".bak");
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), c.content);
        // The file was moved aside, not copied, so the next open finds none.
        EXPECT_FALSE(QFile::exists(file));

        // Told once: the next open finds no file, and the next save writes a sound one.
        QString again;
        settings = store::openSettingsStore("Program", &again);
        EXPECT_TRUE(again.isEmpty());
        store::writeText(*settings, "key", "saved");
        ASSERT_TRUE(store::saveStore(*settings).ok());
        // The store returned by openSettingsStore lives until the end of the statement, and again
        // must still be empty after this open.
        EXPECT_EQ(store::readText(*store::openSettingsStore("Program", &again), "key", {}), "saved");
        EXPECT_TRUE(again.isEmpty());
    }
}

}  // namespace
