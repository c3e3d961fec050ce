#pragma once
// Cooperative cancellation. A token is a cheap view of a source's state; a
// default token can never be canceled. Callbacks run synchronously on the
// thread that cancels (at once if the token is already canceled), so they
// should only flip flags, abort I/O or complete tasks.

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

namespace Detail {
class CancellationState;
}

// Unregisters its callback when destroyed or disposed.
class [[nodiscard]] CancellationRegistration {
public:
  CancellationRegistration() = default;
  CancellationRegistration(std::weak_ptr<Detail::CancellationState> state, std::uint64_t id)
      : m_State(std::move(state)), m_Id(id) {}
  CancellationRegistration(CancellationRegistration&& other) noexcept;
  CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
  CancellationRegistration(const CancellationRegistration&) = delete;
  CancellationRegistration& operator=(const CancellationRegistration&) = delete;
  ~CancellationRegistration() { Dispose(); }

  void Dispose();

private:
  std::weak_ptr<Detail::CancellationState> m_State;
  std::uint64_t m_Id = 0;
};

class CancellationToken {
public:
  CancellationToken() = default;
  explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : m_State(std::move(state)) {}
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const;
  bool CanBeCanceled() const { return static_cast<bool>(m_State); }
  // Throws OperationCanceledException once canceled.
  void ThrowIfCancellationRequested() const;
  CancellationRegistration Register(std::function<void()> callback) const;

private:
  std::shared_ptr<Detail::CancellationState> m_State;
};

}  // namespace Engine
