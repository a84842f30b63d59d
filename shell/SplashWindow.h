#pragma once
// frmSplash: shown for a moment between the login and the table. It centres
// itself near the top third of the screen, stays on top, shows the version
// and starts the card library when it is activated.
#include <QWidget>

class QLabel;

namespace shell {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // `startLibrary`: the stored "path" setting reads exactly "True".
    explicit SplashWindow(bool startLibrary, QWidget* parent = nullptr);

    QLabel* versionLabel() const { return version_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void centreOnScreen();
    void showVersionAndStartLibrary();

    bool startLibrary_;
    bool libraryStarted_ = false;
    QLabel* version_ = nullptr;
    QLabel* notice_ = nullptr;
};

// Starts the card library with the program folder as the current folder.
void GetCardHeight();

}  // namespace shell
