/*
 * Stages the murder reenactment of one room by building feedback steps for the match to play. The
 * match's events reach each subscribed stage, and a stage whose room is not meant answers with
 * null. Card and category choices made during a suggestion return no step: they leave a builder
 * behind, which TickPreview runs on the stage's own feedback controller once the preview before it
 * has ended. Both paths share the current suspect and weapon ids, the models on show and the
 * active flag, which decides between the short and the full act. Init must come before the events,
 * since the step builders use the match's context.
 */
#include "views/board/reenactment/BoardReenactmentView.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "app/ResourceManager.h"
#include "core/logging/M.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/math/Color.h"
#include "engine/scene/IAnimator.h"
#include "engine/scene/SceneObject.h"
#include "game/content/Card.h"
#include "game/content/Room.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/Weapon.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/LocalEventDispatchers.h"
#include "game/events/LocalInputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/events/payloads/EFTUEStep.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/feedback/ServiceSteps.h"
#include "game/logic/GameContext.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/AnimationHashes.h"
#include "game/utils/UPlayers.h"
#include "views/steps/camera/FeedbackSetVirtualCameraState.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "views/steps/reenactment/FeedbackModelSteps.h"
#include "views/steps/reenactment/FeedbackReenactmentPreviews.h"
#include "views/steps/reenactment/FeedbackReenactmentShowSuspect.h"
#include "views/steps/reenactment/FeedbackReenactmentShowWeapon.h"
#include "views/steps/reenactment/FeedbackReenactmentViewPlayFullReenactment.h"
#include "views/steps/reenactment/FeedbackReenactmentViewPlayReenactment.h"
#include "views/steps/reenactment/FeedbackReenactmentViewSteps.h"
#include "views/board/CameraOverMind.h"
#include "views/board/MatcapLookup.h"
#include "views/board/camera/MarketingCameraVignette.h"
#include "views/board/reenactment/SuspectModel.h"
#include "views/board/reenactment/SuspectView.h"
#include "views/board/reenactment/WeaponView.h"
#include "game/host/IGameView.h"

