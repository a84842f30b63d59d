#pragma once
// Where a player's files live: the user's documents folder followed by
// "Larkspin/", one sub-folder per screen name. The path keeps its trailing
// separator for the whole run; files are named by appending to it.
#include <QString>
#include <QStringList>

namespace shell {

// The documents folder without a trailing separator (created when missing),
// or an empty text when the system cannot name one.
QString GetAppDataFolderName();

// The documents folder + "/Larkspin/"; when the documents folder cannot be
// used, the user's data folder + "/Larkspin/" (always an absolute path).
QString resolveDataFolder();

// The run's data folder and logged-in player. Tests set both.
QString dataFolder();
void setDataFolder(const QString& folder);  // a trailing "/" is added when missing
QString currentPlayer();
void setCurrentPlayer(const QString& name);

// The player's own folder inside the data folder.
QString playerFolder();

// The text with blanks trimmed and one trailing separator removed.
QString UnQualifyPath(const QString& path);
// True when the path names an existing folder.
bool FolderExists(const QString& path);

// Names of the sub-folders of the data folder that are valid screen names:
// the screen names used before, in the file system's order.
QStringList earlierPlayerNames(const QString& folder);

}  // namespace shell
