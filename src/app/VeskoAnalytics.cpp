#include "app/VeskoAnalytics.h"

#include "game/state/GameData.h"

namespace Vesko {

namespace {
std::vector<VeskoAnalytics::Handler>& Handlers() {
  static std::vector<VeskoAnalytics::Handler> handlers;
  return handlers;
}
}  // namespace

void VeskoAnalytics::LogGameEvent(Analytics::AnalyticsEvent analyticsEvent, const Data::GameData& gameData) {
  if (gameData.GameId()) analyticsEvent.AddParameter("GameId", *gameData.GameId());
  // A copy: a handler may add or clear handlers.
  const auto handlers = Handlers();
  for (const Handler& handler : handlers) handler(analyticsEvent);
}

void VeskoAnalytics::AddHandler(Handler handler) {
  if (handler) Handlers().push_back(std::move(handler));
}

void VeskoAnalytics::ClearHandlers() { Handlers().clear(); }

}  // namespace Vesko
