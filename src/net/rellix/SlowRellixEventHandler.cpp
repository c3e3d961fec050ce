/*
 * Delays incoming messages by random amounts: OnEvent queues a timer, a worker thread waits for
 * it, and the delivery is posted to the main thread. The mutex guards the timers, the stop flag
 * and the running sum of delays.
 */
#include "net/rellix/SlowRellixEventHandler.h"

#include <algorithm>

#include "engine/async/MainThread.h"

namespace Qzt::Network::Rellix {

SlowRellixEventHandler::SlowRellixEventHandler(std::shared_ptr<IRellixClient> client, int minDelay, int maxDelay)
    : RellixEventHandler(std::move(client)),
      m_MinDelay(std::max(0, minDelay)),
      m_MaxDelay(std::max(0, maxDelay)),
      m_Self(std::make_shared<SlowRellixEventHandler*>(this)),
      m_Worker([this] { _RunTimers(); }) {}

// Clearing the shared pointer first turns deliveries already posted into no-ops. Timers still
// waiting are dropped.
SlowRellixEventHandler::~SlowRellixEventHandler() {
  *m_Self = nullptr;
  {
    std::lock_guard lock(m_Mutex);
    m_Stopping = true;
  }
  m_Wake.notify_all();
  m_Worker.join();
}

void SlowRellixEventHandler::OnEvent(const EventData& event) {
  if (event.Code > kHighestMessageCode) return;
  const int delay = _DrawDelay();
  {
    std::lock_guard lock(m_Mutex);
    // Delays of undelivered messages add up: two arriving together with 100 and 50 ms fall due
    // after 100 and 150 ms.
    m_AccumulatedDelay += delay;
    const auto due = Clock::now() + std::chrono::milliseconds(m_AccumulatedDelay);
    m_Timers.emplace(due, Timer{event, delay});
  }
  m_Wake.notify_all();
}

int SlowRellixEventHandler::AccumulatedDelay() const {
  std::lock_guard lock(m_Mutex);
  return m_AccumulatedDelay;
}

void SlowRellixEventHandler::_SendMessage(const EventData& event, int delayedBy) {
  {
    std::lock_guard lock(m_Mutex);
    m_AccumulatedDelay -= delayedBy;
  }
  FireMessageReceivedEvent(event.Code, event.CustomData, event.Sender);
}

int SlowRellixEventHandler::_DrawDelay() {
  if (m_MaxDelay <= m_MinDelay) return m_MinDelay;
  // The distribution includes both ends, so the maximum itself is never drawn: 100 and 200 give
  // 100 to 199.
  return std::uniform_int_distribution<int>(m_MinDelay, m_MaxDelay - 1)(m_Random);
}

void SlowRellixEventHandler::_RunTimers() {
  std::unique_lock lock(m_Mutex);
  while (!m_Stopping) {
    if (m_Timers.empty()) {
      m_Wake.wait(lock);
      continue;
    }
    const auto due = m_Timers.begin()->first;
    if (Clock::now() < due) {
      // A new event or the destructor can end this wait early, so the loop looks at everything
      // again.
      m_Wake.wait_until(lock, due);
      continue;
    }
    Timer timer = std::move(m_Timers.begin()->second);
    m_Timers.erase(m_Timers.begin());
    std::weak_ptr<SlowRellixEventHandler*> self = m_Self;
    Engine::MainThread::Post([self, timer = std::move(timer)] {
      if (auto handler = self.lock(); handler && *handler) (*handler)->_SendMessage(timer.Event, timer.Delay);
    });
  }
}

}  // namespace Qzt::Network::Rellix
