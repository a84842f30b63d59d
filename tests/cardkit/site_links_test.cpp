// The shared links module: which addresses reach the desktop's opener, and
// reading links.ini when something other than a file sits under its name.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QStringList>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "cardkit/ProgramFolder.h"
#include "cardkit/SiteLinks.h"
#include "diag/ErrorLog.h"

namespace {

// Each test gets a temporary folder that is both the program folder, where links.ini is read, and
// the log folder, where debug.txt is written. The desktop opener is swapped for a recorder, so no
// browser starts.
class SiteLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        cardkit::setProgramFolder(dir_.path());
        diag::setLogFolder(dir_.path().toStdString());
        // The recorder keeps every URL it is handed and reports success, so opened_ holds exactly
        // the addresses that got past the filter.
        cardkit::setUrlOpener([this](const QUrl& url) {
            opened_ << url;
            return true;
        });
    }
    // Clearing all three hooks leaves nothing pointing into dir_, which QTemporaryDir deletes when
    // the fixture is destroyed.
    void TearDown() override {
        cardkit::setUrlOpener(nullptr);
        cardkit::setProgramFolder({});
        diag::setLogFolder({});
    }
    void writeLinks(const QByteArray& text) {
        QFile file(dir_.filePath("links.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // Empty when nothing was logged yet and debug.txt does not exist.
    QByteArray log() const {
        QFile file(dir_.filePath("debug.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    QList<QUrl> opened_;
};

TEST_F(SiteLinksTest, OnlyWebAndMailAddressesReachTheOpener) {
    const struct {
        const char* address;
        bool opened;
    } cases[] = {
        {"http://example.org/", true},  {"https://example.org/page.html?source=x", true},
        {"HTTPS://example.org/", true}, {"mailto:someone@example.org", true},
        {"www.example.org", true},  // taken as http, as a browser would
        {"file:///etc/passwd", false},  {"/etc/passwd", false},
        {"javascript:alert(1)", false}, {"ftp://example.org/file", false},
        {"smb://server/share", false},  {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        opened_.clear();
        EXPECT_EQ(cardkit::openWebAddress(c.address), c.opened);
        EXPECT_EQ(opened_.size(), c.opened ? 1 : 0);
    }
    // Refused addresses are logged with the address itself, so a rejected link can be traced
    // afterwards.
    EXPECT_TRUE(log().contains("file:///etc/passwd"));
    EXPECT_TRUE(log().contains("javascript:alert(1)"));
}

TEST_F(SiteLinksTest, AWindowsInstallerOpensThePageItIsOfferedOn) {
    const struct {
        const char* address;
        const char* opened;
    } cases[] = {
        {"https://poker.test/download/Setup.exe", "https://poker.test/download/"},
        {"https://poker.test/download/Setup.EXE?source=vc", "https://poker.test/download/?source=vc"},
        {"https://poker.test/Setup.msi", "https://poker.test/"},
        {"https://poker.test/download.html", "https://poker.test/download.html"},
        {"https://poker.test/exe", "https://poker.test/exe"},
        {"mailto:setup.exe@poker.test", "mailto:setup.exe@poker.test"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        opened_.clear();
        EXPECT_TRUE(cardkit::openWebAddress(c.address));
        ASSERT_EQ(opened_.size(), 1);
        EXPECT_EQ(opened_[0].toString().toStdString(), c.opened);
    }
}

TEST_F(SiteLinksTest, AFileAddressConfiguredAsASiteIsRefused) {
    // onSite joins the file address with the path as it is, so the refusal has to come from
    // openWebAddress itself.
    writeLinks("[Sites]\nmaker=file:///etc\nreferral=abc\n");
    const QString address = cardkit::onSite(cardkit::linkedSite("maker"), "/passwd");
    EXPECT_EQ(address, "file:///etc/passwd");
    QStringList told;
    // The notice hook is removed right after the call, so a later test cannot append to the local
    // list.
    cardkit::setRefusalNotice([&](const QString& message) { told << message; });
    EXPECT_FALSE(cardkit::openWebAddress(address));
    cardkit::setRefusalNotice(nullptr);
    EXPECT_TRUE(opened_.isEmpty());
    EXPECT_TRUE(log().contains("not a web address"));
    // The player is told once, with the address and that it was not opened.
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("was not opened")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(address)) << told[0].toStdString();
}

TEST_F(SiteLinksTest, SitesAreJoinedWithTheirPathsAndQueries) {
    // The value is trimmed of surrounding spaces but keeps its trailing slashes. onSite collapses
    // them to one slash. An absent site gives an empty string, and joining onto it stays empty.
    writeLinks("[Sites]\nmaker= https://maker.example/// \nreferral=ab c\n");
    EXPECT_EQ(cardkit::linkedSite("maker"), "https://maker.example///");
    EXPECT_EQ(cardkit::onSite(cardkit::linkedSite("maker"), "/x.html"), "https://maker.example/x.html");
    EXPECT_EQ(cardkit::onSite(cardkit::linkedSite("forum"), "/x.html"), "");
    // The query value keeps its space in the string form, and an empty base address yields an
    // empty result rather than a bare query.
    EXPECT_EQ(cardkit::withQueryItem("https://p.example/", "sr", cardkit::linkedSite("referral")),
              "https://p.example/?sr=ab c");
    EXPECT_EQ(cardkit::withQueryItem("", "sr", "x"), "");
}

TEST_F(SiteLinksTest, AFifoAsLinksFileReadsAsNoLinksAtOnce) {
    // Opening a FIFO for reading blocks until a writer appears. The empty result and the log line
    // show that the file type is checked before any open.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir_.filePath("links.ini")).constData(), 0600), 0);
    EXPECT_EQ(cardkit::linkedSite("maker"), "");
    EXPECT_TRUE(log().contains("not a regular file"));
}

TEST_F(SiteLinksTest, LocalDocumentsOpenAsFiles) {
    // The document need not exist; it is handed to the opener as a local file URL, while an empty
    // path never reaches the opener.
    EXPECT_TRUE(cardkit::openLocalDocument(dir_.filePath("help/quickstart.html")));
    ASSERT_EQ(opened_.size(), 1);
    EXPECT_TRUE(opened_[0].isLocalFile());
    EXPECT_FALSE(cardkit::openLocalDocument(""));
}

}  // namespace
