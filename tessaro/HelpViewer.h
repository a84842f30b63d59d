#pragma once
// The help of Tessaro: "tessaro.hlp" beside the program (an HTML text),
// opened at its contents in a window of its own.
#include <QDialog>

class QTextBrowser;

namespace tessaro {

class HelpViewer final : public QDialog {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent = nullptr);
    // False when the help file is missing; the viewer then says so.
    bool showContents();
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_ = nullptr;
};

QString helpFilePath();

}  // namespace tessaro
