#include "store/SaveResult.h"

#include <QDir>
#include <cerrno>

namespace store {

QString problemText(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::None: return QStringLiteral("it was saved");
        case SaveProblem::DiskFull: return QStringLiteral("the disk is full");
        case SaveProblem::FileSizeLimit: return QStringLiteral("the file size limit was reached");
        case SaveProblem::ReadOnly: return QStringLiteral("the folder cannot be written to");
        case SaveProblem::FolderMissing: return QStringLiteral("its folder does not exist");
        case SaveProblem::NotAFile: return QStringLiteral("a folder or another file is in the way");
        case SaveProblem::BadName: return QStringLiteral("it has no usable name");
        case SaveProblem::WrittenWrongly: return QStringLiteral("the disk did not keep what was written");
        case SaveProblem::Other: break;
    }
    return QStringLiteral("the system refused the write");
}

QString saveFailureMessage(const SaveResult& result, const QString& what) {
    return QStringLiteral(
               "Your %1 could not be saved to\n%2\nbecause %3.\n"
               "The file saved before is kept, and the program tries again at the next save.")
        .arg(what, QDir::toNativeSeparators(result.path), problemText(result.problem));
}

SaveProblem problemOfErrno(int error) {
    switch (error) {
        case 0: return SaveProblem::None;
        case ENOSPC:
        case EDQUOT: return SaveProblem::DiskFull;
        case EFBIG: return SaveProblem::FileSizeLimit;
        case EACCES:
        case EPERM:
        case EROFS: return SaveProblem::ReadOnly;
        case ENOENT: return SaveProblem::FolderMissing;
        case ENOTDIR:
        case EISDIR: return SaveProblem::NotAFile;
        case ENAMETOOLONG:
        case EINVAL: return SaveProblem::BadName;
        default: return SaveProblem::Other;
    }
}

}  // namespace store
