#include "engine/async/RoutineScheduler.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/async/Routine.h"
#include "engine/core/Log.h"
#include "engine/runtime/Time.h"

namespace Engine {

namespace Detail {

struct RoutineRecord {
  std::uint64_t id = 0;
  const void* owner = nullptr;
  Routine routine;                   // owns the root frame, which owns the nested ones
  std::coroutine_handle<> leaf;      // the innermost frame: the one to resume
  RoutineWait wait;
  std::uint64_t pass = 0;            // the phase pass during which the wait began
  std::uint64_t epoch = 0;           // the frame during which the wait began
  std::uint64_t accumulatedEpoch = 0;
  double elapsed = 0;                // scaled seconds waited so far
  double deadline = 0;               // realtime deadline
  std::exception_ptr waitError;
  RoutineScheduler::ErrorCallback onError;
  bool running = false;
  bool stopped = false;
};

}  // namespace Detail

namespace {

using Detail::RoutineRecord;
using Detail::RoutineWaitKind;

// Frames are told apart by an epoch that moves on at every frame boundary the
// scheduler can see: the end-of-frame phase, and a change of Time's frame
// count. Waits for "a later frame" compare epochs, so a routine started or
// suspended in one frame is never resumed again in that same frame.
struct Scheduler {
  std::map<std::uint64_t, std::shared_ptr<RoutineRecord>> running;  // by id = start order
  std::uint64_t nextId = 1;
  std::uint64_t pass = 0;
  std::uint64_t epoch = 1;
  std::int64_t lastFrameCount = 0;
  bool frameCountSeen = false;

  std::uint64_t CurrentEpoch() {
    const std::int64_t fc = Time::frameCount();
    if (!frameCountSeen || fc != lastFrameCount) {
      if (frameCountSeen) ++epoch;
      frameCountSeen = true;
      lastFrameCount = fc;
    }
    return epoch;
  }
};

Scheduler& S() {
  static Scheduler scheduler;
  return scheduler;
}

std::string Describe(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}

void DestroyFrames(RoutineRecord& rec) {
  // Moved out first: destructors of the routine's locals may start or stop
  // routines, and must find this record already gone.
  Routine doomed = std::move(rec.routine);
  rec.leaf = {};
  rec.wait = {};
}

void Finish(const std::shared_ptr<RoutineRecord>& rec) {
  S().running.erase(rec->id);
  std::exception_ptr error = rec->routine.GetHandle().promise().exception;
  RoutineScheduler::ErrorCallback onError = std::move(rec->onError);
  DestroyFrames(*rec);
  if (!error) return;
  Log::Error("Unhandled exception in routine: " + Describe(error));
  if (!onError) return;
  try {
    onError(error);
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in a routine's error callback: ") + e.what());
  } catch (...) {
    Log::Error("Exception in a routine's error callback: unknown exception");
  }
}

void Resume(const std::shared_ptr<RoutineRecord>& rec) {
  rec->running = true;
  rec->leaf.resume();
  rec->running = false;
  if (rec->stopped) {
    DestroyFrames(*rec);
    return;
  }
  if (rec->routine.GetHandle().done()) Finish(rec);
}

bool EvaluatePredicate(RoutineRecord& rec, bool wanted) {
  try {
    return rec.wait.predicate() == wanted;
  } catch (...) {
    rec.waitError = std::current_exception();
    return true;  // resumed so that the routine sees the exception
  }
}

bool IsReady(RoutineRecord& rec, RoutinePhase phase, std::uint64_t pass, std::uint64_t epoch) {
  if (rec.pass >= pass) return false;
  const bool laterFrame = epoch > rec.epoch;
  switch (rec.wait.kind) {
    case RoutineWaitKind::None:
      return false;
    case RoutineWaitKind::NextFrame:
      return phase == RoutinePhase::Update && laterFrame;
    case RoutineWaitKind::Seconds:
      if (phase != RoutinePhase::Update || !laterFrame) return false;
      if (rec.accumulatedEpoch != epoch) {
        rec.accumulatedEpoch = epoch;
        rec.elapsed += Time::deltaTime();
      }
      // A small tolerance, so three frames of 0.1 s make the 0.3 s they add up to.
      return rec.elapsed + 1e-6 >= rec.wait.seconds;
    case RoutineWaitKind::Realtime:
      return phase == RoutinePhase::Update && laterFrame && Time::realtimeSinceStartup() >= rec.deadline;
    case RoutineWaitKind::Until:
      return phase == RoutinePhase::Update && laterFrame && EvaluatePredicate(rec, true);
    case RoutineWaitKind::While:
      return phase == RoutinePhase::Update && laterFrame && EvaluatePredicate(rec, false);
    case RoutineWaitKind::EndOfFrame:
      return phase == RoutinePhase::EndOfFrame;
    case RoutineWaitKind::FixedUpdate:
      return phase == RoutinePhase::FixedUpdate;
    case RoutineWaitKind::Task:
      return phase == RoutinePhase::Update && EvaluatePredicate(rec, true);
  }
  return false;
}

bool RequireMainThread(const char* what) {
  if (MainThread::IsMainThread()) return true;
  Log::Error(std::string("RoutineScheduler::") + what + " called off the main thread; ignored");
  return false;
}

}  // namespace

namespace Detail {

void BeginRoutineWait(RoutineRecord* record, RoutineWait wait) {
  Scheduler& s = S();
  record->wait = std::move(wait);
  record->pass = s.pass;
  record->epoch = s.CurrentEpoch();
  record->accumulatedEpoch = record->epoch;
  record->elapsed = 0;
  record->waitError = nullptr;
  if (record->wait.kind == RoutineWaitKind::Realtime)
    record->deadline = Time::realtimeSinceStartup() + record->wait.seconds;
}

void EndRoutineWait(RoutineRecord* record) {
  record->wait = {};
  if (std::exception_ptr e = std::exchange(record->waitError, nullptr)) std::rethrow_exception(e);
}

std::coroutine_handle<> EnterNestedRoutine(RoutineRecord* record, std::coroutine_handle<>,
                                           std::coroutine_handle<> child) {
  // A routine stopped while running goes no further than this suspension.
  if (record->stopped) return std::noop_coroutine();
  record->wait = {};
  record->leaf = child;
  return child;
}

void LeaveNestedRoutine(RoutineRecord* record, std::coroutine_handle<> parent) { record->leaf = parent; }

}  // namespace Detail

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner, ErrorCallback onError) {
  if (!RequireMainThread("Start")) return {};
  if (!routine.IsValid()) return {};
  Scheduler& s = S();
  auto rec = std::make_shared<RoutineRecord>();
  rec->id = s.nextId++;
  rec->owner = owner;
  rec->onError = std::move(onError);
  rec->routine = std::move(routine);
  rec->routine.GetHandle().promise().record = rec.get();
  rec->leaf = rec->routine.GetHandle();
  rec->pass = s.pass;
  rec->epoch = s.CurrentEpoch();
  s.running.emplace(rec->id, rec);
  Resume(rec);
  return RoutineHandle{rec->id};
}