namespace Vesko::View {

namespace {

using QztLogger::M;
using DataStore::ECardCategory;
using Feedback::FeedbackPtr;
using Feedback::ParallelFeedback;
using Feedback::SequentialFeedback;
using State = AnimationHashes::State;

constexpr float kFadeDuration = 0.15f;
constexpr float kShortFadeHold = 0.05f;
constexpr float kShortActWait = 0.25f;
constexpr float kFullFadeHold = 0.1f;
const Engine::Color kFadeColour(1.0f, 1.0f, 1.0f, 1.0f);

// The lambda takes an unsigned char because tolower is undefined for negative values, which a
// plain char may hold for letters outside ASCII.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

// The controller is made here and again in the copy constructor, so TickPreview can use it without
// a null check and two stages never share a queue.
BoardReenactmentView::BoardReenactmentView()
    : m_InternalFeedbackController(std::make_unique<Feedback::FeedbackController>()) {}

// A copy is a new stage with the same set-up: nothing on show, no match.
BoardReenactmentView::BoardReenactmentView(const BoardReenactmentView& other)
    : Engine::Cloneable<BoardReenactmentView>(other),
      m_RoomName(other.m_RoomName),
      m_SuspectContainer(other.m_SuspectContainer),
      m_VictimContainer(other.m_VictimContainer),
      m_OverviewContainer(other.m_OverviewContainer),
      m_SuspectCloseupContainer(other.m_SuspectCloseupContainer),
      m_WeaponCloseupContainer(other.m_WeaponCloseupContainer),
      m_ReenactmentContainer(other.m_ReenactmentContainer),
      m_DefaultReenactmentCameraMode(other.m_DefaultReenactmentCameraMode),
      m_ChangeCameraOnCategorySelection(other.m_ChangeCameraOnCategorySelection),
      m_ChangeCameraOnCardSelection(other.m_ChangeCameraOnCardSelection),
      m_OrbitalFollow(other.m_OrbitalFollow),
      m_Dolly(other.m_Dolly),
      m_InternalFeedbackController(std::make_unique<Feedback::FeedbackController>()) {}

// Returns a reference, so the fallback for a stage with neither a set name nor a scene object is a
// static empty string. The set name wins over the object's name. Event handlers compare this
// result with the room they are told about.
const std::string& BoardReenactmentView::RoomName() const {
  static const std::string kNone;
  if (!m_RoomName.empty()) return m_RoomName;
  return sceneObject() ? sceneObject()->name() : kNone;
}

void BoardReenactmentView::SetContainers(Engine::Transform* suspect, Engine::Transform* victim,
                                         Engine::Transform* overview, Engine::Transform* suspectCloseUp,
                                         Engine::Transform* weaponCloseUp, Engine::Transform* reenactment) {
  m_SuspectContainer = suspect;
  m_VictimContainer = victim;
  m_OverviewContainer = overview;
  m_SuspectCloseupContainer = suspectCloseUp;
  m_WeaponCloseupContainer = weaponCloseUp;
  m_ReenactmentContainer = reenactment;
}

// [SECTION] Lifecycle

void BoardReenactmentView::Init(Logic::GameContext& gameContext) {
  // Leaving the events has to happen while m_GameContext still points to the old match, because
  // _Subscribe finds the dispatchers through it.
  if (m_GameContext) _Subscribe(false);
  m_GameContext = &gameContext;
  _Subscribe(true);
}

// The order matters: the models go first, then the events are left, and the context is cleared
// last because _Subscribe returns at once without it. The pending builder and the queued preview
// steps both refer to this stage and its match, so both are dropped, the steps by replacing the
// controller.
void BoardReenactmentView::Cleanup() {
  Reset();
  _Subscribe(false);
  m_PendingReenactmentFeedbackCallback = nullptr;
  m_InternalFeedbackController = std::make_unique<Feedback::FeedbackController>();
  m_GameContext = nullptr;
}

void BoardReenactmentView::OnDestroy() {
  if (m_GameContext) _Subscribe(false);
  m_GameContext = nullptr;
}

// Joins or leaves two separate groups of events: the match's own and the local player's input.
// Each group has its own flag, since either source may be absent when this is called. A flag
// changes only when its group was really joined or left, and a call that asks for the present
// state does nothing, so no handler is added twice.
void BoardReenactmentView::_Subscribe(bool subscribe) {
  if (!m_GameContext) return;
  if (Events::EventDispatcherRegistry* registry = m_GameContext->GetEventDispatcher();
      registry && subscribe != m_Subscribed) {
    auto& views = registry->ViewFeedbackDispatchers;
    if (subscribe) {
      views.EnterReenactmentDispatcher.Subscribe<&BoardReenactmentView::_OnSetupReenactmentEvent>(this);
      views.ExitReenactmentDispatcher.Subscribe<&BoardReenactmentView::_OnResetReenactmentEvent>(this);
      views.PlayReenactmentDispatcher.Subscribe<&BoardReenactmentView::_OnShowReenactmentEvent>(this);
      views.ReenactmentCameraDisableDispatcher.Subscribe<&BoardReenactmentView::_OnReenactmentCameraDisable>(this);
      views.PlayingAccusationReenactment.Subscribe<&BoardReenactmentView::ShowAccusationReenactment>(this);
    } else {
      views.EnterReenactmentDispatcher.Unsubscribe<&BoardReenactmentView::_OnSetupReenactmentEvent>(this);
      views.ExitReenactmentDispatcher.Unsubscribe<&BoardReenactmentView::_OnResetReenactmentEvent>(this);
      views.PlayReenactmentDispatcher.Unsubscribe<&BoardReenactmentView::_OnShowReenactmentEvent>(this);
      views.ReenactmentCameraDisableDispatcher.Unsubscribe<&BoardReenactmentView::_OnReenactmentCameraDisable>(this);
      views.PlayingAccusationReenactment.Unsubscribe<&BoardReenactmentView::ShowAccusationReenactment>(this);
    }
    m_Subscribed = subscribe;
  }
  if (LocalDataSystemLogic* notes = m_GameContext->GetLocalDataSystemLogic(); notes && subscribe != m_LocalSubscribed) {
    auto& input = notes->EventDispatchersRegistry().LocalInputEventDispatchers;
    if (subscribe) {
      input.SuggestionCardSelectedDispatcher.Subscribe<&BoardReenactmentView::_OnSuggestionCardSelected>(this);
      input.SuggestionCategorySelectedDispatcher.Subscribe<&BoardReenactmentView::_OnSuggestionCategorySelected>(this);
    } else {
      input.SuggestionCardSelectedDispatcher.Unsubscribe<&BoardReenactmentView::_OnSuggestionCardSelected>(this);
      input.SuggestionCategorySelectedDispatcher.Unsubscribe<&BoardReenactmentView::_OnSuggestionCategorySelected>(
          this);
    }
    m_LocalSubscribed = subscribe;
  }
}

CameraOverMind* BoardReenactmentView::_Rig() const {
  IGameView* gameView = m_GameContext ? m_GameContext->GetGameView() : nullptr;
  return gameView ? gameView->GetCameraOverMind() : nullptr;
}

// Without a match, game data or a theme the id is empty, and the look-ups that use it then search
// with an empty id.
std::string BoardReenactmentView::_ThemeId() const {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  return gameData ? gameData->ThemeId().value_or("") : std::string();
}

// The suffix picks the variant: the callers pass the room's name for models placed for a preview,
// and "Suggestion" or "Accusation" for the played act.
std::shared_ptr<Engine::Texture2D> BoardReenactmentView::_MatcapFor(const std::string& suffix) const {
  const DataStore::VeskoDataStore* store = m_GameContext ? m_GameContext->GetDataStore() : nullptr;
  if (!store) return nullptr;
  return ThemeMatcapToApply(_ThemeId(), *store, nullptr, suffix);
}

// Walks the theme's weapons in order and returns the first with this id. Null entries are skipped.
// Null means no match, no data store or no such weapon, and each caller handles it.
std::shared_ptr<DataStore::Weapon> BoardReenactmentView::_WeaponRecord(const std::string& weaponId) const {
  const DataStore::VeskoDataStore* store = m_GameContext ? m_GameContext->GetDataStore() : nullptr;
  if (!store) return nullptr;
  for (const auto& weapon : store->GetWeaponsForTheme(_ThemeId()))
    if (weapon && weapon->UniqueId == weaponId) return weapon;
  return nullptr;
}

// [SECTION] Steps

FeedbackPtr BoardReenactmentView::_CameraModeStep(EReenactmentCameraMode mode) {
  // Dereferences the context without a check, so callers must have made sure that a match is set.
  // The event handlers do this on entry, which also covers the helpers they call.
  return std::make_shared<Feedback::FeedbackReenactmentViewSetCameraMode>(*m_GameContext, _Rig(), this, mode);
}

// Null when there is no rig or the rig has no vignette. Callers test the result before adding it
// to a sequence.
FeedbackPtr BoardReenactmentView::_VignetteStep(bool show) {
  CameraOverMind* rig = _Rig();
  MarketingCameraVignette* vignette = rig ? rig->MarketingVignette() : nullptr;
  if (!vignette) return nullptr;
  return show ? vignette->CreateShowFeedback() : vignette->CreateHideFeedback();
}

// The white flash over the switch to the end camera, with a soft rumble
// on the device of the player whose turn it is.
FeedbackPtr BoardReenactmentView::_FadeAndRumbleSteps() {
  // The sequence starts the fade before it switches the camera, so the cut is covered. It only
  // turns the white screen on: both callers add their own wait and then the event that turns it
  // off again, and without that event the screen would be left white.
  auto steps = std::make_shared<SequentialFeedback>();
  if (Events::EventDispatcherRegistry* registry = m_GameContext->GetEventDispatcher())
    steps->Add(Feedback::MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.EnableFadeScreenDispatcher,
                                                   kFadeColour, kFadeDuration));
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const auto current = gameData ? gameData->GetCurrentPlayer() : nullptr;
  // The rumble is left out when there is no current player or when U::IsHumanFeedbackType says no
  // for that player.
  if (current && U::IsHumanFeedbackType(*m_GameContext, current->PlayerId()))
    steps->Add(std::make_shared<Feedback::FeedbackRumble>(Feedback::ERumbleMode::Soft));
  steps->Add(_CameraModeStep(EReenactmentCameraMode::ReenactmentEnd));
  if (FeedbackPtr vignette = _VignetteStep(true)) steps->Add(vignette);
  return steps;
}

// The act for a stage that is already active. The models are replaced right here, while the steps
// are being built, and not when they play, because the matcap steps below need the new views as
// arguments. The two current ids must therefore be set before the call, as _OnShowReenactmentEvent
// does.
FeedbackPtr BoardReenactmentView::_ShortReenactmentSteps() {
  M::Log(kLogChannel, "Assigning suspect view directly on reenactment feedback: suspect:" + m_CurrentSuspectId +
                          " weapon: " + m_CurrentWeaponId);
  // Destroys the preview models, which may be of other cards or silhouettes, before the references
  // to them are cleared; after that there would be no way to reach them.
  if (SuspectView* suspect = GetCurrentSuspect()) _DestroyModel(suspect->GetSceneObject());
  if (WeaponView* weapon = GetCurrentWeapon()) _DestroyModel(weapon->GetSceneObject());
  SetCurrentSuspect(nullptr);
  SetCurrentWeapon(nullptr);
  SuspectView* suspect = FEEDBACK_InstantiateSuspect(m_CurrentSuspectId);
  SetCurrentSuspect(suspect);
  // The weapon hangs from the suspect's weapon locator, so without a suspect no weapon is made
  // either.
  WeaponView* weapon = suspect ? FEEDBACK_InstantiateWeapon(m_CurrentWeaponId, suspect->WeaponLocator()) : nullptr;
  SetCurrentWeapon(weapon);
  M::LogF(kLogChannel, "Preparing to play partial reenactment. SuspectView:{0} WeaponView:{1}",
          suspect != nullptr, weapon != nullptr);
  M::Log(kLogChannel, "Suspect:" + m_CurrentSuspectId + " Weapon: " + m_CurrentWeaponId);

  const auto matcap = _MatcapFor("Suggestion");
  auto steps = std::make_shared<SequentialFeedback>();
  steps->Add(_FadeAndRumbleSteps());
  // Both matcap changes run side by side under the white screen, so neither model is seen in its
  // preview look once the screen clears.
  auto matcaps = std::make_shared<ParallelFeedback>();
  matcaps->Add(std::make_shared<Feedback::FeedbackChangeMatcap>(suspect, matcap));
  matcaps->Add(std::make_shared<Feedback::FeedbackChangeMatcap>(weapon, matcap));
  steps->Add(matcaps);
  steps->Add(std::make_shared<Feedback::FeedbackWait>(kShortFadeHold));
  if (Events::EventDispatcherRegistry* registry = m_GameContext->GetEventDispatcher())
    steps->Add(Feedback::MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.DisableFadeScreenDispatcher,
                                                   kFadeDuration));
  steps->Add(std::make_shared<Feedback::FeedbackWait>(kShortActWait));
  steps->Add(std::make_shared<Feedback::FeedbackReenactmentViewPlayReenactment>(this));
  return steps;
}

