/*
 * Passes each match event on to VeskoAnalytics by move, without altering it.
 */
#include "app/host/AppAnalytics.h"

#include "app/VeskoAnalytics.h"

namespace Vesko {

void AppAnalytics::LogGameEvent(Analytics::AnalyticsEvent event, const Data::GameData& gameData) {
  VeskoAnalytics::LogGameEvent(std::move(event), gameData);
}

}  // namespace Vesko
