/*
 * Appends log lines to a file under a mutex, so that lines handed over by several threads do not
 * interleave; trouble in opening the file goes to stderr.
 */
#include "diagnostics/debug/SessionLogHandler.h"

#include <cstdio>

#include "engine/core/FileTarget.h"

namespace Vesko::Diagnostics {

SessionLogHandler::SessionLogHandler(const std::string& path) {
  // Not through the log: this handler would be handed its own complaint.
  if (const std::string why = Engine::FileTarget::WhyNotWritable(path); !why.empty()) {
    std::fprintf(stderr, "Warning: the session log is not written: %s\n", why.c_str());
    return;
  }
  m_File.open(path, std::ios::app);
  if (!m_File) std::fprintf(stderr, "Warning: the session log %s cannot be written\n", path.c_str());
}

void SessionLogHandler::HandleLine(Engine::LogLevel level, const std::string& text) {
  std::lock_guard lock(m_Mutex);
  // Covers a file that never opened as well as a stream that failed on an earlier write, because
  // the stream's error state stays set.
  if (!m_File) return;
  m_File << LevelPrefix(level) << text << '\n';
  m_File.flush();
}

}  // namespace Vesko::Diagnostics
