#pragma once
// A small program folder and data folder in temporary folders, with plain
// pictures drawn here, so each test decides exactly which files exist.
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace shelltest {

class ProgramFolderFixture {
public:
    ProgramFolderFixture();
    ~ProgramFolderFixture();

    QString programFolder() const { return program_.path(); }
    QString dataFolder() const { return data_.path() + '/'; }
    QString settingsFolder() const { return settings_.path(); }

    // Writes a picture of `size` in one colour at "programFolder/relative".
    void addPicture(const QString& relative, QSize size = {118, 159}, QColor colour = Qt::white);
    void addFile(const QString& relative, const QByteArray& content);
    void removeFile(const QString& relative);
    // The 52 card faces and the court cards of "dogs".
    void addCardFaces();

private:
    QTemporaryDir program_;
    QTemporaryDir data_;
    QTemporaryDir settings_;
};

// Closes the message boxes that open while `action` runs and collects their texts.
QStringList answerMessageBoxes(const std::function<void()>& action);

// Runs `handler` on the next modal dialog once it is up (message boxes are
// left to answerMessageBoxes).
void whenModalOpens(const std::function<void(QWidget*)>& handler);

}  // namespace shelltest
