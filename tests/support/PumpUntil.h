#pragma once
// Drives the main-thread queue while work finishes on other threads.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/async/MainThread.h"
#include "engine/async/Task.h"

namespace Testing {

// Pumps until done() holds or the limit passes; false on the limit.
inline bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    Engine::MainThread::Pump();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  Engine::MainThread::Pump();
  return done();
}

template <class T>
bool PumpUntilDone(const Engine::Task<T>& task, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  return PumpUntil([&task] { return task.IsCompleted(); }, limit);
}

}  // namespace Testing
