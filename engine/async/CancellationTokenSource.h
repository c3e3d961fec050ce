#pragma once
// The owner of a cancellation: Cancel() fires every registered callback of its
// tokens once. Destroying a source does not cancel it, but stops its timer and
// unlinks it from its parents.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"

namespace Engine {

class CancellationTokenSource {
public:
  CancellationTokenSource();
  // Cancels itself after this many realtime seconds (see CancelAfter).
  explicit CancellationTokenSource(double cancelAfterSeconds);
  CancellationTokenSource(CancellationTokenSource&&) noexcept;
  CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept;
  CancellationTokenSource(const CancellationTokenSource&) = delete;
  CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
  ~CancellationTokenSource();

  // Thread-safe; later calls do nothing.
  void Cancel();
  // Cancels after this many realtime seconds, replacing an earlier timer; the
  // timer fires on the main thread during MainThread::Pump.
  void CancelAfter(double seconds);
  bool IsCancellationRequested() const;
  CancellationToken Token() const;

  // A source that is canceled as soon as any of the tokens is (or at once if
  // one already is), besides its own Cancel().
  static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);
  static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

private:
  void StopTimer();

  std::shared_ptr<Detail::CancellationState> m_State;
  std::vector<CancellationRegistration> m_Links;
  std::uint64_t m_Timer = 0;
};

}  // namespace Engine
