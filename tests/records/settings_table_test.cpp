// Both programs' settings tables walked key by key: every stored text that
// breaks an entry's rule reads as the entry's default, and every value the
// program keeps comes back after a restart in its stored format.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <type_traits>

#include "records/VellacardSettings.h"
#include "store/SettingsStore.h"
#include "tessaro_files/TessaroSettings.h"

namespace {

using store::SettingKind;
using store::SettingsTable;

// Points the settings store at a temporary folder for each test and resets it to an empty value
// afterwards.
class SettingsTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        store::setSettingsFolder(dir_.path());
    }
    void TearDown() override { store::setSettingsFolder(QString()); }

    QTemporaryDir dir_;
};

// A store holding one key, as a hand-edited file or another version left it.
void storeOnly(const QString& application, const QString& key, const QString& text) {
    // Removing the ini file first leaves the store holding this key alone.
    QFile::remove(QDir(store::settingsFolder()).filePath(application + ".ini"));
    auto s = store::openSettingsStore(application);
    s->setValue(store::preferenceKey(key), text);
    // An ASSERT in a void helper returns only from the helper, so the calling test carries on
    // after a failed save.
    ASSERT_TRUE(store::saveStore(*s).ok());
}

QString stored(const QString& application, const QString& key) {
    auto s = store::openSettingsStore(application);
    // "<absent>" stands for a key that the store lacks.
    return s->value(store::preferenceKey(key), "<absent>").toString();
}

// One program: its table, store name, load and save.
template <class S>
struct Program {
    QString store;
    const SettingsTable<S>& table;
    std::function<S(const QSettings&)> load;
    std::function<store::SaveResult(QSettings&, const S&)> save;

    S loadStored() const {
        auto s = store::openSettingsStore(store);
        return load(*s);
    }
    void saveStored(const S& settings) const {
        auto s = store::openSettingsStore(store);
        ASSERT_TRUE(save(*s, settings).ok());
    }
};

Program<records::VellacardSettings> vellacard() {
    return {records::kVellacardStore, records::vellacardSettingsTable(),
            [](const QSettings& s) { return records::loadVellacardSettings(s, [] { return false; }); },
            records::saveVellacardSettings};
}

Program<tessaro_files::TessaroSettings> tessaro() {
    return {tessaro_files::kTessaroStore, tessaro_files::tessaroSettingsTable(), tessaro_files::loadTessaroSettings,
            tessaro_files::saveTessaroSettings};
}

// Runs a check on both programs.
template <class Check>
void forBothPrograms(Check check) {
    // The two calls pass different Program types, so check must be a generic lambda.
    check(vellacard());
    check(tessaro());
}

// Texts that a numeric entry must not take for a value.
QStringList badNumbers(const store::SettingRule& rule) {
    // These are non-numbers, trailing letters, an empty text, a fraction, overlong numbers, an &H
    // text and one step past each end of the rule's range.
    QStringList texts = {"abc",
                         "12abc",
                         "",
                         "1.5",
                         "200000000",
                         "99999999999999",
                         "&HFFFFFFFFF&",
                         QString::number(rule.lowest - 1),
                         QString::number(rule.highest + 1)};
    // Where zero means the default, a stored zero must also read as the default.
    if (rule.zeroMeansDefault) texts << "0";
    return texts;
}

TEST_F(SettingsTableTest, NumbersOutsideTheirRangeOrNotNumbersReadAsTheDefault) {
    forBothPrograms([](const auto& program) {
        for (const auto& entry : program.table) {
            // Only numeric entries that are read at load can be checked this way.
            if (entry.rule.kind != SettingKind::Number || !entry.isReadAtLoad()) continue;
            for (const QString& text : badNumbers(entry.rule)) {
                SCOPED_TRACE((program.store + ": " + entry.rule.key + " = '" + text + "'").toStdString());
                storeOnly(program.store, entry.rule.key, text);
                EXPECT_EQ(entry.valueIn(program.loadStored()), entry.rule.defaultValue);
            }
        }
    });
}

TEST_F(SettingsTableTest, PictureNamesWithFolderPartsReadAsTheDefault) {
    // These are parent, root and subfolder paths, backslash forms and a drive-letter form.
    const QStringList names = {"../tableau2.jpg", "../../etc/passwd", "/etc/passwd", "sub/x.jpg", "..", ".",
                               "..\\x.jpg",       "C:x.jpg"};
    int pictures = 0;
    forBothPrograms([&](const auto& program) {
        for (const auto& entry : program.table) {
            if (entry.rule.kind != SettingKind::Picture) continue;
            ++pictures;
            for (const QString& name : names) {
                SCOPED_TRACE((program.store + ": " + entry.rule.key + " = '" + name + "'").toStdString());
                storeOnly(program.store, entry.rule.key, name);
                EXPECT_EQ(entry.valueIn(program.loadStored()), entry.rule.defaultValue);
            }
            // A plain name with a space and a comma is kept as it is, so only folder parts are
            // rejected.
            storeOnly(program.store, entry.rule.key, "my picture, 2.jpg");
            EXPECT_EQ(entry.valueIn(program.loadStored()), "my picture, 2.jpg");
        }
    });
    // Counts the picture entries across both tables together.
    EXPECT_EQ(pictures, 5);
}

