#pragma once
// frmExit: the promotional window shown after the main window has closed.
// Its "Exit" button, its close box and Escape end the program.
#include <QDialog>
#include <QPointer>

class QPushButton;

namespace shell {

class ExitDialog : public QDialog {
    Q_OBJECT
public:
    // `country`: the system locale's country name; "United States" picks the
    // maker's pages for two of the links. `mainWindow` is hidden on load.
    ExitDialog(const QString& country, QWidget* mainWindow, QWidget* parent = nullptr);

    QPushButton* learnButton() const { return cmdNo_; }
    QPushButton* visitButton() const { return cmdVisit_; }
    QPushButton* downloadButton() const { return cmdYes_; }
    QPushButton* exitButton() const { return command2_; }
    QWidget* picture() const { return picture1_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openPage(const char* procedure, int page);

    QString country_;
    QPointer<QWidget> mainWindow_;
    QPushButton* cmdNo_ = nullptr;
    QPushButton* cmdVisit_ = nullptr;
    QPushButton* cmdYes_ = nullptr;
    QPushButton* command2_ = nullptr;
    QWidget* picture1_ = nullptr;
};

}  // namespace shell