// The act for a stage that was not active, so the setup step comes before the camera switch.
// Unlike the short act it makes no models itself: it hands the two ids and the matcap to the play
// step. A suspect still on show is hidden at once, while the steps are built.
FeedbackPtr BoardReenactmentView::_FullReenactmentSteps() {
  if (SuspectView* suspect = GetCurrentSuspect()) suspect->SetActive(false);
  M::LogF(kLogChannel, "Preparing to play full reenactment. SuspectView:{0} WeaponView:{1}",
          GetCurrentSuspect() != nullptr, GetCurrentWeapon() != nullptr);
  auto steps = std::make_shared<SequentialFeedback>();
  steps->Add(std::make_shared<Feedback::FeedbackReenactmentViewSetup>(*m_GameContext, _Rig(), this));
  steps->Add(_FadeAndRumbleSteps());
  steps->Add(std::make_shared<Feedback::FeedbackWait>(kFullFadeHold));
  if (Events::EventDispatcherRegistry* registry = m_GameContext->GetEventDispatcher())
    steps->Add(Feedback::MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.DisableFadeScreenDispatcher,
                                                   kFadeDuration));
  steps->Add(std::make_shared<Feedback::FeedbackReenactmentViewPlayFullReenactment>(
      this, m_CurrentSuspectId, m_CurrentWeaponId, _MatcapFor("Suggestion")));
  return steps;
}

