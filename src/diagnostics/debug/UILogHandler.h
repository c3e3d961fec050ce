#pragma once
// The lines of the on-screen log window: the latest ones, oldest first. The
// window is gone with the handler switched off, so it drops what it kept.

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "diagnostics/debug/ILogHandler.h"

namespace Vesko::Diagnostics {

class UILogHandler : public ILogHandler {
public:
  static constexpr std::size_t kMaxLines = 200;

  void HandleLine(Engine::LogLevel level, const std::string& text) override;
  void OnEnabled(bool enabled) override;
  std::vector<std::string> Lines() const;

private:
  mutable std::mutex m_Mutex;
  std::deque<std::string> m_Lines;
};

}  // namespace Vesko::Diagnostics
