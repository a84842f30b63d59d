#include <QApplication>

#include "diag/FileSizeSignal.h"
#include "shell/Startup.h"

int main(int argc, char* argv[]) {
    diag::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vellacard");
    QApplication::setOrganizationName("Larkspin");
    return shell::Main();
}
