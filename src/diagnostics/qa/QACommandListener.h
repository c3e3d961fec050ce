#pragma once
// The remote QA path of a development build: a TCP listener on the loopback
// address only (127.0.0.1), taking one message per line and answering each
// with one line (QARemoteCommands). It does its work only inside Poll,
// which the frame hook calls on the main thread, so commands run where the
// rest of the game runs. A line longer than the message limit closes that
// connection; at most kMaxConnections are served at once. A connection
// whose peer socket belongs to another user (the kernel's socket table
// says) is refused and logged.

#include <cstdint>
#include <memory>
#include <string>

#include "diagnostics/qa/QARemoteCommands.h"

namespace Vesko::Diagnostics {

class QACommandRegistry;

class QACommandListener {
public:
  static constexpr const char* kLogChannel = "QACommandListener";
  static constexpr int kMaxConnections = 4;

  explicit QACommandListener(QACommandRegistry& registry);
  ~QACommandListener();
  QACommandListener(const QACommandListener&) = delete;
  QACommandListener& operator=(const QACommandListener&) = delete;

  // Listens on 127.0.0.1 at that port (0: a free one); false (logged) when it cannot.
  bool Open(std::uint16_t port);
  void Close();
  bool IsOpen() const;
  // The port listened on; 0 when closed.
  std::uint16_t Port() const;
  // Accepts, reads, runs and answers what has arrived; never waits.
  void Poll();
  int ConnectionCount() const;

private:
  struct State;
  std::unique_ptr<State> m_State;
};

}  // namespace Vesko::Diagnostics
