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
  const std::string region = Qzt::Storage::PersistentStorage::GetString(kRegionKey, "");
  if (region.empty()) {
    m_Client->ClearBestRegion();
  } else {
    SetRegion(region);
  }
  // The version goes with the session's handshake, so it is in place before
  // the session opens: set afterwards, a version switch would open one more
  // session on the old version and meet the wrong devices.
  m_Client->SetGameVersion(*m_MultiplayerVersion);
  return m_Client->ConnectUsingSettings();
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
