#pragma once
// The programs' command line, answered before any window or display is
// needed: --help and --version print and end the program, anything the
// program does not know ends it with status 2. Qt's own display options
// (-style NAME, -platform NAME, ...) pass through to the application.
#include <QString>
#include <QStringList>
#include <optional>

namespace cardkit {

struct CommandLineProgram {
    QString command;      // the name it is started by: "vellacard"
    QString description;  // one line for --help
};

struct CommandLineAnswer {
    int exitStatus = 0;
    QString output;  // for standard output
    QString error;   // one line for standard error
};

inline constexpr int kUsageExitStatus = 2;

// The answer for the arguments after the program's name, or nothing when the
// program is to start.
std::optional<CommandLineAnswer> answerCommandLine(const QStringList& arguments, const CommandLineProgram& program);

// Reads argv, prints the answer and returns its exit status; nothing when the
// program is to start. Needs no application object.
std::optional<int> handleCommandLine(int argc, char* argv[], const CommandLineProgram& program);

}  // namespace cardkit
