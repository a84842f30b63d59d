/*
 * Builds the closing offer dialog: a picture, a headline, a pitch and two buttons in a fixed-size
 * layout. A click on the picture and a click on the offer button both go through openOffer, which
 * opens an address chosen from systemCountryName and leaves the dialog up. The Exit button accepts
 * the dialog.
 */
#include "tessaro/ExitDialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "tessaro/TableArt.h"
#include "tessaro/TessaroLinks.h"

namespace tessaro {

ExitDialog::ExitDialog(CardSprites& sprites, QWidget* parent) : QDialog(parent) {
    setObjectName("frmExit");
    setWindowTitle(tr("Play Poker online win REAL money!!!"));

    auto* picture = new QLabel(this);
    picture->setObjectName("Picture1");
    picture->setPixmap(exitDialogPicture(sprites, QSize(420, 190)));
    picture->setCursor(Qt::PointingHandCursor);
    // The label is not a button, so its clicks reach openOffer through this dialog's eventFilter.
    picture->installEventFilter(this);

    auto* headline = new QLabel(tr("Thanks for practising with Tessaro!"), this);
    QFont big = headline->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    headline->setFont(big);
    auto* pitch = new QLabel(tr("Put your new strategy to work at the tables: beginner practice\n"
                                "tables are free, and there is no download to wait for."),
                             this);

    offerButton_ = new QPushButton(tr("Free Download Beginner practice tables!!"), this);
    offerButton_->setObjectName("cmdYes");
    exitButton_ = new QPushButton(tr("Exit"), this);
    exitButton_->setObjectName("cmdNo");
    // Being the default, the Exit button is what Enter presses, rather than the offer.
    exitButton_->setDefault(true);
    connect(offerButton_, &QPushButton::clicked, this, [this] { openOffer(); });
    connect(exitButton_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(offerButton_);
    buttons->addStretch();
    buttons->addWidget(exitButton_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addWidget(headline);
    layout->addWidget(pitch);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // Taken after every widget is in the layout, so the fixed size fits all of them.
    setFixedSize(sizeHint());
}

// The offer opens in the browser; the dialog stays open.
void ExitDialog::openOffer() { RunShellExecute("open", exitOfferAddress(systemCountryName())); }

bool ExitDialog::eventFilter(QObject* watched, QEvent* event) {
    // The picture is matched by object name, so renaming the label stops its clicks from working.
    // Returning true keeps the press from reaching the label itself.
    if (event->type() == QEvent::MouseButtonPress && watched->objectName() == "Picture1") {
        openOffer();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tessaro
