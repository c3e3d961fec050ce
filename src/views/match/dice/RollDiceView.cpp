/*
 * Runs the dice part of a turn: the prompt and result banners, the dice's input, and the feedback
 * chains that show, present and hide a roll. Control comes from two sides. Dispatchers ask the
 * handlers for feedback to play, while the dice controller raises events that the view passes on
 * to the input dispatchers. Both sides meet in the followed dice handle, which is compared with
 * the game view's current controller whenever a roll is shown or the roll state changes. Init must
 * come before these handlers can work, and Cleanup drops the subscriptions before the base class
 * cleans up.
 */
#include "views/match/dice/RollDiceView.h"

#include <algorithm>
#include <memory>

#include "core/logging/M.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackCall.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/host/IDiceController.h"
#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/steps/dice/FeedbackDiceSteps.h"
#include "presentation/steps/dice/FeedbackRollDiceViewPresentRollResult.h"
#include "presentation/widgets/Banner.h"
#include "views/match/dice/steps/FeedbackRollDiceViewSteps.h"

namespace Vesko::View {

namespace {
using PlayerHandler = Events::Feedback::FeedbackEventDispatcher<std::string>::Handler;
using PlainHandler = Events::Feedback::FeedbackEventDispatcher<>::Handler;
using ValuesHandler = Events::Feedback::FeedbackEventDispatcher<std::vector<int>>::Handler;
using StateHandler = Events::State::StateEventDispatcher<std::string, bool>::Handler;

// Empty text hides the banner, and a missing banner is ignored. The text goes in before the
// activation, so a banner that appears already carries it.
void ShowOn(UI::Banner* banner, const std::string& text) {
  if (banner == nullptr) return;
  banner->SetText(text);
  banner->sceneObject()->SetActive(!text.empty());
}
}  // namespace

// Used both to show the movement tutorial and to hide it at the throw, so the two name the same
// step. A mode without a tutorial gives none, and the callers then dispatch nothing.
std::optional<EFTUEStep> RollDiceView::MovementTutorialStep(Data::EGameMode gameMode) {
  switch (gameMode) {
    case Data::EGameMode::Classic:
      return EFTUEStep::CLASSIC_MOVEMENT;
    case Data::EGameMode::Variant:
      return EFTUEStep::VARNELL_KEY_MOVEMENT;
    case Data::EGameMode::ViriCards:
      return EFTUEStep::VIRI_CARDS_MOVEMENT;
    default:
      return std::nullopt;
  }
}

// Only the banner references are copied from this class's own state. The followed dice and the
// prompt start fresh, because the subscriptions are bound to the original object; a copy needs its
// own Init.
RollDiceView::RollDiceView(const RollDiceView& other)
    : Cloneable(other), m_RollPromptBanner(other.m_RollPromptBanner), m_RollResultBanner(other.m_RollResultBanner) {}

void RollDiceView::SetParts(UI::Banner* rollPromptBanner, UI::Banner* rollResultBanner) {
  m_RollPromptBanner = rollPromptBanner;
  m_RollResultBanner = rollResultBanner;
}

UI::Banner* RollDiceView::RollPromptBanner() const { return m_RollPromptBanner.get(); }
UI::Banner* RollDiceView::RollResultBanner() const { return m_RollResultBanner.get(); }

void RollDiceView::Init(Logic::GameContext& gameContext) {
  // The follow calls below read the game context, so they come after the base's Init.
  BaseView::Init(gameContext);
  // Empty texts hide both banners, whatever state the template left them in.
  FEEDBACK_ShowRollPrompt("");
  FEEDBACK_ShowRollResult("");
  _FollowDice(true);
  _FollowDispatchers(true);
}

void RollDiceView::Cleanup() {
  // Done while the context is still at hand, since the registry to leave is found through it. The
  // dice are left through their own handle and need no context.
  if (m_GameContext) _FollowDispatchers(false);
  _FollowDice(false);
  BaseView::Cleanup();
}

void RollDiceView::_FollowDice(bool follow) {
  if (follow) {
    IDiceController* dice = _Dice();
    // Assigned and then read back: a controller that the handle cannot hold comes out as null and
    // ends in the warning, with nothing subscribed.
    m_FollowedDice = dice;
    // Only a scene component can be followed safely: its handle says when
    // it is gone.
    dice = m_FollowedDice.get();
    if (dice == nullptr) {
      QztLogger::M::LogWarning(kLogChannel, "No dice controller to listen to; throws will not be reported.");
      return;
    }
    dice->DiceRollStartEvent.Subscribe<&RollDiceView::_OnDiceRollStartEvent>(this);
    dice->DiceRollEndEvent.Subscribe<&RollDiceView::_OnDiceRollEndEvent>(this);
    dice->InvalidRollEvent.Subscribe<&RollDiceView::_OnInvalidRollEvent>(this);
    return;
  }
  // A controller that has been destroyed reads as null here, and there is nothing left to
  // unsubscribe from.
  if (IDiceController* dice = m_FollowedDice.get()) {
    dice->DiceRollStartEvent.Unsubscribe<&RollDiceView::_OnDiceRollStartEvent>(this);
    dice->DiceRollEndEvent.Unsubscribe<&RollDiceView::_OnDiceRollEndEvent>(this);
    dice->InvalidRollEvent.Unsubscribe<&RollDiceView::_OnInvalidRollEvent>(this);
  }
  m_FollowedDice = nullptr;
}

// Both branches must name the same dispatcher and method pairs. A row added only to the first
// would leave a dispatcher holding a handler to this view after Cleanup.
void RollDiceView::_FollowDispatchers(bool follow) {
  Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr;
  if (registry == nullptr) return;
  auto& views = registry->ViewFeedbackDispatchers;
  auto& states = registry->StateDispatchers;
  if (follow) {
    states.RollDiceStateDispatcher.Subscribe(StateHandler::Bind<&RollDiceView::_OnStateTransitioned>(this));
    views.ShowRollDiceViewDispatcher.Subscribe(PlayerHandler::Bind<&RollDiceView::_OnShowRollDiceView>(this));
    views.HideRollDiceViewDispatcher.Subscribe(PlainHandler::Bind<&RollDiceView::_OnHideRollDiceView>(this));
    views.PresentDiceRollResultDispatcher.Subscribe(
        ValuesHandler::Bind<&RollDiceView::_OnPresentDiceRollResult>(this));
    views.HideRollDicePromptDispatcher.Subscribe(PlainHandler::Bind<&RollDiceView::_OnHideRollPrompt>(this));
  } else {
    states.RollDiceStateDispatcher.Unsubscribe(StateHandler::Bind<&RollDiceView::_OnStateTransitioned>(this));
    views.ShowRollDiceViewDispatcher.Unsubscribe(PlayerHandler::Bind<&RollDiceView::_OnShowRollDiceView>(this));
    views.HideRollDiceViewDispatcher.Unsubscribe(PlainHandler::Bind<&RollDiceView::_OnHideRollDiceView>(this));
    views.PresentDiceRollResultDispatcher.Unsubscribe(
        ValuesHandler::Bind<&RollDiceView::_OnPresentDiceRollResult>(this));
    views.HideRollDicePromptDispatcher.Unsubscribe(PlainHandler::Bind<&RollDiceView::_OnHideRollPrompt>(this));
  }
}

// Asked anew on each call and not stored, as the game view's controller can be replaced. Null when
// there is no context, no game view or no controller.
IDiceController* RollDiceView::_Dice() const {
  IGameView* gameView = m_GameContext ? m_GameContext->GetGameView() : nullptr;
  return gameView ? gameView->GetDiceController() : nullptr;
}

// False also while the device does not yet know its local player.
bool RollDiceView::_IsLocalPlayer(const std::string& playerId) const {
  const LocalGameData* local = m_GameContext ? m_GameContext->GetLocalGameData() : nullptr;
  return local && local->LocalPlayerId() && *local->LocalPlayerId() == playerId;
}

Data::EGameMode RollDiceView::_GameMode() const {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  return gameData ? gameData->GameMode() : Data::EGameMode::None;
}

// Follows a controller that was set or replaced after Init. The old one is left first, so no
// events from it reach the view any more. When the current one is null the view just stops
// following, without the warning.
void RollDiceView::_RefreshDice() {
  IDiceController* current = _Dice();
  if (current == m_FollowedDice.get()) return;
  _FollowDice(false);
  if (current) _FollowDice(true);
}

void RollDiceView::SetInteractable(bool interactable) {
  // The base takes the flag first, because the announcement at the end reads Interactable().
  BaseView::SetInteractable(interactable);
  // The followed controller: its handle is safe also while the match's
  // scenes are being unloaded.
  if (IDiceController* dice = m_FollowedDice.get()) dice->SetInputEnabled(interactable);
  _AnnouncePrompt();
}

void RollDiceView::FEEDBACK_ShowRollPrompt(const std::string& text) {
  ShowOn(m_RollPromptBanner.get(), text);
  // Kept apart from the banner, so that the prompt can be announced later, when the input or the
  // banner becomes ready.
  m_PromptText = text;
  _AnnouncePrompt();
}

void RollDiceView::FEEDBACK_ShowRollResult(const std::string& text) {
  ShowOn(m_RollResultBanner.get(), text);
  if (!text.empty() && m_RollResultBanner.get() != nullptr)
    QztLogger::M::Log(kPromptLogChannel, "[VQA: RESULT Roll] " + text);
}

void RollDiceView::_AnnouncePrompt() {
  // Once per showing, when the prompt is on the screen and the dice take
  // the throw it asks for.
  const UI::Banner* banner = m_RollPromptBanner.get();
  // The banner's own active flag is not enough: while a parent is hidden, activeInHierarchy is
  // false and the announcement waits. Update checks again every frame.
  const bool showing = !m_PromptText.empty() && Interactable() && banner != nullptr &&
                       banner->sceneObject()->activeInHierarchy();
  m_Prompt.Update(showing, [this] { return m_PromptText; });
}

void RollDiceView::Update() {
  // The banner may come a frame after the flags; the dice's place settles
  // once they wait.
  _AnnouncePrompt();
  if (m_Prompt.Shown()) m_Prompt.UpdateTargets(_Targets());
}

PromptTargets::List RollDiceView::_Targets() const {
  PromptTargets::List targets;
  const IDiceController* dice = m_FollowedDice.get();
  const Engine::Camera* camera = dice ? dice->DiceCamera() : nullptr;
  // No target while the dice roll, as their place is still changing. The count check also keeps
  // the division below from dividing by zero.
  if (!camera || dice->DieCount() <= 0 || dice->IsRolling()) return targets;
  Engine::Vector3 centre(0.0f);
  for (int i = 0; i < dice->DieCount(); ++i) centre += dice->GetDiePosition(i);
  // One target stands for all the dice, at their average position: two dice at x = -1 and x = 3
  // give x = 1.
  centre /= static_cast<float>(dice->DieCount());
  PromptTargets::Add(targets, PromptTargets::AtWorldPoint("Dice", centre, *camera));
  return targets;
}

// Three steps in sequence: the message for its set duration, the reset of the dice, then the new
// announcement. The controller and the local-player test are read when the chain is built, not
// when it plays.
Feedback::FeedbackPtr RollDiceView::CreateInvalidRollFeedback(const std::string& playerId) {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<Feedback::FeedbackRollDiceViewDisplayRollMessage>(
      this, U::GetLocalization(kInvalidRollTerm), kInvalidRollMessageDuration));
  sequence->Add(std::make_shared<Feedback::FeedbackResetDice>(_Dice(), _IsLocalPlayer(playerId)));
  // The dice wait again: the prompt that still shows asks anew.
  Engine::Ref<RollDiceView> self(this);
  // The call runs later from the chain, so it holds a handle and does nothing if the view has gone
  // by then.
  sequence->Add(std::make_shared<Feedback::FeedbackCall>([self] {
    if (RollDiceView* view = self.get()) {
      // Ends the current showing first. Otherwise the prompt would count as still shown, and the
      // next line would announce nothing.
      view->m_Prompt.Update(false, [] { return std::string(); });
      view->_AnnouncePrompt();
    }
  }));
  return sequence;
}

