#pragma once
// A hub manager for tests and offline tools: sign-in is a switch, and the
// cloud saves go to a FakeOrbixCloudServer that several devices (hubs) may
// share.

#include <memory>
#include <string>

#include "orbix/HubManager.h"

namespace Qzt::Hub {

class FakeOrbixCloudServer;
class FakeOrbixCloudSaveProvider;

class FakeHubManager : public HubManager {
public:
  explicit FakeHubManager(std::shared_ptr<FakeOrbixCloudServer> server);
  ~FakeHubManager() override;

  void SignIn(const std::string& tolleranId) { *m_TolleranId = tolleranId; }
  void SignOut() { m_TolleranId->clear(); }
  const std::string& TolleranId() const { return *m_TolleranId; }
  bool IsHubLoggedIn() const override { return !m_TolleranId->empty(); }

  // Counts the requests instead of opening screens; the last tab asked for.
  void ShowHub(EHubTab tab, std::function<void()> onClose) override {
    ++m_ShowHubCount;
    m_LastHubTab = tab;
    m_LastHubClose = std::move(onClose);
  }
  int ShowHubCount() const { return m_ShowHubCount; }
  EHubTab LastHubTab() const { return m_LastHubTab; }
  bool LastHubHadCloseCallback() const { return static_cast<bool>(m_LastHubClose); }

  FakeOrbixCloudSaveProvider& CloudSaves() const { return *m_CloudSaves; }
  const std::shared_ptr<FakeOrbixCloudServer>& Server() const { return m_Server; }

private:
  std::shared_ptr<FakeOrbixCloudServer> m_Server;
  std::shared_ptr<std::string> m_TolleranId = std::make_shared<std::string>();
  std::shared_ptr<FakeOrbixCloudSaveProvider> m_CloudSaves;
  int m_ShowHubCount = 0;
  EHubTab m_LastHubTab = EHubTab::Home;
  std::function<void()> m_LastHubClose;
};

}  // namespace Qzt::Hub
