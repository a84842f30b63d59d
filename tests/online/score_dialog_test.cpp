// The "Top Scores" dialog without a network: totals, ratio, avatar, pages,
// the Guest refusal and the settings it reads.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "DialogFixture.h"
#include "diag/ErrorLog.h"
#include "online/DefaultAvatar.h"
#include "online/OnlineSettings.h"

using online::ScoreDialog;

namespace {

// A missing label yields "<no name>", so QCOMPARE shows which label was absent.
QString labelText(QWidget* dialog, const char* name) {
    auto* label = dialog->findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

void click(QWidget* dialog, const char* button) {
    auto* b = dialog->findChild<QPushButton*>(button);
    // QVERIFY2 returns from this helper only: the test is marked failed, but the caller goes on.
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

QImage solidPicture(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

}  // namespace

class ScoreDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. A new fixture means a fresh temporary
    // folder, and the log goes to its data folder so debug.txt can be read there.
    void init() {
        fixture = std::make_unique<DialogFixture>();
        // A fixed site makes the page addresses opened by the buttons predictable.
        fixture->settings.topListSite = QStringLiteral("https://top.larkspin.test");
        diag::setLogFolder(fixture->dataFolder().toStdString());
    }
    void cleanup() {
        // dialog is a QPointer, so it is already null if the dialog removed itself on close.
        if (dialog) delete dialog;
        fixture.reset();
    }

    // The ratio is won / (won + lost) as a percentage with at most one decimal and no trailing .0.
    // For example, 120/215 = 55.81 gives 55.8%, 1/3 gives 33.3% and 2/3 gives 66.7%. A zero total
    // shows plain 0 with no percent sign, whether both totals are 0 or 250 and -250 cancel. A
    // negative bank stays negative: -30/70 = -42.86 gives -42.9%. The 2000000000 pair sums past
    // the 32-bit range and must still give 50%.
    void showsTheTotalsAndTheirRatio_data() {
        QTest::addColumn<int>("won");
        QTest::addColumn<int>("lost");
        QTest::addColumn<QString>("stats");
        QTest::newRow("no points yet keep 0") << 0 << 0 << "0";
        QTest::newRow("even") << 40 << 40 << "50%";
        QTest::newRow("one decimal") << 120 << 95 << "55.8%";
        QTest::newRow("thirds round") << 1 << 2 << "33.3%";
        QTest::newRow("two thirds round up") << 2 << 1 << "66.7%";
        QTest::newRow("all won") << 7 << 0 << "100%";
        QTest::newRow("all lost") << 0 << 7 << "0%";
        QTest::newRow("totals cancel out keep 0") << 250 << -250 << "0";
        QTest::newRow("negative bank") << -30 << 100 << "-42.9%";
        QTest::newRow("large totals") << 2000000000 << 2000000000 << "50%";
    }
    void showsTheTotalsAndTheirRatio() {
        QFETCH(int, won);
        QFETCH(int, lost);
        QFETCH(QString, stats);
        dialog = fixture->open(fixture->context("Alice", won, lost));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Top Scores"));
        QCOMPARE(labelText(dialog, "lblPlayer1"), QStringLiteral("Alice"));
        QCOMPARE(labelText(dialog, "lblWon"), QString::number(won));
        QCOMPARE(labelText(dialog, "lblLost"), QString::number(lost));
        QCOMPARE(labelText(dialog, "lblStats"), stats);
        // No upload is under way, so the connection picture is hidden and the timer idle.
        QVERIFY(!dialog->findChild<QWidget*>("picConnectionStatus")->isVisible());
        QVERIFY(!dialog->findChild<QTimer*>("Timer1")->isActive());
    }

    void enterClosesTheDialogAndUploadsNothing() {
        dialog = fixture->open(fixture->context("Alice", 10, 5));
        auto* upload = dialog->findChild<QPushButton*>("cmdUpload");
        auto* close = dialog->findChild<QPushButton*>("cmdClose");
        QVERIFY(upload && close);
        // Close is the default button, so Return closes the dialog instead of uploading.
        QVERIFY(!upload->isDefault());
        QVERIFY(close->isDefault());
        QTest::keyClick(dialog, Qt::Key_Return);
        QVERIFY(!dialog->findChild<QTimer*>("Timer1")->isActive());
        QVERIFY(!dialog->findChild<QWidget*>("picConnectionStatus")->isVisible());
    }

    void savesTheDefaultAvatarOnFirstOpening() {
        const QString file = fixture->playerFolder("Alice") + "Alice.jpg";
        QVERIFY(!QFile::exists(file));
        dialog = fixture->open(fixture->context("Alice"));
        // A Windows bitmap under the ".jpg" name, the size of the avatar box.
        const QByteArray saved = fileBytes(file);
        QVERIFY(saved.startsWith("BM"));
        // The stored picture is the default avatar at the box size. The dialog's copy is compared
        // in RGB32.
        QCOMPARE(QImage::fromData(saved).size(), online::kAvatarSize);
        QCOMPARE(dialog->avatar(), online::defaultAvatar().convertToFormat(QImage::Format_RGB32));
    }

    void keepsAnAvatarThatExists() {
        const QString file = fixture->playerFolder("Alice") + "Alice.jpg";
        QDir().mkpath(fixture->playerFolder("Alice"));
        // Saved as BMP under the .jpg name, like the dialog's own files, so the bytes can be
        // compared before and after opening.
        QVERIFY(solidPicture(online::kAvatarSize, Qt::blue).save(file, "BMP"));
        const QByteArray before = fileBytes(file);
        dialog = fixture->open(fixture->context("Alice"));
        QCOMPARE(fileBytes(file), before);
        QCOMPARE(dialog->avatar().pixelColor(50, 50), QColor(Qt::blue));
    }

    void changeAvatarStoresTheChosenPicture() {
        const QString picture = fixture->dir.filePath("me.jpg");
        // A 300x200 JPEG, whose shape differs from the box, checks that the picture is scaled to
        // fill all of it.
        QVERIFY(solidPicture({300, 200}, QColor(200, 20, 20)).save(picture, "JPG"));
        fixture->chosenAvatar = picture;
        dialog = fixture->open(fixture->context("Alice"));
        click(dialog, "cmdAvatar");

        // The chooser starts in the data folder, and a good picture raises no message.
        QCOMPARE(fixture->chooserStartFolder, fixture->dataFolder());
        QVERIFY(fixture->messages.isEmpty());
        const QByteArray saved = fileBytes(fixture->playerFolder("Alice") + "Alice.jpg");
        QVERIFY(saved.startsWith("BM"));
        const QImage stored = QImage::fromData(saved);
        QCOMPARE(stored.size(), online::kAvatarSize);
        // The picture covers the whole box, corners included.
        for (QPoint at : {QPoint(0, 0), QPoint(117, 111), QPoint(59, 56)}) {
            const QColor c = stored.pixelColor(at);
            // Loose bounds allow for JPEG colour loss around the chosen red of 200, 20, 20.
            QVERIFY2(c.red() > 170 && c.green() < 60 && c.blue() < 60, qPrintable(c.name()));
        }
        QCOMPARE(dialog->avatar(), stored.convertToFormat(QImage::Format_RGB32));
    }

    void changeAvatarRefusals_data() {
        QTest::addColumn<QString>("chosen");  // "" cancels the file dialog
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("logged");
        // A cancelled chooser shows and logs nothing. An empty file shows a message. Text that
        // isn't a picture shows nothing but is logged under GetNewAvatar.
        QTest::newRow("cancelled") << QString() << QByteArray() << QString() << false;
        QTest::newRow("empty file") << "empty.jpg" << QByteArray() << "No image was selected" << false;
        QTest::newRow("not a picture") << "notes.jpg" << QByteArray("just some text") << QString() << true;
    }
    void changeAvatarRefusals() {
        QFETCH(QString, chosen);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(bool, logged);
        // The file is written only when the row names one. Otherwise chosenAvatar stays unset and
        // the chooser acts as cancelled.
        if (!chosen.isEmpty()) {
            QFile f(fixture->dir.filePath(chosen));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
            fixture->chosenAvatar = f.fileName();
        }
        dialog = fixture->open(fixture->context("Alice"));
        const QString avatarFile = fixture->playerFolder("Alice") + "Alice.jpg";
        // Taken after opening, so the default avatar saved on first opening is the baseline that
        // must not change.
        const QByteArray before = fileBytes(avatarFile);
        const QImage shown = dialog->avatar();
        click(dialog, "cmdAvatar");

        QCOMPARE(fileBytes(avatarFile), before);
        QCOMPARE(dialog->avatar(), shown);
        QCOMPARE(fixture->messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) QCOMPARE(fixture->messages[0].text, message);
        const QByteArray log = fileBytes(fixture->dataFolder() + "debug.txt");
        QCOMPARE(log.contains("[Module-frmScore]Procedure-GetNewAvatar]"), logged);
    }

    void buttonsOpenTheTopListPages() {
        dialog = fixture->open(fixture->context("Alice"));
        click(dialog, "cmdRegister");
        click(dialog, "cmdTopList");
        // Each page is the top list site plus a fixed path under gin-rummy, in the order the
        // buttons were clicked.
        const QList<QUrl> expected{QUrl("https://top.larkspin.test/gin-rummy/register.php"),
                                   QUrl("https://top.larkspin.test/gin-rummy/top-scores.php")};
        QCOMPARE(fixture->pages, expected);
    }

    void guestMustRegisterBeforeUploading() {
        dialog = fixture->open(fixture->context("Guest"));
        // The Guest player is refused with a message before any connection starts.
        click(dialog, "cmdUpload");
        QCOMPARE(fixture->messages.size(), 1);
        QCOMPARE(fixture->messages[0].text,
                 QStringLiteral("To Upload your scores, you must first register a unique username, "
                                "(something other than Guest)\r\n and log into the game with that "
                                "exact user name."));
        QVERIFY(!dialog->findChild<QWidget*>("picConnectionStatus")->isVisible());
        QVERIFY(!dialog->findChild<QTimer*>("Timer1")->isActive());
    }

    void closeUnloadsTheDialog() {
        QPointer<ScoreDialog> opened = fixture->open(fixture->context("Alice"));
        click(opened, "cmdClose");
        // The dialog goes away some time after close, so the test polls until the QPointer turns
        // null.
        QTRY_VERIFY(opened.isNull());
    }

    void showingAgainBringsTheOpenDialogForward() {
        // A second call while the first dialog is open returns that same dialog. Once it is closed
        // and gone, a new call builds a fresh one that shows the new won total of 2.
        QPointer<ScoreDialog> first =
            online::showScoreDialog(fixture->context("Alice", 1, 0), nullptr, fixture->services());
        QCOMPARE(online::showScoreDialog(fixture->context("Alice", 2, 0), nullptr, fixture->services()), first.data());
        QVERIFY(first->isVisible());
        first->close();
        QTRY_VERIFY(first.isNull());
        dialog = online::showScoreDialog(fixture->context("Alice", 2, 0), nullptr, fixture->services());
        QCOMPARE(labelText(dialog, "lblWon"), QStringLiteral("2"));
    }

    // The data file the build puts beside the program.
    static QString shippedFile() {
        // The program folder comes from an environment variable set for the test run.
        return qEnvironmentVariable("LARKSPIN_TEST_PROGRAM_DIR") + "/" + online::kShippedOnlineFile;
    }

    void readsItsSettingsWithShippedDefaults() {
        QSettings empty(fixture->dir.filePath("empty.ini"), QSettings::IniFormat);
        const online::OnlineSettings d = online::readOnlineSettings(empty, shippedFile());
        // With empty settings, the values come from the shipped file and the built-in defaults:
        // port 21, passive mode and TLS Try.
        QCOMPARE(d.ftpPassword, QStringLiteral("qwavel73"));
        QCOMPARE(d.ftpPort, 21);
        QVERIFY(d.ftpPassive);
        QCOMPARE(d.ftpTls, online::TlsPolicy::Try);
        QVERIFY(!d.ftpHost.isEmpty() && !d.ftpAccount.isEmpty() && !d.agentName.isEmpty());
        QVERIFY(d.registerPage().endsWith("/gin-rummy/register.php"));
        QVERIFY(d.topListPage().endsWith("/gin-rummy/top-scores.php"));

        // Stored values take precedence. The TLS word is trimmed and read in any case, the
        // password keeps its blanks, and timeouts that are not positive numbers ("abc", "-5") keep
        // the defaults. The site's trailing slash is not doubled in the page address.
        QSettings store(fixture->dir.filePath("set.ini"), QSettings::IniFormat);
        store.beginGroup(online::kOnlineSection);
        store.setValue("ftpHost", "ftp.scores.test");
        store.setValue("ftpPort", "2121");
        store.setValue("ftpAccount", "me@scores.test");
        store.setValue("ftpPassword", "pa ss ");
        store.setValue("ftpPassive", "False");
        store.setValue("ftpTls", " Require");
        store.setValue("ftpConnectTimeout", "abc");
        store.setValue("ftpTransferTimeout", "-5");
        store.setValue("topListSite", "https://top.scores.test/");
        store.endGroup();
        const online::OnlineSettings s = online::readOnlineSettings(store, shippedFile());
        QCOMPARE(s.ftpHost, QStringLiteral("ftp.scores.test"));
        QCOMPARE(s.ftpPort, 2121);
        QCOMPARE(s.ftpAccount, QStringLiteral("me@scores.test"));
        QCOMPARE(s.ftpPassword, QStringLiteral("pa ss "));
        QVERIFY(!s.ftpPassive);
        QCOMPARE(s.ftpTls, online::TlsPolicy::Require);
        QCOMPARE(s.connectTimeoutSeconds, d.connectTimeoutSeconds);
        QCOMPARE(s.transferTimeoutSeconds, d.transferTimeoutSeconds);
        QCOMPARE(s.topListPage(), QStringLiteral("https://top.scores.test/gin-rummy/top-scores.php"));
    }

    // The shipped file is data from outside too: a host that is not a plain
    // host name, or a site that is not a web address, is not taken.
    void shippedValuesAreChecked_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("site");
        // A good file's site loses its trailing slash. A host with a path or a scheme, a site that
        // isn't a web address, or unreadable bytes each leave that value empty.
        QTest::newRow("good") << QByteArray("[TopScores]\nftpHost=ftp.a.test\ntopListSite=https://a.test/\n")
                              << "ftp.a.test"
                              << "https://a.test";
        QTest::newRow("host with a path") << QByteArray("[TopScores]\nftpHost=ftp.a.test/x\n") << ""
                                          << "";
        QTest::newRow("host with a scheme") << QByteArray("[TopScores]\nftpHost=\"ftp://a.test\"\n") << ""
                                            << "";
        QTest::newRow("site not on the web") << QByteArray("[TopScores]\ntopListSite=file:///etc\n") << ""
                                             << "";
        QTest::newRow("not ours") << QByteArray("\x01\x02garbage") << ""
                                  << "";
    }
    void shippedValuesAreChecked() {
        QFETCH(QByteArray, content);
        QFETCH(QString, host);
        QFETCH(QString, site);
        const QString shipped = fixture->dir.filePath("online.ini");
        QFile file(shipped);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        QSettings empty(fixture->dir.filePath("empty.ini"), QSettings::IniFormat);
        const online::OnlineSettings s = online::readOnlineSettings(empty, shipped);
        QCOMPARE(s.ftpHost, host);
        QCOMPARE(s.topListSite, site);
    }

    void missingShippedFileGivesNoServer() {
        QSettings empty(fixture->dir.filePath("empty.ini"), QSettings::IniFormat);
        // A missing shipped file leaves host and password empty, while the port keeps its built-in
        // 21.
        const online::OnlineSettings s = online::readOnlineSettings(empty, fixture->dir.filePath("none.ini"));
        QVERIFY(s.ftpHost.isEmpty() && s.ftpPassword.isEmpty());
        QCOMPARE(s.ftpPort, 21);
    }

    void tlsPolicyReadsOnlyItsThreeWords_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<online::TlsPolicy>("policy");
        // Only try, off and require are read, in any case. Any other word, or empty text, keeps
        // Try.
        QTest::newRow("try") << "try" << online::TlsPolicy::Try;
        QTest::newRow("off") << "OFF" << online::TlsPolicy::Off;
        QTest::newRow("require") << "require" << online::TlsPolicy::Require;
        QTest::newRow("unknown word") << "always" << online::TlsPolicy::Try;
        QTest::newRow("empty") << "" << online::TlsPolicy::Try;
    }
    void tlsPolicyReadsOnlyItsThreeWords() {
        QFETCH(QString, stored);
        QFETCH(online::TlsPolicy, policy);
        QSettings store(fixture->dir.filePath("tls.ini"), QSettings::IniFormat);
        // The key is written as section/ftpTls without beginGroup, which is the same place
        // beginGroup would use.
        store.setValue(QStringLiteral("%1/ftpTls").arg(online::kOnlineSection), stored);
        QCOMPARE(online::readOnlineSettings(store, shippedFile()).ftpTls, policy);
    }

private:
    // A unique_ptr, so init can build a fresh fixture for every test function and row.
    std::unique_ptr<DialogFixture> fixture;
    QPointer<ScoreDialog> dialog;
};

QTEST_MAIN(ScoreDialogTest)
#include "score_dialog_test.moc"
