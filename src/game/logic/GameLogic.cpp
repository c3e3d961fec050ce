#include "game/logic/GameLogic.h"

#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Logic {

PlayerLogic* GameLogic::GetPlayerLogic(const std::string& playerId) const {
  auto it = m_PlayerLogics.find(playerId);
  return it == m_PlayerLogics.end() ? nullptr : it->second.get();
}

std::optional<std::string> GameLogic::GetFirstHumanFeedbackPlayerId(const GameContext& gameContext) const {
  const Data::GameData* gameData = gameContext.GetGameData();
  if (!gameData) return std::nullopt;
  for (const auto& player : gameData->Players()) {
    if (!player) continue;
    const PlayerLogic* logic = GetPlayerLogic(player->PlayerId());
    if (logic && logic->FeedbackType() == EPlayerLogicType::Human) return player->PlayerId();
  }
  return std::nullopt;
}

void GameLogic::SetPlayerLogicType(const std::string& playerId, EPlayerLogicType type) {
  auto& logic = m_PlayerLogics[playerId];
  if (!logic) logic = std::make_unique<PlayerLogic>(playerId);
  logic->SetFeedbackType(type);
}

}  // namespace Vesko::Logic
