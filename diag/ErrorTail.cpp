/*
 * Turns the exception being handled into a Failure holding a number, a description and a source,
 * with the number fitted into 16 bits. currentFailure works by rethrowing and catching by type, so
 * it is only meaningful inside a catch block, which is where guarded calls it.
 */
#include "diag/ErrorTail.h"

#include <filesystem>
#include <ios>
#include <limits>
#include <new>

namespace diag {

Failure narrowed(long long number, std::string description, std::string source) {
    constexpr long long lo = std::numeric_limits<int16_t>::min();
    constexpr long long hi = std::numeric_limits<int16_t>::max();
    Failure f;
    f.source = std::move(source);
    if (number < lo || number > hi) {
        // Example: 70000 becomes 32767 with " (number 70000)" appended; -40000 becomes -32768.
        f.number = static_cast<int16_t>(number < lo ? lo : hi);
        f.description = std::move(description) + " (number " + std::to_string(number) + ")";
    } else {
        f.number = static_cast<int16_t>(number);
        f.description = std::move(description);
    }
    return f;
}

Failure currentFailure() {
    const std::string source = "Vellacard";
    try {
        // A bare rethrow with no active exception calls std::terminate, so callers must be inside
        // a handler.
        throw;
    } catch (const AppError& e) {
        return narrowed(e.number(), e.what(), e.source());
    } catch (const std::out_of_range& e) {
        return narrowed(9, std::string("Subscript out of range: ") + e.what(), source);
    } catch (const std::overflow_error& e) {
        return narrowed(6, std::string("Overflow: ") + e.what(), source);
    } catch (const std::invalid_argument& e) {
        return narrowed(13, std::string("Type mismatch: ") + e.what(), source);
    } catch (const std::bad_alloc&) {
        return narrowed(7, "Out of memory", source);
    } catch (const std::filesystem::filesystem_error& e) {
        return narrowed(75, std::string("Path/File access error: ") + e.what(), source);
    } catch (const std::ios_base::failure& e) {
        return narrowed(75, std::string("Path/File access error: ") + e.what(), source);
    } catch (const std::exception& e) {
        return narrowed(5, e.what(), source);
    } catch (...) {
        return narrowed(5, "Unknown failure", source);
    }
}

}  // namespace diag
