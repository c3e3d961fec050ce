#pragma once
// The game's front to analytics: match events get the match's common
// parameters and go to every installed handler (the analytics client, the
// SDK, tests). Without handlers nothing is sent.

#include <functional>
#include <memory>
#include <vector>

#include "core/analytics/AnalyticsEvent.h"

namespace Vesko::Data {
class GameData;
}

namespace Vesko {

class VeskoAnalytics {
public:
  using Handler = std::function<void(const Analytics::AnalyticsEvent&)>;

  // Adds "GameId" (the match's id, when it has one) and fans the event out.
  static void LogGameEvent(Analytics::AnalyticsEvent analyticsEvent, const Data::GameData& gameData);
  static void AddHandler(Handler handler);
  static void ClearHandlers();
};

}  // namespace Vesko
