/*
 * Shows and hides the pictures of the two players in an interaction, the active one and the
 * passive one. Init subscribes to four view feedback events and one input event, and Cleanup
 * removes the same five. The feedback handlers build a step and return it to the dispatcher
 * without playing it. The input handler has nobody to return a step to, so it queues its step on
 * the view's own controller, which Update advances.
 */
#include "views/match/interaction/PlayerInteractionView.h"

#include "engine/platform/Screen.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/logic/GameContext.h"
#include "ui/utils/UICanvasUtils.h"
#include "views/match/interaction/InteractingPlayerView.h"
#include "views/match/interaction/steps/FeedbackPlayerInteractionViewSteps.h"
#include "views/virisheet/IViriSheetModeLayoutAdjuster.h"

namespace Vesko::View {

namespace {
using ShowActiveHandler = Events::Feedback::FeedbackEventDispatcher<std::string, EInteractionType>::Handler;
using ShowPassiveHandler = Events::Feedback::FeedbackEventDispatcher<std::string>::Handler;
using HideHandler = Events::Feedback::FeedbackEventDispatcher<>::Handler;
using PickedHandler = Events::Input::InputEventDispatcher<std::string>::Handler;
using Pose = InteractingPlayerView::EPose;
}  // namespace

PlayerInteractionView::PlayerInteractionView()
    : m_FeedbackController(std::make_unique<Feedback::FeedbackController>()) {}

// A copy refers to the same parts but gets a controller of its own, so steps queued on the
// original are not carried over.
PlayerInteractionView::PlayerInteractionView(const PlayerInteractionView& other)
    : Cloneable(other),
      m_ActivePlayerView(other.m_ActivePlayerView),
      m_PassivePlayerView(other.m_PassivePlayerView),
      m_ActivePlayerLayoutAdjuster(other.m_ActivePlayerLayoutAdjuster),
      m_FeedbackController(std::make_unique<Feedback::FeedbackController>()) {}

// Defined here, where FeedbackController is a complete type, as unique_ptr needs that to delete
// it.
PlayerInteractionView::~PlayerInteractionView() = default;

void PlayerInteractionView::SetParts(InteractingPlayerView* activePlayerView, InteractingPlayerView* passivePlayerView,
                                     IViriSheetModeLayoutAdjuster* activePlayerLayoutAdjuster) {
  // Set the parts before Init, which positions both pictures and initialises the adjuster through
  // them.
  m_ActivePlayerView = activePlayerView;
  m_PassivePlayerView = passivePlayerView;
  m_ActivePlayerLayoutAdjuster = activePlayerLayoutAdjuster;
}

InteractingPlayerView* PlayerInteractionView::ActivePlayerView() const { return m_ActivePlayerView.get(); }
InteractingPlayerView* PlayerInteractionView::PassivePlayerView() const { return m_PassivePlayerView.get(); }

float PlayerInteractionView::SafeAreaOffset(float bottomMarginPixels, float scaleFactor) {
  // Turns screen pixels into canvas units and flips the sign: a margin of 68 pixels at scale 2
  // gives -34. A scale of zero or less counts as 1, which avoids a division by zero and gives -68.
  return -bottomMarginPixels / (scaleFactor > 0.0f ? scaleFactor : 1.0f);
}

void PlayerInteractionView::_ApplySafeArea() {
  // Read once per Init; a safe area or scale that changes later is not picked up until Init runs
  // again.
  const float y = SafeAreaOffset(Engine::Screen::safeArea().y, Utils::UICanvasUtils::ScaleFactor());
  for (InteractingPlayerView* picture : {ActivePlayerView(), PassivePlayerView()}) {
    Engine::UI::RectTransform* rect =
        picture ? picture->sceneObject()->GetComponent<Engine::UI::RectTransform>() : nullptr;
    // Only the vertical position is replaced; the horizontal one stays as the layout set it.
    if (rect) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
  }
}

void PlayerInteractionView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  _ApplySafeArea();
  if (auto* adjuster = m_ActivePlayerLayoutAdjuster.get()) adjuster->Init(gameContext);
  SetVisible(true);
  // Without a registry the view is still set up and visible, but it reacts to no event.
  if (auto* registry = gameContext.GetEventDispatcher()) {
    auto& view = registry->ViewFeedbackDispatchers;
    view.ShowActivePlayerInteractionViewDispatcher.Subscribe(
        ShowActiveHandler::Bind<&PlayerInteractionView::_OnShowActivePlayer>(this));
    view.ShowPassivePlayerInteractionViewDispatcher.Subscribe(
        ShowPassiveHandler::Bind<&PlayerInteractionView::_OnShowPassivePlayer>(this));
    view.HideActivePlayerInteractionViewDispatcher.Subscribe(
        HideHandler::Bind<&PlayerInteractionView::_OnHideActivePlayer>(this));
    view.HidePassivePlayerInteractionViewDispatcher.Subscribe(
        HideHandler::Bind<&PlayerInteractionView::_OnHidePassivePlayer>(this));
    // Picking a player for the follow-up question hides the active player straight from the input,
    // without waiting for a hide event.
    registry->InputDispachers.FollowUpQuestionPlayerPickedDispatcher.Subscribe(
        PickedHandler::Bind<&PlayerInteractionView::HideActivePlayerInternally>(this));
  }
}

