#pragma once
// The invitation and deep-link controllers as the application root calls
// them. Their real bodies come with the invitation and deep-link flows; until
// then the shell uses the "nothing pending" ones below, which hold a pending
// link or code (so start-up and the debug hooks behave) and act on none.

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
  virtual const std::string& PendingDeepLink() const = 0;
  virtual void CheckForDeepLinks() = 0;
};

// Keeps what it is given; acts on nothing: no invitation flow exists yet.
class NoGameInvites final : public IGameInviteController {
public:
  void BeginPolling() override { m_Polling = true; }
  bool IsPolling() const override { return m_Polling; }
  void SetDebugInviteCode(const std::string& code) override { m_DebugCode = code; }
  void CheckForInvitations() override {}
  const std::string& DebugInviteCode() const { return m_DebugCode; }

private:
  bool m_Polling = false;
  std::string m_DebugCode;
};

// Keeps the pending link; acts on none: no deep-link flow exists yet.
class NoDeepLinks final : public IDeepLinkController {
public:
  explicit NoDeepLinks(std::string scheme) : m_Scheme(std::move(scheme)) {}
  void Enable(bool poll) override { m_Enabled = poll; }
  void SetPendingDeepLink(const std::string& link) override { m_Pending = link; }
  const std::string& PendingDeepLink() const override { return m_Pending; }
  void CheckForDeepLinks() override {}
  const std::string& Scheme() const { return m_Scheme; }
  bool IsEnabled() const { return m_Enabled; }

private:
  std::string m_Scheme;
  std::string m_Pending;
  bool m_Enabled = false;
};

}  // namespace Vesko
