#pragma once
// Where a match's analytics events go (the application's analytics fan-out).

namespace Vesko::Analytics {
class AnalyticsEvent;
}
namespace Vesko::Data {
class GameData;
}

namespace Vesko::Host {

class IAnalyticsSink {
public:
  virtual ~IAnalyticsSink() = default;
  // The event of this match; the sink adds what it knows of the match.
  virtual void LogGameEvent(Analytics::AnalyticsEvent event, const Data::GameData& gameData) = 0;
};

// No analytics: events are dropped.
IAnalyticsSink& HeadlessAnalyticsSink();

}  // namespace Vesko::Host
