#pragma once
// frmLogin: asks for the player's screen name before anything else opens.
// Play accepts a valid name and makes sure the player's folder exists; the
// close box rejects the dialog, which ends the program.
#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;

namespace shell {

class LoginDialog : public QDialog {
    Q_OBJECT
public:
    // `rememberedName` is the name of the last login; `folder` is the data
    // folder whose sub-folders are the earlier names.
    LoginDialog(const QString& rememberedName, const QString& folder, QWidget* parent = nullptr);

    // The accepted name (after Play).
    QString playerName() const { return playerName_; }
    bool playedByButton() const { return played_; }

    QComboBox* nameBox() const { return comboLogin_; }
    QPushButton* playButton() const { return playButton_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillInNames(const QString& rememberedName);
    bool filterNameKey(class QKeyEvent* key);
    void logIn();

    QString folder_;
    QString playerName_;
    bool played_ = false;
    QComboBox* comboLogin_ = nullptr;
    QPushButton* playButton_ = nullptr;
};

}  // namespace shell
