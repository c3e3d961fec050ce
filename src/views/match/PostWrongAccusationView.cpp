/*
 * Turns the wrong-accusation and hide events into steps that show and hide the notice, and in a
 * LocalPlay game hides it again after a countdown. The handlers set the text at once but leave
 * visibility to the returned steps. In LocalPlay the last of those steps starts the countdown, and
 * Update then queues the hide on the view's own controller.
 */
#include "views/match/PostWrongAccusationView.h"

#include <memory>

#include "core/logging/M.h"
#include "engine/runtime/Time.h"
#include "engine/ui/text/TextLabel.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "views/steps/reenactment/FeedbackBeginPostWrongAccusationViewAutoHide.h"

namespace Vesko::View {

namespace {
using Handler1 = Events::Feedback::FeedbackEventDispatcher<std::string>::Handler;
using Handler0 = Events::Feedback::FeedbackEventDispatcher<>::Handler;
}  // namespace

// The auto-hide flag, the countdown and the step queue stay at their defaults, so a copy needs its
// own Init.
PostWrongAccusationView::PostWrongAccusationView(const PostWrongAccusationView& other)
    : Cloneable(other), m_Label(other.m_Label), m_TimeToHideInLocalPlay(other.m_TimeToHideInLocalPlay) {}

void PostWrongAccusationView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  const Data::GameData* gameData = gameContext.GetGameData();
  // Decided once per Init; without game data the notice waits for the hide event.
  m_AutoHide = gameData && gameData->GameType() == Data::EGameType::LocalPlay;
  m_TimeRunning = false;
  m_TimeToClose = 0.0f;
  if (auto* registry = gameContext.GetEventDispatcher()) {
    auto& view = registry->ViewFeedbackDispatchers;
    view.AIReplacementEventDispatcher.Subscribe(
        Handler1::Bind<&PostWrongAccusationView::_OnWrongAccusation>(this));
    view.HideConfirmReadyViewDispatcher.Subscribe(Handler0::Bind<&PostWrongAccusationView::_OnHide>(this));
  }
}

void PostWrongAccusationView::Cleanup() {
  // The same method and object pairs as in Init are bound again, since they identify the
  // subscriptions.
  if (m_GameContext) {
    if (auto* registry = m_GameContext->GetEventDispatcher()) {
      auto& view = registry->ViewFeedbackDispatchers;
      view.AIReplacementEventDispatcher.Unsubscribe(
          Handler1::Bind<&PostWrongAccusationView::_OnWrongAccusation>(this));
      view.HideConfirmReadyViewDispatcher.Unsubscribe(Handler0::Bind<&PostWrongAccusationView::_OnHide>(this));
    }
  }
  m_TimeRunning = false;
  BaseView::Cleanup();
}

Feedback::FeedbackPtr PostWrongAccusationView::_OnWrongAccusation(const std::string& accusingPlayerId) {
  if (m_GameContext == nullptr) return nullptr;
  const std::string name = U::GetColorizedPlayerName(*m_GameContext, accusingPlayerId);
  // A missing label is only logged; the sequence is still built and the notice still shown.
  if (auto* label = m_Label.get()) label->SetText(U::GetLocalizationWithParams(kNoticeTerm, {name}));
  else QztLogger::M::LogError(kLogChannel, "The notice has no label");

  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  if (m_AutoHide) {
    if (auto* registry = m_GameContext->GetEventDispatcher())
      sequence->Add(Feedback::MakeFeedbackDispatchEvent(
          registry->ViewFeedbackDispatchers.ChangeCompanionCallToActionVisibilityState, false));
  }
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true));
  // Added after the visibility step, so the countdown does not use up its time before the notice
  // is up.
  if (m_AutoHide)
    sequence->Add(std::make_shared<Feedback::FeedbackBeginPostWrongAccusationViewAutoHide>(this, m_GameContext));
  return sequence;
}

Feedback::FeedbackPtr PostWrongAccusationView::_OnHide() {
  return std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, false);
}

// Each call restores the full time, so a second notice during a countdown starts it afresh.
void PostWrongAccusationView::FEEDBACK_BeginAutoClose() {
  m_TimeRunning = true;
  m_TimeToClose = m_TimeToHideInLocalPlay;
}

void PostWrongAccusationView::Update() {
  if (!m_AutoHide) return;
  m_FeedbackController.OnUpdate();
  // This also runs while no countdown is on and may go far below zero; m_TimeRunning tells whether
  // the value counts. With 3 seconds and frames of 0.5, the sixth Update reaches 0 and queues the
  // hide.
  m_TimeToClose -= Engine::Time::deltaTime();
  if (m_TimeToClose <= 0.0f && m_TimeRunning) {
    // Cleared first, so one countdown queues one hide.
    m_TimeRunning = false;
    m_FeedbackController.Add(_OnHide());
  }
}

}  // namespace Vesko::View
