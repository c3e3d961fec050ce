/*
 * Turns a barrier message into a short text and formats the current local time as a log stamp.
 */
#include "game/host/RemoteFeedbackEvent.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace Vesko::Network {

std::string RemoteFeedbackEvent::ToString() const {
  return Engine::Json::EnumToString(Situation) + " " + Origin;
}

std::string BarrierLogTime() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // Microseconds within the second, cut to tenths of a millisecond to fit four digits: 123456
  // becomes 1234.
  const auto tenthsOfMillis =
      std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000 / 100;
  std::tm local{};
  localtime_r(&seconds, &local);
  // Hours 0 and 12 both print as 12, and 13 as 01.
  const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%04d", hour12, local.tm_min, local.tm_sec,
                static_cast<int>(tenthsOfMillis));
  return text;
}

}  // namespace Vesko::Network
