// The debug session's cost per logged line on the main thread: one line
// routed through both sinks (the session log's append and the on-screen
// log's row), and the error list's rewrite once it holds 100 entries.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/filesystem/Application.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "diagnostics/debug/DebugSystem.h"
#include "diagnostics/debug/FileLogHandler.h"
#include "diagnostics/debug/UILogHandler.h"
#include "diagnostics/debug/Utils.h"
#include "engine/core/Log.h"

namespace {

void UseTemporaryData() {
  // Made once per process by the static's initialiser, so both benchmarks and their repeated runs
  // share one folder. mkdtemp swaps the Xs for the real name inside tmpl itself, which is why tmpl
  // is what gets returned.
  static const std::string dir = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "vesko-bench-debug-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    return tmpl;
  }();
  Qzt::FileSystem::Application::SetPersistentDataPath(dir);
  Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
  Engine::Log::SetConsoleOutput(false);
}

void BM_RoutedLineThroughBothSinks(benchmark::State& state) {
  UseTemporaryData();
  // Held here as well as handed to Init, because the counters read both handlers after the loop.
  auto file = std::make_shared<Qzt::Debugging::FileLogHandler>();
  auto screen = std::make_shared<Qzt::Debugging::UILogHandler>();
  Qzt::Debugging::DebugSystem debug;
  debug.Init("Bench", {file, screen}, "");
  for (auto _ : state) Engine::Log::Info("[Bench] a line of the usual length, with a number 12345");
  // Both counters are read once after the loop and reported as totals, not averaged per iteration.
  state.counters["rows"] = static_cast<double>(screen->Rows().size());
  state.counters["log bytes"] = static_cast<double>(std::filesystem::file_size(file->GetLogFilePath()));
}
BENCHMARK(BM_RoutedLineThroughBothSinks)->Unit(benchmark::kMicrosecond);

void BM_ErrorListRewriteAtHundred(benchmark::State& state) {
  UseTemporaryData();
  const std::string stack(400, 's');
  for (auto _ : state) {
    state.PauseTiming();
    Qzt::Debugging::FileLogHandler sink;
    // Fills the list untimed to one short of the limit: with a limit of 100, i runs from 0 to 98
    // and leaves 99 entries, so the timed call below is the one that reaches it.
    for (int i = 0; i < Qzt::Debugging::FileLogHandler::MAX_ERRORS_FOR_JSON - 1; ++i)
      sink.Log("[t] [ERROR] error " + std::to_string(i), stack, Qzt::Debugging::ELogType::Error);
    state.ResumeTiming();
    // The hundredth: read, parse, append, write the whole list.
    sink.Log("[t] [ERROR] the hundredth", stack, Qzt::Debugging::ELogType::Error);
    state.PauseTiming();
    // The rounds share one data folder, so what this one wrote is deleted to keep its entries out
    // of the next count.
    std::filesystem::remove(sink.GetErrorsFilePath());
    std::filesystem::remove(sink.GetLogFilePath());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ErrorListRewriteAtHundred)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
