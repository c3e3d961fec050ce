#include "core/logging/HeldLines.h"

#include <utility>

namespace QztLogger {

namespace {
thread_local HeldLines* t_Current = nullptr;
}

HeldLines::HeldLines() : m_Outer(t_Current) { t_Current = this; }

HeldLines::~HeldLines() {
  t_Current = m_Outer;
  // Written through the outer hold, if any, so that nesting keeps the order.
  for (Line& line : m_Lines) {
    if (m_Outer)
      m_Outer->Keep(line.level, std::move(line.text));
    else
      Engine::Log::Write(line.level, line.text);
  }
}

std::vector<HeldLines::Line> HeldLines::Take() { return std::exchange(m_Lines, {}); }

HeldLines* HeldLines::Current() { return t_Current; }

void HeldLines::Keep(Engine::LogLevel level, std::string text) { m_Lines.push_back({level, std::move(text)}); }

}  // namespace QztLogger
