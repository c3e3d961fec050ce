#pragma once
// What the task rules read of a finished match, always about the local
// player (the seat whose id is the local data's player id). A seat's actions
// of one kind come from the board history, newest first, at most one per
// root action.

#include <memory>
#include <string>
#include <vector>

#include "game/actions/BaseAction.h"
#include "game/content/ECardCategory.h"
#include "game/state/GameCardSet.h"

namespace Vesko {
class LocalGameData;
}
namespace Vesko::Action {
class ActionAccuse;
}
namespace Vesko::Data {
class GameData;
class PlayerData;
}  // namespace Vesko::Data
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::MatchReadings {

std::string LocalPlayerId(const LocalGameData& localGameData);
std::shared_ptr<Data::PlayerData> LocalPlayer(const Data::GameData& gameData, const LocalGameData& localGameData);

// The seat's actions of exactly that JSON type, newest first.
std::vector<Action::BaseAction::Ptr> PlayerActionsOfType(const Data::GameData& gameData, const std::string& playerId,
                                                         const char* jsonTypeName);
template <class T>
std::vector<std::shared_ptr<const T>> LocalActions(const Data::GameData& gameData, const LocalGameData& local) {
  std::vector<std::shared_ptr<const T>> actions;
  for (const auto& action : PlayerActionsOfType(gameData, LocalPlayerId(local), T::kJsonTypeName))
    if (auto typed = std::dynamic_pointer_cast<const T>(action)) actions.push_back(std::move(typed));
  return actions;
}

// Count means any category; otherwise the deck's category holding the card.
bool CardInCategory(const Data::GameData& gameData, std::int64_t card, DataStore::ECardCategory category);
// The cards of the set in that category of the match's deck.
Data::GameCardSet CardsOfCategory(Data::GameCardSet cards, const Data::GameData& gameData,
                                  DataStore::ECardCategory category);

// Moves into a room (not staying in it); with a name only into that room.
int NumRoomsEntered(const Data::GameData& gameData, const LocalGameData& local, const std::string& roomName = "");
int NumSecretPassageUsed(const DataStore::VeskoDataStore& dataStore, const Data::GameData& gameData,
                         const LocalGameData& local, const std::string& roomNameFrom, const std::string& roomNameTo,
                         bool allowInverse = true);
int NumViriCardsRevealedForCategory(const Data::GameData& gameData, const LocalGameData& local,
                                    DataStore::ECardCategory category);
// 0 outside the Variant mode.
int NumFollowUpQuestions(const Data::GameData& gameData, const LocalGameData& local,
                         DataStore::ECardCategory category);
// The latest accusation by anyone since the latest turn start; null when none.
std::shared_ptr<const Action::ActionAccuse> LastAccusation(const Data::GameData& gameData);
// 0 below numTimesPerGame, count for 1, else 1.
int PerGameCount(int count, int numTimesPerGame);

}  // namespace Vesko::MatchReadings
