#pragma once
// Shared by a cancellation source and its tokens.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine::Detail {

class CancellationState {
public:
  bool IsCanceled() const { return m_Canceled.load(std::memory_order_acquire); }
  // Runs the callbacks in registration order on this thread; false when
  // already canceled.
  bool Cancel();
  // 0 when already canceled: the callback then ran before returning.
  std::uint64_t Register(std::function<void()> callback);
  void Unregister(std::uint64_t id);

private:
  std::mutex m_Mutex;
  std::atomic<bool> m_Canceled{false};
  std::uint64_t m_NextId = 1;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> m_Callbacks;
};

}  // namespace Engine::Detail