// Values other than the defaults that an entry keeps, at the ends of its range.
QVariantList keptValues(const store::SettingRule& rule) {
    switch (rule.kind) {
        // A flag is kept when it is set opposite to its default.
        case SettingKind::Flag: return {!rule.defaultValue.toBool()};
        case SettingKind::Number: return {QVariant(rule.lowest), QVariant(rule.highest)};
        case SettingKind::Text: {
            QVariantList values;
            // A text entry is tried with every allowed choice.
            for (const QString& choice : rule.choices) values << choice;
            return values;
        }
        case SettingKind::Picture: return {QString("other picture.jpg")};
        // This kind offers no values, so entries of it are not exercised here.
        case SettingKind::ButtonsNotSwapped: break;
    }
    return {};
}

// How a value is written: flags as "True"/"False", numbers as decimal text.
QString storedForm(const store::SettingRule& rule, const QVariant& value) {
    // For example, true is stored as "True" and 7 as "7".
    if (rule.kind == SettingKind::Flag) return value.toBool() ? "True" : "False";
    return value.toString();
}

TEST_F(SettingsTableTest, EveryKeptValueSurvivesARestartInItsStoredForm) {
    forBothPrograms([](const auto& program) {
        for (const auto& entry : program.table) {
            // An entry must be both written at close and read at load to survive a restart.
            if (!entry.isWrittenAtClose() || !entry.isReadAtLoad()) continue;
            for (const QVariant& value : keptValues(entry.rule)) {
                // Zero is skipped where it reads back as the default, for example a rule whose
                // lowest value is 0.
                if (value.toLongLong() == 0 && entry.rule.kind == SettingKind::Number && entry.rule.zeroMeansDefault) {
                    continue;
                }
                SCOPED_TRACE((program.store + ": " + entry.rule.key + " = " + value.toString()).toStdString());
                // Each round starts from what is stored, so earlier entries keep their changed
                // values through later saves.
                auto settings = program.loadStored();
                entry.setIn(settings, value);
                program.saveStored(settings);
                EXPECT_EQ(stored(program.store, entry.rule.key), storedForm(entry.rule, value));
                EXPECT_EQ(entry.valueIn(program.loadStored()), value);
            }
        }
    });
}

TEST_F(SettingsTableTest, ADefaultStructAndAnEmptyStoreAgreeAndOnlyTheRightKeysAreWritten) {
    forBothPrograms([](const auto& program) {
        using S = std::decay_t<decltype(program.loadStored())>;
        // One copy comes from loading an empty store, the other from the struct's own constructor,
        // and both must equal each default.
        const S fresh = program.loadStored();
        const S constructed;
        for (const auto& entry : program.table) {
            if (!entry.isReadAtLoad()) continue;
            SCOPED_TRACE((program.store + ": " + entry.rule.key).toStdString());
            EXPECT_EQ(entry.valueIn(fresh), entry.rule.defaultValue);
            EXPECT_EQ(entry.valueIn(constructed), entry.rule.defaultValue);
        }
        program.saveStored(fresh);
        for (const auto& entry : program.table) {
            SCOPED_TRACE((program.store + ": " + entry.rule.key).toStdString());
            // A key's presence after saving must match isWrittenAtClose exactly, so entries that
            // are not written must leave no key.
            const bool present = stored(program.store, entry.rule.key) != "<absent>";
            EXPECT_EQ(present, entry.isWrittenAtClose());
        }
    });
}

TEST_F(SettingsTableTest, AWriteAfterAnUnreadableFileIsReportedByItsOwnOutcome) {
    QFile garbage(dir_.filePath("Mondrel30.ini"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    QByteArray bytes;
    // Fills the file with 4096 bytes of a fixed arithmetic pattern in place of settings text.
    for (int i = 0; i < 4096; ++i) bytes.append(static_cast<char>((i * 7919 + 13) % 256));
    garbage.write(bytes);
    garbage.close();

    auto store = store::openSettingsStore(records::kVellacardStore);
    const records::VellacardSettings s = records::loadVellacardSettings(*store, [] { return false; });
    // The save must succeed even though the load met an unreadable file.
    EXPECT_TRUE(records::saveVellacardSettings(*store, s).ok());
    // The file written in its place reads cleanly.
    EXPECT_EQ(QSettings(dir_.filePath("Mondrel30.ini"), QSettings::IniFormat).status(), QSettings::NoError);
    // The new file holds prfOpMondrel as "True", so the loaded values were written over the old
    // bytes.
    EXPECT_EQ(stored(records::kVellacardStore, "prfOpMondrel"), "True");
}

}  // namespace
