#pragma once
// Our stand-in for the system's internet session: one FTP connection to the
// score server over libcurl, used one call at a time. Every call blocks until
// it is done or its timeout has passed, so callers run it off the window's
// thread. The proxy settings of the environment (ftp_proxy, all_proxy,
// no_proxy) are honoured; whether TLS is used follows the account's policy.
#include <atomic>
#include <filesystem>
#include <string>

namespace online {

// TLS on the control and data connections: Try uses it when the server offers
// it and goes on in plain FTP otherwise; Require gives up before the login
// when the server has none, so the password never leaves in clear; Off never asks.
enum class TlsPolicy { Try, Require, Off };

struct FtpAccount {
    std::string host;
    int port = 21;
    std::string user;
    std::string password;
    bool passive = true;
    TlsPolicy tls = TlsPolicy::Try;
    long connectTimeoutSeconds = 20;
    long transferTimeoutSeconds = 60;
};

enum class TransferType { Text = 1, Binary = 2 };

// Why the last call failed, as far as the player needs to know.
enum class FtpProblem {
    None,
    NoTls,         // TLS was required and the server offers none: nothing was sent
    TlsUntrusted,  // the server's certificate is not trusted here: nothing was sent
    TlsFailed,     // the secure connection failed otherwise (lastDetail says how): nothing was sent
    Other,
};

class FtpClient {
public:
    FtpClient() = default;
    ~FtpClient();
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    // Opens the session: the transfer library is ready and speaks FTP.
    bool openSession(const std::string& agentName);

    // Drops an earlier connection, then connects and logs in.
    bool connect(const FtpAccount& account);

    // Stores a local file in the account's start folder under remoteName.
    bool putFile(const std::filesystem::path& localFile, const std::string& remoteName, TransferType type);

    // Says goodbye to the server and forgets the connection.
    void disconnect();

    FtpProblem lastProblem() const { return lastProblem_; }
    // For a TLS problem, the transfer library's words for it; empty otherwise.
    const std::string& lastDetail() const { return lastDetail_; }

    // Safe from any thread: the call in progress, and every later one, gives
    // up at once until allowAgain(). Used when the program ends mid-transfer.
    void cancel() { cancelled_ = true; }
    void allowAgain() { cancelled_ = false; }
    bool isCancelled() const { return cancelled_; }

private:
    bool perform(long timeoutSeconds);
    std::string urlFor(const std::string& remoteName) const;

    bool sessionOpen_ = false;
    std::string agentName_;
    void* connection_ = nullptr;  // CURL*, kept alive so the login is reused
    FtpAccount account_;
    TransferType transferType_ = TransferType::Binary;
    FtpProblem lastProblem_ = FtpProblem::None;
    std::string lastDetail_;
    std::atomic<bool> cancelled_{false};
};

}  // namespace online
