#pragma once
// What became of one save. The writer reports it as data; the window that
// asked for the save decides how to tell the player.
#include <QString>

namespace store {

enum class SaveProblem {
    None,            // saved
    DiskFull,        // no space left (or the user's quota is used up)
    FileSizeLimit,   // the process may not write a file that large
    ReadOnly,        // the folder or the file may not be written
    FolderMissing,   // the folder is not there
    NotAFile,        // a folder or another non-file has the file's name
    BadName,         // no usable file name
    WrittenWrongly,  // the file read back did not hold what was written
    Other,           // any other failure of the system
};

struct SaveResult {
    QString path;  // the file that was to be saved
    SaveProblem problem = SaveProblem::None;
    QString detail;  // the system's own words, for the error log

    bool ok() const { return problem == SaveProblem::None; }
};

// The reason in the player's words: "the disk is full", "the file size limit was reached", ...
QString problemText(SaveProblem problem);

// The message for a failed save of `what` ("statistics", "preferences"):
// the file, the reason, and that the file saved before is kept.
QString saveFailureMessage(const SaveResult& result, const QString& what);

// The problem a system error number stands for.
SaveProblem problemOfErrno(int error);

}  // namespace store
