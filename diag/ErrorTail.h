#pragma once
// The error tail every procedure shares: run the body, and on any failure
// log it with the procedure's module and name and carry on. Whatever the body
// had set before the failure stays set, so a function returns its result so far:
//
//   int deadwood = 0;
//   diag::guarded("frmMain", "getDeadWoodCount", [&] { ... deadwood = ...; });
//   return deadwood;
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "diag/ErrorLog.h"

namespace diag {

// A failure of the program's own, with a number as the user-facing log shows it.
class AppError : public std::runtime_error {
public:
    AppError(int number, const std::string& description, std::string source = "Vellacard")
        : std::runtime_error(description), number_(number), source_(std::move(source)) {}
    int number() const { return number_; }
    const std::string& source() const { return source_; }

private:
    int number_;
    std::string source_;
};

struct Failure {
    int16_t number = 0;
    std::string description;
    std::string source;
};

// Number, description and source of the exception being handled. Standard
// exceptions get the familiar numbers (9 subscript out of range, 6 overflow ...).
Failure currentFailure();

// Numbers outside 16 bits are kept readable: the number is clamped and the
// original value is added to the description.
Failure narrowed(long long number, std::string description, std::string source);

enum class Report { Save, Show };

template <typename Body>
bool guarded(const char* module, const char* procedure, Body&& body, Report report = Report::Save) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        const Failure f = currentFailure();
        if (report == Report::Show) {
            ShowError(module, procedure, f.number, f.description, f.source);
        } else {
            SaveError(module, procedure, f.number, f.description, f.source);
        }
        return false;
    }
}

}  // namespace diag
