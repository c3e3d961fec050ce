#pragma once
// A TCP relay on loopback between a client and a server that holds the
// bytes back: each chunk travels on after a set delay, in both directions,
// and a hold keeps every byte back until it is released. The client
// connects to the relay's address in place of the server's; each connection
// it opens gets its own connection to the target. An end that closes is
// passed on once the bytes before it have travelled.
//
//   DelayRelay relay("127.0.0.1", serverPort);
//   relay.SetDelay(std::chrono::milliseconds(100));
//   client.Settings().ServerAddress = relay.Address();
//   relay.Hold(true); ...; relay.Hold(false);

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace Faults {

class DelayRelay {
public:
  DelayRelay(std::string targetHost, int targetPort);
  // Stops the relay; every connection through it ends.
  ~DelayRelay();
  DelayRelay(const DelayRelay&) = delete;
  DelayRelay& operator=(const DelayRelay&) = delete;

  bool IsRunning() const { return m_Port > 0; }
  // "127.0.0.1:PORT"
  std::string Address() const { return "127.0.0.1:" + std::to_string(m_Port); }
  // The delay of every chunk from now on, each way.
  void SetDelay(std::chrono::milliseconds delay) { m_DelayMs = static_cast<int>(delay.count()); }
  // While held nothing travels; on release what was held travels at once.
  void Hold(bool hold) { m_Held = hold; }
  // Connections accepted so far.
  int Accepted() const { return m_Accepted; }
  // Bytes passed on so far, both ways.
  long long Relayed() const { return m_Relayed; }

private:
  void _Run();

  std::string m_TargetHost;
  int m_TargetPort;
  int m_Listener = -1;
  int m_Port = 0;
  std::atomic<int> m_DelayMs{0};
  std::atomic<bool> m_Held{false};
  std::atomic<bool> m_Stop{false};
  std::atomic<int> m_Accepted{0};
  std::atomic<long long> m_Relayed{0};
  std::thread m_Thread;
};

}  // namespace Faults
