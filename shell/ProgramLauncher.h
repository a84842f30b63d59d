#pragma once
// Starts a companion program that lives beside this one (the video poker
// trainer) as a separate process. Nothing is exchanged with it.
#include <QString>
#include <functional>

namespace shell {

// The file name of a companion program beside this one.
QString companionProgram(const QString& name);

// Starts it detached with the program folder as its working folder. A
// missing file or a failed start throws diag::AppError, which the menu
// command's error tail logs.
void startCompanionProgram(const QString& name);

// Tests replace process creation; nullptr restores QProcess::startDetached.
void setProcessStarter(std::function<bool(const QString& program, const QString& folder)> starter);

}  // namespace shell
