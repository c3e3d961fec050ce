#pragma once
// A debugging stand-in for the event handler that holds every received
// message back for a random time, to see how the game copes with a slow
// network. The delays queue behind each other: each message waits for the
// total still pending, so messages keep their order. The timers run on a
// worker thread; delivery is handed to the main thread's queue (it arrives
// during Engine::MainThread::Pump), and the pending total is guarded, since
// both threads touch it. The game never builds one.

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "net/rellix/RellixEventHandler.h"

namespace Qzt::Network::Rellix {

class SlowRellixEventHandler : public RellixEventHandler {
public:
  // Each message is held minDelay (inclusive) to maxDelay (exclusive)
  // milliseconds more than the ones before it still pending.
  SlowRellixEventHandler(std::shared_ptr<IRellixClient> client, int minDelay, int maxDelay);
  // Messages still held are dropped.
  ~SlowRellixEventHandler() override;

  void OnEvent(const EventData& event) override;

  // Milliseconds of delay still pending.
  int AccumulatedDelay() const;

protected:
  // On the main thread: the message's own delay leaves the pending total and
  // the message is delivered.
  void _SendMessage(const EventData& event, int delayedBy);

private:
  using Clock = std::chrono::steady_clock;
  struct Timer {
    EventData Event;
    int Delay = 0;
  };

  int _DrawDelay();
  void _RunTimers();

  const int m_MinDelay;
  const int m_MaxDelay;
  std::mt19937 m_Random;

  mutable std::mutex m_Mutex;
  std::condition_variable m_Wake;
  int m_AccumulatedDelay = 0;
  std::multimap<Clock::time_point, Timer> m_Timers;
  bool m_Stopping = false;
  // Deliveries posted to the main thread find the handler through this; the
  // destructor (on the main thread) empties it, so late ones do nothing.
  std::shared_ptr<SlowRellixEventHandler*> m_Self;
  std::thread m_Worker;
};

}  // namespace Qzt::Network::Rellix
