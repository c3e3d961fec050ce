/*
 * Answers questions about the seats, turn order and legal moves of a match, changes that state
 * through the ACTION_ methods, and checks it when it arrives as JSON. Seats are addressed by
 * index, and a null entry is an empty seat; reservations and the play order both store such
 * indices, so changes to the seats affect them. The mutators that return bool log and leave the
 * state unchanged when they refuse their input. Validate applies similar limits to a whole state
 * that was read without passing through those mutators.
 */
#include "game/state/GameData.h"

#include <algorithm>
#include <set>

#include "core/logging/M.h"
#include "engine/core/Text.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/PlayerData.h"
#include "game/utils/Deck.h"

namespace Vesko::Data {

namespace {
using QztLogger::M;

// An enum read as a number can hold a value that no enumerator has, such as 7 for a game mode;
// such a value has no name, which is what this tests.
template <class E>
bool IsDeclared(E value) {
  return Engine::Json::EnumName(value).has_value();
}
}  // namespace

GameData::GameData() = default;
GameData::~GameData() = default;
GameData::GameData(const GameData&) = default;
GameData& GameData::operator=(const GameData&) = default;
GameData::GameData(GameData&&) noexcept = default;
GameData& GameData::operator=(GameData&&) noexcept = default;

// [SECTION] Queries

GameData::PlayerPtr GameData::GetPlayerById(const std::string& id) const {
  // Empty seats are null, so each entry is tested before its id is read.
  for (const auto& player : m_Players) {
    if (player && player->PlayerId() == id) return player;
  }
  return nullptr;
}

int GameData::GetPlayerIndexForId(const std::string& id) const {
  for (std::size_t i = 0; i < m_Players.size(); ++i) {
    if (m_Players[i] && m_Players[i]->PlayerId() == id) return static_cast<int>(i);
  }
  return -1;
}

GameData::PlayerPtr GameData::GetPlayerByIndex(int index) const {
  // An index outside the seats and an empty seat both give null, so callers can test for an
  // occupied seat with one check.
  return _IsSeatIndex(index) ? m_Players[static_cast<std::size_t>(index)] : nullptr;
}

int GameData::GetNumPlayers(bool includeEmptySlots) const {
  if (includeEmptySlots) return static_cast<int>(m_Players.size());
  return static_cast<int>(std::count_if(m_Players.begin(), m_Players.end(), [](const auto& p) { return p != nullptr; }));
}

int GameData::GetNumAIPlayers() const {
  return static_cast<int>(std::count_if(m_Players.begin(), m_Players.end(), [](const auto& p) {
    return p && p->PlayerType() == EPlayerType::AI;
  }));
}

int GameData::GetNumUnreservedSlots() const {
  // Collected as a set of seats because the map is keyed by player. A seat counts only when it is
  // both empty and unreserved: of 6 seats with 2 occupied and 1 of the empty ones reserved, 3 are
  // counted.
  std::set<int> reserved;
  for (const auto& [id, index] : m_ReservedSlots) reserved.insert(index);
  int count = 0;
  for (std::size_t i = 0; i < m_Players.size(); ++i) {
    if (!m_Players[i] && !reserved.contains(static_cast<int>(i))) ++count;
  }
  return count;
}

int GameData::GetReservedSlotIndex(const std::string& playerId) const {
  auto it = m_ReservedSlots.find(playerId);
  return it == m_ReservedSlots.end() ? -1 : it->second;
}

int GameData::GetFirstUnreservedSlot(std::optional<std::string>& replacedAIPlayerId) const {
  // Cleared first, so the caller sees an id only when an AI seat was chosen.
  replacedAIPlayerId.reset();
  std::set<int> reserved;
  for (const auto& [id, index] : m_ReservedSlots) reserved.insert(index);
  // This pass goes by reservations alone and does not look at who sits in the seat.
  for (std::size_t i = 0; i < m_Players.size(); ++i) {
    if (!reserved.contains(static_cast<int>(i))) return static_cast<int>(i);
  }
  // Reached only when every seat is reserved. The first AI seat is then offered, and its player id
  // tells the caller whom the newcomer would replace.
  for (std::size_t i = 0; i < m_Players.size(); ++i) {
    if (m_Players[i] && m_Players[i]->PlayerType() == EPlayerType::AI) {
      replacedAIPlayerId = m_Players[i]->PlayerId();
      return static_cast<int>(i);
    }
  }
  return -1;
}

int GameData::GetPlayerOrderIndex(const std::string& playerId) const {
  if (!m_PlayOrder) return -1;
  const int seat = GetPlayerIndexForId(playerId);
  if (seat < 0) return -1;
  // m_PlayOrder lists seat indices, so the id is turned into a seat first and the seat is then
  // searched for. With the order 2, 0, 1 the player in seat 0 has order index 1.
  auto it = std::find(m_PlayOrder->begin(), m_PlayOrder->end(), seat);
  return it == m_PlayOrder->end() ? -1 : static_cast<int>(it - m_PlayOrder->begin());
}

int GameData::GetNextPlayerOrderIndex() const {
  if (!m_PlayOrder || m_PlayOrder->empty()) return 0;
  // The remainder wraps the last place back to the first: in an order of 4, index 3 is followed by
  // 0. The index -1, meaning nobody's turn yet, is followed by 0 as well.
  return (m_CurrentPlayOrderIndex + 1) % static_cast<int>(m_PlayOrder->size());
}

GameData::PlayerPtr GameData::GetCurrentPlayer() const {
  // An index of -1 or one past the order means there is no current player. The order is
  // dereferenced only after this test.
  if (!m_PlayOrder || m_CurrentPlayOrderIndex < 0 || m_CurrentPlayOrderIndex >= static_cast<int>(m_PlayOrder->size()))
    return nullptr;
  return GetPlayerByIndex((*m_PlayOrder)[static_cast<std::size_t>(m_CurrentPlayOrderIndex)]);
}

GameData::PlayerPtr GameData::GetPlayerBySuspectId(const std::string& suspectId) const {
  for (const auto& player : m_Players) {
    if (player && player->SuspectId() == suspectId) return player;
  }
  return nullptr;
}

// The end flag belongs to the whole match, so the answer is the same for every player id.
bool GameData::HasGameFinished(const std::string& /*localPlayerId*/) const { return m_Ended; }

// Reading the flag consumes it: a second call returns false until ACTION_SetCurrentPhase runs
// again, so only one caller sees each change.
bool GameData::CheckAndClearPhaseChanged() {
  const bool changed = m_PhaseChanged;
  m_PhaseChanged = false;
  return changed;
}

// [SECTION] Move-target checks

namespace {

// What both move checks need before they can start. A null board means the check cannot go on; a
// missing player also leaves the board null, so callers test only the board.
struct MoveCheck {
  std::shared_ptr<GameBoard> board;
  GameData::PlayerPtr player;
};

MoveCheck PrepareMoveCheck(const GameData& gameData, const std::string& playerId,
                           const DataStore::VeskoDataStore& dataStore) {
  MoveCheck check;
  check.player = gameData.GetPlayerById(playerId);
  if (!check.player) {
    M::LogErrorF(GameData::kLogChannel, "Move check for '{0}': no such seat", Engine::Text::Excerpt(playerId));
    return check;
  }
  // A match without a board id skips the lookup and ends in the same error as an unknown board.
  if (gameData.BoardId()) check.board = dataStore.GetGameBoardById(*gameData.BoardId());
  if (!check.board) {
    M::LogErrorF(GameData::kLogChannel, "Move check for '{0}': no board '{1}'", Engine::Text::Excerpt(playerId),
                 Engine::Text::Excerpt(gameData.BoardId().value_or("null")));
  }
  return check;
}

// Tells whether the spaces the player can reach include one belonging to the given room. Those
// spaces are mapped to their locations first, so entering a room does not depend on which of its
// spaces was named.
bool IsReachableRoom(const GameBoard& board, const PlayerData& player, const GameBoard::Location* room) {
  if (!room) return false;
  const auto& reachable = player.GetReachableSpaces();
  if (reachable.empty()) return false;
  return board.GetLocationsForSpaces(reachable.Keys()).Contains(room);
}

// The Variant rule: the player picks from the rooms the board allows from its current place and
// movement allowance, instead of from reachable spaces.
bool IsVariantRoom(const GameBoard& board, const PlayerData& player, const GameBoard::Location* room) {
  if (!room) return false;
  const GameBoard::Location* current = board.GetBoardLocation(player.BoardPosition());
  for (const GameBoard::Location* allowed : board.GetAllowedLocationsToPick(current, player.AllowedSpacesToMove())) {
    // Before its first turn a seat must leave the room it starts in.
    if (player.Turn() == 0 && allowed == current) continue;
    // Locations are compared by address, so room has to come from this same board object.
    if (allowed == room) return true;
  }
  return false;
}

}  // namespace

bool GameData::IsValidPosition(const Utils::Coord& target, const std::string& playerId,
                               const DataStore::VeskoDataStore& dataStore) const {
  MoveCheck check = PrepareMoveCheck(*this, playerId, dataStore);
  if (!check.board) return false;
  const GameBoard::Location* room = check.board->GetBoardLocation(target);
  // In Variant mode a target counts only through the room it lies in, so this branch returns
  // before the reachable spaces are consulted.
  if (m_GameMode == EGameMode::Variant) return IsVariantRoom(*check.board, *check.player, room);
  // Outside Variant mode, a space the player can reach is accepted as it is. Any other space may
  // still pass on the next line when its room is reachable, even if that very space is not in the
  // reachable set.
  if (check.player->GetReachableSpaces().Contains(target)) return true;
  return IsReachableRoom(*check.board, *check.player, room);
}

bool GameData::IsValidPosition(const Utils::Coord& target, const std::string& playerId,
                               const Logic::GameContext& context) const {
  // The other overload takes the database by reference, so a missing one has to be caught before
  // the dereference.
  if (!context.GetDataStore()) {
    M::LogError(kLogChannel, "IsValidPosition: the match context has no content database");
    return false;
  }
  return IsValidPosition(target, playerId, *context.GetDataStore());
}

bool GameData::IsValidLocation(const std::string& locationName, const std::string& playerId,
                               const DataStore::VeskoDataStore& dataStore) const {
  MoveCheck check = PrepareMoveCheck(*this, playerId, dataStore);
  if (!check.board) return false;
  const GameBoard::Location* room = check.board->GetBoardLocationByName(locationName);
  // An unknown name ends the check here without a log line, unlike a missing seat or board.
  if (!room) return false;
  if (m_GameMode == EGameMode::Variant) return IsVariantRoom(*check.board, *check.player, room);
  return IsReachableRoom(*check.board, *check.player, room);
}

bool GameData::IsValidLocation(const std::string& locationName, const std::string& playerId,
                               const Logic::GameContext& context) const {
  if (!context.GetDataStore()) {
    M::LogError(kLogChannel, "IsValidLocation: the match context has no content database");
    return false;
  }
  return IsValidLocation(locationName, playerId, *context.GetDataStore());
}

// [SECTION] Mutators

bool GameData::ACTION_SetPlayers(const std::vector<PlayerPtr>& players) {
  if (players.size() > static_cast<std::size_t>(NUM_MAX_PLAYERS)) {
    M::LogErrorF(kLogChannel, "ACTION_SetPlayers: {0} seats refused; a match has at most {1}", players.size(),
                 NUM_MAX_PLAYERS);
    return false;
  }
  // Replaces all seats at once. The pointers are shared with the caller, so later changes to a
  // PlayerData are visible on both sides.
  m_Players = std::vector<PlayerPtr>(players.begin(), players.end());
  return true;
}

bool GameData::ACTION_SetNumPlayers(int n) {
  if (n < 0 || n > NUM_MAX_PLAYERS) {
    M::LogErrorF(kLogChannel, "ACTION_SetNumPlayers: {0} seats refused; a match has 0 to {1}", n, NUM_MAX_PLAYERS);
    return false;
  }
  // Empties every seat, including those that existed before. Use ACTION_UpdateNumPlayers to change
  // the count and keep the players.
  m_Players.assign(static_cast<std::size_t>(n), nullptr);
  return true;
}

bool GameData::ACTION_UpdateNumPlayers(int n) {
  if (n < 0 || n > NUM_MAX_PLAYERS) {
    M::LogErrorF(kLogChannel, "ACTION_UpdateNumPlayers: {0} seats refused; a match has 0 to {1}", n,
                 NUM_MAX_PLAYERS);
    return false;
  }
  // Players in the first n seats stay, and added seats start empty. Going from 6 to 4 drops seats
  // 4 and 5 with whoever sits there.
  m_Players.resize(static_cast<std::size_t>(n));
  // A reservation of a dropped seat would point outside the seats.
  for (auto it = m_ReservedSlots.begin(); it != m_ReservedSlots.end();) {
    // With n = 4 the valid seats are 0 to 3, so a reservation for seat 4 already goes.
    if (it->second >= n) {
      M::LogWarningF(kLogChannel, "ACTION_UpdateNumPlayers: dropping the reservation of '{0}' for seat {1}",
                     Engine::Text::Excerpt(it->first), it->second);
      // Erasing invalidates the current iterator, so the loop continues from the one erase returns
      // and advances by itself only in the other branch.
      it = m_ReservedSlots.erase(it);
    } else {
      ++it;
    }
  }
  return true;
}

// A null player is accepted and empties the seat.
bool GameData::ACTION_SetPlayerData(PlayerPtr player, int slotIndex) {
  if (!_IsSeatIndex(slotIndex)) {
    M::LogErrorF(kLogChannel, "ACTION_SetPlayerData: seat index {0} outside the {1} seats", slotIndex,
                 m_Players.size());
    return false;
  }
  m_Players[static_cast<std::size_t>(slotIndex)] = std::move(player);
  return true;
}

bool GameData::ACTION_ReserveSlot(const std::string& playerId, int slotIndex) {
  if (!_IsSeatIndex(slotIndex)) {
    M::LogErrorF(kLogChannel, "ACTION_ReserveSlot: seat index {0} for '{1}' outside the {2} seats", slotIndex,
                 Engine::Text::Excerpt(playerId), m_Players.size());
    return false;
  }
  // A player holds at most one reservation: reserving again moves it to the new seat.
  m_ReservedSlots[playerId] = slotIndex;
  return true;
}

void GameData::ACTION_UnreserveSlot(const std::string& playerId) { m_ReservedSlots.erase(playerId); }

// Raises the flag even when the phase is the same as before, so CheckAndClearPhaseChanged reports
// each call that it has not yet consumed.
void GameData::ACTION_SetCurrentPhase(EPhase phase) {
  m_CurrentPhase = phase;
  m_PhaseChanged = true;
}

void GameData::ACTION_SetCardDeck(std::shared_ptr<const GameCardDeck> deck) { m_CardDeck = std::move(deck); }

bool GameData::ACTION_SetPlayOrder(const std::vector<std::int32_t>& playOrder) {
  std::set<int> seen;
  for (std::int32_t seat : playOrder) {
    // The insert fails for a seat already in the set, so 0, 2, 2 is refused at the second 2. The
    // assignment comes after the loop, which keeps the earlier order whole when a later entry is
    // bad.
    if (!GetPlayerByIndex(seat) || !seen.insert(seat).second) {
      M::LogErrorF(kLogChannel, "ACTION_SetPlayOrder: seat {0} is not an occupied seat named once", seat);
      return false;
    }
  }
  m_PlayOrder = playOrder;
  return true;
}

void GameData::ACTION_SetViriCardDeck(std::shared_ptr<ViriCardDeck> deck) { m_ViriCardDeck = std::move(deck); }

bool GameData::ACTION_SetCurrentPlayOrderIndex(int index) {
  const int length = m_PlayOrder ? static_cast<int>(m_PlayOrder->size()) : 0;
  // -1 is allowed and means nobody's turn. Without a play order the length is 0, which leaves -1
  // as the only valid index.
  if (index < -1 || index >= length) {
    M::LogErrorF(kLogChannel, "ACTION_SetCurrentPlayOrderIndex: {0} outside the play order of {1}", index, length);
    return false;
  }
  m_CurrentPlayOrderIndex = index;
  return true;
}

// [SECTION] Checks and JSON

std::string GameData::Validate() const {
  // Returns the first problem found, led by the member's name, or an empty string when there is
  // none. The enums come first, then the seats, since the reservations and the play order are
  // checked against the seats.
  if (!IsDeclared(m_GameType)) return "m_GameType: unknown game type";
  if (!IsDeclared(m_CurrentPhase)) return "m_CurrentPhase: unknown phase";
  if (!IsDeclared(m_GameMode)) return "m_GameMode: unknown game mode";
  if (!IsDeclared(m_GameSetupStep)) return "m_GameSetupStep: unknown setup step";
  const int seats = static_cast<int>(m_Players.size());
  if (seats > NUM_MAX_PLAYERS) {
    return "m_Players: " + std::to_string(seats) + " seats; a match has at most " + std::to_string(NUM_MAX_PLAYERS);
  }
  std::set<std::string> ids;
  for (int i = 0; i < seats; ++i) {
    const auto& player = m_Players[static_cast<std::size_t>(i)];
    if (!player) continue;
    // The seat's own message is put behind its index, so the text reads as a path to the faulty
    // member.
    if (std::string problem = player->Validate(); !problem.empty()) {
      return "m_Players[" + std::to_string(i) + "]." + problem;
    }
    // Lookups by id return the first match, so a second seat with the same id could never be
    // found.
    if (!ids.insert(player->PlayerId()).second) {
      return "m_Players[" + std::to_string(i) + "]: player id '" + player->PlayerId() + "' used twice";
    }
  }
  for (const auto& [id, index] : m_ReservedSlots) {
    if (!_IsSeatIndex(index)) {
      return "m_ReservedSlots: seat index " + std::to_string(index) + " of '" + id + "' outside the " +
             std::to_string(seats) + " seats";
    }
  }
  const int orderLength = m_PlayOrder ? static_cast<int>(m_PlayOrder->size()) : 0;
  if (m_PlayOrder) {
    std::set<int> seen;
    for (std::int32_t seat : *m_PlayOrder) {
      // Covers both an index outside the seats and an empty seat, as GetPlayerByIndex gives null
      // for each.
      if (!GetPlayerByIndex(seat)) {
        return "m_PlayOrder: seat index " + std::to_string(seat) + " is not an occupied seat of the " +
               std::to_string(seats);
      }
      if (!seen.insert(seat).second) return "m_PlayOrder: seat index " + std::to_string(seat) + " named twice";
    }
  }
  // The same range as in ACTION_SetCurrentPlayOrderIndex: from -1 up to the last place of the
  // order.
  if (m_CurrentPlayOrderIndex < -1 || m_CurrentPlayOrderIndex >= orderLength) {
    return "m_CurrentPlayOrderIndex: " + std::to_string(m_CurrentPlayOrderIndex) + " outside the play order of " +
           std::to_string(orderLength);
  }
  return {};
}

// The base members, the seats among them, go first. The card deck and the viri card deck are not
// listed, so a state read from JSON does not receive them here.
void GameData::Reflect(Engine::Json::Archive& a) {
  BaseGameData::Reflect(a);
  a("m_CurrentPhase", m_CurrentPhase);
  a("m_PhaseChanged", m_PhaseChanged);
  a("m_GameMode", m_GameMode);
  a("m_GameDifficulty", m_GameDifficulty);
  a("m_ReservedSlots", m_ReservedSlots);
  a("m_PlayOrder", m_PlayOrder);
  a("m_CurrentPlayOrderIndex", m_CurrentPlayOrderIndex);
  a("m_ThemeId", m_ThemeId);
  a("m_BoardId", m_BoardId);
  a("m_GameSetupStep", m_GameSetupStep);
  a("m_LocalPlayChangingTheme", m_LocalPlayChangingTheme);
  a("m_LocalPlayChangingGameMode", m_LocalPlayChangingGameMode);
  a("m_HasOnlineBots", m_HasOnlineBots);
  // Peers and files supply this; a state the rules cannot run on is refused
  // here, so no reader ever hands it on.
  if (a.IsReading()) {
    // Runs after the last member has been read, because Validate compares members with one
    // another, such as the play order with the seats.
    if (std::string problem = Validate(); !problem.empty()) a.Fail(problem);
  }
}

}  // namespace Vesko::Data
