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

    QPushButton* learnButton() const { return learnButton_; }
    QPushButton* visitButton() const { return visitButton_; }
    QPushButton* downloadButton() const { return downloadButton_; }
    QPushButton* exitButton() const { return exitButton_; }
    QWidget* picture() const { return picture_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openPage(const char* procedure, int page);

    QString country_;
    QPointer<QWidget> mainWindow_;
    QPushButton* learnButton_ = nullptr;
    QPushButton* visitButton_ = nullptr;
    QPushButton* downloadButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QWidget* picture_ = nullptr;
};

}  // namespace shell
