/*
 * Builds a companion program's path in the programs folder and starts it as a detached process,
 * throwing diag::AppError when the file is absent or the start fails. When a starter function has
 * been set, it takes the place of QProcess.
 */
#include "shell/ProgramLauncher.h"

#include <QProcess>

#include "cardkit/ProgramFolder.h"
#include "diag/ErrorTail.h"

namespace shell {
namespace {

// A function-local static, so the starter exists on first use whatever the order of static
// initialisation; while it is empty, QProcess starts the program.
std::function<bool(const QString&, const QString&)>& processStarter() {
    static std::function<bool(const QString&, const QString&)> starter;
    return starter;
}

}  // namespace

QString companionProgram(const QString& name) { return cardkit::programsFolder() + "/" + name; }

void startCompanionProgram(const QString& name) {
    const QString program = companionProgram(name);
    if (!cardkit::FileExists(program)) {
        throw diag::AppError(53, "File not found: " + program.toStdString(), "Shell");
    }
    const QString folder = cardkit::programFolder();
    const bool started =
        processStarter() ? processStarter()(program, folder) : QProcess::startDetached(program, {}, folder);
    if (!started) {
        throw diag::AppError(5, "The program could not be started: " + program.toStdString(), "Shell");
    }
}

void setProcessStarter(std::function<bool(const QString&, const QString&)> starter) {
    processStarter() = std::move(starter);
}

}  // namespace shell
