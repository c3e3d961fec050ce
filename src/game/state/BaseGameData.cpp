/*
 * Supplies the copying, online test and JSON member list shared by the match states built on this
 * base.
 */
#include "game/state/BaseGameData.h"

#include "game/state/PlayerData.h"

namespace Vesko::Data {

BaseGameData::BaseGameData() = default;
BaseGameData::~BaseGameData() = default;
// Copies the seat pointers, not the seats: both objects then share the same PlayerData.
BaseGameData::BaseGameData(const BaseGameData&) = default;
BaseGameData& BaseGameData::operator=(const BaseGameData&) = default;
BaseGameData::BaseGameData(BaseGameData&&) noexcept = default;
BaseGameData& BaseGameData::operator=(BaseGameData&&) noexcept = default;

bool BaseGameData::IsOnlineGame() const {
  return m_GameType == EGameType::PlayWithFriends || m_GameType == EGameType::Online ||
         m_GameType == EGameType::LocalPlay;
}

void BaseGameData::RegisterAction(Action::BaseAction::Ptr action) { m_GameHistory.RegisterAction(std::move(action)); }

// The four match and turn times are not listed, so reading JSON leaves them at the values the
// object already had.
void BaseGameData::Reflect(Engine::Json::Archive& a) {
  a("m_GameHistory", m_GameHistory);
  a("m_LobbyHistory", m_LobbyHistory);
  a("m_PostGameHistory", m_PostGameHistory);
  a("m_RoomName", m_RoomName);
  a("m_GameType", m_GameType);
  a("m_Ended", m_Ended);
  a("m_GameId", m_GameId);
  a("m_Players", m_Players);
}

}  // namespace Vesko::Data