FeedbackPtr BoardReenactmentView::_ShowWeaponStep(const std::string& weaponId) {
  // The last argument tells the step whether the weapon differs from m_LastWeaponId. With "rope"
  // as the last weapon, showing "rope" passes false and "knife" passes true.
  return std::make_shared<Feedback::FeedbackReenactmentShowWeapon>(this, weaponId, weaponId != m_LastWeaponId);
}

// [SECTION] The match's events

FeedbackPtr BoardReenactmentView::_OnSetupReenactmentEvent(const std::string& roomName) {
  // The empty name is refused on its own because RoomName can be empty too, and a nameless stage
  // would then answer for a nameless room.
  if (!m_GameContext || roomName.empty() || roomName != RoomName()) return nullptr;
  auto steps = std::make_shared<SequentialFeedback>();
  steps->Add(std::make_shared<Feedback::FeedbackReenactmentViewSetup>(*m_GameContext, _Rig(), this));
  // The camera move, the sitting victim and the suspect start together, but only after the setup
  // step has finished. The suspect step gets empty ids for both cards instead of the current ones.
  auto previews = std::make_shared<ParallelFeedback>();
  previews->Add(_CameraModeStep(m_DefaultReenactmentCameraMode));
  previews->Add(std::make_shared<Feedback::FeedbackReenactmentPlayVictimPreview>(this, State::VictimSitting));
  previews->Add(std::make_shared<Feedback::FeedbackReenactmentShowSuspect>(this, std::string(), std::string()));
  steps->Add(previews);
  return steps;
}

