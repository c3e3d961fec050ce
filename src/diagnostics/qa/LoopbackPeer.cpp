/*
 * Finds the user who owns the peer end of a loopback connection from the kernel's TCP socket
 * tables. Owner reads the IPv4 table, then the IPv6 one, and OwnerInTable compares the address
 * columns of each row with text from TableForm.
 */
#include "diagnostics/qa/LoopbackPeer.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace Vesko::Diagnostics {

std::string LoopbackPeer::TableForm(const LoopbackEndpoint& endpoint, bool mapped) {
  // The kernel prints each 32-bit word of the address as it lies in memory.
  std::uint32_t word = 0;
  // On a little-endian machine the bytes 127, 0, 0, 1 with port 8080 give "0100007F:1F90".
  std::memcpy(&word, endpoint.Address.data(), sizeof word);
  char text[64];
  if (mapped) {
    const std::uint8_t marker[4] = {0, 0, 0xFF, 0xFF};
    std::uint32_t markerWord = 0;
    std::memcpy(&markerWord, marker, sizeof markerWord);
    std::snprintf(text, sizeof text, "0000000000000000%08X%08X:%04X", markerWord, word, endpoint.Port);
  } else {
    std::snprintf(text, sizeof text, "%08X:%04X", word, endpoint.Port);
  }
  return text;
}

std::optional<uid_t> LoopbackPeer::OwnerInTable(const std::string& table, const LoopbackEndpoint& peer,
                                                const LoopbackEndpoint& local) {
  std::istringstream lines(table);
  std::string line;
  std::getline(lines, line);  // the heading
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::vector<std::string> field;
    for (std::string token; fields >> token && field.size() < 8;) field.push_back(token);
    if (field.size() < 8) continue;
    // An IPv4 column has 8 + 1 + 4 = 13 characters, an IPv6 one 32 + 1 + 4 = 37.
    const bool mapped = field[1].size() > 13;
    // The row wanted is the peer's own socket, so the peer stands in its local column; the row of
    // our end has the two swapped and does not match.
    if (field[1] != TableForm(peer, mapped) || field[2] != TableForm(local, mapped)) continue;
    try {
      return static_cast<uid_t>(std::stoul(field[7]));
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<uid_t> LoopbackPeer::Owner(const LoopbackEndpoint& peer, const LoopbackEndpoint& local,
                                         const std::string& procNet) {
  for (const char* name : {"/tcp", "/tcp6"}) {
    std::ifstream in(procNet + name);
    // A table that cannot be opened is passed over, and the other one can still answer.
    if (!in) continue;
    std::stringstream text;
    text << in.rdbuf();
    if (const auto owner = OwnerInTable(text.str(), peer, local)) return owner;
  }
  return std::nullopt;
}

}  // namespace Vesko::Diagnostics