Feedback::FeedbackPtr RollDiceView::_OnShowRollDiceView(const std::string& playerId) {
  if (m_GameContext == nullptr) return nullptr;
  // Comes before the chain is built, so that the dice shown are also the ones whose throw events
  // the view hears.
  _RefreshDice();
  IDiceController* dice = _Dice();
  std::shared_ptr<const Data::VanityItem> skin;
  if (const DataStore::VeskoDataStore* dataStore = m_GameContext->GetDataStore()) {
    const std::string skinId = U::GetDiceSkinId(*m_GameContext, playerId);
    skin = dataStore->GetVanityItem(skinId);
    const std::string& baseId = dataStore->DefaultDiceVanityItemId();
    // The base dice are tried only if the missing skin was not the base itself. If they are
    // missing too, the skin stays null and goes to the loading step like that.
    if (!skin && skinId != baseId) {
      QztLogger::M::LogWarning(kLogChannel, "No dice skin '" + skinId + "'; the base dice are shown.");
      skin = dataStore->GetVanityItem(baseId);
    }
  }
  auto skinAndReset = std::make_shared<Feedback::SequentialFeedback>();
  skinAndReset->Add(std::make_shared<Feedback::FeedbackLoadDiceSkin>(dice, std::move(skin)));
  // In sequence with the loading, so the reset begins once the skin step is done, while the steps
  // in the parallel group below run beside both.
  skinAndReset->Add(std::make_shared<Feedback::FeedbackResetDice>(dice, _IsLocalPlayer(playerId)));

  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  parallel->Add(skinAndReset);
  parallel->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true));
  parallel->Add(std::make_shared<Feedback::FeedbackRollDiceViewSetDiceState>(dice, true));
  // A player who fails this test still gets the dice on screen, but no prompt and no tutorial.
  if (U::IsHumanFeedbackType(*m_GameContext, playerId)) {
    const Data::EGameMode mode = _GameMode();
    const char* term = mode == Data::EGameMode::Variant ? kVariantPromptTerm : kPromptTerm;
    parallel->Add(std::make_shared<Feedback::FeedbackRollDiceViewSetRollPrompt>(this, U::GetLocalization(term)));
    const std::optional<EFTUEStep> step = MovementTutorialStep(mode);
    Events::EventDispatcherRegistry* registry = m_GameContext->GetEventDispatcher();
    if (step && registry)
      parallel->Add(Feedback::MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.FTUEInGameDispatcher, *step));
  }
  return parallel;
}

