#pragma once
// The log of refusals that others can cause as often as they like (messages
// a peer sends that this device refuses): the first few refusals are written
// in full, with every line each one logged; after them only a count, at most
// one line a second, so that a flood costs neither a long frame nor a large
// log.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/logging/HeldLines.h"

namespace QztLogger {

class RefusalLog {
public:
  static constexpr std::size_t kWrittenInFull = 10;
  static constexpr double kSummaryInterval = 1.0;
  // Seconds on a steady clock.
  using Clock = std::function<double()>;

  // what names the refusals in the summary line ("refused incoming messages");
  // the clock is the process's steady clock unless given.
  RefusalLog(std::string channel, std::string what, Clock clock = {});

  // One refusal and the lines it logged.
  void Refused(std::vector<HeldLines::Line> lines);
  // Writes the count not written yet once a second has passed since the last summary.
  void FlushIfDue();

  std::uint64_t Total() const { return m_Total; }

private:
  void _WriteSummary(double now);

  std::string m_Channel;
  std::string m_What;
  Clock m_Clock;
  std::uint64_t m_Total = 0;
  std::uint64_t m_Unwritten = 0;
  double m_LastSummary = 0.0;
};

}  // namespace QztLogger
