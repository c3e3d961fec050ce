/*
 * Refused passes on the lines of the early refusals and then only raises a count. That count is
 * written when a later Refused or FlushIfDue call finds the interval over; no timer runs here, so
 * the last count waits for such a call.
 */
#include "core/logging/RefusalLog.h"

#include <chrono>
#include <utility>

#include "core/logging/M.h"

namespace QztLogger {

namespace {
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

RefusalLog::RefusalLog(std::string channel, std::string what, Clock clock)
    : m_Channel(std::move(channel)), m_What(std::move(what)), m_Clock(clock ? std::move(clock) : Clock(SteadySeconds)) {
  m_LastSummary = m_Clock();
}

void RefusalLog::Refused(std::vector<HeldLines::Line> lines) {
  ++m_Total;
  if (m_Total <= kWrittenInFull) {
    for (const HeldLines::Line& line : lines) Engine::Log::Write(line.level, line.text);
    // The tenth refusal writes its own lines and then this notice; the eleventh is the first one
    // only counted.
    if (m_Total == kWrittenInFull)
      M::LogWarningF(m_Channel, "{0} {1}: the next are counted, one line a second", m_Total, m_What);
    m_LastSummary = m_Clock();
    return;
  }
  ++m_Unwritten;
  FlushIfDue();
}

void RefusalLog::FlushIfDue() {
  if (m_Unwritten == 0) return;
  const double now = m_Clock();
  if (now - m_LastSummary >= kSummaryInterval) _WriteSummary(now);
}

void RefusalLog::_WriteSummary(double now) {
  M::LogWarningF(m_Channel, "{0} more {1} ({2} in all)", m_Unwritten, m_What, m_Total);
  m_Unwritten = 0;
  m_LastSummary = now;
}

}  // namespace QztLogger
