#pragma once
// The session token kept across runs in a credential store: read once and
// held in memory, written through on every change. A token left in the
// player preferences by earlier builds ("HubToken") is moved into the store
// once and deleted there. The token is never logged.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "orbix/cloud/ICredentialStore.h"
#include "orbix/cloud/IOrbixCloudTokenProvider.h"
#include "orbix/cloud/IOrbixCloudTokenStore.h"

namespace Qzt::Hub {

class OrbixCloudTokenProvider : public IOrbixCloudTokenProvider, public IOrbixCloudTokenStore {
public:
  static constexpr const char* kCredentialName = "OrbixSessionToken";
  static constexpr const char* kLegacyPreferenceKey = "HubToken";

  explicit OrbixCloudTokenProvider(std::shared_ptr<ICredentialStore> store);
  // The store is made at the first use (a run that never needs the session
  // never looks for a keyring).
  explicit OrbixCloudTokenProvider(std::function<std::shared_ptr<ICredentialStore>()> makeStore);

  std::string GetToken() const override;
  void SetToken(const std::string& token) override;
  void ClearToken() override;

private:
  void MoveLegacyToken() const;
  ICredentialStore& Store() const;

  mutable std::function<std::shared_ptr<ICredentialStore>()> m_MakeStore;
  mutable std::shared_ptr<ICredentialStore> m_Store;
  mutable std::optional<std::string> m_Token;  // read once
};

// The desktop's Secret Service when one answers on the session bus, else a
// private file in folder (with one warning).
std::shared_ptr<ICredentialStore> MakeDesktopCredentialStore(const std::string& folder);

}  // namespace Qzt::Hub