// Clears the result text along with the view. The roll prompt is not touched here; it has its own
// dispatcher and handler.
Feedback::FeedbackPtr RollDiceView::_OnHideRollDiceView() {
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  parallel->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, false));
  parallel->Add(std::make_shared<Feedback::FeedbackRollDiceViewSetDiceState>(_Dice(), false));
  parallel->Add(std::make_shared<Feedback::FeedbackRollDiceViewDisplayRollResultMessage>(this, ""));
  return parallel;
}

Feedback::FeedbackPtr RollDiceView::_OnPresentDiceRollResult(const std::vector<int>& values) {
  std::string rolled;
  // Joins the values with single spaces: 3 and 5 become "3 5", and an empty list gives an empty
  // string.
  for (int value : values) rolled += (rolled.empty() ? "" : " ") + std::to_string(value);
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  parallel->Add(std::make_shared<Feedback::FeedbackAudio>(kDiceSound));
  // The roll is logged once the dice lie still showing it.
  auto glide = std::make_shared<Feedback::SequentialFeedback>();
  glide->Add(std::make_shared<Feedback::FeedbackRollDiceViewPresentRollResult>(
      _Dice(), m_GameContext ? m_GameContext->GetTimeProvider() : nullptr));
  // The text is captured by value, because the call runs after this method has returned.
  glide->Add(std::make_shared<Feedback::FeedbackCall>(
      [rolled] { QztLogger::M::Log(kPromptLogChannel, "[VQA: RESULT Roll] " + rolled); }));
  parallel->Add(glide);
  // One die showing 1 is enough in this mode: 1 and 4 add the sound, 3 and 5 do not. It is added
  // once even if several dice show 1.
  if (_GameMode() == Data::EGameMode::ViriCards && std::find(values.begin(), values.end(), 1) != values.end())
    parallel->Add(std::make_shared<Feedback::FeedbackAudio>(kMagnifyingGlassSound));
  return parallel;
}

