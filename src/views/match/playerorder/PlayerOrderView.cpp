/*
 * Keeps the strip of avatar frames and answers game events with steps that slide it, mark players,
 * pulse highlights and fly a coin between seats. Setup builds the frames into a vector indexed by
 * play-order position, and much of the class works by walking that vector or searching it by
 * player id. Init subscribes the handlers and Cleanup unsubscribes them. Several handlers change
 * the view's own state at once and return the visible part as steps, so the state can run ahead of
 * the screen. While a pick is open, Update also lets keys move the choice between selectable
 * frames.
 */
#include "views/match/playerorder/PlayerOrderView.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "presentation/steps/common/FeedbackFadeAlpha.h"
#include "presentation/steps/common/FeedbackLT.h"
#include "presentation/steps/common/FeedbackPropertySteps.h"
#include "presentation/steps/common/FeedbackQuadBezier.h"
#include "presentation/steps/common/FeedbackScale.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "presentation/steps/ui/FeedbackSceneObjectSteps.h"
#include "views/base/PromptMarker.h"
#include "views/base/ViewFactory.h"
#include "views/base/ViewInputBinding.h"
#include "views/match/FadeEffectView.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/avatar/steps/FeedbackAvatarFrameSteps.h"
#include "views/match/avatar/steps/FeedbackHudSteps.h"
#include "views/match/viricard/ViriCardView.h"
#include "views/virisheet/ViriSheetModeLayoutAdjuster.h"

namespace Vesko::View {

using Engine::Vector3;
using Engine::Tween::Glidex;
using Feedback::FeedbackPtr;
using Feedback::ParallelFeedback;
using Feedback::SequentialFeedback;

Engine::Event<float>& PlayerOrderView::OnPulsatingTweenUpdate() {
  static Engine::Event<float> event;
  return event;
}

PlayerOrderView::PlayerOrderView() = default;
PlayerOrderView::~PlayerOrderView() = default;

// Frames, subscription, slide status and running tweens stay with the source; the copy starts
// without them and needs its own Init and Setup.
PlayerOrderView::PlayerOrderView(const PlayerOrderView& other)
    : Cloneable(other),
      m_Canvas(other.m_Canvas),
      m_AvatarFrameViewContainer(other.m_AvatarFrameViewContainer),
      m_FollowUpToken(other.m_FollowUpToken),
      m_LayoutAdjuster(other.m_LayoutAdjuster) {}

void PlayerOrderView::SetParts(const Parts& parts) {
  m_Canvas = parts.canvas;
  m_AvatarFrameViewContainer = parts.avatarFrameViewContainer;
  m_FollowUpToken = parts.followUpToken;
  m_LayoutAdjuster = parts.layoutAdjuster;
}

void PlayerOrderView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  // The canvas's own sorting is remembered here because _OnGameSetupStart raises the strip above
  // the fade effect and _OnGameSetupEnd has to put these values back.
  if (Engine::UI::Canvas* canvas = m_Canvas.get()) {
    m_DefaultCanvasSortingOverride = canvas->overrideSorting();
    m_DefaultCanvasSortOrder = canvas->ownSortingOrder();
  }
  if (Engine::UI::Image* coin = m_FollowUpToken.get()) coin->sceneObject()->SetActive(false);
  if (ViriSheetModeLayoutAdjuster* adjuster = m_LayoutAdjuster.get()) adjuster->Init(gameContext);
  m_Status = EShowState::None;
  m_Subscribed = gameContext.GetEventDispatcher();
  _Subscribe(true);
}

void PlayerOrderView::Cleanup() {
  // Unsubscribing comes first, while m_Subscribed still names the registry, so that no event can
  // rebuild frames during the teardown. The tweens must be cancelled too, since their callbacks
  // hold a raw pointer to this view.
  _Subscribe(false);
  m_Subscribed = nullptr;
  Reset();
  if (ViriSheetModeLayoutAdjuster* adjuster = m_LayoutAdjuster.get()) adjuster->Cleanup();
  _CancelTweens();
  m_PickingPlayer = false;
  BaseView::Cleanup();
}

