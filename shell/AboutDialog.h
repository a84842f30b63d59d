#pragma once
// frmAbout: product title, version, credits and a link to the game's home page.
#include <QDialog>

class QLabel;

namespace shell {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    QLabel* versionLabel() const { return version_; }
    QLabel* linkLabel() const { return link_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* version_ = nullptr;
    QLabel* link_ = nullptr;
};

}  // namespace shell
