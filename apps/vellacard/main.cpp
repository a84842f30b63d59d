#include <QApplication>
#include <QIcon>

#include "cardkit/CommandLine.h"
#include "cardkit/Palettes.h"
#include "cardkit/ProgramFolder.h"
#include "cardkit/QuitOnSignal.h"
#include "cardkit/Translations.h"
#include "diag/FileSizeSignal.h"
#include "shell/Startup.h"

int main(int argc, char* argv[]) {
    diag::ignoreFileSizeSignal();
    // --help, --version and unknown options are answered without a display.
    const cardkit::CommandLineProgram program{
        "vellacard", QCoreApplication::translate("main", "Play gin rummy against the computer.")};
    if (const auto answered = cardkit::handleCommandLine(argc, argv, program)) return *answered;
    QApplication app(argc, argv);
    QApplication::setPalette(cardkit::readablePalette(QApplication::palette()));  // a dark theme stays readable
    cardkit::installTranslations({"larkspin", "vellacard"});                      // by the system locale
    cardkit::QuitOnSignal quitOnSignal;  // logout and hang-up close the window as its close box does
    QApplication::setApplicationName("Vellacard");
    QApplication::setOrganizationName("Larkspin");
    QGuiApplication::setDesktopFileName("example.larkspin.Vellacard");
    QApplication::setWindowIcon(QIcon(cardkit::programFile("icons/vellacard.png")));
    return shell::Main();
}
