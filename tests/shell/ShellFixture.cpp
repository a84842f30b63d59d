/*
 * Test fixture that points the program, settings and data folders at its own directories on
 * construction and resets all three to empty on destruction. It creates the backs and fullscreen
 * picture folders and lets tests add images and files under the program folder or remove them. Two
 * helpers deal with modal dialogs by polling the active modal widget on a 10 ms timer.
 */
#include "ShellFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "cardkit/ProgramFolder.h"
#include "shell/DataFolder.h"
#include "store/SettingsStore.h"

namespace shelltest {

ProgramFolderFixture::ProgramFolderFixture() {
    cardkit::setProgramFolder(program_.path());
    store::setSettingsFolder(settings_.path());
    shell::setDataFolder(dataFolder());
    QDir().mkpath(program_.path() + "/pics/backs");
    QDir().mkpath(program_.path() + "/pics/fullscreen");
}

ProgramFolderFixture::~ProgramFolderFixture() {
    cardkit::setProgramFolder({});
    store::setSettingsFolder({});
    shell::setDataFolder({});
}

void ProgramFolderFixture::addPicture(const QString& relative, QSize size, QColor colour) {
    const QString path = program_.path() + '/' + relative;
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    picture.save(path);
}

void ProgramFolderFixture::addFile(const QString& relative, const QByteArray& content) {
    const QString path = program_.path() + '/' + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
}

void ProgramFolderFixture::removeFile(const QString& relative) { QFile::remove(program_.path() + '/' + relative); }

void ProgramFolderFixture::addCardFaces() {
    // Writes a face for each of the 52 cards under pics/cats, plus yellow 118x159 faces for cards
    // 40 to 51 only under pics/dogs.
    for (int card = 0; card < 52; ++card) addPicture(QString("pics/cats/%1.bmp").arg(card));
    for (int card = 40; card < 52; ++card) {
        addPicture(QString("pics/dogs/%1.bmp").arg(card), {118, 159}, Qt::yellow);
    }
}

// The timer only fires while the action runs an event loop, such as a modal exec. Each message box
// found has its text recorded and is closed with Ok. The timer is local, so polling ends when this
// returns.
QStringList answerMessageBoxes(const std::function<void()>& action) {
    QStringList texts;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    poll.start();
    action();
    return texts;
}

// Returns at once; the heap timer keeps polling after the caller's scope ends. Message boxes are
// skipped so only other dialogs reach the handler.
void whenModalOpens(const std::function<void(QWidget*)>& handler) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, handler] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !qobject_cast<QMessageBox*>(modal)) {
            // Stopping before calling the handler means the handler runs once, even if it opens
            // its own modal loop. deleteLater frees the timer after this slot returns.
            poll->stop();
            poll->deleteLater();
            handler(modal);
        }
    });
    poll->start();
}

}  // namespace shelltest
