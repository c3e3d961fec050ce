/*
 * Chooses a computer seat's destination and registers the move. _Act asks _GetTargetPosition,
 * which takes a proposal from the strategy's location picker and tests it against the rules. A
 * refused proposal goes to FindNearestValidPosition as the point to search from, and if that finds
 * nothing the seat stays where it is. Coord::UNINITIALISED is the mark for no square between these
 * steps.
 */
#include "game/players/ai/AMoveState.h"

#include <limits>
#include <memory>
#include <vector>

#include "core/logging/M.h"
#include "game/actions/ActionMove.h"
#include "game/ai/components/AIDecisionComponents.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/players/ai/AIStateSupport.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

using QztLogger::M;

namespace Vesko::Logic {

void AMoveState::_Act(GameContext& gameContext) {
  RegisterSeatAction(gameContext, std::make_shared<Action::ActionMove>(m_PlayerId, _GetTargetPosition(gameContext)),
                     kLogChannel);
}

Utils::Coord AMoveState::_GetTargetPosition(GameContext& gameContext) const {
  const Data::GameData* game = gameContext.GetGameData();
  auto seat = AIStates::GetSeat(gameContext, m_PlayerId, kLogChannel);
  if (!game || !seat) return Utils::Coord::UNINITIALISED;
  M::LogF(kLogChannel, "moving from {0} up to {1}", seat->BoardPosition().ToString(), seat->AllowedSpacesToMove());

  // Keeps this value when the strategy has no picker, and then goes through the same check and
  // fallback as a picked square.
  Utils::Coord target = Utils::Coord::UNINITIALISED;
  if (const AI::ILocationPicker* picker = AIStates::GetSeatComponents(gameContext, m_PlayerId).LocationPicker) {
    // The Variant choice among rooms draws from it.
    Utils::SeededRandom rng = AIStates::MakeEngineSeededRandom();
    target = picker->Pick(rng, *seat, *game, gameContext);
  } else {
    M::LogWarning(kLogChannel, "player " + m_PlayerId + ": the strategy has no location picker");
  }
  const bool valid = game->IsValidPosition(target, m_PlayerId, gameContext);
  M::LogF(kValidityLogChannel, "moving from {0} to {1}. isValidPosition: {2}", seat->BoardPosition().ToString(),
          target.ToString(), valid ? "True" : "False");
  if (valid) return target;

  const Utils::Coord fallback = FindNearestValidPosition(*game, gameContext, m_PlayerId, target);
  if (fallback == Utils::Coord::UNINITIALISED) {
    // A boxed-in token: standing still is the only move that sends it nowhere
    // the rules forbid.
    M::LogError(kLogChannel, "player " + m_PlayerId + ": no square is a valid move from " +
                                 seat->BoardPosition().ToString() + "; staying there instead of " + target.ToString());
    return seat->BoardPosition();
  }
  M::LogWarning(kLogChannel, "player " + m_PlayerId + ": " + target.ToString() + " is not a valid move, moving to " +
                                 fallback.ToString() + " instead");
  return fallback;
}

Utils::Coord AMoveState::FindNearestValidPosition(const Data::GameData& game, const GameContext& gameContext,
                                                  const std::string& playerId, Utils::Coord target) {
  auto seat = game.GetPlayerById(playerId);
  const DataStore::VeskoDataStore* dataStore = gameContext.GetDataStore();
  // Missing data gives the same answer as a search without a hit, so _GetTargetPosition keeps the
  // seat in place in both cases.
  if (!seat || !dataStore || !game.BoardId()) return Utils::Coord::UNINITIALISED;
  auto board = dataStore->GetGameBoardById(*game.BoardId());
  if (!board) return Utils::Coord::UNINITIALISED;

  // The list is wider than the legal moves, since IsValidPosition decides below. A square may
  // appear twice, say as reachable and as a room spot; the repeat is neither cheaper nor lower in
  // order, so it cannot replace itself.
  std::vector<Utils::Coord> candidates = seat->GetReachableSpaces().Keys();
  for (const auto& [room, spots] : board->RoomLocators()) candidates.insert(candidates.end(), spots.begin(), spots.end());
  candidates.push_back(seat->BoardPosition());

  const Utils::Coord from = board->GetBoardSpace(target) ? target : seat->BoardPosition();
  Utils::Coord best = Utils::Coord::UNINITIALISED;
  int bestCost = std::numeric_limits<int>::max();
  for (const Utils::Coord& candidate : candidates) {
    if (!board->GetBoardSpace(candidate)) continue;
    const int cost = GameBoard::DoorCost(from, candidate);
    // With accepted squares costing 5, 3 and 3, the first 3 replaces the 5, and the second 3 wins
    // only if its coordinate sorts lower. The tie rule keeps the result independent of the order
    // in which the squares were gathered.
    const bool better = cost < bestCost || (cost == bestCost && candidate < best);
    // The rules are asked only about a square that would beat the best so far. Since best and
    // bestCost change only after that check, a cheap but refused square does not shut out a dearer
    // one that is allowed.
    if (!better || !game.IsValidPosition(candidate, playerId, gameContext)) continue;
    best = candidate;
    bestCost = cost;
  }
  return best;
}

}  // namespace Vesko::Logic
