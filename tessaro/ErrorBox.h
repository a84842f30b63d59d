#pragma once
// How the program reports a failure: a modal message box with an OK button
// and the program's name as its title, naming the procedure, after which the
// procedure is left.
#include <QString>
#include <exception>
#include <functional>

namespace tessaro {

void showErrorBox(const QString& text);

// Tests collect the messages instead of showing boxes; nullptr restores the boxes.
void setErrorBoxSink(std::function<void(const QString&)> sink);

// "Error  in  <procedure> (  <description>  )"
QString procedureErrorText(const char* procedure, const std::exception& e);

// Runs a procedure of the window. A failure shows its box and leaves the
// procedure.
template <typename Body>
bool runProcedure(const char* procedure, Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        showErrorBox(procedureErrorText(procedure, e));
        return false;
    }
}

}  // namespace tessaro
