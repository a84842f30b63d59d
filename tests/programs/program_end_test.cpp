// Ending the session under a running program (SIGTERM at logout, SIGHUP when
// its terminal goes) closes it as its close box would: the settings are
// written and the program ends at once with status 0, even while Tessaro is
// still making a strategy list that takes tens of seconds.
#include <signal.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kStartMs = 60000;    // a loaded machine starts a program slowly
constexpr int kPromptlyMs = 5000;  // generous: a clean end takes well under a second

// True once the process catches `signal` (bit signal-1 of SigCgt in /proc/PID/status).
bool catches(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:")) return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

// A fresh account: its own home, settings and data folders, and the offscreen screen.
struct ScratchAccount {
    QTemporaryDir home;
    QString config() const { return home.path() + "/config"; }

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", config());
        env.insert("XDG_DATA_HOME", home.path() + "/data");
        env.insert("XDG_RUNTIME_DIR", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }
};

// Starts the program and waits until its first window is up and it catches
// the signals. The offscreen screen says so on standard error when a window shows.
bool startAndWait(QProcess& program, const QString& path, const ScratchAccount& account) {
    program.setProcessEnvironment(account.environment());
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(path, {});
    if (!program.waitForStarted(kStartMs)) return false;
    QElapsedTimer clock;
    clock.start();
    QByteArray err;
    while (clock.elapsed() < kStartMs && program.state() == QProcess::Running) {
        program.waitForReadyRead(100);
        err += program.readAllStandardError();
        if (catches(program.processId(), SIGTERM) && err.contains("propagateSizeHints")) return true;
    }
    return false;
}

// Sends the signal; true when the program ended normally, with status 0, within kPromptlyMs.
bool endsCleanlyOn(QProcess& program, int signal, qint64& tookMs) {
    QElapsedTimer clock;
    clock.start();
    ::kill(static_cast<pid_t>(program.processId()), signal);
    const bool ended = program.waitForFinished(kPromptlyMs);
    tookMs = clock.elapsed();
    if (!ended) {
        program.kill();
        program.waitForFinished();
        return false;
    }
    return program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
}

}  // namespace

class ProgramEndTest : public QObject {
    Q_OBJECT

private slots:
    void tessaroSavesAndEndsPromptly_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    // The game is Double Bonus 10/7 with its generated list: the list is still
    // being made when the signal comes.
    void tessaroSavesAndEndsPromptly() {
        QFETCH(int, signal);
        ScratchAccount account;
        const QString ini = account.config() + "/Larkspin/Tessaro.ini";
        QVERIFY(QDir().mkpath(account.config() + "/Larkspin"));
        {
            QSettings stored(ini, QSettings::IniFormat);
            stored.setValue("Preferences/prfGame", "double-bonus-10-7");
            stored.setValue("Preferences/prfStrategyList", "generated");
        }
        QProcess program;
        QVERIFY(startAndWait(program, TESSARO_PROGRAM, account));
        qint64 tookMs = 0;
        QVERIFY2(endsCleanlyOn(program, signal, tookMs),
                 qPrintable(QString("took %1 ms; %2").arg(tookMs).arg(QString(program.readAllStandardError()))));
        // Written anew, whole: every setting, the game kept.
        QSettings saved(ini, QSettings::IniFormat);
        QCOMPARE(saved.value("Preferences/prfGame").toString(), QString("double-bonus-10-7"));
        QVERIFY(saved.contains("Preferences/prfCoins"));
        QVERIFY(saved.allKeys().size() > 2);
    }

    // At the login the player has not chosen anything yet: the program just ends cleanly.
    void vellacardEndsCleanlyAtTheLogin() {
        ScratchAccount account;
        QProcess program;
        QVERIFY(startAndWait(program, VELLACARD_PROGRAM, account));
        qint64 tookMs = 0;
        QVERIFY2(endsCleanlyOn(program, SIGTERM, tookMs), qPrintable(QString("took %1 ms").arg(tookMs)));
    }
};

QTEST_MAIN(ProgramEndTest)
#include "program_end_test.moc"