FeedbackPtr BoardReenactmentView::_OnResetReenactmentEvent() {
  // The event names no room, so the active flag is what singles out the stage that has something
  // to take down.
  if (!m_GameContext || !m_ActiveReenactmentView) return nullptr;
  auto steps = std::make_shared<SequentialFeedback>();
  // The camera and the vignette are released first and the stage is reset last, so the models stay
  // in place until the view has moved away.
  steps->Add(_CameraModeStep(EReenactmentCameraMode::None));
  if (FeedbackPtr vignette = _VignetteStep(false)) steps->Add(vignette);
  steps->Add(std::make_shared<Feedback::FeedbackReenactmentViewReset>(*m_GameContext, _Rig(), this));
  return steps;
}

FeedbackPtr BoardReenactmentView::_OnShowReenactmentEvent(const std::string& roomName,
                                                          const Data::GameCardSet& cards) {
  if (!m_GameContext || roomName.empty() || roomName != RoomName()) return nullptr;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  // The conditional yields a temporary, and binding it to a const reference keeps it alive to the
  // end of the function.
  const auto& deck = gameData ? gameData->CardDeck() : nullptr;
  if (!deck) return nullptr;
  // Each entry of the set is one card. Cards without a category are skipped, and a room card
  // changes nothing here. A kind that is missing from the set keeps the id from the preview.
  for (const std::int64_t bit : cards.Unpack()) {
    const Data::GameCardId card(bit);
    const auto* category = deck->GetCategoryForCardId(card);
    if (!category) continue;
    if (category->Id == ECardCategory::Suspect) {
      m_CurrentSuspectId = deck->GetCardIdByGameCardId(card);
    } else if (category->Id == ECardCategory::Weapon) {
      // The old id is saved before it is overwritten; in the other order both would hold the new
      // weapon. Going from "rope" to "knife" leaves "rope" as the last one.
      m_LastWeaponId = m_CurrentWeaponId;
      m_CurrentWeaponId = deck->GetCardIdByGameCardId(card);
    }
  }
  // An active stage has already been set up by the enter event and gets the short act. Otherwise
  // the full act is built, which brings its own setup step.
  const bool full = !m_ActiveReenactmentView;
  M::LogF(kLogChannel, "Preparing to play reenactment. FullReenactment: {0}", full);
  return full ? _FullReenactmentSteps() : _ShortReenactmentSteps();
}

// Plays the full act for an accusation. The event carries no room name, so the room is read from
// the cards, and the ids are gathered in locals first: a stage in another room returns null with
// its own state unchanged.
FeedbackPtr BoardReenactmentView::ShowAccusationReenactment(const Data::GameCardSet& cards) {
  if (!m_GameContext) return nullptr;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const DataStore::VeskoDataStore* store = m_GameContext->GetDataStore();
  const auto& deck = gameData ? gameData->CardDeck() : nullptr;
  if (!deck) return nullptr;
  std::string suspectId, weaponId, roomCardName;
  bool hasRoom = false;
  for (const std::int64_t bit : cards.Unpack()) {
    const Data::GameCardId card(bit);
    const auto* category = deck->GetCategoryForCardId(card);
    if (!category) continue;
    const std::string& id = deck->GetCardIdByGameCardId(card);
    if (category->Id == ECardCategory::Suspect) suspectId = id;
    if (category->Id == ECardCategory::Weapon) weaponId = id;
    if (category->Id == ECardCategory::Room) {
      hasRoom = true;
      const auto room = store ? store->GetRoom(_ThemeId(), id) : nullptr;
      // The stage is known by the room's name and not by its card id, so the name is looked up in
      // the data store. The id stands in when the record is missing.
      roomCardName = room ? room->Name : id;
    }
  }
  // The flag is needed besides the comparison, because a set without a room card leaves the name
  // empty, which would match a nameless stage.
  if (!hasRoom || roomCardName != RoomName()) return nullptr;
  m_CurrentSuspectId = suspectId;
  m_CurrentWeaponId = weaponId;
  auto steps = std::make_shared<SequentialFeedback>();
  steps->Add(std::make_shared<Feedback::FeedbackReenactmentViewSetup>(*m_GameContext, _Rig(), this));
  steps->Add(_CameraModeStep(EReenactmentCameraMode::ReenactmentEnd));
  steps->Add(std::make_shared<Feedback::FeedbackReenactmentViewPlayFullReenactment>(
      this, m_CurrentSuspectId, m_CurrentWeaponId, _MatcapFor("Accusation")));
  return steps;
}

FeedbackPtr BoardReenactmentView::_OnReenactmentCameraDisable() {
  if (!m_GameContext || m_ReenactmentCameraToDisable.empty()) return nullptr;
  // Taking the name out of the field makes this work once per activation: a second event finds it
  // empty and returns null until SetActive(true) fills it again.
  const std::string name = std::exchange(m_ReenactmentCameraToDisable, std::string());
  return std::make_shared<Feedback::FeedbackSetVirtualCameraState>(*m_GameContext, _Rig(), name, false, true);
}

