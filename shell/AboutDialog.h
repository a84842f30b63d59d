#pragma once
// frmAbout: product title, version, credits and a link to the game's home page.
#include <QDialog>

class QLabel;

namespace shell {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    QLabel* versionLabel() const { return lblVersion_; }
    QLabel* linkLabel() const { return lblLink_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* lblVersion_ = nullptr;
    QLabel* lblLink_ = nullptr;
};

}  // namespace shell
