#pragma once
// "About Tessaro": title, version, the maker's web address and the credits.
#include <QDialog>

class QLabel;

namespace tessaro {

class AboutDialog final : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
    QLabel* linkLabel() const { return link_; }

private:
    QLabel* link_ = nullptr;
};

}  // namespace tessaro
