/*
 * Checks the arguments after the program name in order, before any Qt application exists, and
 * decides whether the program starts or ends with an answer. answerCommandLine does the parsing
 * and returns the text to print and the exit status. handleCommandLine turns argv into a
 * QStringList, writes that text to the standard streams and hands back the status. Options Qt
 * takes for itself are stepped over, so they reach the application unchanged.
 */
#include "cardkit/CommandLine.h"

#include <QCoreApplication>
#include <array>
#include <cstdio>
#include <string_view>

#include "cardkit/ProgramVersion.h"

namespace cardkit {
namespace {

// The options QGuiApplication and QApplication take for themselves, with one
// dash or two; those that take a value take it as the next argument or after "=".
constexpr std::array<std::string_view, 16> kQtValueOptions{
    "platform",   "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry", "qwindowtitle",
    "title",      "qwindowicon",        "icon",          "session", "display",         "name",     "style",
    "stylesheet", "qmljsdebugger"};
// Qt switches that take no value; given with "=" they fall through to the unknown-option refusal.
constexpr std::array<std::string_view, 6> kQtFlags{"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};

// Exact, case-sensitive match of an option name, already stripped of its dashes, against one of
// the tables above.
template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, const QString& name) {
    // The tables hold plain ASCII, so the name is compared as Latin-1 bytes.
    const QByteArray latin = name.toLatin1();
    const std::string_view wanted(latin.constData(), std::size_t(latin.size()));
    for (std::string_view n : names) {
        if (n == wanted) return true;
    }
    return false;
}

QString helpText(const CommandLineProgram& program) {
    return QCoreApplication::translate(
               "cardkit::CommandLine",
               "Usage: %1 [OPTION]...\n"
               "%2\n"
               "\n"
               "  -h, --help     show this help and end\n"
               "      --version  show the version and end\n"
               "\n"
               "Qt's display options, such as -style NAME or -platform NAME, are taken as well.\n")
        .arg(program.command, program.description);
}

// Usage error: status 2, nothing for standard output, and one line for standard error that names
// the program twice, e.g. "vellacard: unknown option '-x' (see vellacard --help)".
CommandLineAnswer refused(const CommandLineProgram& program, const QString& reason) {
    return {
        kUsageExitStatus,
        {},
        QCoreApplication::translate("cardkit::CommandLine", "%1: %2 (see %1 --help)\n").arg(program.command, reason)};
}

}  // namespace

std::optional<CommandLineAnswer> answerCommandLine(const QStringList& arguments, const CommandLineProgram& program) {
    // Arguments are judged left to right and the first decisive one wins: "--help --bogus" prints
    // help, while "--bogus --help" is refused.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            return CommandLineAnswer{0, helpText(program), {}};
        }
        if (argument == QLatin1String("--version")) {
            return CommandLineAnswer{0, QStringLiteral("%1 %2\n").arg(program.command, programVersion()), {}};
        }
        // Any bare word is refused, and so are "-" and "--" on their own.
        if (!argument.startsWith('-') || argument == QLatin1String("-") || argument == QLatin1String("--")) {
            return refused(
                program, QCoreApplication::translate("cardkit::CommandLine", "unexpected argument '%1'").arg(argument));
        }
        // One or two leading dashes are stripped, so "-style" and "--style" name the same option;
        // "---x" leaves "-x", which no table holds.
        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf('=');
        const bool valueAttached = equals >= 0;
        // "-style=fusion" becomes the name "style" with its value attached.
        if (valueAttached) name.truncate(equals);
        if (listed(kQtValueOptions, name)) {
            // The value is the next argument, whatever it looks like; when the option comes last,
            // i passes the end and the loop simply stops.
            if (!valueAttached) ++i;  // its value
            continue;
        }
        if (listed(kQtFlags, name) && !valueAttached) continue;
        return refused(program,
                       QCoreApplication::translate("cardkit::CommandLine", "unknown option '%1'").arg(argument));
    }
    return std::nullopt;
}

// argv[0] is skipped; the rest are read in the local 8-bit encoding.
std::optional<int> handleCommandLine(int argc, char* argv[], const CommandLineProgram& program) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const std::optional<CommandLineAnswer> answer = answerCommandLine(arguments, program);
    if (!answer) return std::nullopt;
    std::fputs(answer->output.toLocal8Bit().constData(), stdout);
    std::fputs(answer->error.toLocal8Bit().constData(), stderr);
    // Standard output is flushed here so the answer is written before the caller acts on the
    // returned status.
    std::fflush(stdout);
    return answer->exitStatus;
}

}  // namespace cardkit