void PlayerOrderView::_Subscribe(bool subscribe) {
  if (!m_Subscribed) return;
  auto& views = m_Subscribed->ViewFeedbackDispatchers;
  auto& states = m_Subscribed->StateDispatchers;
// Subscribe and Unsubscribe take the method as a template argument, so the macro spells out both
// calls for it. With one list for both directions, a new hook cannot be subscribed and then
// forgotten on Cleanup.
#define VESKO_PLAYER_ORDER_HOOK(group, dispatcher, method)           \
  if (subscribe)                                                     \
    group.dispatcher.Subscribe<&PlayerOrderView::method>(this);      \
  else                                                               \
    group.dispatcher.Unsubscribe<&PlayerOrderView::method>(this)
  VESKO_PLAYER_ORDER_HOOK(views, TransferCoinsDispatcher, _OnTransferCoinFeedbackRequested);
  VESKO_PLAYER_ORDER_HOOK(views, SetupPlayerOrderViewDispatcher, _OnSetupPlayerOrderView);
  VESKO_PLAYER_ORDER_HOOK(views, ShowPlayerOrderViewDispatcher, _OnShowPlayerOrderView);
  VESKO_PLAYER_ORDER_HOOK(views, HidePlayerOrderViewDispatcher, _OnHidePlayerOrderView);
  VESKO_PLAYER_ORDER_HOOK(views, SlideInPlayerOrderViewDispatcher, _OnSlideInPlayerOrderView);
  VESKO_PLAYER_ORDER_HOOK(views, SlideInPlayerOrderForViewCompanionAppPickPlayerDispatcher,
                          _OnSlideInPlayerOrderForCompanionAppPickPlayerView);
  VESKO_PLAYER_ORDER_HOOK(views, SlideOutPlayerOrderForViewCompanionAppPickPlayerDispatcher,
                          _OnSlideOutPlayerOrderForCompanionAppPickPlayerView);
  VESKO_PLAYER_ORDER_HOOK(views, SlideOutPlayerOrderViewDispatcher, _OnSlideOutPlayerOrderView);
  VESKO_PLAYER_ORDER_HOOK(views, SetPlayerAvatarFrameActiveDispatcher, _OnSetActivePlayerAvatarFrame);
  VESKO_PLAYER_ORDER_HOOK(views, ShowPlayerAvatarReplyDispatcher, _OnPassivePlayerReply);
  VESKO_PLAYER_ORDER_HOOK(views, HideAvatarPlayerRepliesDispatcher, _OnHidePlayerReplies);
  VESKO_PLAYER_ORDER_HOOK(views, ShowPickPlayerView, _OnPlayerSelectionRequested);
  VESKO_PLAYER_ORDER_HOOK(views, HidePickPlayerView, _OnPlayerSelectionFinished);
  VESKO_PLAYER_ORDER_HOOK(views, SetPlayerOutEventDispatcher, _OnSetPlayerOut);
  VESKO_PLAYER_ORDER_HOOK(views, GameSetupStartDispatcher, _OnGameSetupStart);
  VESKO_PLAYER_ORDER_HOOK(views, GameSetupEndDispatcher, _OnGameSetupEnd);
  VESKO_PLAYER_ORDER_HOOK(states, ViriCardPickPlayerStateDispatcher, _OnViriCardPickPlayerStateTransition);
  VESKO_PLAYER_ORDER_HOOK(states, PickReadyOrFollowUpStateDispatcher, _OnPickReadyOrFollowUpStateTransitioned);
#undef VESKO_PLAYER_ORDER_HOOK
}

void PlayerOrderView::SetInteractable(bool interactable) {
  for (const auto& frame : m_PlayerAvatarFrameViews)
    if (AvatarFrameView* live = frame.get()) live->SetInteractable(interactable);
  BaseView::SetInteractable(interactable);
}

