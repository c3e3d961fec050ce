/*
 * Judges whether a key question may be asked and moves the coin that pays for it. _CheckAsker only
 * reads the game and returns the first problem as text, or an empty string; _Pay tests the seats
 * and the coin again before it changes either seat, then keeps the outcome in the action.
 */
#include "game/actions/KeyQuestionAction.h"

#include "core/logging/M.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action {

std::string KeyQuestionAction::_CheckAsker(const CheckScope& scope, std::optional<Players::EPlayerState> step) const {
  if (scope.Game.GameMode() != Data::EGameMode::Variant) return "key questions are asked in the Variant mode only";
  if (auto problem = Checks::InPhase(scope.Game, Data::EPhase::Board); !problem.empty()) return problem;
  if (auto problem = Checks::IsTurnSeat(scope.Game, m_PlayerId); !problem.empty()) return problem;
  if (step)
    if (auto problem = Checks::SeatInState(scope.Game, m_PlayerId, {*step}); !problem.empty()) return problem;
  return Checks::KeyQuestionSeats(scope.Game, m_PlayerId, m_TargetPlayerId);
}

KeyQuestionAction::EPayment KeyQuestionAction::_Pay(Data::GameData& gameData, const char* channel) {
  // Cleared first, so an action that is run again and refused does not still report its earlier
  // payment.
  m_Applied = false;
  const auto asker = gameData.GetPlayerById(m_PlayerId);
  const auto target = gameData.GetPlayerById(m_TargetPlayerId);
  if (!asker || !target || asker == target) {
    QztLogger::M::LogError(channel, "No asking seat or target seat for: " + ToString());
    return EPayment::NoSuchSeats;
  }
  if (asker->NumCoins() < 1) {
    QztLogger::M::LogError(channel, "Refused a key question without a coin: " + ToString());
    return EPayment::NoCoin;
  }
  m_Applied = true;
  asker->ACTION_SetIdle();
  asker->ACTION_TakeCoin();
  target->ACTION_GiveCoin();
  // Read after both coin moves: an asker with 2 coins and a target with 0 are stored as 1 and 1.
  m_PlayerCoins = asker->NumCoins();
  m_TargetPlayerCoins = target->NumCoins();
  return EPayment::Paid;
}

}  // namespace Vesko::Action
