#pragma once
// What the score dialog asks of the desktop: message boxes, the browser and
// the file-open dialog. The program uses the system's; tests put in their own.
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QWidget;

namespace online {

struct DialogServices {
    // A modal message with one OK button.
    std::function<void(QWidget* parent, const QString& text, const QString& title)> showMessage;
    // Opens a web page in the default browser; its answer is not examined.
    std::function<void(const QUrl& page)> openPage;
    // The file-open dialog for a new avatar; nothing when the player cancels.
    std::function<std::optional<QString>(QWidget* parent, const QString& startFolder)> chooseAvatar;

    static DialogServices system();
};

}  // namespace online
