// The score upload against a real FTP server on 127.0.0.1.
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>

#include "DialogFixture.h"
#include "FtpTestServer.h"
#include "diag/ErrorLog.h"
#include "online/UploadSession.h"

using online::ScoreDialog;

namespace {

// The same account name and password are given to the test server in init and copied into the
// dialog settings, so the login succeeds unless a test overrides one of them; cleanupTestCase
// later searches the error log for these password bytes.
const QString kUser = QStringLiteral("scores");
const QString kPassword = QStringLiteral("Tq8-unlisted");
// The exact text of the single message box that a finished upload shows; QCOMPARE matches it
// character for character, so the double space is part of what is expected.
const QString kClosing = QStringLiteral("Top List page is updated  every 15 minutes. Disconnected.");
// A short connect timeout lets the failing-connection tests end within seconds, while kPatienceMs
// only caps how long each QTRY waits.
constexpr int kConnectTimeoutSeconds = 2;
constexpr int kPatienceMs = 30000;  // far beyond any step's own timeout

// Looks up a push button by its object name and clicks it; a missing button fails the test with
// the name as the message, and QVERIFY2 then returns from this helper only.
void click(QWidget* dialog, const char* button) {
    auto* b = dialog->findChild<QPushButton*>(button);
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it; the *_data
// slots supply rows that run their test once per row.
class UploadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Test traffic stays on this machine whatever proxy the environment names.
        qputenv("no_proxy", "127.0.0.1,localhost");
        qputenv("NO_PROXY", "127.0.0.1,localhost");
        // The log folder is passed with a trailing slash, and cleanupTestCase reads debug.txt from
        // the same folder at the end of the run.
        QVERIFY(logDir.isValid());
        diag::setLogFolder((logDir.path() + "/").toStdString());
    }

    void init() {
        // The session is a process-wide singleton that remembers finished and failed steps;
        // restarting it keeps one test's progress from reaching the next.
        online::UploadSession::instance().restart();
        server = std::make_unique<FtpTestServer>(kUser, kPassword);
        // start returns an empty string on success and failure text otherwise, which QVERIFY2
        // prints.
        const QString failure = server->start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // The fixture is built after the server so that its settings can take the port the server
        // actually bound.
        fixture = std::make_unique<DialogFixture>();
        online::OnlineSettings& s = fixture->settings;
        s.ftpHost = QStringLiteral("127.0.0.1");
        s.ftpPort = server->port();
        s.ftpAccount = kUser;
        s.ftpPassword = kPassword;
        s.connectTimeoutSeconds = kConnectTimeoutSeconds;
        s.transferTimeoutSeconds = 10;
        s.agentName = QStringLiteral("Vellacard tests");
    }

    // Dialogs the test left open are deleted first; a dialog already closed has a null QPointer,
    // and deleting null does nothing. The session is reset before the server goes, and the fixture
    // is dropped last.
    void cleanup() {
        for (auto& d : dialogs) delete d;
        dialogs.clear();
        online::UploadSession::instance().restart();
        server.reset();
        fixture.reset();
    }

    void cleanupTestCase() {
        // Whatever went wrong, the account's password never reaches the error log.
        QVERIFY(!fileBytes(logDir.path() + "/debug.txt").contains(kPassword.toUtf8()));
    }

