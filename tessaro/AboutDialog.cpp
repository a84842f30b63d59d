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
    setWindowTitle("About Tessaro");
    setAttribute(Qt::WA_DeleteOnClose);

    auto* lblTitle = new QLabel("Tessaro", this);
    lblTitle->setObjectName("lblTitle");
    QFont title = lblTitle->font();
    title.setPointSizeF(title.pointSizeF() * 2.2);
    title.setBold(true);
    lblTitle->setFont(title);

    auto* lblVersion = new QLabel(
        QCoreApplication::translate("tessaro::AboutDialog", "Version %1").arg(cardkit::programVersion()), this);
    lblVersion->setObjectName("lblVersion");

    auto* lblDescription = new QLabel(tr("A video poker trainer for nine games: Jacks or Better,\n"
                                         "Bonus Poker, Double Bonus, Double Double Bonus\n"
                                         "and Deuces Wild, and pay tables of your own.\n"
                                         "It marks the best play of every hand and stops\n"
                                         "the first wrong draw, so good habits stick."),
                                      this);
    lblDescription->setObjectName("lblDescription");

    const QString address = makerHomeAddress();
    lblLink_ = new QLabel(this);
    lblLink_->setObjectName("lblLink");
    lblLink_->setTextFormat(Qt::RichText);
    lblLink_->setText(address.isEmpty() ? QString()
                                        : QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()));
    lblLink_->setVisible(!address.isEmpty());
    connect(lblLink_, &QLabel::linkActivated, this, [](const QString& link) { RunShellExecute("open", link); });

    auto* lblCredits = new QLabel("Programming, card art and sounds: the Larkspin team.", this);
    lblCredits->setEnabled(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("cmdOK");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(8);
    layout->addWidget(lblTitle);
    layout->addWidget(lblVersion);
    layout->addSpacing(6);
    layout->addWidget(lblDescription);
    layout->addWidget(lblLink_);
    layout->addSpacing(6);
    layout->addWidget(lblCredits);
    layout->addWidget(buttons);
    setFixedSize(sizeHint());
}

}  // namespace tessaro