void BoardReenactmentView::_OnSuggestionCardSelected(ECardCategory category, Data::GameCardId cardId) {
  if (!m_ActiveReenactmentView || !m_GameContext) return;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const auto deck = gameData ? gameData->CardDeck() : nullptr;
  // A card the deck has no category for is dropped here, before it can replace a choice that is
  // still waiting.
  if (!deck || !deck->GetCategoryForCardId(cardId)) return;
  const std::string cardUniqueId = deck->GetCardIdByGameCardId(cardId);
  // Nothing is shown yet. The builder waits for TickPreview, and a newer choice overwrites it, so
  // after three quick choices only the last is built. The ids change inside the builder, so
  // choices that were overwritten leave no trace in them.
  m_PendingReenactmentFeedbackCallback = [this, category, cardUniqueId]() -> FeedbackPtr {
    auto parallel = std::make_shared<ParallelFeedback>();
    EReenactmentCameraMode target = EReenactmentCameraMode::None;
    if (category == ECardCategory::Suspect) {
      m_CurrentSuspectId = cardUniqueId;
      parallel->Add(
          std::make_shared<Feedback::FeedbackReenactmentShowSuspect>(this, m_CurrentSuspectId, m_CurrentWeaponId));
      target = EReenactmentCameraMode::Suspect;
    } else if (category == ECardCategory::Weapon) {
      m_CurrentWeaponId = cardUniqueId;
      parallel->Add(_ShowWeaponStep(m_CurrentWeaponId));
      target = EReenactmentCameraMode::Weapon;
    }
    // Checked when the builder runs and not when the card is chosen, so it sees the camera mode
    // that the previous preview left behind.
    if (m_ChangeCameraOnCardSelection && target != EReenactmentCameraMode::None && target != m_CurrentCameraMode)
      parallel->Add(_CameraModeStep(target));
    return parallel;
  };
}

void BoardReenactmentView::_OnSuggestionCategorySelected(ECardCategory category) {
  if (!m_ActiveReenactmentView || !m_GameContext) return;
  if (!m_ChangeCameraOnCategorySelection || category == m_ActiveSuggestionCategory) return;
  // Stored at once and not in the builder, so choosing the same category again is ignored even
  // while the first choice still waits. Reset puts it back to Count, which lets the first choice
  // of the next suggestion through.
  m_ActiveSuggestionCategory = category;
  m_PendingReenactmentFeedbackCallback = [this, category]() -> FeedbackPtr {
    auto parallel = std::make_shared<ParallelFeedback>();
    if (category == ECardCategory::Suspect) {
      parallel->Add(_CameraModeStep(EReenactmentCameraMode::Suspect));
    } else if (category == ECardCategory::Weapon) {
      parallel->Add(_CameraModeStep(EReenactmentCameraMode::Weapon));
      // Choosing the weapon category also shows the current weapon, whose id may still be empty.
      // The suspect category only moves the camera.
      parallel->Add(_ShowWeaponStep(m_CurrentWeaponId));
    }
    if (Events::EventDispatcherRegistry* registry = m_GameContext->GetEventDispatcher())
      parallel->Add(
          Feedback::MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.FTUEHideDispatcher,
                                              EFTUEStep::SUGGESTION_START));
    return parallel;
  };
}

// Moves the preview along by one tick and has to be called repeatedly. A waiting choice turns skip
// mode on for the preview that is running. Once the controller has finished, skip mode is turned
// off before the next step is added, so the new preview plays at its normal pace.
void BoardReenactmentView::TickPreview() {
  Feedback::FeedbackController& controller = *m_InternalFeedbackController;
  if (controller.IsFinished()) {
    controller.SetSkipMode(false);
    if (m_PendingReenactmentFeedbackCallback) {
      // The field is emptied before the builder runs, so the builder is used once and a choice
      // that arrives later is kept.
      const PendingBuilder builder = std::exchange(m_PendingReenactmentFeedbackCallback, nullptr);
      if (FeedbackPtr step = builder()) controller.Add(step);
    }
  } else {
    controller.SetSkipMode(static_cast<bool>(m_PendingReenactmentFeedbackCallback));
  }
  controller.OnUpdate();
}

// [SECTION] Models

Engine::SceneObject* BoardReenactmentView::_Place(Engine::SceneObject* instance, Engine::Transform* parent,
                                                  bool identityRotation) const {
  if (!instance) return nullptr;
  // Hidden before it is moved, so the model is not seen at the place where it was made. Whoever
  // shows it has to activate it.
  instance->SetActive(false);
  // Without a parent the model goes under the stage's own object, so it still moves with the room.
  instance->SetParent(parent ? parent->sceneObject() : sceneObject(), false);
  instance->transform()->SetLocalPosition(Engine::Vector3(0.0f));
  // The quaternion is given with w first, so this is no rotation at all. Callers that pass false
  // keep the rotation that came with the template.
  if (identityRotation) instance->transform()->SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  return instance;
}

