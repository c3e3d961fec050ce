/*
 * Answers questions about a seat from its player id: its colours, name, cosmetics, successor and
 * square. Most functions go through FindPlayer, and the looks continue through FindSuspect to the
 * suspect record in the data store. Each link in that chain may be missing, and the functions then
 * return a neutral value instead of failing. Cosmetics also consult the device's profile, but only
 * for its own seat. Nothing here changes the match state.
 */
#include "game/utils/UPlayers.h"

#include "core/logging/M.h"
#include "game/content/Suspect.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/ILocalProfile.h"
#include "game/host/MatchServices.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/PlayerData.h"
#include "game/utils/ULocalization.h"

namespace Vesko::U {

namespace {

constexpr std::string_view kChannel = "Utils";
// White with full alpha, used when no suspect record is found, so text and markers stay visible.
constexpr Engine::Color kNoColour{1.0f, 1.0f, 1.0f, 1.0f};

std::shared_ptr<Data::PlayerData> FindPlayer(const Logic::GameContext& context, const std::string& playerId) {
  const Data::GameData* gameData = context.GetGameData();
  return gameData ? gameData->GetPlayerById(playerId) : nullptr;
}

// Needs the seat, the data store and a chosen suspect, in that order; a seat that has not picked a
// suspect yet gives null like an unknown one. The colour and name functions rely on this single
// null.
std::shared_ptr<DataStore::Suspect> FindSuspect(const Logic::GameContext& context, const std::string& playerId) {
  const auto player = FindPlayer(context, playerId);
  const DataStore::VeskoDataStore* dataStore = context.GetDataStore();
  if (!player || !dataStore || !player->SuspectId()) return nullptr;
  return dataStore->GetSuspectById(*player->SuspectId());
}

}  // namespace

// [SECTION] Looks and names

Engine::Color GetPlayerColorForPlayerId(const Logic::GameContext& context, const std::string& playerId) {
  const auto suspect = FindSuspect(context, playerId);
  return suspect ? suspect->Colour : kNoColour;
}

Engine::Color GetPlayerMarkerColorForPlayerId(const Logic::GameContext& context, const std::string& playerId) {
  const auto suspect = FindSuspect(context, playerId);
  return suspect ? suspect->ColourScoreMarker : kNoColour;
}

std::optional<std::string> GetLocalizedSuspectNameForPlayerId(const Logic::GameContext& context,
                                                               const std::string& playerId) {
  const auto suspect = FindSuspect(context, playerId);
  if (!suspect) return std::nullopt;
  return GetLocalization(suspect->LocKey);
}

// Resolves the seat and hands over to the other overload. Failure gives an empty string without
// tags, so a caller can test for it with empty().
std::string GetColorizedPlayerName(const Logic::GameContext& context, const std::string& playerId) {
  const auto player = FindPlayer(context, playerId);
  if (!player) {
    QztLogger::M::LogErrorF(kChannel, "GetColorizedPlayerName: no seat has the player id {0}", playerId);
    return std::string();
  }
  return GetColorizedPlayerName(context, *player);
}

// The colour is looked up again by player id through the context, while the name comes from the
// data passed in. If the seat has no suspect record, the tag carries white and the name still
// appears.
std::string GetColorizedPlayerName(const Logic::GameContext& context, const Data::PlayerData& playerData) {
  const Engine::Color colour = GetPlayerColorForPlayerId(context, playerData.PlayerId());
  return "<color=#" + colour.ToHtmlRGB() + "><b>" + playerData.GetLocalizedPlayerName(context) + "</b></color>";
}

namespace {

// This device's choice for its own seat (when its profile keeps cosmetics),
// else the seat's; the base item when that is empty.
std::string EquippedOrChosen(const Logic::GameContext& context, const std::string& playerId,
                             DataStore::EVanityItemType type, std::string (*chosen)(const Data::PlayerCustomisationData&),
                             const char* baseItem) {
  const LocalGameData* local = context.GetLocalGameData();
  // An unset local player id matches no seat, so every seat is then treated as someone else's.
  const bool isLocal = local && local->LocalPlayerId() && *local->LocalPlayerId() == playerId;
  std::string id;
  if (isLocal) {
    if (auto equipped = context.Services().Profile->EquippedItemId(type)) id = std::move(*equipped);
  }
  // Tests for an empty id rather than for another seat, so the local seat lands here too when its
  // profile returns nothing or an empty id. The order is profile, then the seat's customisation,
  // then the base item; the result is empty only if the base item is.
  if (id.empty()) {
    const auto player = FindPlayer(context, playerId);
    if (player && player->Customisation()) id = chosen(*player->Customisation());
  }
  return id.empty() ? std::string(baseItem) : id;
}

}  // namespace

// The lambda captures nothing, which lets it convert to the plain function pointer
// EquippedOrChosen takes. The item type and the lambda must name the same kind of cosmetic, or the
// local seat and the others would show different kinds.
std::string GetCardBackId(const Logic::GameContext& context, const std::string& playerId) {
  return EquippedOrChosen(
      context, playerId, DataStore::EVanityItemType::CardBack,
      [](const Data::PlayerCustomisationData& c) { return c.CardBackId(); }, Data::PlayerCustomisationData::kBaseCardBack);
}

std::string GetDiceSkinId(const Logic::GameContext& context, const std::string& playerId) {
  return EquippedOrChosen(
      context, playerId, DataStore::EVanityItemType::Dice,
      [](const Data::PlayerCustomisationData& c) { return c.DiceId(); }, Data::PlayerCustomisationData::kBaseDice);
}

// [SECTION] Turns and positions

bool IsHumanFeedbackType(const Logic::GameContext& context, const std::string& playerId) {
  const Logic::GameLogic* logic = context.GetGameLogic();
  const Logic::PlayerLogic* playerLogic = logic ? logic->GetPlayerLogic(playerId) : nullptr;
  // A match without logic, or a seat without player logic, counts as not human.
  return playerLogic && playerLogic->FeedbackType() == Logic::EPlayerLogicType::Human;
}

std::shared_ptr<Data::PlayerData> GetNextPlayerIndex(const Data::PlayerData& player,
                                                     const Logic::GameContext& context) {
  const Data::GameData* gameData = context.GetGameData();
  // The empty check also protects the modulo below, which would otherwise divide by zero.
  if (!gameData || !gameData->PlayOrder() || gameData->PlayOrder()->empty()) {
    QztLogger::M::LogErrorF(kChannel, "GetNextPlayerIndex: the match has no play order (asked for {0})",
                            player.PlayerId());
    return nullptr;
  }
  const std::vector<std::int32_t>& playOrder = *gameData->PlayOrder();
  // Wrapping by the play order's own length: with empty seats the seat
  // count is larger, and the position after the last would fall off the order.
  const int order = gameData->GetPlayerOrderIndex(player.PlayerId());
  const int count = static_cast<int>(playOrder.size());
  // For the play order {2, 0, 3}, position 1 leads to position 2, which is seat 3, and position 2
  // wraps to 0, which is seat 2. A position of -1 becomes 0, the first seat in turn. The order
  // holds seat indices, so the result must go through playOrder before GetPlayerByIndex.
  const int next = order == count - 1 ? 0 : (order + 1) % count;
  return gameData->GetPlayerByIndex(playOrder[static_cast<std::size_t>(next)]);
}

const GameBoard::GameBoardSpace* GetCurrentGameBoardSpaceForPlayerId(const Logic::GameContext& context,
                                                                      const std::string& playerId) {
  const Data::GameData* gameData = context.GetGameData();
  const DataStore::VeskoDataStore* dataStore = context.GetDataStore();
  const auto player = FindPlayer(context, playerId);
  if (!gameData || !dataStore || !player || !gameData->BoardId()) return nullptr;
  const auto board = dataStore->GetGameBoardById(*gameData->BoardId());
  // The pointer is borrowed from the board; callers must not delete it.
  return board ? board->GetBoardSpace(player->BoardPosition()) : nullptr;
}

bool GameShouldContinue(const Data::GameData& gameData, const LocalGameData& localGameData) {
  if (gameData.GameType() != Data::EGameType::SinglePlayer) return true;
  // Both ids must be set before they are compared. While nobody has accused wrongly, or the local
  // seat is unknown, the match goes on.
  return !(localGameData.LocalPlayerId() && gameData.LatestWrongAccuser() &&
           *localGameData.LocalPlayerId() == *gameData.LatestWrongAccuser());
}

}  // namespace Vesko::U