// Disposes of the live frames before the handles are dropped; clearing alone would leave the frame
// views in the scene with nothing here pointing at them.
void PlayerOrderView::Reset() {
  for (const auto& frame : m_PlayerAvatarFrameViews)
    if (AvatarFrameView* live = frame.get()) ViewFactory::DisposeView(live);
  m_PlayerAvatarFrameViews.clear();
}

// The old frames go even when there is no play order or an empty one, in which case the strip
// stays empty. Running it again is therefore a full rebuild, not an addition.
void PlayerOrderView::Setup() {
  Reset();
  if (!m_GameContext) return;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  if (!gameData || !gameData->PlayOrder()) return;
  const std::vector<std::int32_t>& playOrder = *gameData->PlayOrder();
  const int count = static_cast<int>(playOrder.size());
  if (count == 0) return;
  // Slots are sized up front and filled by position. A frame that cannot be created leaves an
  // empty handle in its slot, which is why the loops over this vector test the entries before
  // using them.
  m_PlayerAvatarFrameViews.resize(static_cast<std::size_t>(count));

  std::string startPlayerId;
  if (U::IsLocalPlaySpectator(*m_GameContext)) {
    if (const auto first = gameData->GetPlayerByIndex(0)) startPlayerId = first->PlayerId();
  } else if (const LocalGameData* local = m_GameContext->GetLocalGameData(); local && local->LocalPlayerId()) {
    startPlayerId = *local->LocalPlayerId();
  }
  // A device without a seat in the play order lays the strip out from the
  // first position.
  const int start = std::max(0, gameData->GetPlayerOrderIndex(startPlayerId));
  for (int step = 0; step < count; ++step) {
    // Frames are created from the start seat onwards and wrap round, while each is stored at its
    // play-order position. With 4 players and start 2 the creation order is 2, 3, 0, 1, yet slot 0
    // still holds the first in play order.
    const int position = (start + step) % count;
    auto* frame = ViewFactory::CreateView<AvatarFrameView>(*m_GameContext, m_AvatarFrameViewContainer.get());
    if (!frame) continue;
    m_PlayerAvatarFrameViews[static_cast<std::size_t>(position)] = frame;
    frame->Setup(gameData->GetPlayerByIndex(playOrder[static_cast<std::size_t>(position)]));
  }
}

AvatarFrameView* PlayerOrderView::FrameOf(const std::string& playerId) const {
  for (const auto& frame : m_PlayerAvatarFrameViews) {
    AvatarFrameView* live = frame.get();
    if (live && live->GamePlayer() && live->PlayerId() == playerId) return live;
  }
  return nullptr;
}

FeedbackPtr PlayerOrderView::_OnSetupPlayerOrderView() {
  // The frames are rebuilt at once, not when the returned step plays, so a later handler can find
  // them by id straight away. The key question tokens are switched on just for the variant mode on
  // a companion app.
  Setup();
  auto steps = std::make_shared<ParallelFeedback>();
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  if (gameData && U::IsCompanionApp(*m_GameContext) && gameData->GameMode() == Data::EGameMode::Variant) {
    for (const auto& frame : m_PlayerAvatarFrameViews)
      if (AvatarFrameView* live = frame.get())
        steps->Add(std::make_shared<Feedback::FeedbackAvatarFrameViewSetKeyQuestionTokenVisibility>(live, true));
  }
  return steps;
}

// The frames are views of their own, so the strip's visibility is passed on to them one after
// another. The list is fixed when the steps are built; frames from a later Setup are not in it.
FeedbackPtr PlayerOrderView::_VisibilityChange(bool visible) {
  auto steps = std::make_shared<SequentialFeedback>();
  steps->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, visible));
  for (const auto& frame : m_PlayerAvatarFrameViews)
    if (AvatarFrameView* live = frame.get())
      steps->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(live, visible));
  return steps;
}

