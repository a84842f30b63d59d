#pragma once
// The program folder: where "pics/", "wavs/" and the data files live. In the
// build tree the programs sit in it; installed, the programs are in the games
// folder and the program folder is the shared data folder found from theirs
// ("../share/larkspin"). Tests point it elsewhere.
#include <QString>

namespace cardkit {

QString programFolder();                       // without a trailing separator
void setProgramFolder(const QString& folder);  // empty restores the default
QString programFile(const QString& relative);  // programFolder() + "/" + relative

// Where the programs themselves are: the running program's folder, or the
// folder tests set with setProgramFolder.
QString programsFolder();

// The program folder for programs in `programs`: the installed data folder
// relative to it when that exists, otherwise `programs` itself (the build tree).
QString programFolderFor(const QString& programs);

// A file that exists with a length above zero.
bool FileExists(const QString& path);

}  // namespace cardkit
