#pragma once
// The Quick Start Guide in a window of the program's own, for a desktop
// with no browser to open it in. Links to other pages of the guide open in
// the same window; web addresses go to the desktop and are refused quietly
// when nothing takes them.
#include <QDialog>

class QTextBrowser;

namespace shell {

class GuideViewer final : public QDialog {
    Q_OBJECT
public:
    explicit GuideViewer(const QString& guideFile, QWidget* parent = nullptr);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_ = nullptr;
};

}  // namespace shell
