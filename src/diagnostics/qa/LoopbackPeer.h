#pragma once
// Who owns the other end of a loopback TCP connection: the kernel's socket
// tables ("/proc/net/tcp" and "tcp6") list every socket with its owner's
// user id. The peer's socket is the one whose own address is the peer
// address of ours, and whose peer address is our own.

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Vesko::Diagnostics {

struct LoopbackEndpoint {
  std::array<std::uint8_t, 4> Address{127, 0, 0, 1};
  std::uint16_t Port = 0;
};

class LoopbackPeer {
public:
  // The user id of the socket at peer connected to local; none when the
  // tables under procNet do not list it.
  static std::optional<uid_t> Owner(const LoopbackEndpoint& peer, const LoopbackEndpoint& local,
                                    const std::string& procNet = "/proc/net");
  // The same, read from the text of one table (tcp or tcp6 form).
  static std::optional<uid_t> OwnerInTable(const std::string& table, const LoopbackEndpoint& peer,
                                           const LoopbackEndpoint& local);
  // How a table writes an endpoint: "0100007F:1F90", or the IPv4-mapped
  // form of tcp6.
  static std::string TableForm(const LoopbackEndpoint& endpoint, bool mapped);
};

}  // namespace Vesko::Diagnostics
