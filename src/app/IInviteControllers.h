#pragma once
// The invitation and deep-link controllers as the application root calls
// them (GameInviteController and DeepLinkController; tests put fakes in).

#include <string>

namespace Vesko {

class IGameInviteController {
public:
  virtual ~IGameInviteController() = default;
  // Switches the invitation check on; nothing switches it off.
  virtual void BeginPolling() = 0;
  virtual bool IsPolling() const = 0;
  virtual void SetDebugInviteCode(const std::string& code) = 0;
  virtual void CheckForInvitations() = 0;
};

class IDeepLinkController {
public:
  virtual ~IDeepLinkController() = default;
  virtual void Enable(bool poll) = 0;
  // The latest link received; a later one replaces it.
  virtual void SetPendingDeepLink(const std::string& link) = 0;
  // A link the running program was opened with.
  virtual void OnDeepLinkActivated(const std::string& link) { SetPendingDeepLink(link); }
  virtual const std::string& PendingDeepLink() const = 0;
  virtual void CheckForDeepLinks() = 0;
};

}  // namespace Vesko
