#pragma once
// A real FTP server for the tests: pyftpdlib on 127.0.0.1, on a free port,
// serving a temporary folder with one account. Started and stopped by the test.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class FtpTestServer {
public:
    FtpTestServer(QString user, QString password);
    ~FtpTestServer();

    // Empty when the server runs, otherwise what went wrong. With `selfSignedTls`
    // the server offers TLS with a certificate nobody trusts.
    QString start(bool selfSignedTls = false);
    void stop();

    int port() const { return port_; }
    QString user() const { return user_; }
    QString password() const { return password_; }

    bool hasFile(const QString& name) const;
    QByteArray file(const QString& name) const;
    void removeFile(const QString& name) const;

    // The commands the server received so far, one "CMD arg" a line.
    QStringList commands() const;
    int count(const QString& command) const;
    // The last "TYPE x" command sent before the given command.
    QString typeBefore(const QString& command) const;

private:
    QString user_;
    QString password_;
    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
};

// A port on 127.0.0.1 where nothing listens.
int closedPort();
