#pragma once
// Points the error log at a fresh folder for one test and tells what, if
// anything, was logged there. The engine's procedures log instead of throwing,
// so an empty log is how a test knows nothing failed along the way.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "diag/ErrorLog.h"

namespace play::testing {

class LogWatch {
public:
    explicit LogWatch(const std::string& prefix)
        : folder_(std::filesystem::temp_directory_path() /
                  (prefix + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        diag::setLogFolder(folder_);
    }
    ~LogWatch() {
        diag::setLogFolder({});
        std::filesystem::remove_all(folder_);
    }
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    // The log's text; empty when nothing was logged.
    std::string logged() const {
        if (!std::filesystem::exists(diag::logFilePath())) return {};
        std::ifstream log(diag::logFilePath());
        std::stringstream text;
        text << log.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path folder_;
};

}  // namespace play::testing
