/*
 * Keeps one pending link between its arrival and the next poll, which consumes it.
 */
#include "app/DeepLinkController.h"

#include "app/VeskoAnalytics.h"
#include "core/analytics/AnalyticsEvent.h"
#include "core/logging/M.h"
#include "engine/core/Text.h"

namespace Vesko {

using QztLogger::M;

void DeepLinkController::OnDeepLinkActivated(const std::string& deepLink) {
  if (m_Enabled) M::Log(kLogChannel, "_OnDeepLinkActivated: '" + Engine::Text::Excerpt(deepLink) + "'");
  // Stored even while polling is off; a newer link replaces one still waiting.
  SetPendingDeepLink(deepLink);
}

void DeepLinkController::CheckForDeepLinks() {
  if (!m_Enabled || m_PendingDeepLink.empty()) return;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  if (m_PendingDeepLink.rfind(m_Scheme, 0) == 0) {
    M::Log(kLogChannel, "Deep link opened: '" + Engine::Text::Excerpt(m_PendingDeepLink) + "'");
    Analytics::AnalyticsEvent opened(kOpenedEvent);
    opened.AddParameter(kLinkParameter, m_PendingDeepLink);
    VeskoAnalytics::LogEvent(std::move(opened));
  }
  // Links of other schemes are dropped too, so they are not tested again on the next poll.
  m_PendingDeepLink.clear();
}

}  // namespace Vesko
