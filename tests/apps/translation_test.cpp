// Both programs in German: the translations are complete, load by the
// locale, reach the dialogs and the numbers, and change nothing the programs
// store -- settings, score files and statistics keep their English names and
// their decimal points whatever the language.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QtTest>

#include "DialogCatalog.h"
#include "cardkit/CardNames.h"
#include "cardkit/LocaleNumbers.h"
#include "cardkit/Translations.h"
#include "online/ScoreFiles.h"
#include "tessaro_files/TrainerStatsFile.h"

namespace {

const QStringList kAllTranslations = {"larkspin", "vellacard", "tessaro"};

// Switches the language of the running test, and back to English at its end.
struct Language {
    explicit Language(QLocale::Language language) {
        QLocale::setDefault(QLocale(language, language == QLocale::German ? QLocale::Germany : QLocale::UnitedStates));
        loaded = cardkit::installTranslations(kAllTranslations, QLocale());
    }
    ~Language() {
        QLocale::setDefault(QLocale::c());
        cardkit::installTranslations({}, QLocale::c());
    }
    QStringList loaded;
};

// The bytes of what the settings store writes for these settings.
QByteArray savedSettings(const records::VellacardSettings& settings, const QString& path) {
    QFile::remove(path);
    {
        QSettings store(path, QSettings::IniFormat);
        records::saveVellacardSettings(store, settings);
        store.sync();
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        catalog::pointAtProgramFolder();
    }

    // Every text of the sources has its German words, none left unfinished or empty.
    void translationsAreComplete_data() {
        QTest::addColumn<QString>("file");
        for (const QString& name : kAllTranslations) QTest::newRow(qPrintable(name)) << name + "_de.ts";
    }
    void translationsAreComplete() {
        QFETCH(QString, file);
        QFile ts(QStringLiteral(LARKSPIN_TRANSLATIONS_SOURCE "/") + file);
        QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(ts.fileName()));
        const QString text = QString::fromUtf8(ts.readAll());
        const int messages = static_cast<int>(text.count(QStringLiteral("<message")));
        QVERIFY2(messages > 0, qPrintable(file));
        QVERIFY2(!text.contains(QStringLiteral("type=\"unfinished\"")), qPrintable(file + " has unfinished entries"));
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("<translation>\\s*</translation>"))),
                 qPrintable(file + " has empty translations"));
    }

    void theLocaleChoosesTheLanguage() {
        {
            const Language german(QLocale::German);
            QCOMPARE(german.loaded, kAllTranslations);
        }
        // English is the source: nothing is loaded, and the texts are as written.
        const Language english(QLocale::English);
        QVERIFY(english.loaded.isEmpty());
        QCOMPARE(cardkit::spokenCardName(44), QString("Queen of Hearts"));
    }

    // A dialog of each program in German, and numbers the German way in the
    // helper and in a dialog that shows one.
    void dialogsSpeakGerman() {
        const Language german(QLocale::German);
        catalog::DialogData data;
        data.vellacard.difficulty = "Expert";
        shell::PreferencesDialog preferences(data.vellacard, data.faces, false, {});
        QCOMPARE(preferences.windowTitle(), QString("Einstellungen"));
        QCOMPARE(preferences.saveButton->text(), QString("Speichern"));
        QCOMPARE(preferences.findChild<QTabWidget*>()->tabText(2), QString("Karten"));
        preferences.show();
        QCOMPARE(preferences.difficulty->currentText(), QString("Experte"));

        tessaro::PayTableEditor editor;
        editor.show();
        QTRY_VERIFY(editor.findChild<QLabel*>("lblReturn") &&
                    editor.findChild<QLabel*>("lblReturn")->text().contains(QRegularExpression("\\d,\\d{4} %")));
        QVERIFY(editor.findChild<QLabel*>("lblReturn")->text().startsWith("Rendite bei perfektem Spiel"));

        QCOMPARE(cardkit::localPercent(99.5439, 4), QString("99,5439 %"));
        QCOMPARE(cardkit::localNumber(0.001, 4), QString("0,0010"));
        QCOMPARE(cardkit::localNumber(1699.54, 2), QString("1699,54"));
        QCOMPARE(cardkit::spokenCardName(44), QString("Herz Dame"));
    }

    // What the player picks in German is stored under its English name, and
    // the stored files are byte for byte those written in English.
    void storedFilesKeepTheirFormat() {
        catalog::DialogData data;
        const QString ini = data.folder.filePath("settings.ini");
        QByteArray english;
        QByteArray scoresInEnglish = online::scoreFileText(1234, -56);
        {
            const Language german(QLocale::German);
            data.vellacard.difficulty = "Classic";
            shell::PreferencesDialog preferences(data.vellacard, data.faces, false, {});
            preferences.show();
            preferences.difficulty->setCurrentIndex(preferences.difficulty->findData("Master"));
            preferences.courtTheme->setCurrentIndex(preferences.courtTheme->findData("dogs"));
            preferences.saveButton->click();
            QCOMPARE(data.vellacard.difficulty, QString("Master"));
            QCOMPARE(data.vellacard.courtTheme, QString("dogs"));

            shell::FirstRunDialog first(data.vellacard);
            const QList<QRadioButton*> expert = first.findChildren<QRadioButton*>("opFirstRunExpert");
            QCOMPARE(expert.size(), 1);
            QCOMPARE(expert.front()->text(), QString("Experte"));
            expert.front()->setChecked(true);
            first.applyTo(data.vellacard);
            QCOMPARE(data.vellacard.difficulty, QString("Expert"));

            const QByteArray inGerman = savedSettings(data.vellacard, ini);
            QCOMPARE(online::scoreFileText(1234, -56), scoresInEnglish);
            QLocale::setDefault(QLocale::c());
            english = savedSettings(data.vellacard, ini);
            QCOMPARE(inGerman, english);
        }
        QVERIFY(english.contains("Expert"));
    }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
