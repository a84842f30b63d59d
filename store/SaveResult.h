#pragma once
// What became of one save. The writer reports it as data; the window that
// asked for the save decides how to tell the player.
#include <QString>

#include "diag/WholeFile.h"

namespace store {

// The reasons a save fails, shared with the core's own writer.
using SaveProblem = diag::SaveProblem;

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
using diag::problemOfErrno;

}  // namespace store
