/*
 * Turns a failed save into the player's text. The reason comes from the shared diagnostics table,
 * and the message names the file with native separators.
 */
#include "store/SaveResult.h"

#include <QDir>

namespace store {

QString problemText(SaveProblem problem) {
    const std::string_view text = diag::reasonText(problem);
    // The view is passed with its explicit length, so it needs no terminating zero.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString saveFailureMessage(const SaveResult& result, const QString& what) {
    return QStringLiteral(
               "Your %1 could not be saved to\n%2\nbecause %3.\n"
               "The file saved before is kept, and the program tries again at the next save.")
        .arg(what, QDir::toNativeSeparators(result.path), problemText(result.problem));
}

}  // namespace store
