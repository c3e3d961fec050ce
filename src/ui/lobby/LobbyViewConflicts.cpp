// The lobby's colour-conflict reading of the seats.

#include <algorithm>

#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "ui/lobby/LobbyView.h"

namespace Vesko::UI::Lobby {

namespace {

// The seats with a suspect the content knows, with that suspect's colour.
std::vector<std::pair<std::string, std::string>> SeatColours(const Logic::GameContext& gameContext) {
  // Each pair is a player id and a colour id, in seat order.
  std::vector<std::pair<std::string, std::string>> seats;
  const Data::GameData* gameData = gameContext.GetGameData();
  const DataStore::VeskoDataStore* store = gameContext.GetDataStore();
  if (!gameData) return seats;
  for (const auto& player : gameData->Players()) {
    if (!player || !player->SuspectId() || player->SuspectId()->empty()) continue;
    // Without a data store no suspect is found, so the list stays empty and no conflict is
    // reported.
    const auto suspect = store ? store->GetSuspectById(*player->SuspectId()) : nullptr;
    if (suspect) seats.emplace_back(player->PlayerId(), suspect->ColourId);
  }
  return seats;
}

}  // namespace

// Collects the distinct colours in order of first appearance, then gathers the holders of each.
// With seats A red, B blue, C red, D blue and E green, the players come out as A, C, B, D and the
// colours as red, blue. Players are thus grouped by colour rather than listed in seat order.
void LobbyView::CheckForColourConflicts(const Logic::GameContext& gameContext, std::vector<std::string>& conflictingPlayers,
                                        std::vector<std::string>& conflictingColours) {
  const auto seats = SeatColours(gameContext);
  std::vector<std::string> colours;
  for (const auto& seat : seats)
    if (std::find(colours.begin(), colours.end(), seat.second) == colours.end()) colours.push_back(seat.second);
  for (const std::string& colour : colours) {
    std::vector<std::string> holders;
    for (const auto& seat : seats)
      if (seat.second == colour) holders.push_back(seat.first);
    if (holders.size() < 2) continue;
    conflictingPlayers.insert(conflictingPlayers.end(), holders.begin(), holders.end());
    conflictingColours.push_back(colour);
  }
}

// Walks the seats itself instead of using SeatColours, because a suspect the content doesn't know
// still belongs in the list.
void LobbyView::GetOtherPlayersSuspectIds(const Logic::GameContext& gameContext, const std::string& playerId,
                                          std::vector<std::string>& otherPlayerSuspects,
                                          std::map<std::string, std::string>& otherPlayersColorAndId) {
  const Data::GameData* gameData = gameContext.GetGameData();
  const DataStore::VeskoDataStore* store = gameContext.GetDataStore();
  if (!gameData) return;
  for (const auto& player : gameData->Players()) {
    if (!player || player->PlayerId() == playerId || !player->SuspectId() || player->SuspectId()->empty()) continue;
    // Added before the content lookup, so the list can be longer than the map. If two other seats
    // hold s1 and s2, both red, the list gets both, while emplace keeps the existing key and red
    // stays mapped to s1.
    otherPlayerSuspects.push_back(*player->SuspectId());
    if (const auto suspect = store ? store->GetSuspectById(*player->SuspectId()) : nullptr)
      otherPlayersColorAndId.emplace(suspect->ColourId, suspect->UniqueId);
  }
}

}  // namespace Vesko::UI::Lobby