float PlayerOrderView::_SlideHeight() const {
  const Engine::UI::RectTransform* rect = RectTransform();
  return rect ? 2.0f * rect->rect().height : 0.0f;
}

FeedbackPtr PlayerOrderView::_SlideIn(bool companion) {
  // The status names the last slide built and drops a repeat: _SlideIn leaves Hidden and _SlideOut
  // leaves Showing, so the two must alternate, and None after Init lets either go first. It
  // changes when the steps are built, before they play.
  if (m_Status == EShowState::Hidden) return nullptr;
  m_Status = EShowState::Hidden;
  auto steps = std::make_shared<SequentialFeedback>();
  if (!Visible()) steps->Add(_VisibilityChange(true));
  const float h = _SlideHeight();
  // A strip 100 high gives h = 200: it moves from y 200 down to 0, or to -200 for the companion
  // slide. _SlideOut must get the same flag to start from where this one ended.
  steps->Add(_SlideTween(Vector3(0.0f, h, 0.0f), Vector3(0.0f, companion ? -h : 0.0f, 0.0f)));
  return steps;
}

FeedbackPtr PlayerOrderView::_SlideOut(bool companion) {
  if (m_Status == EShowState::Showing) return nullptr;
  m_Status = EShowState::Showing;
  auto steps = std::make_shared<SequentialFeedback>();
  const float h = _SlideHeight();
  // The strip is parked at y = h and not made invisible, so the next _SlideIn leaves out the
  // visibility steps unless something else has hidden the view in between.
  steps->Add(_SlideTween(Vector3(0.0f, companion ? -h : 0.0f, 0.0f), Vector3(0.0f, h, 0.0f)));
  return steps;
}

