/*
 * Builds the desktop version of DialogServices by filling its three function slots with real Qt
 * calls: a modal message box, QDesktopServices for web pages, and a file-open dialog limited to
 * existing .jpg files. The score dialog can be handed either these or its own test doubles through
 * the same struct.
 */
#include "online/DialogServices.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace online {

namespace {

void showMessageBox(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

std::optional<QString> chooseAvatarFile(QWidget* parent, const QString& startFolder) {
    QFileDialog dialog(parent, QCoreApplication::translate("online::DialogServices", "Chose your Avatar Image"),
                       startFolder, QCoreApplication::translate("online::DialogServices", "jpeg files only (*.jpg)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.selectFile(QCoreApplication::translate("online::DialogServices", "Select an Image"));
    // Both Cancel and an accepted dialog with no selected file give nullopt, which the caller
    // reads as no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

DialogServices DialogServices::system() {
    DialogServices services;
    services.showMessage = showMessageBox;
    services.openPage = [](const QUrl& page) { QDesktopServices::openUrl(page); };
    services.chooseAvatar = chooseAvatarFile;
    return services;
}

}  // namespace online
