/*
 * Wraps one libcurl easy handle as an FTP uploader that runs one call at a time. openSession
 * checks that libcurl initialised and can speak FTP. connect configures the handle and logs in.
 * putFile then reuses the same handle, and with it the login, for each file. Every request goes
 * through perform, which turns the libcurl code into an FtpProblem. The cancel flag is read from
 * libcurl's progress callback, so another thread can stop a transfer that is running.
 */
#include "online/FtpClient.h"

#include <curl/curl.h>

#include <cstdio>
#include <memory>
#include <mutex>

namespace online {

namespace {

CURL* curlOf(void* handle) { return static_cast<CURL*>(handle); }

// A value outside the three named policies falls back to requiring TLS.
long curlTlsLevel(TlsPolicy policy) {
    switch (policy) {
        case TlsPolicy::Try: return CURLUSESSL_TRY;
        case TlsPolicy::Require: return CURLUSESSL_ALL;
        case TlsPolicy::Off: return CURLUSESSL_NONE;
    }
    return CURLUSESSL_ALL;
}

// curl_global_init runs at most once per process and its result is kept, so after a failed
// initialisation every later openSession fails without retrying.
bool libraryReady() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ready;
}

bool speaksFtp() {
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    if (!info || !info->protocols) return false;
    for (const char* const* p = info->protocols; *p; ++p) {
        if (std::string(*p) == "ftp") return true;
    }
    return false;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Only TLS-related codes get their own problem, so the dialog can say why a secure connection was
// refused. Everything else, a refused login included, comes back as Other.
FtpProblem problemOf(CURLcode result) {
    switch (result) {
        case CURLE_OK: return FtpProblem::None;
        case CURLE_USE_SSL_FAILED: return FtpProblem::NoTls;
        case CURLE_PEER_FAILED_VERIFICATION: return FtpProblem::TlsUntrusted;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS: return FtpProblem::TlsFailed;
        default: return FtpProblem::Other;
    }
}

// libcurl asks this at least once a second, also while it connects.
int keepGoing(void* client, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero return makes libcurl abort the running transfer with an error code, which
    // problemOf maps to Other.
    return static_cast<const FtpClient*>(client)->isCancelled() ? 1 : 0;
}

}  // namespace

FtpClient::~FtpClient() { disconnect(); }

bool FtpClient::openSession(const std::string& agentName) {
    sessionOpen_ = libraryReady() && speaksFtp();
    if (sessionOpen_) {
        agentName_ = agentName;
        transferType_ = TransferType::Binary;
    }
    return sessionOpen_;
}

std::string FtpClient::urlFor(const std::string& remoteName) const {
    // Built part by part so that no host or file name can change the address's meaning.
    std::string result;
    CURLU* url = curl_url();
    if (!url) return result;
    const std::string port = std::to_string(account_.port);
    const std::string path = "/" + remoteName;
    // CURLU_URLENCODE escapes the path, so a remote name "a b.txt" goes out as /a%20b.txt. If any
    // part is rejected, the result stays empty.
    if (curl_url_set(url, CURLUPART_SCHEME, "ftp", 0) == CURLUE_OK &&
        curl_url_set(url, CURLUPART_HOST, account_.host.c_str(), 0) == CURLUE_OK &&
        curl_url_set(url, CURLUPART_PORT, port.c_str(), 0) == CURLUE_OK &&
        curl_url_set(url, CURLUPART_PATH, path.c_str(), CURLU_URLENCODE) == CURLUE_OK) {
        char* text = nullptr;
        if (curl_url_get(url, CURLUPART_URL, &text, 0) == CURLUE_OK) result = text;
        curl_free(text);
    }
    curl_url_cleanup(url);
    return result;
}

bool FtpClient::connect(const FtpAccount& account) {
    // Dropping the old handle first means a repeated connect never leaves two handles alive.
    // account_ is replaced only after the session check passes.
    disconnect();
    if (!sessionOpen_) return false;
    account_ = account;
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    connection_ = curl;

    const std::string url = urlFor("");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, account_.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, account_.password.c_str());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, agentName_.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USE_SSL, curlTlsLevel(account_.tls));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, account_.connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, account_.connectTimeoutSeconds);
    // A transfer that stalls below 1 byte/s for the connect timeout is given up.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, account_.connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    // Through an HTTP proxy FTP commands only work inside a tunnel.
    curl_easy_setopt(curl, CURLOPT_HTTPPROXYTUNNEL, 1L);
    // In active mode "-" makes libcurl use the address of its default interface; in passive mode
    // the option is left unset.
    if (!account_.passive) curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
    // Progress reporting must be on, or libcurl never calls keepGoing and cancel would have no
    // effect on a running transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, keepGoing);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);

    // Logging in without a transfer proves the account; the login stays open
    // in the handle for the files that follow.
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    // A failed login frees the handle, so connection_ is null and putFile returns false until the
    // next successful connect.
    if (!perform(account_.connectTimeoutSeconds)) {
        disconnect();
        return false;
    }
    curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
    return true;
}

bool FtpClient::putFile(const std::filesystem::path& localFile, const std::string& remoteName, TransferType type) {
    transferType_ = type;
    CURL* curl = curlOf(connection_);
    if (!curl) return false;
    std::error_code error;
    const auto size = std::filesystem::file_size(localFile, error);
    if (error) return false;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(localFile.c_str(), "rb"));
    if (!file) return false;

    const std::string url = urlFor(remoteName);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READDATA, file.get());
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, type == TransferType::Text ? 1L : 0L);
    const bool sent = perform(account_.transferTimeoutSeconds);
    // Upload mode and the stream are reset after every attempt, because the FILE is closed when
    // this function returns while the handle lives on.
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(curl, CURLOPT_READDATA, nullptr);
    return sent;
}

bool FtpClient::perform(long timeoutSeconds) {
    CURL* curl = curlOf(connection_);
    // Other is set before anything runs, so a call refused by the cancel flag reports Other with
    // an empty detail.
    lastProblem_ = FtpProblem::Other;
    lastDetail_.clear();
    if (cancelled_) return false;
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    // The error buffer lives on this stack frame, which is why it is detached again right after
    // curl_easy_perform.
    char words[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, words);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    lastProblem_ = problemOf(result);
    // Only a TLS problem keeps curl's words: they come from the TLS library,
    // while other messages may quote the server's answer to the login.
    if (lastProblem_ == FtpProblem::TlsUntrusted || lastProblem_ == FtpProblem::TlsFailed)
        lastDetail_ = words[0] != '\0' ? words : curl_easy_strerror(result);
    return result == CURLE_OK;
}

void FtpClient::disconnect() {
    if (connection_) {
        curl_easy_cleanup(curlOf(connection_));
        connection_ = nullptr;
    }
}

}  // namespace online