void BoardReenactmentView::_DestroyModel(Engine::SceneObject* object) const {
  if (object) Engine::Object::Destroy(object);
}

void BoardReenactmentView::FEEDBACK_InstantiateVictim() {
  // The old victim goes before the look-ups, so a missing theme or model leaves the stage with no
  // victim and not with an outdated one.
  _DestroyModel(m_VictimObject.get());
  m_VictimObject = nullptr;
  m_VictimAnimator = nullptr;
  const DataStore::VeskoDataStore* store = m_GameContext ? m_GameContext->GetDataStore() : nullptr;
  const auto theme = store ? store->GetThemeById(_ThemeId()) : nullptr;
  if (!theme) {
    M::LogError(kLogChannel, "No theme " + _ThemeId() + " for the victim of " + RoomName());
    return;
  }
  // The asset name comes from the theme's id in lower case: an id of "Manor" asks for "manor_3d".
  const auto model = ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(
      *theme, Lower(theme->UniqueId) + "_3d", kContextTag, {"Victim"});
  Engine::SceneObject* instance = _Place(model ? model->Instantiate(nullptr, false) : nullptr,
                                         m_VictimContainer.get(), true);
  if (!instance) return;
  m_VictimObject = instance;
  m_VictimAnimator = instance->GetComponentInChildren<Engine::IAnimator>(true);
  // A victim may consist of several parts that take a matcap, inactive ones among them, and each
  // gets the room's.
  for (auto* changeable : instance->GetComponentsInChildren<IMatCapChangeableModel>(true))
    changeable->FEEDBACK_SetMatCap(_MatcapFor(RoomName()));
}

void BoardReenactmentView::SetVictimActive(bool active) {
  if (Engine::SceneObject* victim = m_VictimObject.get()) victim->SetActive(active);
}

Engine::IAnimator* BoardReenactmentView::GetVictimAnimator() const { return m_VictimAnimator.get(); }

SuspectView* BoardReenactmentView::FEEDBACK_InstantiateSuspect(const std::string& suspectId) {
  // Uses the suspect container, or the stage's own transform when none is set. The new view is
  // returned hidden and is not recorded here: the caller passes it to SetCurrentSuspect.
  SuspectView* view = InstantiateSuspectModel(m_GameContext ? m_GameContext->GetDataStore() : nullptr, suspectId,
                                              m_SuspectContainer.get() ? m_SuspectContainer.get() : transform(),
                                              kLogChannel);
  if (!view) return nullptr;
  view->SetActive(false);
  view->FEEDBACK_SetMatCap(_MatcapFor(RoomName()));
  return view;
}

SuspectView* BoardReenactmentView::FEEDBACK_InstantiateSuspectSilhouette() {
  const auto model =
      Qzt::ResourceSystem::ResourceSystem::Load<Engine::TemplateAsset>(kSilhouettePath, kContextTag, kContextTag);
  Engine::SceneObject* instance = _Place(model ? model->Instantiate(nullptr, false) : nullptr,
                                         m_SuspectContainer.get(), true);
  if (!instance) return nullptr;
  auto* view = instance->GetComponentInChildren<SuspectView>(true);
  // A model without a suspect view is destroyed at once, since the caller gets only the view and
  // could not remove the object. Null then means that nothing was left in the scene.
  if (!view) _DestroyModel(instance);
  return view;
}

WeaponView* BoardReenactmentView::FEEDBACK_InstantiateWeapon(const std::string& weaponId, Engine::Transform* parent) {
  // The record is needed first because the model is loaded through it, so an unknown id ends here
  // with a log entry. The weapon keeps its template's rotation under the parent and is returned
  // hidden, like the other models.
  const auto weapon = _WeaponRecord(weaponId);
  if (!weapon) {
    M::LogError(kLogChannel, "No weapon " + weaponId + " of theme " + _ThemeId());
    return nullptr;
  }
  const auto model = ResourceManager::TryLoadGameAssetResource<Engine::TemplateAsset>(*weapon, "", kContextTag);
  Engine::SceneObject* instance = _Place(model ? model->Instantiate(nullptr, false) : nullptr, parent, false);
  if (!instance) return nullptr;
  auto* view = instance->GetComponentInChildren<WeaponView>(true);
  if (!view) {
    M::LogError(kLogChannel, "The model of " + weaponId + " has no weapon view");
    _DestroyModel(instance);
    return nullptr;
  }
  view->FEEDBACK_SetMatCap(_MatcapFor(RoomName()));
  return view;
}

