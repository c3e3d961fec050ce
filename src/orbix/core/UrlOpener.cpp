/*
 * A request is stored as pending, then ended by whichever comes first: a pause or focus message
 * from the bus (true) or its posted time-out (false). The timer thread touches only the timer
 * queue and the stop flag, both under the mutex; the pending request belongs to the main thread.
 */
#include "orbix/core/UrlOpener.h"

#include "engine/async/MainThread.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Orbix::Core {

using namespace Orbix::Core::Message;

UrlOpener::UrlOpener(MessageBus::IMessageBus& bus, std::chrono::milliseconds timeout)
    : m_Bus(bus), m_Timeout(timeout) {
  m_OnPaused = m_Bus.SubscribeToMessage<ApplicationPausedMessage, &UrlOpener::OnAppLeft>(this);
  m_OnFocusLost = m_Bus.SubscribeToMessage<ApplicationLostFocusMessage, &UrlOpener::OnFocusLost>(this);
  m_TimerThread = std::thread([this] { RunTimers(); });
}

UrlOpener::~UrlOpener() {
  {
    // Set under the lock, so the timer thread cannot miss the change between its test and its
    // wait.
    std::lock_guard<std::mutex> lock(m_TimerMutex);
    m_Stopping = true;
  }
  m_TimerWake.notify_all();
  m_TimerThread.join();
  try {
    m_Bus.UnsubscribeFromMessage<ApplicationPausedMessage>(m_OnPaused);
    m_Bus.UnsubscribeFromMessage<ApplicationLostFocusMessage>(m_OnFocusLost);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("UrlOpener: ~UrlOpener: [") + e.what() + "]");
  }
}

bool UrlOpener::IsPending() const { return m_Shared->pending != nullptr; }

Engine::Task<bool> UrlOpener::TryOpenUrlAsync(const std::string& url) {
  if (m_Shared->pending) throw UrlAlreadyOpeningException(url);
  auto pending = std::make_shared<Pending>();
  pending->id = m_Shared->nextId++;
  // Stored before the link is opened, so a focus loss raised during OpenURL already finds the
  // request.
  m_Shared->pending = pending;
  Engine::Task<bool> task = pending->source.GetTask();
  Engine::Application::OpenURL(url);
  {
    std::lock_guard<std::mutex> lock(m_TimerMutex);
    m_Timers.push_back({std::chrono::steady_clock::now() + m_Timeout, pending->id});
  }
  m_TimerWake.notify_all();
  return task;
}

void UrlOpener::Shared::Complete(bool result) {
  if (!pending) return;
  // The slot is emptied before the result is set, so code resumed by it can start the next request
  // at once.
  std::shared_ptr<Pending> ended = std::move(pending);
  pending.reset();
  ended->source.TrySetResult(result);
}

void UrlOpener::Shared::TimeOut(std::uint64_t id) {
  // If request 1 ended early and request 2 is pending, the late timer of 1 carries id 1 and
  // changes nothing.
  if (pending && pending->id == id) Complete(false);
}

void UrlOpener::OnAppLeft(const ApplicationPausedMessage&) { m_Shared->Complete(true); }
void UrlOpener::OnFocusLost(const ApplicationLostFocusMessage&) { m_Shared->Complete(true); }

void UrlOpener::RunTimers() {
  std::unique_lock<std::mutex> lock(m_TimerMutex);
  while (!m_Stopping) {
    if (m_Timers.empty()) {
      m_TimerWake.wait(lock);
      continue;
    }
    // Every timer has the same length, so they fall due in the order made.
    const Timer next = m_Timers.front();
    if (m_TimerWake.wait_until(lock, next.due, [&] { return m_Stopping; })) break;
    if (std::chrono::steady_clock::now() < next.due) continue;
    m_Timers.pop_front();
    // The posted call holds only a weak pointer, so one that runs after the opener is gone finds
    // nothing and returns.
    std::weak_ptr<Shared> shared = m_Shared;
    Engine::MainThread::Post([shared, id = next.id] {
      if (auto s = shared.lock()) s->TimeOut(id);
    });
  }
}

}  // namespace Orbix::Core
