/*
 * Runs ftp_server.py as a child process under a python3 that can import pyftpdlib. The server
 * offers one account and serves a root folder inside a temporary directory, and tests can inspect
 * that folder and the command log the script writes. The script prints its port as the first line
 * on standard output, so port() means something only after start() succeeds. The destructor calls
 * stop(), so the process ends with the object.
 */
#include "FtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>

namespace {

// Debian's interpreter first: it is the one that has python3-pyftpdlib.
QString pythonWithFtpServer() {
    // Each candidate is probed by actually importing pyftpdlib. The first one that exits normally
    // with code 0 is used, otherwise the result is empty.
    for (const QString& candidate : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess probe;
        probe.start(candidate, {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
        if (probe.waitForFinished(15000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0) {
            return candidate;
        }
    }
    return {};
}

}  // namespace

FtpTestServer::FtpTestServer(QString user, QString password) : user_(std::move(user)), password_(std::move(password)) {}

FtpTestServer::~FtpTestServer() { stop(); }

QString FtpTestServer::start(bool selfSignedTls) {
    const QString python = pythonWithFtpServer();
    if (python.isEmpty()) return QStringLiteral("no python3 with pyftpdlib (install python3-pyftpdlib)");
    QDir(dir_.path()).mkpath(QStringLiteral("root"));
    // Separate channels keep stderr out of the port line, which is read from stdout, and leave it
    // for the error text.
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    QStringList arguments{QStringLiteral(ONLINE_TEST_DIR "/ftp_server.py"), dir_.filePath("root"), user_, password_,
                          dir_.filePath("commands.log")};
    if (selfSignedTls) arguments << QStringLiteral("--self-signed-tls");
    process_.start(python, arguments);
    if (!process_.waitForStarted(10000)) return QStringLiteral("the FTP server did not start");
    // Waits in 15-second steps until a whole line is ready, and gives up on the first step that
    // brings no output.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(15000)) {
            return QStringLiteral("the FTP server gave no port: ") +
                   QString::fromLocal8Bit(process_.readAllStandardError());
        }
    }
    // A line that isn't a number gives 0, which counts as failure.
    port_ = process_.readLine().trimmed().toInt();
    return port_ > 0 ? QString() : QStringLiteral("the FTP server gave no port");
}

void FtpTestServer::stop() {
    if (process_.state() == QProcess::NotRunning) return;
    // terminate is tried first, and kill follows only if the process hasn't exited within 5
    // seconds.
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool FtpTestServer::hasFile(const QString& name) const { return QFile::exists(dir_.filePath("root/" + name)); }

QByteArray FtpTestServer::file(const QString& name) const {
    QFile f(dir_.filePath("root/" + name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void FtpTestServer::removeFile(const QString& name) const { QFile::remove(dir_.filePath("root/" + name)); }

QStringList FtpTestServer::commands() const {
    QFile f(dir_.filePath("commands.log"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

int FtpTestServer::count(const QString& command) const { return commands().count(command); }

// Walks the log in order, remembering the latest TYPE line. It returns that line at the first
// exact match of the command, or empty if the command never came.
QString FtpTestServer::typeBefore(const QString& command) const {
    QString type;
    for (const QString& line : commands()) {
        if (line == command) return type;
        if (line.startsWith(QLatin1String("TYPE "))) type = line;
    }
    return {};
}

// Listening on port 0 lets the system pick a free port, which is closed again before it is
// returned.
int closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}
