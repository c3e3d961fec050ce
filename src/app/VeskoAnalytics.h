#pragma once
// The game's front to the analytics fan-out. It counts the sessions in
// which analytics was started on this installation and stamps every event
// with the same common parameters before passing it on; events logged before
// the fan-out is initialised are dropped without a message.

#include <string>

#include "core/analytics/AnalyticsEvent.h"
#include "core/analytics/IAnalyticsHandler.h"

namespace Vesko::Data {
class GameData;
}

namespace Vesko {

class VeskoAnalytics {
public:
  static constexpr const char* kSessionNumberKey = "analytics_session_number";
  // The build the events say they come from.
  static constexpr const char* kChangelist = "684564";
  static constexpr const char* kVersion = "0.0.34";

  // Counts this session (stored and flushed at once), then starts the
  // fan-out with the handlers. Sessions without analytics are not counted.
  // A second call in the same process counts nothing and starts nothing.
  static void Init(const Analytics::AnalyticsHandlerTable& handlersWithInitOptions);
  // The signed-in player's account id; empty until the sign-in succeeds.
  static void SetOrbixId(const std::string& orbixId);

  // Adds, in this order, "Timestamp" (UTC, "2026-12-28T03:04:05"),
  // "SessionNumber", "DeviceId", "OrbixId", "Changelist", "Version" and
  // "Platform", then forwards the event when the fan-out is initialised.
  static void LogEvent(Analytics::AnalyticsEvent analyticsEvent);
  // Puts "GameId" (the match's id, when it has one) before the common ones.
  static void LogGameEvent(Analytics::AnalyticsEvent analyticsEvent, const Data::GameData& gameData);

  static int SessionNumber() { return s_SessionNumber; }
  static const std::string& OrbixId() { return s_OrbixId; }

  static void ResetForTests();

private:
  static void _AddCommonParameters(Analytics::AnalyticsEvent& analyticsEvent);

  static int s_SessionNumber;
  static std::string s_OrbixId;
};

}  // namespace Vesko
