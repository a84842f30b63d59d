/*
 * Builds score dialogs over a temporary data folder, with desktop services that record into the
 * fixture's lists instead of showing anything. context() fills a ScoreContext for one player and
 * creates that player's folder. The service lambdas capture this, so the fixture must outlive any
 * dialog built with them. open() hands the dialog to the caller to delete.
 */
#pragma once
// What the score dialog tests share: a temporary data folder for one player,
// desktop services that record instead of showing, and the dialog itself.
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>

#include "online/ScoreDialog.h"

struct Shown {
    QString text;
    QString title;
};

class DialogFixture {
public:
    DialogFixture() { QDir(dir.path()).mkpath("Larkspin"); }

    QString dataFolder() const { return dir.path() + "/Larkspin/"; }
    QString playerFolder(const QString& player) const { return dataFolder() + player + "/"; }

    // won and lost become the player and computer banks. settings is read from the fixture at this
    // call, so changes to it must come before.
    online::ScoreContext context(const QString& player, int32_t won = 0, int32_t lost = 0) const {
        online::ScoreContext c;
        c.currentPlayer = player;
        c.dataFolder = dataFolder();
        c.playerFolder = playerFolder(player);
        QDir().mkpath(c.playerFolder);
        c.playerBank = won;
        c.computerBank = lost;
        c.programFolder = dir.path();
        c.settings = settings;
        return c;
    }

    online::DialogServices services() {
        online::DialogServices s;
        s.showMessage = [this](QWidget*, const QString& text, const QString& title) {
            messages.push_back({text, title});
        };
        s.openPage = [this](const QUrl& page) { pages.push_back(page); };
        // Records the start folder and returns chosenAvatar. While chosenAvatar is unset, the
        // chooser behaves as cancelled.
        s.chooseAvatar = [this](QWidget*, const QString& startFolder) {
            chooserStartFolder = startFolder;
            return chosenAvatar;
        };
        return s;
    }

    online::ScoreDialog* open(const online::ScoreContext& c) {
        auto* dialog = new online::ScoreDialog(c, nullptr, services());
        dialog->show();
        return dialog;
    }

    QTemporaryDir dir;
    online::OnlineSettings settings;
    QList<Shown> messages;
    QList<QUrl> pages;
    std::optional<QString> chosenAvatar;
    QString chooserStartFolder;
};

// Returns empty bytes both for a missing file and for an empty one.
inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
