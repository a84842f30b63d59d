/*
 * Builds the About box as one fixed-size column: the art banner on top, then the title, version,
 * credits, a home-page link and an OK button. The version label is left empty here and filled in
 * showEvent, so it is set again each time the dialog appears. The link handler, the OK handler and
 * the version fill each run through diag::guarded with a form name, a handler name and
 * Report::Show.
 */
#include "shell/AboutDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "cardkit/ProgramVersion.h"
#include "diag/ErrorTail.h"
#include "shell/ShellArt.h"
#include "shell/WebLinks.h"

namespace shell {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle(tr("About Larkspin"));
    // Drops the help button from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* banner = new ArtBanner(ArtBanner::Kind::About, this);

    auto* title = new QLabel(tr("<b>Vellacard Gin Rummy</b>"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.35);
    title->setFont(titleFont);

    version_ = new QLabel(this);
    version_->setObjectName("lblVersion");

    auto* credits = new QLabel(tr("Gin rummy against the computer, in the Simple, Standard and Oklahoma variants.<br>"
                                  "Game design and programming: Larkspin Games.<br>"
                                  "Card art, tables and sounds: the Larkspin studio."),
                               this);
    credits->setWordWrap(true);

    // The href is only a placeholder: the linkActivated handler ignores the link text and always
    // opens the AboutHome address.
    link_ = new QLabel(tr("<a href=\"#\">Visit Gin Rummy Home page..</a>"), this);
    link_->setObjectName("lblLink");
    link_->setCursor(Qt::PointingHandCursor);
    link_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(link_, &QLabel::linkActivated, this, [] {
        diag::guarded(
            "frmAbout", "lblLink_Click", [] { RunShellExecute("open", webAddress(WebPage::AboutHome)); },
            diag::Report::Show);
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName("cmdOK");
    // OK is the default button, so Enter accepts the dialog through the accepted signal connected
    // below.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        diag::guarded(
            "frmAbout", "cmdOK_Click", [&] { accept(); }, diag::Report::Show);
    });

    auto* text = new QVBoxLayout;
    text->setContentsMargins(20, 14, 20, 16);
    text->setSpacing(6);
    text->addWidget(title);
    text->addWidget(version_);
    text->addSpacing(6);
    text->addWidget(credits);
    text->addSpacing(6);
    text->addWidget(link_);
    text->addSpacing(8);
    text->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(banner);
    layout->addLayout(text);
    setFixedWidth(420);
    // Together with setFixedWidth this keeps the dialog 420 wide and exactly as tall as its
    // contents, so the player cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    diag::guarded(
        "frmAbout", "Form_Activate", [&] { version_->setText(tr("Version ") + cardkit::programVersion()); },
        diag::Report::Show);
}

}  // namespace shell