Feedback::FeedbackPtr RollDiceView::_OnHideRollPrompt() {
  return std::make_shared<Feedback::FeedbackRollDiceViewSetRollPrompt>(this, "");
}

// Leaving the state turns the input off for any player; entering turns it on only for a human one.
// The refresh comes first so that the flag reaches the current controller.
void RollDiceView::_OnStateTransitioned(const std::string& playerId, bool entered) {
  if (m_GameContext == nullptr) return;
  _RefreshDice();
  SetInteractable(entered && U::IsHumanFeedbackType(*m_GameContext, playerId));
}

void RollDiceView::_OnDiceRollStartEvent() {
  Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr;
  IDiceController* dice = m_FollowedDice.get();
  if (registry == nullptr || dice == nullptr) return;
  // The faces are reported as the throw starts, not when the dice come to rest.
  registry->InputDispachers.ValidDiceRollDispatcher.Dispatch(dice->GetFaceIndices());
  const std::optional<EFTUEStep> step = MovementTutorialStep(_GameMode());
  Feedback::FeedbackController* queue = m_GameContext ? m_GameContext->GetFeedbackController() : nullptr;
  // Hiding the tutorial goes through the feedback queue, so it plays in turn with what is already
  // waiting there.
  if (step && queue)
    queue->Add(Feedback::MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.FTUEHideDispatcher, *step));
}

// Only passes the event on. The message and the reset are built separately, in
// CreateInvalidRollFeedback.
void RollDiceView::_OnInvalidRollEvent() {
  Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr;
  if (registry) registry->InputDispachers.InvalidDiceRollDispatcher.Dispatch();
}

}  // namespace Vesko::View
