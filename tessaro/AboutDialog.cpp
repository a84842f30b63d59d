/*
 * Builds a fixed-size about dialog in a single column: a large bold title, the version, a
 * description, a web link shown only when an address is known, credits and an OK button.
 */
#include "tessaro/AboutDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "cardkit/ProgramVersion.h"
#include "tessaro/TessaroLinks.h"

namespace tessaro {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle(tr("About Tessaro"));
    // The dialog deletes itself when closed, so a caller should create it with new and not keep
    // the pointer after it closes.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* titleLabel = new QLabel(tr("Tessaro"), this);
    titleLabel->setObjectName("lblTitle");
    QFont title = titleLabel->font();
    title.setPointSizeF(title.pointSizeF() * 2.2);
    title.setBold(true);
    titleLabel->setFont(title);

    // Translating with the class's own context finds the same entry that tr would.
    auto* version = new QLabel(
        QCoreApplication::translate("tessaro::AboutDialog", "Version %1").arg(cardkit::programVersion()), this);
    version->setObjectName("lblVersion");

    auto* description = new QLabel(tr("A video poker trainer for nine games: Jacks or Better,\n"
                                      "Bonus Poker, Double Bonus, Double Double Bonus\n"
                                      "and Deuces Wild, and pay tables of your own.\n"
                                      "It marks the best play of every hand and stops\n"
                                      "the first wrong draw, so good habits stick."),
                                   this);
    description->setObjectName("lblDescription");

    const QString address = makerHomeAddress();
    link_ = new QLabel(this);
    link_->setObjectName("lblLink");
    link_->setTextFormat(Qt::RichText);
    // The address is HTML-escaped before it goes into both the href and the visible text.
    link_->setText(address.isEmpty() ? QString()
                                     : QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()));
    link_->setVisible(!address.isEmpty());
    // A clicked link is passed to RunShellExecute with "open".
    connect(link_, &QLabel::linkActivated, this, [](const QString& link) { RunShellExecute("open", link); });

    auto* credits = new QLabel(tr("Programming, card art and sounds: the Larkspin team."), this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("cmdOK");
    // OK closes rather than accepts, and with delete-on-close this also destroys the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(8);
    layout->addWidget(titleLabel);
    layout->addWidget(version);
    layout->addSpacing(6);
    layout->addWidget(description);
    layout->addWidget(link_);
    layout->addSpacing(6);
    layout->addWidget(credits);
    layout->addWidget(buttons);
    // Fixes the window at the layout's preferred size, so it cannot be resized.
    setFixedSize(sizeHint());
}

}  // namespace tessaro
