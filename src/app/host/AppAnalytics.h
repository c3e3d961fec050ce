#pragma once
// The match's analytics go to the application's fan-out (VeskoAnalytics),
// which adds the match's own parameters.

#include "game/host/IAnalyticsSink.h"

namespace Vesko {

class AppAnalytics final : public Host::IAnalyticsSink {
public:
  void LogGameEvent(Analytics::AnalyticsEvent event, const Data::GameData& gameData) override;
};

}  // namespace Vesko