    void uploadsScoresAsTextAndAvatarAsBinary_data() {
        QTest::addColumn<bool>("passive");
        QTest::newRow("passive") << true;
        QTest::newRow("active") << false;
    }
    // The whole happy path in one flow: the click shows the connection picture at once, then four
    // status texts arrive in order, one closing message appears, and Timer1 is stopped when the
    // upload ends.
    void uploadsScoresAsTextAndAvatarAsBinary() {
        QFETCH(bool, passive);
        fixture->settings.ftpPassive = passive;
        ScoreDialog* dialog = open("Alice", 120, 95);
        QSignalSpy status(dialog, &ScoreDialog::statusChanged);
        click(dialog, "cmdUpload");
        QVERIFY(dialog->findChild<QWidget*>("picConnectionStatus")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(fixture->messages.size(), 1, kPatienceMs);

        QCOMPARE(fixture->messages[0].text, kClosing);
        QCOMPARE(fixture->messages[0].title, QStringLiteral("Larkspin"));
        QCOMPARE(texts(status), (QStringList{"Connected..", "success... scores uploaded",
                                             "success.. image file uploaded", "Upload success.. closing connection"}));
        QVERIFY(!dialog->findChild<QTimer*>("Timer1")->isActive());

        const QString folder = fixture->playerFolder("Alice");
        // The score is written locally and uploaded as "won lost" followed by two CRLFs, so 120
        // and 95 become "120 95\r\n\r\n".
        QCOMPARE(fileBytes(folder + "Alice.log"), QByteArray("120 95\r\n\r\n"));
        QCOMPARE(server->file("Alice.txt"), QByteArray("120 95\r\n\r\n"));
        const QByteArray avatar = fileBytes(folder + "Alice.jpg");
        // The avatar begins with the BMP signature "BM" despite its .jpg name; the server's copy
        // must match it byte for byte, which needs binary mode. The TYPE checks confirm ASCII for
        // the text file and image mode for the picture.
        QVERIFY(avatar.startsWith("BM"));
        QCOMPARE(server->file("Alice.jpg"), avatar);
        QCOMPARE(server->typeBefore("STOR Alice.txt"), QStringLiteral("TYPE A"));
        QCOMPARE(server->typeBefore("STOR Alice.jpg"), QStringLiteral("TYPE I"));
        // TLS is asked for first; this server has none, so the login goes on in plain FTP.
        const QStringList commands = server->commands();
        QVERIFY(commands.indexOf("AUTH TLS") >= 0);
        QVERIFY(commands.indexOf("AUTH TLS") < commands.indexOf("USER " + kUser));
        QCOMPARE(server->count("USER " + kUser), 1);
        // QUIT can arrive after the message box, so it is polled for rather than checked once.
        QTRY_COMPARE(server->count("QUIT"), 1);
    }

    // Try asks for TLS and falls back to plain FTP on this server, Off never asks, and Require
    // asks and then stops before the login.
    void tlsPolicyDecidesWhetherTheLoginLeavesInClear_data() {
        QTest::addColumn<online::TlsPolicy>("policy");
        QTest::addColumn<bool>("asksForTls");
        QTest::addColumn<bool>("uploads");
        QTest::newRow("try") << online::TlsPolicy::Try << true << true;
        QTest::newRow("off") << online::TlsPolicy::Off << false << true;
        QTest::newRow("require") << online::TlsPolicy::Require << true << false;
    }
    void tlsPolicyDecidesWhetherTheLoginLeavesInClear() {
        // The test server speaks plain FTP only.
        QFETCH(online::TlsPolicy, policy);
        QFETCH(bool, asksForTls);
        QFETCH(bool, uploads);
        fixture->settings.ftpTls = policy;
        ScoreDialog* dialog = open("Alice", 7, 3);
        QSignalSpy status(dialog, &ScoreDialog::statusChanged);
        click(dialog, "cmdUpload");
        // Waiting for the first status change is enough to know that the TLS decision has been
        // made.
        QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), kPatienceMs);
        const QStringList commands = server->commands();
        QCOMPARE(commands.contains("AUTH TLS"), asksForTls);
        if (uploads) {
            QTRY_COMPARE_WITH_TIMEOUT(fixture->messages.size(), 1, kPatienceMs);
            QCOMPARE(server->file("Alice.txt"), QByteArray("7 3\r\n\r\n"));
        } else {
            // With Require, the single status is the no-TLS text and nothing else follows.
            QCOMPARE(texts(status), QStringList{online::kNoTlsStatus});
            QVERIFY(online::kNoTlsStatus.contains("offers no TLS"));
            // Neither the account name nor the password went out unprotected.
            QCOMPARE(server->count("USER " + kUser), 0);
            QCOMPARE(server->count("PASS ***"), 0);
            QVERIFY(!server->hasFile("Alice.txt"));
        }
    }

    // The server offers TLS with a certificate signed by itself: whether TLS is
    // tried or required, the player learns why, and the login never leaves.
    void untrustedCertificateIsNamedAndNothingIsSent_data() {
        QTest::addColumn<online::TlsPolicy>("policy");
        QTest::newRow("try") << online::TlsPolicy::Try;
        QTest::newRow("require") << online::TlsPolicy::Require;
    }
    void untrustedCertificateIsNamedAndNothingIsSent() {
        QFETCH(online::TlsPolicy, policy);
        // Replacing the server made in init destroys that one; start(true) brings up a server that
        // offers TLS, and the settings must take its new port.
        server = std::make_unique<FtpTestServer>(kUser, kPassword);
        const QString failure = server->start(true);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        fixture->settings.ftpPort = server->port();
        fixture->settings.ftpTls = policy;
        ScoreDialog* dialog = open("Alice", 7, 3);
        QSignalSpy status(dialog, &ScoreDialog::statusChanged);
        click(dialog, "cmdUpload");
        QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), kPatienceMs);
        // Exactly one status, the untrusted-certificate text, appears for Try as well, so Try does
        // not fall back to plain FTP after a rejected certificate.
        QCOMPARE(texts(status), QStringList{online::kUntrustedTlsStatus});
        QCOMPARE(server->count("USER " + kUser), 0);
        QCOMPARE(server->count("PASS ***"), 0);
        QVERIFY(!server->hasFile("Alice.txt"));
    }

    // The server agrees to TLS and then answers the handshake with plain text:
    // the player is told that the secure connection failed and how, and the
    // login never leaves.
    void failedHandshakeIsNamedAndNothingIsSent() {
        // Port 0 lets the system pick a free loopback port, which serverPort then reports.
        QTcpServer liar;
        QVERIFY(liar.listen(QHostAddress::LocalHost, 0));
        QByteArray heard;
        connect(&liar, &QTcpServer::newConnection, [&] {
            QTcpSocket* peer = liar.nextPendingConnection();
            peer->write("220 ready\r\n");
            connect(peer, &QTcpSocket::readyRead, [&heard, peer] {
                const QByteArray words = peer->readAll();
                // This is computed before the new bytes are appended, so it is true only for the
                // data that arrives right after AUTH TLS was answered with 234, which is the
                // client's handshake; the server answers that with plain text and hangs up. Any
                // other command gets 502.
                const bool handshake = heard.endsWith("AUTH TLS\r\n");
                heard += words;
                if (words.startsWith("AUTH TLS")) {
                    peer->write("234 go ahead\r\n");
                } else if (handshake) {
                    peer->write("this is not a secure connection\r\n");
                    peer->disconnectFromHost();
                } else {
                    peer->write("502 no\r\n");
                }
            });
        });
        fixture->settings.ftpPort = liar.serverPort();
        // Require keeps the client from falling back to plain FTP when the handshake fails.
        fixture->settings.ftpTls = online::TlsPolicy::Require;
        ScoreDialog* dialog = open("Alice", 7, 3);
        QSignalSpy status(dialog, &ScoreDialog::statusChanged);
        click(dialog, "cmdUpload");
        QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), kPatienceMs);
        const QString shown = texts(status).constFirst();
        // The status template holds a '%' placeholder for the failure detail, so only the fixed
        // text before the first '%' and the fixed ending are compared.
        const QString prefix = online::kTlsFailedStatus.section(QLatin1Char('%'), 0, 0);
        QVERIFY2(shown.startsWith(prefix), qPrintable(shown));
        QVERIFY2(shown.endsWith(QStringLiteral("so your name and password were not sent")), qPrintable(shown));
        // heard holds every byte the client sent, the handshake bytes included, so neither word
        // appeared anywhere.
        QVERIFY(!heard.contains("USER"));
        QVERIFY(!heard.contains("PASS"));
    }

    void wrongPasswordCannotConnect() {
        fixture->settings.ftpPassword = QStringLiteral("not-the-password");
        ScoreDialog* dialog = open("Alice", 10, 5);
        QSignalSpy status(dialog, &ScoreDialog::statusChanged);
        click(dialog, "cmdUpload");
        // A rejected password produces one status; after a further 1.5 s there is still only one,
        // with no STOR and no message.
        QTRY_COMPARE_WITH_TIMEOUT(status.size(), 1, kPatienceMs);
        QCOMPARE(texts(status), QStringList{"Could not Connect"});
        // Nothing further is tried: the timer ticks on without effect.
        QTest::qWait(1500);
        QCOMPARE(status.size(), 1);
        QCOMPARE(server->count("STOR Alice.txt"), 0);
        QVERIFY(fixture->messages.isEmpty());
    }

    // A closed port refuses the connection at once, while a listener that never greets makes the
    // client wait out its 2 s connect timeout.
    void unreachableServerCannotConnect_data() {
        QTest::addColumn<bool>("silent");
        QTest::newRow("nothing listens") << false;
        QTest::newRow("listens but never answers") << true;
    }
    void unreachableServerCannotConnect() {
        QFETCH(bool, silent);
        QTcpServer mute;
        if (silent) {
            QVERIFY(mute.listen(QHostAddress::LocalHost, 0));
            fixture->settings.ftpPort = mute.serverPort();
        } else {
            fixture->settings.ftpPort = closedPort();
        }
        ScoreDialog* dialog = open("Alice", 10, 5);
        QSignalSpy status(dialog, &ScoreDialog::statusChanged);
        // The window keeps handling events while the connection is tried.
        int beats = 0;
        QTimer heartbeat;
        connect(&heartbeat, &QTimer::timeout, [&] { ++beats; });
        heartbeat.start(50);
        click(dialog, "cmdUpload");
        QTRY_COMPARE_WITH_TIMEOUT(status.size(), 1, kPatienceMs);
        QCOMPARE(texts(status), QStringList{"Could not Connect"});
        // With a 2 s timeout and a 50 ms heartbeat, a responsive window counts about 40 beats; at
        // least 15 shows that the event loop kept running during the wait. A refused connection
        // can end before many beats, so that row is not checked.
        if (silent) QVERIFY2(beats >= 15, qPrintable(QString::number(beats)));
    }

    void missingAvatarFailsTheImageStepForGood() {
        ScoreDialog* dialog = open("Alice", 3, 4);
        const QString avatar = fixture->playerFolder("Alice") + "Alice.jpg";
        // The picture's bytes are saved before the file is removed so that they can be written
        // back later.
        const QByteArray picture = fileBytes(avatar);
        QVERIFY(QFile::remove(avatar));
        QSignalSpy status(dialog, &ScoreDialog::statusChanged);
        click(dialog, "cmdUpload");
        QTRY_COMPARE_WITH_TIMEOUT(status.size(), 3, kPatienceMs);
        QCOMPARE(texts(status), (QStringList{"Connected..", "success... scores uploaded", "Error sending image file"}));
        QCOMPARE(server->file("Alice.txt"), QByteArray("3 4\r\n\r\n"));
        QVERIFY(!server->hasFile("Alice.jpg"));

        // A failed step is not retried in this run, not even from a new dialog.
        closeAndWait(dialog);
        QFile restored(avatar);
        // With the picture restored, a new dialog still sends nothing for 2 s: the session, and
        // not the dialog, remembers the failed image step until cleanup restarts it.
        QVERIFY(restored.open(QIODevice::WriteOnly) && restored.write(picture) == picture.size());
        restored.close();
        ScoreDialog* again = open("Alice", 3, 4);
        QSignalSpy againStatus(again, &ScoreDialog::statusChanged);
        click(again, "cmdUpload");
        QTest::qWait(2000);
        QVERIFY(againStatus.isEmpty());
        QVERIFY(!server->hasFile("Alice.jpg"));
        QCOMPARE(server->count("STOR Alice.txt"), 1);
    }

    void onlyGuestWithACapitalIsRefused() {
        ScoreDialog* guest = open("Guest", 1, 1);
        click(guest, "cmdUpload");
        // The refusal is synchronous: the message is already there when click returns, and no
        // command reaches the server even after 1.2 s. The lower-case "guest" uploads normally, so
        // the name check is case-sensitive.
        QCOMPARE(fixture->messages.size(), 1);
        QVERIFY(fixture->messages[0].text.startsWith("To Upload your scores"));
        QTest::qWait(1200);
        QVERIFY(server->commands().isEmpty());

        ScoreDialog* lower = open("guest", 9, 1);
        click(lower, "cmdUpload");
        QTRY_COMPARE_WITH_TIMEOUT(fixture->messages.size(), 2, kPatienceMs);
        QCOMPARE(fixture->messages[1].text, kClosing);
        QCOMPARE(server->file("guest.txt"), QByteArray("9 1\r\n\r\n"));
        QVERIFY(server->hasFile("guest.jpg"));
    }

    void secondUploadInTheSameRunSendsNothing() {
        ScoreDialog* first = open("Alice", 20, 10);
        click(first, "cmdUpload");
        QTRY_COMPARE_WITH_TIMEOUT(fixture->messages.size(), 1, kPatienceMs);
        closeAndWait(first);
        // The uploaded files are removed so that the second dialog would show it if it sent them
        // again.
        server->removeFile("Alice.txt");
        server->removeFile("Alice.jpg");

        ScoreDialog* second = open("Alice", 25, 10);
        QSignalSpy status(second, &ScoreDialog::statusChanged);
        click(second, "cmdUpload");
        QTRY_COMPARE_WITH_TIMEOUT(fixture->messages.size(), 2, kPatienceMs);
        QCOMPARE(fixture->messages[1].text, kClosing);
        // The remembered finished upload takes the second dialog straight to the closing status
        // and message, and STOR still counts one.
        QCOMPARE(texts(status), QStringList{"Upload success.. closing connection"});
        QVERIFY(!second->findChild<QTimer*>("Timer1")->isActive());
        QVERIFY(!server->hasFile("Alice.txt"));
        QVERIFY(!server->hasFile("Alice.jpg"));
        QCOMPARE(server->count("STOR Alice.txt"), 1);
    }

    void reopenedDialogResumesAnInterruptedUpload() {
        ScoreDialog* first = open("Alice", 8, 2);
        QSignalSpy status(first, &ScoreDialog::statusChanged);
        click(first, "cmdUpload");
        QTRY_COMPARE_WITH_TIMEOUT(status.size(), 1, kPatienceMs);
        QCOMPARE(texts(status), QStringList{"Connected.."});
        closeAndWait(first);  // the timer goes with the dialog

        // With the timer gone, nothing moves on for 1.2 s and no STOR arrives.
        QTest::qWait(1200);
        QCOMPARE(server->count("STOR Alice.txt"), 0);
        ScoreDialog* second = open("Alice", 8, 2);
        // The new dialog starts from its initial label and hidden picture, yet its click resumes
        // at the upload step, and the USER count of one shows that no new login happened.
        QVERIFY(!second->findChild<QWidget*>("picConnectionStatus")->isVisible());
        QCOMPARE(second->findChild<QLabel*>("lblConnectStatus")->text(), QStringLiteral("Connection Status..."));
        QSignalSpy resumed(second, &ScoreDialog::statusChanged);
        click(second, "cmdUpload");
        QTRY_COMPARE_WITH_TIMEOUT(fixture->messages.size(), 1, kPatienceMs);
        QCOMPARE(texts(resumed), (QStringList{"success... scores uploaded", "success.. image file uploaded",
                                              "Upload success.. closing connection"}));
        QCOMPARE(server->count("USER " + kUser), 1);
        QCOMPARE(server->file("Alice.txt"), QByteArray("8 2\r\n\r\n"));
    }

    void cancelEndsAHangingConnectionAtOnce() {
        // What the program's end relies on: a step on the line never holds it up.
        QTcpServer mute;
        QVERIFY(mute.listen(QHostAddress::LocalHost, 0));
        online::FtpAccount account;
        account.host = "127.0.0.1";
        account.port = mute.serverPort();
        account.user = kUser.toStdString();
        account.password = kPassword.toStdString();
        account.connectTimeoutSeconds = 120;
        online::FtpClient client;
        QVERIFY(client.openSession("tests"));
        std::atomic<bool> finished{false};
        // connected starts true, so a false value after join proves the thread stored the result;
        // join also makes that write visible here.
        bool connected = true;
        std::thread attempt([&] {
            connected = client.connect(account);
            finished = true;
        });
        QTest::qWait(300);
        // cancel is called from the main thread while connect blocks on the worker thread, about
        // 300 ms into a 120 s timeout.
        client.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(finished, 15000);  // long before the 120 s timeout
        attempt.join();
        QVERIFY(!connected);
    }

