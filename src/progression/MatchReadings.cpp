/*
 * Reads counts and lookups out of a match's action history. The counting functions share one path:
 * LocalActions in the header takes the id from LocalPlayerId, PlayerActionsOfType queries the
 * history for that seat, and a dynamic cast drops whatever is not of the wanted type. Category
 * tests go through the match's card deck, room names through the move or the board. Results are
 * not cached, so each call searches the history again.
 */
#include "progression/MatchReadings.h"

#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionFollowUpQuestion.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionViriCardPickedSingleCardToBeRevealed.h"
#include "game/actions/ViriCardChoiceActions.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/ActionFilter.h"
#include "game/logic/ActionHistory.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::MatchReadings {

using DataStore::ECardCategory;

// An unset id becomes the empty string, which the functions below treat as having no local seat.
std::string LocalPlayerId(const LocalGameData& localGameData) { return localGameData.LocalPlayerId().value_or(""); }

std::shared_ptr<Data::PlayerData> LocalPlayer(const Data::GameData& gameData, const LocalGameData& localGameData) {
  const std::string id = LocalPlayerId(localGameData);
  return id.empty() ? nullptr : gameData.GetPlayerById(id);
}

std::vector<Action::BaseAction::Ptr> PlayerActionsOfType(const Data::GameData& gameData, const std::string& playerId,
                                                         const char* jsonTypeName) {
  // Without a seat the list is empty, so the counts built on LocalActions come out as 0.
  if (playerId.empty()) return {};
  const Logic::PlayerActionTypeFilter filter(jsonTypeName, playerId);
  // An empty halt list searches the whole match.
  return gameData.GameHistory().FindActions(filter, ActionHistory::ESearchDirection::Backwards,
                                            ActionHistory::FilterList{});
}

bool CardInCategory(const Data::GameData& gameData, std::int64_t card, ECardCategory category) {
  // Tested before the deck is fetched, so Count accepts a card even when the match has no deck.
  if (category == ECardCategory::Count) return true;
  const auto& deck = gameData.CardDeck();
  if (!deck) return false;
  const auto* holder = deck->GetCategoryForCardId(Data::GameCardId(card));
  return holder && holder->Id == category;
}

Data::GameCardSet CardsOfCategory(Data::GameCardSet cards, const Data::GameData& gameData, ECardCategory category) {
  const auto& deck = gameData.CardDeck();
  if (!deck) return {};
  // Count keeps only cards that are in the deck, so unlike in CardInCategory an any-category query
  // needs a deck here.
  if (category == ECardCategory::Count) return cards.Intersection(deck->CardSet());
  const auto* holder = deck->GetCategory(category);
  return holder ? cards.Intersection(holder->CardSet) : Data::GameCardSet();
}

int NumRoomsEntered(const Data::GameData& gameData, const LocalGameData& local, const std::string& roomName) {
  int count = 0;
  for (const auto& move : LocalActions<Action::ActionMove>(gameData, local)) {
    // Entries are counted, not distinct rooms: going into the same room twice adds 2, staying in
    // it adds nothing.
    if (!move->TargetIsRoom() || move->StayingInSameRoom()) continue;
    if (roomName.empty() || move->TargetRoomName() == roomName) ++count;
  }
  return count;
}

int NumSecretPassageUsed(const DataStore::VeskoDataStore& dataStore, const Data::GameData& gameData,
                         const LocalGameData& local, const std::string& roomNameFrom, const std::string& roomNameTo,
                         bool allowInverse) {
  // The board only serves to turn path ends into room names; the count without names works when it
  // is null.
  const auto board = gameData.BoardId() ? dataStore.GetGameBoardById(*gameData.BoardId()) : nullptr;
  int count = 0;
  for (const auto& move : LocalActions<Action::ActionMove>(gameData, local)) {
    // The first and last path points are taken as the two ends, so a path needs at least two.
    if (!move->UsedSecretPassage() || move->Path().size() < 2) continue;
    // One empty name is enough to switch the room test off and count each passage move.
    if (roomNameFrom.empty() || roomNameTo.empty()) {
      ++count;
      continue;
    }
    if (!board) continue;
    const auto* start = board->GetBoardLocation(move->Path().front());
    const auto* end = board->GetBoardLocation(move->Path().back());
    // A location the board does not know gets an empty name, which cannot match because both
    // requested names are non-empty here.
    const std::string from = start ? start->Name : std::string();
    const std::string to = end ? end->Name : std::string();
    if (from == roomNameFrom || (allowInverse && from == roomNameTo && to == roomNameFrom)) ++count;
  }
  return count;
}

int NumViriCardsRevealedForCategory(const Data::GameData& gameData, const LocalGameData& local,
                                    ECardCategory category) {
  int count = 0;
  for (const auto& pick : LocalActions<Action::ActionCardPickedToRevealForViriCard>(gameData, local))
    if (CardInCategory(gameData, pick->CardId(), category)) ++count;
  for (const auto& pick : LocalActions<Action::ActionViriCardPickedSingleCardToBeRevealed>(gameData, local))
    if (CardInCategory(gameData, pick->PickedCard(), category)) ++count;
  return count;
}

int NumFollowUpQuestions(const Data::GameData& gameData, const LocalGameData& local, ECardCategory category) {
  if (gameData.GameMode() != Data::EGameMode::Variant) return 0;
  int count = 0;
  // A question adds 1 however many of its cards fall in the category.
  for (const auto& question : LocalActions<Action::ActionFollowUpQuestion>(gameData, local))
    if (!CardsOfCategory(question->QuestionMade(), gameData, category).Empty()) ++count;
  return count;
}

std::shared_ptr<const Action::ActionAccuse> LastAccusation(const Data::GameData& gameData) {
  const auto filter = Logic::ActionTypeFilter::Of<Action::ActionAccuse>();
  // Without a halt list the search stops at the latest turn start.
  return std::dynamic_pointer_cast<const Action::ActionAccuse>(gameData.GameHistory().FindAction(*filter));
}

int PerGameCount(int count, int numTimesPerGame) {
  // With a threshold of 3, a count of 2 gives 0 while 3 and 7 both give 1. With a threshold of 1,
  // a count of 4 stays 4.
  if (count < numTimesPerGame) return 0;
  return numTimesPerGame == 1 ? count : 1;
}

}  // namespace Vesko::MatchReadings
