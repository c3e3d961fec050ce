// vesko-roomprobe: one device's room-service library run by a script of commands (from
// a file or standard input, see RoomProbe.h), reporting on stdout what the
// service tells it. Exit code 0 when the script ran to its end, 1 on bad
// arguments, 2 when a command failed or a wait ran out.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "RoomProbe.h"
#include "core/logging/M.h"
#include "net/rellix/RellixClientFactory.h"

namespace {

const char* const kUsage =
    "usage: vesko-roomprobe --server HOST:PORT [--version V] [--app-id ID] [--user ID] [--nick NAME]\n"
    "                       [--wait-ms MS] [--script FILE]\n"
    "Reads commands from FILE or standard input; see the comment of apps/vesko-roomprobe/RoomProbe.h.\n";

// Lines from a descriptor, read without blocking so the client is serviced
// while a person (or a test) takes its time.
class LineReader {
public:
  explicit LineReader(int fd) : m_Fd(fd) {}
  // True with a whole line; false when none is ready yet or the input ended.
  bool Next(std::string& line) {
    for (;;) {
      const auto newline = m_Buffer.find('\n');
      if (newline != std::string::npos) {
        line = m_Buffer.substr(0, newline);
        m_Buffer.erase(0, newline + 1);
        return true;
      }
      if (m_Ended) {
        if (m_Buffer.empty()) return false;
        line.swap(m_Buffer);
        m_Buffer.clear();
        return true;
      }
      pollfd ready{m_Fd, POLLIN, 0};
      if (poll(&ready, 1, 2) <= 0) return false;
      char chunk[4096];
      const ssize_t n = read(m_Fd, chunk, sizeof chunk);
      if (n <= 0) {
        m_Ended = true;
      } else {
        m_Buffer.append(chunk, static_cast<std::size_t>(n));
      }
    }
  }
  bool Ended() const { return m_Ended && m_Buffer.empty(); }

private:
  int m_Fd;
  std::string m_Buffer;
  bool m_Ended = false;
};

}  // namespace

int main(int argc, char** argv) {
  QztLogger::M::Init();
  Qzt::Network::Rellix::ClientSettings settings;
  settings.GameVersion = "4";
  settings.EnableCloseConnection = true;
  long waitMs = 10000;
  std::string script;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (i + 1 >= argc) {
      std::cerr << "vesko-roomprobe: " << arg << " needs a value\n" << kUsage;
      return 1;
    }
    const std::string value = argv[++i];
    if (arg == "--server") {
      settings.ServerAddress = value;
    } else if (arg == "--version") {
      settings.GameVersion = value;
    } else if (arg == "--app-id") {
      settings.AppId = value;
    } else if (arg == "--user") {
      settings.UserId = value;
    } else if (arg == "--nick") {
      settings.NickName = value;
    } else if (arg == "--wait-ms") {
      waitMs = std::strtol(value.c_str(), nullptr, 10);
    } else if (arg == "--script") {
      script = value;
    } else {
      std::cerr << "vesko-roomprobe: unknown option " << arg << '\n' << kUsage;
      return 1;
    }
  }
  if (settings.ServerAddress.empty() || waitMs <= 0) {
    std::cerr << kUsage;
    return 1;
  }
  int fd = 0;
  if (!script.empty()) {
    fd = open(script.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      std::cerr << "vesko-roomprobe: cannot open " << script << ": " << std::strerror(errno) << '\n';
      return 1;
    }
  }

  Vesko::RoomProbe::RoomProbe probe(Qzt::Network::Rellix::MakeRellixClient(settings), std::cout,
                                    std::chrono::milliseconds(waitMs));
  LineReader reader(fd);
  int exitCode = 0;
  for (;;) {
    std::string line;
    if (reader.Next(line)) {
      const auto step = probe.Execute(line);
      if (step == Vesko::RoomProbe::EStep::Quit) break;
      if (step == Vesko::RoomProbe::EStep::Failed) {
        exitCode = 2;
        break;
      }
    } else if (reader.Ended()) {
      break;
    } else {
      probe.Pump();
    }
  }
  probe.Close(std::chrono::seconds(3));
  if (fd > 0) close(fd);
  return exitCode;
}
