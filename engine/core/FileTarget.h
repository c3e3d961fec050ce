#pragma once
// Where a write may go. Everything the program writes (stores, saves and
// their backups, settings, the device id, diagnostics) asks here first: a
// path is written only when it names a regular file or nothing yet, so a
// folder, a device node, a FIFO or a socket put where a file belongs (or
// named by a link there) is never replaced or written into.

#include <string>
#include <system_error>

namespace Engine {

class FileTarget {
public:
  // The path once symbolic links in its last component are followed (the
  // path itself when it is no link); the file need not exist. Empty, with
  // the error set, for a link that cannot be read or a loop of links.
  static std::string ResolveLinks(const std::string& path, std::error_code& error);
  // Why nothing may be written at the path, links followed ("... is not a
  // regular file (a FIFO)"); empty when it names a regular file or nothing.
  static std::string WhyNotWritable(const std::string& path);
  // Whether the path, links followed, names something other than a regular
  // file; the kind ("a folder", "a device", "a FIFO", "a socket") in kind.
  static bool IsSomethingElse(const std::string& path, std::string* kind = nullptr);
};

}  // namespace Engine
