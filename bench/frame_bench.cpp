// The frame budget: how long one frame of the plug-in takes in its typical
// states, how many native calls and heap allocations it makes, and what the same
// number of bare native round trips through the stub costs.

#include "account/account.h"
#include "bench/alloc_count.h"
#include "host/main_loop.h"
#include "host/money_prompts.h"
#include "native/hook.h"
#include "sim/game_folder.h"
#include "sim/null_hook.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::filesystem::path scratchFolder;

void removeScratchFolder() {
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
    sim::removeGameFolder(scratchFolder);
}

// A working directory of its own, so that the save frames write a real file.
void enterScratchDirectory() {
    if (scratchFolder.empty()) {
        scratchFolder = sim::makeGameFolder("bench");
        std::atexit(removeScratchFolder);
    }
    std::filesystem::current_path(scratchFolder);
}

struct FrameState {
    // Sets the game's answers and the loop state before the measured frames.
    void (*prepare)(LoopState&);
    // Runs before each measured frame (kept out of nothing: it is part of the frame).
    void (*beforeFrame)(LoopState&);
};

void farFromCounters(LoopState&) {
    stub::answers = stub::Answers{};
}

// At a counter with the deposit menu open and a balance that covers every option.
void atCounterDepositMenu(LoopState& loop) {
    stub::answers = stub::Answers{};
    stub::answers.distance = 1.0f;
    stub::answers.cash = 12345;
    bankBalance = 50000;
    loop.menu.counterState = CounterState::DepositMenu;
}

// At a counter with credits on, the credit menu open and a debt the cash covers
// one rate of: the debt line drawn, the rate offered.
void atCounterCreditMenu(LoopState& loop) {
    stub::answers = stub::Answers{};
    stub::answers.distance = 1.0f;
    stub::answers.cash = 12345;
    bankBalance = 50000;
    creditAmount = 300;
    loop.settings.offerCredits = true;
    setMoneyTerms(moneyTermsOf(loop.settings));
    loop.menu.counterState = CounterState::CreditMenu;
}

// Sent to the stand spot and not there yet.
void walkingUp(LoopState& loop) {
    stub::answers = stub::Answers{};
    stub::answers.distance = 3.0f;
    loop.menu.counterState = CounterState::Approaching;
}

// Closed hours away from the counters, doors locked: the busiest away frame.
void nightAway(LoopState& loop) {
    stub::answers = stub::Answers{};
    stub::answers.hour = 2;
    loop.sites.closedFrames = 500;
}

// Closed hours at a bank's door with "Wait until morning" switched on: the
// prompt offered and its completion asked in every frame.
void nightAtDoorWaitOn(LoopState& loop) {
    nightAway(loop);
    stub::answers.distance = 10.0f; // beyond every counter's reach, within the wait's
    loop.settings.waitUntilMorning = true;
}

// Keeps the autosave away, so that a steady state is measured without it; the
// save frame is measured on its own.
void noSave(LoopState& loop) {
    loop.saveCounter = 0;
}

// The same pair again: Banking.dat read back, nothing written.
void saveThisFrame(LoopState& loop) {
    loop.saveCounter = 60;
}

// A pair that differs from the last one saved: flushed to the disk, folder and all.
void saveChangedThisFrame(LoopState& loop) {
    loop.saveCounter = 60;
    bankBalance = bankBalance == 50000 ? 50001 : 50000;
}

// Replays one frame's native calls, with the same hashes and argument counts,
// straight into the stub: the cost of the calls alone.
void replayFrameCalls() {
    for (int i = 0; i < stub::recordedCount; ++i) {
        nativeInit(stub::recorded[i].hash);
        for (int arg = 0; arg < stub::recorded[i].argCount; ++arg) {
            nativePush64(0);
        }
        benchmark::DoNotOptimize(nativeCall());
    }
}

double bareCallsTime(LoopState& loop, const FrameState& frame) {
    stub::recordedCount = 0;
    stub::recording = true;
    frame.beforeFrame(loop);
    runFrame(loop);
    stub::recording = false;
    constexpr int rounds = 20000;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round) {
        replayFrameCalls();
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / rounds;
}

void measureFrames(benchmark::State& state, FrameState frame) {
    enterScratchDirectory();
    LoopState loop;
    startBankLoop(loop);
    frame.prepare(loop);
    for (int warmUp = 0; warmUp < 3; ++warmUp) {
        frame.beforeFrame(loop);
        runFrame(loop);
    }
    const std::uint64_t callsBefore = stub::nativeCalls;
    const std::uint64_t allocationsBefore = alloc::count();
    for (auto _ : state) {
        frame.beforeFrame(loop);
        runFrame(loop);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["native_calls"] = static_cast<double>(stub::nativeCalls - callsBefore) / frames;
    state.counters["heap_allocations"] =
        static_cast<double>(alloc::count() - allocationsBefore) / frames;
    state.counters["bare_calls_ns"] = bareCallsTime(loop, frame);
}

// One bare native round trip with two argument slots, the common shape.
void BM_BareNativeRoundTrip(benchmark::State& state) {
    for (auto _ : state) {
        nativeInit(0x1234);
        nativePush64(1);
        nativePush64(0);
        benchmark::DoNotOptimize(nativeCall());
    }
}

} // namespace

BENCHMARK_CAPTURE(measureFrames, idle_away, FrameState{farFromCounters, noSave});
BENCHMARK_CAPTURE(measureFrames, night_away, FrameState{nightAway, noSave});
BENCHMARK_CAPTURE(measureFrames, night_at_door_wait_on, FrameState{nightAtDoorWaitOn, noSave});
BENCHMARK_CAPTURE(measureFrames, deposit_menu_at_counter, FrameState{atCounterDepositMenu, noSave});
BENCHMARK_CAPTURE(measureFrames, credit_menu_at_counter, FrameState{atCounterCreditMenu, noSave});
BENCHMARK_CAPTURE(measureFrames, walking_up, FrameState{walkingUp, noSave});
BENCHMARK_CAPTURE(measureFrames, save_frame, FrameState{farFromCounters, saveThisFrame});
BENCHMARK_CAPTURE(measureFrames, changed_save_frame,
                  FrameState{farFromCounters, saveChangedThisFrame});
BENCHMARK(BM_BareNativeRoundTrip);

BENCHMARK_MAIN();
