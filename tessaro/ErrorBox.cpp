/*
 * Reports failures in a modal message box, or hands the text to a sink set through setErrorBoxSink
 * so that no box appears. procedureErrorText builds the text that runProcedure shows.
 */
#include "tessaro/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

namespace tessaro {
namespace {

std::function<void(const QString&)>& sink() {
    // A function-local static, so the sink exists on first use, whatever the order of startup.
    static std::function<void(const QString&)> s;
    return s;
}

}  // namespace

void setErrorBoxSink(std::function<void(const QString&)> s) { sink() = std::move(s); }

void showErrorBox(const QString& text) {
    if (sink()) {
        sink()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tessaro"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

QString procedureErrorText(const char* procedure, const std::exception& e) {
    return QStringLiteral("Error  in  %1 (  %2  )").arg(QString::fromLatin1(procedure), QString::fromUtf8(e.what()));
}

}  // namespace tessaro