FeedbackPtr PlayerOrderView::_SlideTween(const Vector3& from, const Vector3& to) {
  Engine::Ref<Engine::Transform> target = transform();
  return std::make_shared<Feedback::FeedbackLT>(
      [target, from, to]() -> Engine::Tween::GlidexDescr* {
        // The view may be gone by the time the step starts.
        Engine::Transform* strip = target.get();
        if (!strip) return nullptr;
        // The tween runs a plain 0 to 1 and the position is worked out from it, with t clamped so
        // that the strip stays between the two ends. The handle is checked again on each update,
        // as the strip may vanish in mid-slide.
        return &Glidex::Value(
            strip->sceneObject(),
            [target, from, to](float t) {
              if (Engine::Transform* live = target.get())
                live->SetLocalPosition(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
            },
            0.0f, 1.0f, kSlideDuration);
      },
      true);
}

FeedbackPtr PlayerOrderView::_OnSetActivePlayerAvatarFrame(std::string playerId, bool active) {
  AvatarFrameView* frame = nullptr;
  // An empty id stands for the first frame in play order, whichever seat the strip was laid out
  // from.
  if (playerId.empty())
    frame = m_PlayerAvatarFrameViews.empty() ? nullptr : m_PlayerAvatarFrameViews.front().get();
  else
    frame = FrameOf(playerId);
  if (!frame) return nullptr;
  return std::make_shared<Feedback::FeedbackAvatarFrameViewSetActivePlayer>(frame, active);
}

FeedbackPtr PlayerOrderView::_OnPassivePlayerReply(std::string playerId, bool reply) {
  AvatarFrameView* frame = FrameOf(playerId);
  if (!frame) return nullptr;
  return std::make_shared<Feedback::FeedbackAvatarFrameViewShowReply>(frame, reply);
}

FeedbackPtr PlayerOrderView::_OnHidePlayerReplies() {
  auto steps = std::make_shared<ParallelFeedback>();
  for (const auto& frame : m_PlayerAvatarFrameViews)
    if (AvatarFrameView* live = frame.get()) steps->Add(std::make_shared<Feedback::FeedbackAvatarFrameViewHideReply>(live));
  return steps;
}

FeedbackPtr PlayerOrderView::_OnSetPlayerOut(std::string playerId) {
  AvatarFrameView* frame = FrameOf(playerId);
  if (!frame) return nullptr;
  return std::make_shared<Feedback::FeedbackAvatarFrameViewSetPlayerOut>(frame);
}

FeedbackPtr PlayerOrderView::_OnPlayerSelectionRequested(std::string activePlayerId, PlayerDispatcher* onPick) {
  // The click action is attached at once, whereas the highlight waits for its step to play.
  // m_PickingPlayer opens the key handling in Update and tells _OnPlayerSelectionFinished that
  // there is a highlight to stop.
  for (const auto& frame : m_PlayerAvatarFrameViews)
    if (AvatarFrameView* live = frame.get()) live->SetOnClickAction(onPick);
  m_PickingPlayer = true;
  auto steps = std::make_shared<SequentialFeedback>();
  steps->Add(std::make_shared<Feedback::FeedbackChangePulsingPlayerOrderHighlightState>(this, activePlayerId, true));
  return steps;
}

FeedbackPtr PlayerOrderView::_OnPlayerSelectionFinished(std::string activePlayerId) {
  auto steps = std::make_shared<SequentialFeedback>();
  if (m_PickingPlayer)
    steps->Add(std::make_shared<Feedback::FeedbackChangePulsingPlayerOrderHighlightState>(this, activePlayerId, false));
  m_PickingPlayer = false;
  return steps;
}

void PlayerOrderView::Update() {
  const bool choosing = m_PickingPlayer && Visible() && Interactable();
  _UpdatePrompt(choosing);
  // The key binding is made the first time a pick can be answered. From then on it is kept and
  // told on each update whether it is active, so it is also switched off when the pick ends or the
  // strip is hidden.
  if (!m_Keys && !choosing) return;
  if (!m_Keys) m_Keys = std::make_unique<ViewInputBinding>();
  m_Keys->SetActive(choosing);
  if (!m_Keys->Active()) return;
  // Down, or right along the strip as it stands at the top, is the next seat.
  const ViewInputBinding::Step step = m_Keys->PollNavigate(Engine::Time::unscaledDeltaTime());
  // A horizontal step wins over a vertical one. Down arrives as a negative y, which the minus sign
  // turns into a positive direction, the next seat; no step gives 0, which ChooseNeighbour
  // ignores.
  ChooseNeighbour(step.x != 0 ? step.x : -step.y);
}

void PlayerOrderView::_UpdatePrompt(bool choosing) {
  // The marker is created once m_ViriPick is first set and then kept, so that later calls can also
  // report that nothing is pickable any more.
  if (!m_ViriPrompt) {
    if (!m_ViriPick) return;
    m_ViriPrompt = std::make_unique<PromptMarker>(kViriPromptName);
  }
  // The seats that can be picked, each at its frame; the marker logs them
  // again once the strip has slid into its place.
  bool pickable = false;
  PromptTargets::List targets;
  if (choosing && m_ViriPick)
    for (const auto& frame : m_PlayerAvatarFrameViews)
      if (const AvatarFrameView* live = frame.get(); live && live->SelectionMode()) {
        pickable = true;
        PromptTargets::Add(targets, PromptTargets::AtComponent(live->PlayerId(), live));
      }
  m_ViriPrompt->Update(
      pickable,
      [this] {
        const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
        const auto& card = gameData ? gameData->LatestViriCard() : nullptr;
        return card ? ViriCardView::DescriptionFor(*card) : std::string();
      },
      [&targets] { return targets; });
}

void PlayerOrderView::ChooseNeighbour(int direction) {
  if (direction == 0) return;
  std::vector<AvatarFrameView*> choosable;
  int chosen = -1;
  for (const auto& frame : m_PlayerAvatarFrameViews) {
    AvatarFrameView* live = frame.get();
    if (!live || !live->SelectionMode()) continue;
    if (live->Selected()) chosen = static_cast<int>(choosable.size());
    choosable.push_back(live);
  }
  if (choosable.empty()) return;
  const int count = static_cast<int>(choosable.size());
  // Wraps at both ends: with 3 choosable seats, 2 goes on to 3 % 3 = 0, and 0 goes back to (-1 % 3
  // + 3) % 3 = 2, the added count making up for the negative remainder in C++. With no choice yet,
  // forward starts at the first seat and backward at the last.
  const int next = chosen < 0 ? (direction > 0 ? 0 : count - 1) : ((chosen + (direction > 0 ? 1 : -1)) % count + count) % count;
  if (next == chosen) return;
  choosable[static_cast<std::size_t>(next)]->Click();
}

void PlayerOrderView::_CancelTweens() {
  if (m_PulsingHightlightTweenId != -1) Glidex::Cancel(m_PulsingHightlightTweenId);
  if (m_ArrowMovementTweenId != -1) Glidex::Cancel(m_ArrowMovementTweenId);
  m_PulsingHightlightTweenId = -1;
  m_ArrowMovementTweenId = -1;
}

void PlayerOrderView::FEEDBACK_SetAvatarFrameHighlightState(const std::string& activePlayerId, bool newState) {
  for (const auto& frame : m_PlayerAvatarFrameViews) {
    AvatarFrameView* live = frame.get();
    if (!live) continue;
    if (live->PlayerId() == activePlayerId)
      live->FEEDBACK_SetAvatarActive(!newState);
    else
      live->FEEDBACK_SetHighlightPulsatingState(newState);
  }
  // A second start replaces the running loops rather than leaking them.
  _CancelTweens();
  if (!newState) return;
  // The rise, then the endless swing: the swing is its own tween, started
  // when the rise completes, since a sequence cannot hold an endless part.
  // The id always names the part that runs, so a cancel stops either.
  const auto alpha = [this](float v) { UpdateFrameHighlightsAlpha(v); };
  // The completion callback overwrites the id of the finished rise with that of the swing. The
  // swing goes from 1 down to kPulseLow and back, so it picks up where the rise ended without a
  // jump.
  m_PulsingHightlightTweenId = Glidex::Value(sceneObject(), alpha, 0.0f, 1.0f, kPulseRiseDuration)
                                   .SetOnComplete([this, alpha] {
                                     m_PulsingHightlightTweenId =
                                         Glidex::Value(sceneObject(), alpha, 1.0f, kPulseLow, kPulseSwingDuration)
                                             .SetLoopPingPong()
                                             .Id();
                                   })
                                   .Id();
  m_ArrowMovementTweenId =
      Glidex::Value(sceneObject(), [this](float v) { UpdateFrameArrowHeight(v); }, 0.0f, 1.0f, kArrowDuration)
          .SetLoopPingPong()
          .Id();
}

void PlayerOrderView::UpdateFrameHighlightsAlpha(float value) {
  for (const auto& frame : m_PlayerAvatarFrameViews)
    if (AvatarFrameView* live = frame.get()) live->UpdateHighlightAlpha(value);
  OnPulsatingTweenUpdate().Invoke(value);
}

void PlayerOrderView::UpdateFrameArrowHeight(float value) {
  for (const auto& frame : m_PlayerAvatarFrameViews)
    if (AvatarFrameView* live = frame.get()) live->UpdateArrowHeight(value);
}

// Returns whether the state belongs to this device's own player; for another player nothing
// changes. Entering makes the strip interactable and leaving locks it again.
bool PlayerOrderView::_OnLocalSeatState(const std::string& playerId, bool entered) {
  const LocalGameData* local = m_GameContext ? m_GameContext->GetLocalGameData() : nullptr;
  if (!local || !local->LocalPlayerId() || *local->LocalPlayerId() != playerId) return false;
  SetInteractable(entered);
  return true;
}

FeedbackPtr PlayerOrderView::_OnGameSetupStart() {
  auto steps = std::make_shared<SequentialFeedback>();
  steps->Add(std::make_shared<Feedback::Common::FeedbackSetCanvasOverrideSorting>(m_Canvas.get(), true));
  // One above the fade effect's canvas order, so the strip is drawn over the fade during game
  // setup.
  steps->Add(std::make_shared<Feedback::Common::FeedbackSetCanvasSortOrder>(
      m_Canvas.get(), FadeEffectView::FADE_EFFECT_CANVAS_SORT_ORDER + 1));
  return steps;
}

FeedbackPtr PlayerOrderView::_OnGameSetupEnd() {
  auto steps = std::make_shared<SequentialFeedback>();
  steps->Add(std::make_shared<Feedback::Common::FeedbackSetCanvasOverrideSorting>(m_Canvas.get(),
                                                                                 m_DefaultCanvasSortingOverride));
  steps->Add(std::make_shared<Feedback::Common::FeedbackSetCanvasSortOrder>(m_Canvas.get(), m_DefaultCanvasSortOrder));
  return steps;
}

FeedbackPtr PlayerOrderView::_OnTransferCoinFeedbackRequested(std::string fromPlayerId, std::string toPlayerId) {
  AvatarFrameView* from = FrameOf(fromPlayerId);
  AvatarFrameView* to = FrameOf(toPlayerId);
  Engine::UI::Image* coin = m_FollowUpToken.get();
  // No coin flies unless both players have a frame. The end points are read now, when the event
  // arrives, and not when the step plays.
  if (!from || !to || !coin) return nullptr;
  const Vector3 a = from->GetKeyQuestionLocation();
  const Vector3 b = to->GetKeyQuestionLocation();
  // The control point is the midpoint lowered by kCoinCurveDrop. A quadratic curve goes halfway
  // towards it: between two points at y 0, a drop of 100 would make it dip to -50 at its middle.
  const Vector3 control = (a + b) * 0.5f - Vector3(0.0f, kCoinCurveDrop, 0.0f);
  Engine::Transform* coinTransform = coin->transform();
  using Feedback::EEasing;
  auto flight = std::make_shared<ParallelFeedback>();
  flight->Add(std::make_shared<Feedback::Common::FeedbackFadeAlpha>(coin, 0.0f, 1.0f, kCoinFadeInDuration));
  flight->Add(std::make_shared<Feedback::Common::FeedbackScale>(coinTransform, Vector3(1.0f), Vector3(kCoinScale),
                                                                kCoinGrowDuration));
  flight->Add(std::make_shared<Feedback::Common::FeedbackQuadBezier>(
      coinTransform, a, b, control, kCoinFlightDuration, Feedback::Common::ECoordinates::World, EEasing::EaseIn));
  // Init left the coin inactive; as part of the parallel group this activation starts together
  // with the fade in, although it is added after it.
  flight->Add(std::make_shared<Feedback::FeedbackScenodeChangeState>(coin->sceneObject(), true));
  auto settle = std::make_shared<SequentialFeedback>();
  // The wait runs beside the flight and counts from its start, so kCoinWait sets when the coin
  // begins to fade out and shrink back to scale 1.
  settle->Add(std::make_shared<Feedback::FeedbackWait>(kCoinWait));
  auto fadeOut = std::make_shared<ParallelFeedback>();
  fadeOut->Add(std::make_shared<Feedback::Common::FeedbackFadeAlpha>(coin, 1.0f, 0.0f, kCoinFadeOutDuration));
  fadeOut->Add(std::make_shared<Feedback::Common::FeedbackScale>(coinTransform, Vector3(kCoinScale), Vector3(1.0f),
                                                                 kCoinShrinkDuration));
  settle->Add(fadeOut);
  flight->Add(settle);
  return flight;
}

}  // namespace Vesko::View
