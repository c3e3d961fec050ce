#pragma once
// Opens a link through the engine and tells whether another app came up.
// Nothing can ask the system, so the opener watches its own app: when the
// app is paused, or on this desktop build its window loses the focus,
// within the time-out of the request, another app took over (true);
// otherwise the time-out ends the request with false.
//
// One request at a time. The time-out is kept by a timer thread of the
// opener's own, which posts it to the main thread; everything else runs on
// the main thread, so the first of the two to end a request decides it and
// a time-out only ever ends the request it was started for.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "orbix/HubError.h"
#include "orbix/core/MessageBus.h"
#include "orbix/core/Messages.h"

namespace Orbix::Core {

class UrlAlreadyOpeningException : public Qzt::Hub::HubException {
public:
  explicit UrlAlreadyOpeningException(std::string url)
      : HubException("Another URL is already opening"), URL(std::move(url)) {}
  std::string URL;
};

class IUrlOpener {
public:
  virtual ~IUrlOpener() = default;
  // Throws UrlAlreadyOpeningException while an earlier request is pending.
  virtual Engine::Task<bool> TryOpenUrlAsync(const std::string& url) = 0;
};

class UrlOpener : public IUrlOpener {
public:
  static constexpr std::chrono::milliseconds kTimeout{500};

  // bus must outlive the opener.
  explicit UrlOpener(MessageBus::IMessageBus& bus, std::chrono::milliseconds timeout = kTimeout);
  ~UrlOpener() override;
  UrlOpener(const UrlOpener&) = delete;
  UrlOpener& operator=(const UrlOpener&) = delete;

  Engine::Task<bool> TryOpenUrlAsync(const std::string& url) override;
  bool IsPending() const;

private:
  struct Pending {
    std::uint64_t id = 0;
    Engine::TaskCompletionSource<bool> source;
  };
  struct Timer {
    std::chrono::steady_clock::time_point due;
    std::uint64_t id = 0;
  };
  // What the posted time-outs reach: outlives the opener when a time-out is
  // still queued on the main thread.
  struct Shared {
    std::shared_ptr<Pending> pending;
    std::uint64_t nextId = 1;
    void Complete(bool result);
    void TimeOut(std::uint64_t id);
  };

  void OnAppLeft(const Message::ApplicationPausedMessage&);
  void OnFocusLost(const Message::ApplicationLostFocusMessage&);
  void RunTimers();

  MessageBus::IMessageBus& m_Bus;
  std::chrono::milliseconds m_Timeout;
  std::shared_ptr<Shared> m_Shared = std::make_shared<Shared>();
  Qzt::Hub::HubAction<const Message::ApplicationPausedMessage&> m_OnPaused;
  Qzt::Hub::HubAction<const Message::ApplicationLostFocusMessage&> m_OnFocusLost;

  std::mutex m_TimerMutex;
  std::condition_variable m_TimerWake;
  std::deque<Timer> m_Timers;
  bool m_Stopping = false;
  std::thread m_TimerThread;
};

}  // namespace Orbix::Core
