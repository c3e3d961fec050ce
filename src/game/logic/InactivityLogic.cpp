/*
 * Measures how long the local seat has gone without input and acts on the total. Update finds the
 * seat, adds the frame's time while the seat is expected to act, and passes the total to
 * _HandleInactivity, which opens the warning, counts it down and then registers the takeover.
 * Input in any frame puts the count back to zero, closes the overlays and gives a taken-over seat
 * back. Exit closes the overlays and gives the seat back without waiting for input.
 */
#include "game/logic/InactivityLogic.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/logging/M.h"
#include "engine/runtime/Time.h"
#include "game/actions/ActionSetPlayerAITakeover.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/IInputActivity.h"
#include "game/host/IMenus.h"
#include "game/host/MatchServices.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Logic {

using Players::EPlayerState;
using QztLogger::M;

namespace {

// Null when the logic, the game data or a human player to present for is absent. A non-null seat
// therefore also proves that the context has a game logic, which Update relies on.
std::shared_ptr<Data::PlayerData> LocalSeat(const GameContext& context) {
  const GameLogic* logic = context.GetGameLogic();
  const Data::GameData* gameData = context.GetGameData();
  if (!logic || !gameData) return nullptr;
  const std::optional<std::string> playerId = logic->GetFirstHumanFeedbackPlayerId(context);
  return playerId ? gameData->GetPlayerById(*playerId) : nullptr;
}

}  // namespace

InactivityLogic::~InactivityLogic() = default;

bool InactivityLogic::IsNonInputState(int stateIndex) const {
  return std::any_of(NON_INPUT_STATES.begin(), NON_INPUT_STATES.end(),
                     [stateIndex](EPlayerState state) { return static_cast<int>(state) == stateIndex; });
}

void InactivityLogic::Update(GameContext& context) {
  const std::shared_ptr<Data::PlayerData> seat = LocalSeat(context);
  if (!seat) return;
  Feedback::FeedbackController* feedback = context.GetFeedbackController();
  // Without a feedback controller there is nothing to wait for, so the time counts.
  const bool presentationIdle = !feedback || feedback->IsFinished();
  if (presentationIdle && !IsNonInputState(seat->LogicStateIndex()) &&
      context.GetGameLogic()->IsHuman(seat->PlayerId())) {
    m_InactivityTime += Engine::Time::deltaTime();
    _HandleInactivity(context, *seat);
  }
  // Comes after the counting, so a frame with input ends at zero whatever it added. It is outside
  // the condition above because a taken-over seat no longer counts but must still react to input.
  if (context.Services().Input->PlayerActedThisFrame()) _ResetInactivityTime(context, *seat);
}

void InactivityLogic::_HandleInactivity(GameContext& context, const Data::PlayerData& playerData) {
  const float t = m_InactivityTime;
  if (t < INACTIVITY_WARNING_TIME) return;
  Host::IMenus& menus = *context.Services().Menus;
  if (t >= INACTIVITY_KICK_TIME) {
    // The count can stay above the limit for several frames before the seat's flag changes hands;
    // once it is set, no second takeover is registered.
    if (playerData.AITakeover()) return;
    _DismissInactivityPopups(context);
    menus.ShowInactivityTakeover();
    _RegisterTakeover(context, playerData.PlayerId(), true);
    return;
  }
  // 11 at exactly the warning time, down to 1 just before the takeover.
  const int secondsLeft = static_cast<int>(std::floor(INACTIVITY_KICK_TIME - t)) + 1;
  // The overlay is opened once; later frames only change its number. At 12.5 seconds that number
  // is floor(7.5) + 1 = 8.
  if (m_WarningShown) {
    menus.SetInactivityCountdown(secondsLeft);
    return;
  }
  const LocalGameData* local = context.GetLocalGameData();
  const std::string localId = local && local->LocalPlayerId() ? *local->LocalPlayerId() : std::string("null");
  M::LogWarningF(kLogChannel, "Showing inactivity warning for player {0}. State idx: {1}. LGD playerId: {2}",
                 playerData.PlayerId(), playerData.LogicStateIndex(), localId);
  // The caller counts only in input states, so the warning always shows.
  menus.ShowInactivityWarning(secondsLeft);
  m_WarningShown = true;
}

void InactivityLogic::_ResetInactivityTime(GameContext& context, const Data::PlayerData& playerData) {
  m_InactivityTime = 0.0f;
  _DismissInactivityPopups(context);
  if (playerData.AITakeover()) _RegisterTakeover(context, playerData.PlayerId(), false);
}

void InactivityLogic::_DismissInactivityPopups(GameContext& context) {
  context.Services().Menus->DismissInactivityOverlays();
  // Cleared together with the overlays, so that the next idle stretch opens a new warning instead
  // of updating a closed one.
  m_WarningShown = false;
}

void InactivityLogic::_RegisterTakeover(GameContext& context, const std::string& playerId, bool aiTakeover) {
  if (GameLogic* logic = context.GetGameLogic())
    logic->RegisterAction(context, std::make_shared<ActionSetPlayerAITakeover>(playerId, aiTakeover), true);
}

void InactivityLogic::Exit(GameContext& context) {
  // Done before the seat is looked up, so the overlays close even when there is no local seat.
  _DismissInactivityPopups(context);
  const std::shared_ptr<Data::PlayerData> seat = LocalSeat(context);
  if (seat && seat->AITakeover()) _RegisterTakeover(context, seat->PlayerId(), false);
}

}  // namespace Vesko::Logic
