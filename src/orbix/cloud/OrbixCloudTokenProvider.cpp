/*
 * Serves the session token from memory, backed by a credential store that may be created late. The
 * first GetToken() moves a legacy preference into the store, then caches what the store returns,
 * so later reads leave the store alone. SetToken() and ClearToken() change the cached token first
 * and the store second, so the running session follows them even when the store reports a failure.
 */
#include "orbix/cloud/OrbixCloudTokenProvider.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "orbix/cloud/FileCredentialStore.h"
#include "orbix/cloud/SecretServiceCredentialStore.h"

namespace Qzt::Hub {

OrbixCloudTokenProvider::OrbixCloudTokenProvider(std::shared_ptr<ICredentialStore> store) : m_Store(std::move(store)) {}

OrbixCloudTokenProvider::OrbixCloudTokenProvider(std::function<std::shared_ptr<ICredentialStore>()> makeStore)
    : m_MakeStore(std::move(makeStore)) {}

ICredentialStore& OrbixCloudTokenProvider::Store() const {
  // A store given to the constructor is used as it is. Otherwise the factory runs once and is then
  // dropped, which frees what it captured.
  if (!m_Store) {
    m_Store = m_MakeStore();
    m_MakeStore = nullptr;
  }
  return *m_Store;
}

void OrbixCloudTokenProvider::MoveLegacyToken() const {
  if (!Engine::Prefs::HasKey(kLegacyPreferenceKey)) return;
  const std::string legacy = Engine::Prefs::GetString(kLegacyPreferenceKey);
  // The store's own token is newer than one an earlier build left behind.
  if (!legacy.empty() && !Store().Get(kCredentialName)) {
    if (!Store().Set(kCredentialName, legacy)) return;  // kept where it is; tried again next run
  }
  // Also reached when the old value is empty or the store already has a token: the old key is then
  // removed without being copied.
  Engine::Prefs::DeleteKey(kLegacyPreferenceKey);
  Engine::Prefs::Save();
  Engine::Log::Info("OrbixCloudTokenProvider: the session moved from the preferences into the credential store");
}

std::string OrbixCloudTokenProvider::GetToken() const {
  // An empty string counts as read, so a signed-out run does not ask the store again.
  if (!m_Token) {
    MoveLegacyToken();
    m_Token = Store().Get(kCredentialName).value_or(std::string());
  }
  return *m_Token;
}

void OrbixCloudTokenProvider::SetToken(const std::string& token) {
  // Empty means signed out, so the stored item is removed instead of being overwritten with an
  // empty secret.
  if (token.empty()) {
    ClearToken();
    return;
  }
  m_Token = token;
  if (!Store().Set(kCredentialName, token))
    Engine::Log::Error("OrbixCloudTokenProvider: the session could not be kept; the next start is signed out");
}

void OrbixCloudTokenProvider::ClearToken() {
  m_Token = std::string();
  if (!Store().Delete(kCredentialName))
    Engine::Log::Error("OrbixCloudTokenProvider: the stored session could not be removed");
}

std::shared_ptr<ICredentialStore> MakeDesktopCredentialStore(const std::string& folder) {
  if (auto secrets = SecretServiceCredentialStore::Open()) return secrets;
  Engine::Log::Warning("No desktop keyring answers on the session bus: the platform session is kept in " + folder +
                       ", protected by file permissions only");
  return std::make_shared<FileCredentialStore>(folder);
}

}  // namespace Qzt::Hub
