#include "net/VeskoRellixConnectionHandler.h"

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"

namespace Vesko::Network {

using Qzt::Network::Rellix::EClientState;

VeskoRellixConnectionHandler::VeskoRellixConnectionHandler(std::shared_ptr<Qzt::Network::Rellix::IRellixClient> client,
                                                           std::optional<std::string> multiplayerVersion)
    : RellixConnectionHandler(std::move(client)), m_MultiplayerVersion(std::move(multiplayerVersion)) {
  m_Client->SetOfflineMode(false);
}

void VeskoRellixConnectionHandler::SetMultiplayerVersion(std::optional<std::string> multiplayerVersion) {
  m_MultiplayerVersion = std::move(multiplayerVersion);
}

bool VeskoRellixConnectionHandler::Connect() {
  if (!m_MultiplayerVersion || m_MultiplayerVersion->empty()) {
    QztLogger::M::LogError(kLogChannel,
                           "MultiplayerVersion was null/empty - make sure this is set before calling Connect");
    return false;
  }
  if (IsConnectedAndReady()) return false;
  m_Client->Settings().KeepAliveInBackground = kKeepAliveInBackgroundSeconds;
  // A process without a store (a headless peer, a tool) takes the best region.
  using Qzt::Storage::PersistentStorage;
  const std::string region = PersistentStorage::Handler() ? PersistentStorage::GetString(kRegionKey, "") : "";
  if (region.empty()) {
    m_Client->ClearBestRegion();
  } else {
    SetRegion(region);
  }
  // The version goes with the session's handshake, so it is in place before
  // the session opens: set afterwards, a version switch would open one more
  // session on the old version and meet the wrong devices.
  m_Client->SetGameVersion(*m_MultiplayerVersion);
  const bool started = m_Client->ConnectUsingSettings();
  if (started) m_SessionVersion = m_MultiplayerVersion;
  return started;
}

bool VeskoRellixConnectionHandler::Reconnect() {
  if (m_SessionVersion != m_MultiplayerVersion) return Connect();
  return RellixConnectionHandler::Reconnect();
}

std::optional<std::string> VeskoRellixConnectionHandler::GetRegion() const {
  std::string region = RellixConnectionHandler::GetRegion().value_or("");
  for (auto at = region.find("/*"); at != std::string::npos; at = region.find("/*")) region.erase(at, 2);
  return region;
}

bool VeskoRellixConnectionHandler::IsConnectedAndReady() const {
  if (!RellixConnectionHandler::IsConnectedAndReady()) return false;
  const EClientState state = m_Client->State();
  return state == EClientState::ConnectedToMaster || state == EClientState::JoinedLobby ||
         state == EClientState::Joined;
}

}  // namespace Vesko::Network
