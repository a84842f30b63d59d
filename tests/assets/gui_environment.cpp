// Text and pictures need a GUI application object; the tests run offscreen.
#include <gtest/gtest.h>
#include <QGuiApplication>

#include <memory>

namespace {

// Registered as a global environment, SetUp runs before the first test and TearDown after the
// last.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Offscreen is used only when QT_QPA_PLATFORM is unset, so a platform chosen by the caller
        // wins.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // An existing application is left alone and not owned.
        if (!QCoreApplication::instance()) app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    // QGuiApplication keeps references to argc and argv, so they live as members for the whole
    // run.
    int argc_ = 1;
    char name_[16] = "asset_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

[[maybe_unused]] const auto* const registered = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

}  // namespace
