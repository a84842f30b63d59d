// The table's pace and its cost at rest, measured on the real window
// offscreen: frames painted per second during a card flight, and the CPU the
// program takes while a hand waits for the player, with the window at the
// size of a 1366 x 768 screen and of a 1920 x 1080 one.
//
//   QT_QPA_PLATFORM=offscreen ./bench_table
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTest>
#include <QTimer>

#include "cardkit/CardImages.h"
#include "cardkit/ProgramFolder.h"
#include "cardkit/SoundPlayer.h"
#include "shell/MainWindow.h"
#include "table/GinTableWidget.h"
#include "table/QtTableView.h"

namespace {

shell::MainWindow& window() {
    static shell::MainWindow* w = [] {
        auto* made = new shell::MainWindow;
        made->soundPlayer().setEnabled(false);
        made->cardImages().loadFromProgramFolder();
        made->cardImages().loadBack(cardkit::programFile("pics/backs/custom6.bmp"));
        const QImage background(cardkit::programFile("pics/tableau2.jpg"));
        made->setBackgroundPicture(background.isNull() ? QImage(900, 660, QImage::Format_RGB32) : background);
        made->show();
        made->layOutTable();
        (void)QTest::qWaitFor([made] { return made->game().isHandInProgress(); }, 20000);
        return made;
    }();
    return *w;
}

// The window at the size given by the benchmark's arguments, the table
// scaled into it.
void sizeWindow(const benchmark::State& state) {
    auto& w = window();
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (w.size() == size) return;
    w.resize(size);
    (void)QTest::qWaitFor([&w, size] { return w.size() == size; }, 2000);
    QTest::qWait(50);
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// One card from the Deck to the player's draw slot and back to the Reject stack.
void BM_FlightFramesPerSecond(benchmark::State& state) {
    sizeWindow(state);
    auto& view = window().tableView();
    double frames = 0;
    double ms = 0;
    double pixels = 0;
    for (auto _ : state) {
        view.cardMoved({play::Spot::Deck, 0}, {play::Spot::PlayerDraw, 0}, 7, play::kNoCard, false);
        (void)QTest::qWaitFor([&view] { return !view.isAnimating(); }, 20000);
        const auto flight = view.lastFlight();
        frames += flight.frames;
        ms += flight.milliseconds;
        pixels += flight.pixels;
    }
    state.counters["fps"] = frames / (ms / 1000.0);
    state.counters["table_scale"] = window().tableWidget().tableScale();
    state.counters["frames_per_flight"] = frames / static_cast<double>(state.iterations());
    state.counters["pixels_per_flight"] = pixels / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FlightFramesPerSecond)
    ->Args({1366, 768})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->UseRealTime();

// The window at rest for two seconds: the share of one core it uses.
void BM_IdleCpu(benchmark::State& state) {
    sizeWindow(state);
    QTest::qWait(500);  // let the status line finish fading in
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const double before = cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        QEventLoop idle;  // the program's own loop, no polling of ours
        QTimer::singleShot(2000, &idle, &QEventLoop::quit);
        idle.exec();
        cpu += cpuSeconds() - before;
        wall += clock.elapsed() / 1000.0;
    }
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
    state.counters["table_scale"] = window().tableWidget().tableScale();
}
BENCHMARK(BM_IdleCpu)
    ->Args({1366, 768})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
