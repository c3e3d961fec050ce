/*
 * One sink that ignores its arguments, built on the first call and shared by every caller after
 * it.
 */
#include "game/host/IAnalyticsSink.h"

#include "core/analytics/AnalyticsEvent.h"

namespace Vesko::Host {

namespace {

class HeadlessSink final : public IAnalyticsSink {
public:
  void LogGameEvent(Analytics::AnalyticsEvent /*event*/, const Data::GameData& /*gameData*/) override {}
};

}  // namespace

IAnalyticsSink& HeadlessAnalyticsSink() {
  static HeadlessSink sink;
  return sink;
}

}  // namespace Vesko::Host