void PlayerInteractionView::Cleanup() {
  // The registry is reached through m_GameContext, so this runs ahead of the base class's cleanup.
  // Without a context there is nothing to unsubscribe from.
  if (m_GameContext) {
    if (auto* registry = m_GameContext->GetEventDispatcher()) {
      auto& view = registry->ViewFeedbackDispatchers;
      // A handler is found again by binding the same method to the same object. Each Subscribe in
      // Init needs its match here, or the dispatcher keeps a handler that points to this view
      // after it is gone.
      view.ShowActivePlayerInteractionViewDispatcher.Unsubscribe(
          ShowActiveHandler::Bind<&PlayerInteractionView::_OnShowActivePlayer>(this));
      view.ShowPassivePlayerInteractionViewDispatcher.Unsubscribe(
          ShowPassiveHandler::Bind<&PlayerInteractionView::_OnShowPassivePlayer>(this));
      view.HideActivePlayerInteractionViewDispatcher.Unsubscribe(
          HideHandler::Bind<&PlayerInteractionView::_OnHideActivePlayer>(this));
      view.HidePassivePlayerInteractionViewDispatcher.Unsubscribe(
          HideHandler::Bind<&PlayerInteractionView::_OnHidePassivePlayer>(this));
      registry->InputDispachers.FollowUpQuestionPlayerPickedDispatcher.Unsubscribe(
          PickedHandler::Bind<&PlayerInteractionView::HideActivePlayerInternally>(this));
    }
  }
  BaseView::Cleanup();
}

// Advances the steps queued by HideActivePlayerInternally; the steps returned by the other
// handlers do not pass through this controller.
void PlayerInteractionView::Update() { m_FeedbackController->OnUpdate(); }

Feedback::FeedbackPtr PlayerInteractionView::_OnShowActivePlayer(const std::string& activePlayerId,
                                                                 EInteractionType interactionType) {
  // Every interaction type other than an accusation gets the suggestion pose.
  const Pose pose = interactionType == EInteractionType::Accusation ? Pose::Accusation : Pose::Suggestion;
  return std::make_shared<Feedback::FeedbackPlayerInteractionViewShowPlayer>(ActivePlayerView(), activePlayerId, pose);
}

Feedback::FeedbackPtr PlayerInteractionView::_OnShowPassivePlayer(const std::string& passivePlayerId) {
  // The passive player is the one replying, so the pose is fixed and the event carries no
  // interaction type.
  return std::make_shared<Feedback::FeedbackPlayerInteractionViewShowPlayer>(PassivePlayerView(), passivePlayerId,
                                                                             Pose::Answer);
}

Feedback::FeedbackPtr PlayerInteractionView::_OnHideActivePlayer() {
  return std::make_shared<Feedback::FeedbackPlayerInteractionViewHidePlayer>(ActivePlayerView());
}

Feedback::FeedbackPtr PlayerInteractionView::_OnHidePassivePlayer() {
  return std::make_shared<Feedback::FeedbackPlayerInteractionViewHidePlayer>(PassivePlayerView());
}

void PlayerInteractionView::HideActivePlayerInternally(const std::string&) {
  // Reuses the event's hide step, so both ways of hiding the active player look the same. The
  // picked player's id is not needed, as the active picture is hidden whoever was picked.
  m_FeedbackController->Add(_OnHideActivePlayer());
}

}  // namespace Vesko::View
