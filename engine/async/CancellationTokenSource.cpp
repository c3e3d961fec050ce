/*
 * Owns a shared cancellation state and the two things that can cancel it from outside: a timer and
 * the links to parent tokens. Both reach the state through weak pointers, so neither keeps it
 * alive, and moving the source leaves them working because the state itself stays put.
 */
#include "engine/async/CancellationTokenSource.h"

#include "engine/async/CancellationState.h"
#include "engine/async/TaskTimers.h"

namespace Engine {

CancellationTokenSource::CancellationTokenSource() : m_State(std::make_shared<Detail::CancellationState>()) {}

CancellationTokenSource::CancellationTokenSource(double cancelAfterSeconds) : CancellationTokenSource() {
  CancelAfter(cancelAfterSeconds);
}

CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : m_State(std::move(other.m_State)),
      m_Links(std::move(other.m_Links)),
      m_Timer(std::exchange(other.m_Timer, 0)) {
  // A moved-from source stays usable, as a fresh one.
  other.m_State = std::make_shared<Detail::CancellationState>();
}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
  if (this != &other) {
    // Must come before m_Timer is overwritten, or the old timer could no longer be stopped.
    // Replacing m_Links likewise unregisters from the old parents.
    StopTimer();
    m_Links = std::move(other.m_Links);
    m_State = std::move(other.m_State);
    m_Timer = std::exchange(other.m_Timer, 0);
    // The other methods use m_State without a null check, so the moved-from source needs a new
    // one.
    other.m_State = std::make_shared<Detail::CancellationState>();
  }
  return *this;
}

CancellationTokenSource::~CancellationTokenSource() { StopTimer(); }

void CancellationTokenSource::Cancel() { m_State->Cancel(); }

void CancellationTokenSource::CancelAfter(double seconds) {
  StopTimer();
  if (m_State->IsCanceled()) return;
  std::weak_ptr<Detail::CancellationState> weak = m_State;
  m_Timer = TaskTimers::Schedule(seconds, [weak] {
    if (auto state = weak.lock()) state->Cancel();
  });
}

bool CancellationTokenSource::IsCancellationRequested() const { return m_State->IsCanceled(); }

CancellationToken CancellationTokenSource::Token() const { return CancellationToken(m_State); }

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens) {
  return CreateLinkedTokenSource(std::vector<CancellationToken>(tokens));
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
  CancellationTokenSource linked;
  // The callbacks capture the state rather than the source, whose address may change when it is
  // returned or moved.
  std::weak_ptr<Detail::CancellationState> weak = linked.m_State;
  for (const CancellationToken& parent : tokens) {
    linked.m_Links.push_back(parent.Register([weak] {
      if (auto state = weak.lock()) state->Cancel();
    }));
    // A parent that is already canceled runs the callback inside Register, so the remaining
    // parents need no link.
    if (linked.IsCancellationRequested()) break;
  }
  return linked;
}

void CancellationTokenSource::StopTimer() {
  if (m_Timer != 0) TaskTimers::Cancel(std::exchange(m_Timer, 0));
}

}  // namespace Engine
