#pragma once
// Routines: waits written as straight-line code and stepped by the frame loop
// on the main thread.
//
//   Routine Blink(Ref<Image> image) {
//     while (image) {
//       image->enabled = !image->enabled;
//       co_await WaitForSeconds(0.5f);
//     }
//   }
//   RoutineScheduler::Start(Blink(image), this);
//
// A routine may await: NextFrame() (or std::suspend_always), WaitForSeconds
// (scaled time), WaitForSecondsRealtime, WaitUntil / WaitWhile, WaitForEndOfFrame,
// WaitForFixedUpdate, another Routine (runs to its end, stepped in the same
// phases, its exceptions reaching the awaiter), a Task (resumes in the
// Update phase once the task has completed; a fault is rethrown), and a
// shared_ptr to an operation with isDone() (an AsyncOperation). A Routine
// does nothing until it is started or awaited.

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/RoutineScheduler.h"

namespace Engine {

// ---- Waits --------------------------------------------------------------
// Each is a plain description; a routine may keep one and await it again
// (the wait restarts every time).

struct NextFrame {};

struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
};

struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(double s) : seconds(s) {}
  double seconds;
};

// Checked once per frame after Update; a condition that already holds when
// awaited does not suspend.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
};

struct WaitWhile {
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
};

struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

// Operations that complete over frames (scene loads and other engine
// loaders), awaited through the shared_ptr that holds them: the routine goes
// on once isDone() holds, checked after Update like WaitUntil.
template <class T>
concept RoutinePollable = requires(const T& t) {
  { t.isDone() } -> std::convertible_to<bool>;
};

// Anything task-like: Task<T> satisfies it.
template <class T>
concept RoutineAwaitableTask = requires(const T& t) {
  { t.IsCompleted() } -> std::convertible_to<bool>;
  t.TakeResult();
};

namespace Detail {

struct RoutineRecord;

enum class RoutineWaitKind { None, NextFrame, Seconds, Realtime, Until, While, EndOfFrame, FixedUpdate, Task };

struct RoutineWait {
  RoutineWaitKind kind = RoutineWaitKind::None;
  double seconds = 0;
  std::function<bool()> predicate;  // Until / While / Task readiness
};

void BeginRoutineWait(RoutineRecord* record, RoutineWait wait);
// Rethrows what went wrong while the scheduler evaluated the wait.
void EndRoutineWait(RoutineRecord* record);
std::coroutine_handle<> EnterNestedRoutine(RoutineRecord* record, std::coroutine_handle<> parent,
                                           std::coroutine_handle<> child);
void LeaveNestedRoutine(RoutineRecord* record, std::coroutine_handle<> parent);

}  // namespace Detail

class Routine {
public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      m_Handle = std::exchange(other.m_Handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool IsValid() const { return static_cast<bool>(m_Handle); }
  Handle GetHandle() const { return m_Handle; }

private:
  explicit Routine(Handle h) : m_Handle(h) {}
  void Reset() {
    if (m_Handle) std::exchange(m_Handle, {}).destroy();
  }

  Handle m_Handle;
};

namespace Detail {

class RoutineWaitAwaiter {
public:
  RoutineWaitAwaiter(RoutineRecord* record, RoutineWait wait) : m_Record(record), m_Wait(std::move(wait)) {}
  bool await_ready() {
    if (m_Wait.kind != RoutineWaitKind::Until && m_Wait.kind != RoutineWaitKind::While) return false;
    if (!m_Wait.predicate) throw std::invalid_argument("WaitUntil / WaitWhile needs a condition");
    return m_Wait.predicate() == (m_Wait.kind == RoutineWaitKind::Until);
  }
  void await_suspend(std::coroutine_handle<>) { BeginRoutineWait(m_Record, std::move(m_Wait)); }
  void await_resume() { EndRoutineWait(m_Record); }

private:
  RoutineRecord* m_Record;
  RoutineWait m_Wait;
};

class NestedRoutineAwaiter {
public:
  NestedRoutineAwaiter(RoutineRecord* record, Routine child) : m_Record(record), m_Child(std::move(child)) {}
  bool await_ready() const { return !m_Child.IsValid(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent);
  void await_resume();

private:
  RoutineRecord* m_Record;
  Routine m_Child;
};

template <class T>
class RoutineTaskAwaiter {
public:
  RoutineTaskAwaiter(RoutineRecord* record, T task) : m_Record(record), m_Task(std::move(task)) {}
  bool await_ready() const { return m_Task.IsCompleted(); }
  void await_suspend(std::coroutine_handle<>) {
    RoutineWait wait;
    wait.kind = RoutineWaitKind::Task;
    wait.predicate = [task = m_Task] { return task.IsCompleted(); };
    BeginRoutineWait(m_Record, std::move(wait));
  }
  decltype(auto) await_resume() {
    EndRoutineWait(m_Record);
    return m_Task.TakeResult();
  }

private:
  RoutineRecord* m_Record;
  T m_Task;
};

}  // namespace Detail

struct Routine::promise_type {
  Detail::RoutineRecord* record = nullptr;
  std::coroutine_handle<> continuation;  // the awaiting routine, when nested
  std::exception_ptr exception;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept {
      promise_type& p = h.promise();
      if (!p.continuation) return std::noop_coroutine();
      Detail::LeaveNestedRoutine(p.record, p.continuation);
      return p.continuation;
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { exception = std::current_exception(); }

  Detail::RoutineWaitAwaiter await_transform(NextFrame) { return Wait(Detail::RoutineWaitKind::NextFrame); }
  Detail::RoutineWaitAwaiter await_transform(std::suspend_always) { return Wait(Detail::RoutineWaitKind::NextFrame); }
  Detail::RoutineWaitAwaiter await_transform(const WaitForSeconds& w) {
    return Wait(Detail::RoutineWaitKind::Seconds, w.seconds);
  }
  Detail::RoutineWaitAwaiter await_transform(const WaitForSecondsRealtime& w) {
    return Wait(Detail::RoutineWaitKind::Realtime, w.seconds);
  }
  Detail::RoutineWaitAwaiter await_transform(const WaitUntil& w) {
    return Wait(Detail::RoutineWaitKind::Until, 0, w.predicate);
  }
  Detail::RoutineWaitAwaiter await_transform(const WaitWhile& w) {
    return Wait(Detail::RoutineWaitKind::While, 0, w.predicate);
  }
  Detail::RoutineWaitAwaiter await_transform(WaitForEndOfFrame) { return Wait(Detail::RoutineWaitKind::EndOfFrame); }
  Detail::RoutineWaitAwaiter await_transform(WaitForFixedUpdate) { return Wait(Detail::RoutineWaitKind::FixedUpdate); }
  Detail::NestedRoutineAwaiter await_transform(Routine&& child) { return {record, std::move(child)}; }
  template <RoutinePollable T>
  Detail::RoutineWaitAwaiter await_transform(const std::shared_ptr<T>& operation) {
    return Wait(Detail::RoutineWaitKind::Until, 0, [operation] { return !operation || operation->isDone(); });
  }
  template <RoutineAwaitableTask T>
  Detail::RoutineTaskAwaiter<std::remove_cvref_t<T>> await_transform(T&& task) {
    return {record, std::forward<T>(task)};
  }

private:
  Detail::RoutineWaitAwaiter Wait(Detail::RoutineWaitKind kind, double seconds = 0,
                                  std::function<bool()> predicate = {}) {
    Detail::RoutineWait w;
    w.kind = kind;
    w.seconds = seconds;
    w.predicate = std::move(predicate);
    return {record, std::move(w)};
  }
};

}  // namespace Engine