private:
    ScoreDialog* open(const QString& player, int won, int lost) {
        // Every dialog is recorded so that cleanup can delete any that are still open.
        ScoreDialog* dialog = fixture->open(fixture->context(player, won, lost));
        dialogs.push_back(dialog);
        return dialog;
    }

    static void closeAndWait(ScoreDialog* dialog) {
        QPointer<ScoreDialog> closing(dialog);
        dialog->close();
        // The QPointer becomes null once the dialog object is destroyed; the test relies on close
        // leading to that destruction.
        QTRY_VERIFY(closing.isNull());
    }

    static QStringList texts(const QSignalSpy& spy) {
        QStringList result;
        // Collects the first argument of each statusChanged emission in the order they arrived.
        for (const QList<QVariant>& args : spy) result << args.at(0).toString();
        return result;
    }

    QTemporaryDir logDir;
    std::unique_ptr<FtpTestServer> server;
    std::unique_ptr<DialogFixture> fixture;
    // QPointer entries turn null when their dialog is destroyed, which makes the deletes in
    // cleanup harmless.
    QList<QPointer<ScoreDialog>> dialogs;
};

// QTEST_MAIN builds the application object and runs the slots; the moc include is needed because
// Q_OBJECT is declared in this .cpp.
QTEST_MAIN(UploadTest)
#include "upload_test.moc"
