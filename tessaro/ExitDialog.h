#pragma once
// The window shown after the game has closed: an offer of free practice
// tables online. Its "Exit" button or closing it ends the program.
#include <QDialog>

class QPushButton;

namespace tessaro {

class CardSprites;

class ExitDialog final : public QDialog {
    Q_OBJECT

public:
    ExitDialog(CardSprites& sprites, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openOffer();

    QPushButton* offerButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
};

}  // namespace tessaro
