/*
 * Shows the guide file in a QTextBrowser that handles link clicks itself: local or relative links
 * replace the page in the same window, and all others go to cardkit::openWebAddress.
 */
#include "shell/GuideViewer.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "cardkit/SiteLinks.h"

namespace shell {

GuideViewer::GuideViewer(const QString& guideFile, QWidget* parent) : QDialog(parent) {
    setObjectName("frmGuide");
    setWindowTitle(tr("Vellacard Quick Start Guide"));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("guideText");
    // Turned off so anchorClicked decides every link rather than the browser following it.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.isLocalFile() || url.isRelative()) {
            browser_->setSource(url);
        } else {
            cardkit::openWebAddress(url.toString());
        }
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
    resize(620, 540);
    // Loaded as an HTML resource once the layout is built; relative links then resolve against the
    // guide file's location.
    browser_->setSource(QUrl::fromLocalFile(guideFile), QTextDocument::HtmlResource);
}

}  // namespace shell
