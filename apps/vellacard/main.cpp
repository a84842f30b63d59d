#include <QApplication>

#include "cardkit/QuitOnSignal.h"
#include "diag/FileSizeSignal.h"
#include "shell/Startup.h"

int main(int argc, char* argv[]) {
    diag::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    cardkit::QuitOnSignal quitOnSignal;  // logout and hang-up close the window as its close box does
    QApplication::setApplicationName("Vellacard");
    QApplication::setOrganizationName("Larkspin");
    return shell::Main();
}
