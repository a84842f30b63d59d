#pragma once
// The program folder: where the programs, "pics/", "wavs/" and the data files
// live. It is the folder of the running program, in the build tree and after
// installation alike; tests point it elsewhere.
#include <QString>

namespace cardkit {

QString programFolder();                       // without a trailing separator
void setProgramFolder(const QString& folder);  // empty restores the default
QString programFile(const QString& relative);  // programFolder() + "/" + relative

// A file that exists with a length above zero.
bool FileExists(const QString& path);

}  // namespace cardkit
