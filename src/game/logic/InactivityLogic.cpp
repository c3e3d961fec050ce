#include "game/logic/InactivityLogic.h"

#include <algorithm>
#include <cmath>

#include "core/logging/M.h"
#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "game/actions/ActionSetPlayerAITakeover.h"
#include "game/feedback/FeedbackController.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/menus/InactivityOverlays.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"

namespace Vesko::Logic {

using Players::EPlayerState;
using QztLogger::M;
using UI::MenuSystem::InactivityReplacedOverlay;
using UI::MenuSystem::InactivityWarningOverlay;
using UI::MenuSystem::MenuFactory;
using UI::MenuSystem::MenuManager;

namespace {

std::shared_ptr<Data::PlayerData> LocalSeat(const GameContext& context) {
  const GameLogic* logic = context.GetGameLogic();
  const Data::GameData* gameData = context.GetGameData();
  if (!logic || !gameData) return nullptr;
  const std::optional<std::string> playerId = logic->GetFirstHumanFeedbackPlayerId(context);
  return playerId ? gameData->GetPlayerById(*playerId) : nullptr;
}

void ShowMenu(const std::shared_ptr<UI::MenuSystem::Menu>& menu) {
  if (MenuManager* manager = MenuManager::Instance(); manager && menu) manager->Show(menu);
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
  const bool presentationIdle = !feedback || feedback->IsFinished();
  if (presentationIdle && !IsNonInputState(seat->LogicStateIndex()) &&
      context.GetGameLogic()->IsHuman(seat->PlayerId())) {
    m_InactivityTime += Engine::Time::deltaTime();
    _HandleInactivity(context, *seat);
  }
  const UI::Input::VeskoInputManager* input = UI::Input::VeskoInputManager::Instance();
  if ((input && input->m_PlayerInputActionPerformedThisFrame) || Engine::Input::anyKey())
    _ResetInactivityTime(context, *seat);
}

void InactivityLogic::_HandleInactivity(GameContext& context, const Data::PlayerData& playerData) {
  const float t = m_InactivityTime;
  if (t < INACTIVITY_WARNING_TIME) return;
  if (t >= INACTIVITY_KICK_TIME) {
    if (playerData.AITakeover()) return;
    _DismissInactivityPopups();
    m_InactivityOverlay = MenuFactory::CreateInstance<InactivityReplacedOverlay>(kOverlayContext);
    ShowMenu(m_InactivityOverlay);
    _RegisterTakeover(context, playerData.PlayerId(), true);
    return;
  }
  if (!m_InactivityWarningOverlay) {
    const LocalGameData* local = context.GetLocalGameData();
    const std::string localId = local && local->LocalPlayerId() ? *local->LocalPlayerId() : std::string("null");
    M::LogWarningF(kLogChannel, "Showing inactivity warning for player {0}. State idx: {1}. LGD playerId: {2}",
                   playerData.PlayerId(), playerData.LogicStateIndex(), localId);
    // The caller counts only in input states, so the warning always shows.
    m_InactivityWarningOverlay = MenuFactory::CreateInstance<InactivityWarningOverlay>(kOverlayContext);
    ShowMenu(m_InactivityWarningOverlay);
  }
  // 11 at exactly the warning time, down to 1 just before the takeover.
  if (m_InactivityWarningOverlay)
    m_InactivityWarningOverlay->SetCountdownValue(static_cast<int>(std::floor(INACTIVITY_KICK_TIME - t)) + 1);
}

void InactivityLogic::_ResetInactivityTime(GameContext& context, const Data::PlayerData& playerData) {
  m_InactivityTime = 0.0f;
  _DismissInactivityPopups();
  if (playerData.AITakeover()) _RegisterTakeover(context, playerData.PlayerId(), false);
}

void InactivityLogic::_DismissInactivityPopups() {
  MenuManager* manager = MenuManager::Instance();
  if (manager && m_InactivityWarningOverlay && m_InactivityWarningOverlay->IsOpen())
    manager->Close(m_InactivityWarningOverlay);
  if (manager && m_InactivityOverlay && m_InactivityOverlay->IsOpen()) manager->Close(m_InactivityOverlay);
  m_InactivityWarningOverlay.reset();
  m_InactivityOverlay.reset();
}

void InactivityLogic::_RegisterTakeover(GameContext& context, const std::string& playerId, bool aiTakeover) {
  if (GameLogic* logic = context.GetGameLogic())
    logic->RegisterAction(context, std::make_shared<ActionSetPlayerAITakeover>(playerId, aiTakeover), true);
}

void InactivityLogic::Exit(GameContext& context) {
  _DismissInactivityPopups();
  const std::shared_ptr<Data::PlayerData> seat = LocalSeat(context);
  if (seat && seat->AITakeover()) _RegisterTakeover(context, seat->PlayerId(), false);
}

}  // namespace Vesko::Logic
