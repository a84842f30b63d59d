// A whole hand at the fastest pace, played through the real main window
// offscreen: the deal, the holds, the draw and the payout shown. The aim is
// under 2.5 s of animation and waiting; `seconds_per_hand` is the figure.
// Run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include "cardkit/ProgramFolder.h"
#include "cards/Random.h"
#include "poker/Games.h"
#include "store/SettingsStore.h"
#include "tessaro/ErrorBox.h"
#include "tessaro/TessaroWindow.h"

namespace {

constexpr double kAimSeconds = 2.5;

void storeFastestSettings() {
    const auto store = store::openSettingsStore(tessaro_files::kTessaroStore);
    store->clear();
    const std::pair<const char*, const char*> values[] = {
        {"prfAnimationDelay", "270"}, {"prfPace", "0"},          {"prfPokerAutoDeal", "False"},
        {"prfSound", "False"},        {"prfTutorMode", "exact"}, {"prfExactTolerance", "10000"},
    };
    for (const auto& [key, value] : values) store::writeText(*store, key, value);
    store::saveStore(*store);
}

// The window never waits: its animations run in the event loop, turned here
// until the table has shown everything.
void showUntilIdle(tessaro::TessaroWindow& window) {
    while (window.isAnimating())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
}

void BM_FastestWholeHand(benchmark::State& state) {
    QTemporaryDir settings;
    QTemporaryDir program;
    store::setSettingsFolder(settings.path());
    cardkit::setProgramFolder(program.path());
    tessaro::setErrorBoxSink([](const QString& text) { qWarning("%s", qPrintable(text)); });
    cards::setProgramRandom(std::make_shared<cards::EngineRandom>(20261213));
    storeFastestSettings();

    tessaro::TessaroWindow window;
    window.setExitDialogEnabled(false);
    window.loadAndStart();  // deals the first hand
    showUntilIdle(window);
    double worst = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!window.round().isDrawPending()) {
            window.pressDeck(poker::DeckRequest::Program);
            showUntilIdle(window);
        }
        std::array<int, 5> dealt{};
        for (int i = 0; i < 5; ++i) dealt[i] = window.round().pokerDeck()[i];
        const unsigned best = poker::bestHoldMask(poker::kDefaultGame, dealt, poker::kMaxCoins);
        for (int slot = 0; slot < 5; ++slot) {
            if (best & (1u << slot)) window.toggleHold(slot);
        }
        window.pressDeck(poker::DeckRequest::Program);  // the draw and the payout
        showUntilIdle(window);
        worst = std::max(worst, clock.nsecsElapsed() / 1e9);
    }
    state.counters["seconds_per_hand"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["worst_seconds"] = worst;
    state.counters["under_aim"] = worst < kAimSeconds ? 1 : 0;
    window.close();
    cards::setProgramRandom(nullptr);
    tessaro::setErrorBoxSink(nullptr);
    store::setSettingsFolder({});
    cardkit::setProgramFolder({});
}
BENCHMARK(BM_FastestWholeHand)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
