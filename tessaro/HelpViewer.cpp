/*
 * Shows the help file in a text browser dialog that deletes itself when closed. Web links are
 * handed out through RunShellExecute; any other link opens inside the browser.
 */
#include "tessaro/HelpViewer.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "cardkit/ProgramFolder.h"
#include "tessaro/TessaroLinks.h"

namespace tessaro {

QString helpFilePath() { return cardkit::programFile("tessaro.hlp"); }

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent) {
    setObjectName("CommonDialog1");
    setWindowTitle(tr("Tessaro Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    browser_ = new QTextBrowser(this);
    // Links are not followed automatically, so every click reaches the anchorClicked handler
    // below.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme().startsWith("http")) {
            RunShellExecute("open", url.toString());  // web pages go to the browser
        } else {
            browser_->setSource(url);
        }
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // close shuts the window, and with WA_DeleteOnClose the dialog is then freed, so no caller may
    // use it afterwards.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
    resize(560, 520);
}

bool HelpViewer::showContents() {
    if (!cardkit::FileExists(helpFilePath())) {
        browser_->setHtml(
            tr("<h2>Tessaro Help</h2><p>The help file <b>tessaro.hlp</b> was not "
               "found beside the program.</p>"));
        return false;
    }
    QUrl contents = QUrl::fromLocalFile(helpFilePath());
    contents.setFragment("contents");
    // HtmlResource makes the browser read the .hlp file as HTML, whatever its extension; the
    // fragment opens it at the "contents" anchor.
    browser_->setSource(contents, QTextDocument::HtmlResource);
    return true;
}

}  // namespace tessaro
