#pragma once
// The analytics fan-out: every event goes to every handler it was started
// with, in the table's order. Until Init, nothing is initialised and events
// are the caller's to drop. A handler that throws is logged and the others
// still get the event: analytics never takes the game down.

#include "core/analytics/IAnalyticsHandler.h"

namespace Vesko::Analytics {

class QztAnalytics {
public:
  static constexpr const char* kLogChannel = "QztAnalytics";

  // Starts each handler with its options; one whose start throws is left
  // out. A second Init while initialised is refused with a warning.
  static void Init(const AnalyticsHandlerTable& handlersWithInitOptions);
  static bool IsInitialized();
  static void LogEvent(const AnalyticsEvent& analyticsEvent);
  static void ConsentGiven();

  static void ResetForTests();
};

}  // namespace Vesko::Analytics
