#pragma once
// The built content for the benchmarks, loaded once per process, and its
// Harrowmere board.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/logging/M.h"
#include "engine/core/Application.h"
#include "game/board/GameBoard.h"
#include "game/content/FolderContentSource.h"
#include "game/content/VeskoDataStore.h"

namespace BenchContent {

// Null when the content has not been built.
inline const Vesko::DataStore::VeskoDataStore* Content() {
  static std::unique_ptr<Vesko::DataStore::VeskoDataStore> store;
  if (!store) {
    QztLogger::M::Init();
    store = std::make_unique<Vesko::DataStore::VeskoDataStore>(
        std::make_shared<Vesko::DataStore::FolderContentSource>(Engine::Application::StreamingAssetsPath() +
                                                                "/pc/datastore"));
    if (!store->TryLoad()) store.reset();
  }
  return store.get();
}

// Null, with the benchmark skipped, when the content is missing.
inline std::shared_ptr<Vesko::GameBoard> Harrowmere(benchmark::State& state) {
  const auto* content = Content();
  auto board = content ? content->GetGameBoardById("Harrowmere") : nullptr;
  if (!board) state.SkipWithError("the built content is missing (build the content target)");
  return board;
}

}  // namespace BenchContent