WeaponView* BoardReenactmentView::FEEDBACK_InstantiateWeaponSilhouette(Engine::Transform* parent) {
  const auto model =
      Qzt::ResourceSystem::ResourceSystem::Load<Engine::TemplateAsset>(kWeaponSilhouettePath, kContextTag, kContextTag);
  Engine::SceneObject* instance = model ? model->Instantiate(nullptr, false) : nullptr;
  if (!instance) return nullptr;
  // The silhouette keeps its own rotation under the hand.
  _Place(instance, parent, false);
  auto* view = instance->GetComponentInChildren<WeaponView>(true);
  if (!view) _DestroyModel(instance);
  return view;
}

std::int32_t BoardReenactmentView::GetAnimationHashForWeaponId(const std::string& weaponId) const {
  // An empty id means no weapon is chosen and gives the idle pose, as does an id the theme does
  // not know. Only a known weapon with a motion type outside Stick to Misc throws, so callers must
  // be ready for an exception on bad content data.
  if (weaponId.empty()) return State::SuspectWeaponIdle;
  const auto weapon = _WeaponRecord(weaponId);
  if (!weapon) return State::SuspectWeaponIdle;
  const int kind = static_cast<int>(weapon->MotionType);
  if (kind < static_cast<int>(DataStore::EWeaponMotionType::Stick) ||
      kind > static_cast<int>(DataStore::EWeaponMotionType::Misc))
    throw std::out_of_range("Weapon " + weaponId + " has the motion type " + std::to_string(kind) +
                            ", which names no motion");
  return State::ForWeaponMotion(weapon->MotionType);
}

std::int32_t BoardReenactmentView::GetAnimationHashForCurrentWeapon() const {
  return GetAnimationHashForWeaponId(m_CurrentWeaponId);
}

// [SECTION] State

void BoardReenactmentView::Reset() {
  // The models are destroyed while the references still lead to them. The active flag and the name
  // of the camera to disable are left alone, so the camera-disable event still works after a
  // reset.
  if (SuspectView* suspect = m_SuspectView.get()) _DestroyModel(suspect->GetSceneObject());
  if (WeaponView* weapon = m_WeaponView.get()) _DestroyModel(weapon->GetSceneObject());
  _DestroyModel(m_VictimObject.get());
  m_SuspectView = nullptr;
  m_WeaponView = nullptr;
  m_VictimObject = nullptr;
  m_VictimAnimator = nullptr;
  m_CurrentSuspectId.clear();
  m_CurrentWeaponId.clear();
  m_LastWeaponId.clear();
  m_ActiveSuggestionCategory = ECardCategory::Count;
  m_CurrentCameraMode = EReenactmentCameraMode::None;
}

void BoardReenactmentView::SetActive(bool active) {
  m_ActiveReenactmentView = active;
  // Only switching on sets the name. It outlives SetActive(false), so the camera can be disabled
  // after the stage has been closed.
  if (active) m_ReenactmentCameraToDisable = RoomName();
}

const char* BoardReenactmentView::CameraNameForMode(EReenactmentCameraMode mode) {
  switch (mode) {
    case EReenactmentCameraMode::Suspect: return "ReenactmentSuspect";
    case EReenactmentCameraMode::Weapon: return "ReenactmentWeapon";
    case EReenactmentCameraMode::Reenactment: return "Reenactment";
    case EReenactmentCameraMode::ReenactmentEnd: return "ReenactmentEnd";
    // None and any other mode give an empty name, which the three camera methods below take as "no
    // camera": they return null or do nothing.
    default: return "";
  }
}

Engine::SceneObject* BoardReenactmentView::GetCameraForMode(EReenactmentCameraMode mode) const {
  const std::string name = CameraNameForMode(mode);
  CameraOverMind* rig = _Rig();
  return name.empty() || !rig ? nullptr : rig->GetCameraByName(name);
}

void BoardReenactmentView::SetCameraLookAt(EReenactmentCameraMode mode, Engine::Transform* target) {
  const std::string name = CameraNameForMode(mode);
  if (CameraOverMind* rig = _Rig(); rig && !name.empty()) rig->FEEDBACK_SetCameraLookAt(name, target);
}

void BoardReenactmentView::SetCameraFollow(EReenactmentCameraMode mode, Engine::Transform* target) {
  const std::string name = CameraNameForMode(mode);
  if (CameraOverMind* rig = _Rig(); rig && !name.empty()) rig->FEEDBACK_SetCameraFollowTarget(name, target);
}

}  // namespace Vesko::View
