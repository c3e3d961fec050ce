#pragma once
// Writes every line it is handed to the session's log file, flushed on each
// line so that a crash keeps what came before it.

#include <fstream>
#include <mutex>
#include <string>

#include "diagnostics/debug/ILogHandler.h"

namespace Vesko::Diagnostics {

class SessionLogHandler : public ILogHandler {
public:
  // A file that cannot be opened is reported once; the handler then drops lines.
  explicit SessionLogHandler(const std::string& path);

  void HandleLine(Engine::LogLevel level, const std::string& text) override;
  void OnEnabled(bool /*enabled*/) override {}
  bool IsOpen() const { return m_File.is_open(); }

private:
  std::mutex m_Mutex;
  std::ofstream m_File;
};

}  // namespace Vesko::Diagnostics
