#pragma once
// Holds the latest deep link and, while polling is on (the main menu has
// focus), records a link of the game's own scheme as opened (a log line and
// one analytics event) and clears whatever is pending. The game opens no
// screen for its links. A link arriving while polling is off waits.

#include <string>

#include "app/IInviteControllers.h"

namespace Vesko {

class DeepLinkController final : public IDeepLinkController {
public:
  static constexpr const char* kLogChannel = "DeepLinkController";
  static constexpr const char* kOpenedEvent = "DeepLinkOpened";
  static constexpr const char* kLinkParameter = "DeepLink";

  explicit DeepLinkController(std::string scheme) : m_Scheme(std::move(scheme)) {}

  void Enable(bool enabled) override { m_Enabled = enabled; }
  bool IsEnabled() const { return m_Enabled; }
  void SetPendingDeepLink(const std::string& pendingDeepLink) override { m_PendingDeepLink = pendingDeepLink; }
  // Logged while polling is on (the activation is then this controller's to watch).
  void OnDeepLinkActivated(const std::string& deepLink) override;
  const std::string& PendingDeepLink() const override { return m_PendingDeepLink; }
  void CheckForDeepLinks() override;
  const std::string& Scheme() const { return m_Scheme; }

private:
  std::string m_PendingDeepLink;
  bool m_Enabled = false;
  std::string m_Scheme;
};

}  // namespace Vesko
