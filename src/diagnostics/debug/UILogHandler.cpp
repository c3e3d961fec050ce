#include "diagnostics/debug/UILogHandler.h"

namespace Vesko::Diagnostics {

void UILogHandler::HandleLine(Engine::LogLevel level, const std::string& text) {
  std::lock_guard lock(m_Mutex);
  m_Lines.push_back(LevelPrefix(level) + text);
  while (m_Lines.size() > kMaxLines) m_Lines.pop_front();
}

void UILogHandler::OnEnabled(bool enabled) {
  if (enabled) return;
  std::lock_guard lock(m_Mutex);
  m_Lines.clear();
}

std::vector<std::string> UILogHandler::Lines() const {
  std::lock_guard lock(m_Mutex);
  return {m_Lines.begin(), m_Lines.end()};
}

}  // namespace Vesko::Diagnostics