void RoutineScheduler::Stop(RoutineHandle h) {
  if (!h || !RequireMainThread("Stop")) return;
  Scheduler& s = S();
  auto it = s.running.find(h.id);
  if (it == s.running.end()) return;
  std::shared_ptr<RoutineRecord> rec = it->second;
  s.running.erase(it);
  rec->stopped = true;
  if (!rec->running) DestroyFrames(*rec);
}

void RoutineScheduler::StopAll(const void* owner) {
  if (!RequireMainThread("StopAll")) return;
  std::vector<RoutineHandle> doomed;
  for (const auto& [id, rec] : S().running)
    if (rec->owner == owner) doomed.push_back(RoutineHandle{id});
  for (RoutineHandle h : doomed) Stop(h);
}

bool RoutineScheduler::IsRunning(RoutineHandle h) { return h && S().running.count(h.id) != 0; }

void RoutineScheduler::RunPhase(RoutinePhase phase) {
  if (!RequireMainThread("RunPhase")) return;
  Scheduler& s = S();
  const std::uint64_t epoch = s.CurrentEpoch();
  const std::uint64_t pass = ++s.pass;
  std::vector<std::shared_ptr<RoutineRecord>> snapshot;
  snapshot.reserve(s.running.size());
  for (const auto& entry : s.running) snapshot.push_back(entry.second);
  for (const auto& rec : snapshot) {
    if (rec->stopped || rec->running || !rec->leaf) continue;
    if (IsReady(*rec, phase, pass, epoch)) Resume(rec);
  }
  if (phase == RoutinePhase::EndOfFrame) ++s.epoch;
}

std::size_t RoutineScheduler::Count() { return S().running.size(); }

void RoutineScheduler::ResetForTests() {
  Scheduler& s = S();
  auto all = std::move(s.running);
  s.running.clear();
  for (auto& [id, rec] : all) {
    rec->stopped = true;
    if (!rec->running) DestroyFrames(*rec);
  }
}

}  // namespace Engine
