/*
 * One background thread carries every relayed connection through a loop of four steps: write the
 * chunks that are due, drop finished pairs, poll, then accept and read. Bytes read from one socket
 * are queued with a due time and leave in the order they came. The setters only store atomics,
 * which the loop loads as it goes, so the queues and sockets of the pairs belong to that thread
 * alone and need no lock.
 */
#include "net/faults/support/DelayRelay.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <memory>
#include <vector>

namespace Faults {

namespace {

using Clock = std::chrono::steady_clock;

struct Chunk {
  Clock::time_point due;
  std::string bytes;
};

// One direction of a relayed connection: what was read from `from` and is
// still to be written to `to`.
struct Direction {
  int from = -1;
  int to = -1;
  std::deque<Chunk> queue;
  bool ended = false;     // `from` reached its end
  bool passedOn = false;  // the end was passed on to `to`
};

// The two directions share the same two sockets, crossed over: up.from is down.to, and up.to is
// down.from.
struct Pair {
  Direction up;    // client to server
  Direction down;  // server to client
  bool broken = false;
};

// One thread serves all the connections, so a send or recv that blocked on one of them would stall
// the rest.
void SetNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Connects while the socket is still blocking, so the result is known on return; only then is it
// made non-blocking. Returns -1 on failure with nothing left open, otherwise the caller owns the
// descriptor.
int ConnectTo(const std::string& host, int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  inet_pton(AF_INET, host.c_str(), &address.sin_addr);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  const int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  SetNonBlocking(fd);
  return fd;
}

}  // namespace

DelayRelay::DelayRelay(std::string targetHost, int targetPort)
    : m_TargetHost(std::move(targetHost)), m_TargetPort(targetPort) {
  m_Listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (m_Listener < 0) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = 0;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // Port 0 lets the kernel choose a free port, and getsockname reads the choice back into address.
  // On failure m_Port stays 0, which is how IsRunning reports it.
  if (bind(m_Listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(m_Listener, 16) != 0 ||
      getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(m_Listener);
    m_Listener = -1;
    return;
  }
  SetNonBlocking(m_Listener);
  m_Port = ntohs(address.sin_port);
  m_Thread = std::thread([this] { _Run(); });
}

// The thread polls the listener, so it is joined before the listener closes. There is no thread to
// join when the constructor returned early.
DelayRelay::~DelayRelay() {
  m_Stop = true;
  if (m_Thread.joinable()) m_Thread.join();
  if (m_Listener >= 0) close(m_Listener);
}

void DelayRelay::_Run() {
  std::vector<std::unique_ptr<Pair>> pairs;
  // Closing both from ends closes each socket exactly once, as the to ends are the same two
  // descriptors.
  auto closePair = [](Pair& pair) {
    if (pair.up.from >= 0) close(pair.up.from);
    if (pair.down.from >= 0) close(pair.down.from);
    pair.up.from = pair.up.to = pair.down.from = pair.down.to = -1;
  };
  while (!m_Stop) {
    const auto now = Clock::now();
    const bool held = m_Held;
    // Write what is due.
    for (auto& pair : pairs) {
      for (Direction* d : {&pair->up, &pair->down}) {
        while (!pair->broken && !held && !d->queue.empty() && d->queue.front().due <= now) {
          Chunk& chunk = d->queue.front();
          const ssize_t n = send(d->to, chunk.bytes.data(), chunk.bytes.size(), MSG_NOSIGNAL);
          if (n < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) pair->broken = true;
            break;
          }
          // A send may take only part of a chunk. The rest stays at the front with its old due
          // time, so it goes out first and the byte order holds.
          m_Relayed += n;
          chunk.bytes.erase(0, static_cast<std::size_t>(n));
          if (chunk.bytes.empty()) d->queue.pop_front();
        }
        // Only the writing side is shut down, and only once the queue is empty, so the opposite
        // direction can still deliver its bytes.
        if (!pair->broken && d->ended && !d->passedOn && d->queue.empty()) {
          shutdown(d->to, SHUT_WR);
          d->passedOn = true;
        }
      }
    }
    // Drop the pairs that are over.
    for (auto it = pairs.begin(); it != pairs.end();) {
      Pair& pair = **it;
      if (pair.broken || (pair.up.passedOn && pair.down.passedOn)) {
        closePair(pair);
        it = pairs.erase(it);
      } else {
        ++it;
      }
    }
    // Wait for bytes, a connection, or the next chunk due.
    std::vector<pollfd> fds;
    fds.push_back({m_Listener, POLLIN, 0});
    std::vector<std::pair<Pair*, Direction*>> owners;
    // The 20 ms cap bounds how late a stop, a release or a new delay is noticed. A chunk due in 12
    // ms shortens the wait to 12.
    auto wait = std::chrono::milliseconds(20);
    for (auto& pair : pairs) {
      for (Direction* d : {&pair->up, &pair->down}) {
        if (!held && !d->queue.empty()) {
          const auto untilDue = std::chrono::duration_cast<std::chrono::milliseconds>(d->queue.front().due - now);
          if (untilDue.count() <= 0) {
            fds.push_back({d->to, POLLOUT, 0});
            // A null direction marks an entry that only wakes poll when the socket can be written;
            // the write itself happens at the top of the next round.
            owners.push_back({pair.get(), nullptr});
          } else if (untilDue < wait) {
            wait = untilDue;
          }
        }
        // An ended side is not read again (it would report its end forever).
        fds.push_back({d->ended ? -1 : d->from, POLLIN, 0});
        // owners runs one behind fds, whose first entry is the listener, so each push to fds needs
        // its push here. For an ended side poll skips the -1 but the entry keeps its place.
        owners.push_back({pair.get(), d});
      }
    }
    if (poll(fds.data(), fds.size(), static_cast<int>(std::max<long long>(1, wait.count()))) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[0].revents & POLLIN) {
      for (;;) {
        const int client = accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) break;
        const int one = 1;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        SetNonBlocking(client);
        ++m_Accepted;
        const int server = ConnectTo(m_TargetHost, m_TargetPort);
        if (server < 0) {
          close(client);
          continue;
        }
        auto pair = std::make_unique<Pair>();
        pair->up.from = client;
        pair->up.to = server;
        pair->down.from = server;
        pair->down.to = client;
        // Pairs live on the heap, so growing the vector here leaves the pointers in owners valid
        // for the reads below.
        pairs.push_back(std::move(pair));
      }
    }
    const auto readAt = Clock::now();
    // The delay is fixed when a chunk is read: read at 100 ms with a delay of 30, it is due at
    // 130, even if the delay changes meanwhile.
    const auto due = readAt + std::chrono::milliseconds(m_DelayMs.load());
    for (std::size_t i = 1; i < fds.size(); ++i) {
      auto [pair, d] = owners[i - 1];
      if (!d || pair->broken || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[65536];
      const ssize_t n = recv(d->from, buffer, sizeof buffer, 0);
      if (n > 0) {
        d->queue.push_back({due, std::string(buffer, static_cast<std::size_t>(n))});
      } else if (n == 0) {
        d->ended = true;
      } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
        pair->broken = true;
      }
    }
  }
  for (auto& pair : pairs) closePair(*pair);
}

}  // namespace Faults
