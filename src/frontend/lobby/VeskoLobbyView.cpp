/*
 * Draws the lobby from the bound match's game data and turns button presses into input events for
 * that match's registry. BindEvents subscribes handlers that mostly return feedback steps;
 * FEEDBACK_Reload binds a match and FEEDBACK_RefreshLobby redraws the whole screen from it. Two
 * lists place the players: m_SlotPlayerMapping gives the seat that each slot shows, and
 * m_SlotVisualPlayerOrder gives the seat that stands at each placeholder. Build has to come first
 * because it makes the parts and slots, Init then opens the view and wires its input, and Cleanup
 * closes it and drops the match pointer.
 */
#include "frontend/lobby/VeskoLobbyView.h"

#include <algorithm>
#include <map>

#include "app/AppController.h"
#include "app/FrontendController.h"
#include "app/Platform.h"
#include "app/platforms/RichPresence.h"
#include "app/platforms/RichPresenceStatus.h"
#include "frontend/localplay/LocalPlayRoomSetup.h"
#include "app/tasks/MultiplayerConnectionHelper.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/localization/Localizer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/tween/GlidexEase.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/actions/ActionAddLobbyPlayer.h"
#include "game/actions/ActionLocalPlaySetTheme.h"
#include "game/actions/ActionRemoveLobbyPlayer.h"
#include "game/actions/ActionSetLobbyPlayerState.h"
#include "game/actions/ActionSetLobbyPlayerSuspect.h"
#include "game/actions/LobbySettingActions.h"
#include "game/actions/LocalPlaySetupActions.h"
#include "game/content/Status.h"
#include "game/content/StatusParameter.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/ViriSheetAssistantMode.h"
#include "game/events/ActionFeedbackEventDispatchers.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/host/IMatchNetwork.h"
#include "game/host/MatchServices.h"
#include "game/logic/GameContext.h"
#include "game/logic/ITimeProvider.h"
#include "game/logic/MasterClientLobbyLogic.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "game/utils/UStoredData.h"
#include "presentation/steps/lobby/FeedbackLobbyViewSteps.h"
#include "ui/controls/VeskoButton.h"
#include "ui/input/VeskoInputManager.h"
#include "engine/localization/Localize.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/menus/MenuOptions.h"
#include "ui/popups/ConnectionErrorPopup.h"
#include "ui/popups/CrossplayNotAllowedPopup.h"
#include "ui/popups/CrossplayRequiredPopup.h"

namespace Vesko::Lobby {

// These stay outside the unnamed namespace below so that they keep external linkage; declared
// inside it, they would be different functions, local to this file.
std::string PrimaryPlayerIdOf(const Logic::GameContext& context);
bool IsSeatReady(const Logic::GameContext& context, const std::string& playerId);
bool IsHostingOnlineWithFriends(const Logic::GameContext& context);

namespace {

using QztLogger::M;
using namespace Feedback::Lobby;
using Data::EGameType;
using UI::MenuSystem::Menu;
using UI::MenuSystem::MenuFactory;
using UI::MenuSystem::MenuManager;
using UI::MenuSystem::MenuOptions;

constexpr const char* kReadyTerm = "Buttons/Button/Ready";
constexpr const char* kStartGameTerm = "Buttons/Button/StartGame";
constexpr const char* kIssueFriendsTerm = "GeneralFrontend/Text/InsufficientPlayersFriends";
constexpr const char* kIssueTerm = "GeneralFrontend/Text/InsufficientPlayers";
constexpr const char* kDifficultyTerm = "GeneralFrontend/Text/CPUDificulty";
constexpr const char* kAssistantTerm = "GeneralFrontend/Text/ViriSheetType";
constexpr const char* kPendingCode = "pending";
constexpr const char* kCountdownSound = "SFX_Countdown";
constexpr const char* kTickSound = "SFX_Tick";
constexpr const char* kLastPlayerCountKey = "single_player_last_player_count";

// Accepts null, and calls SetActive only when the state differs, so the many repeated refreshes
// don't switch an object that is already right.
void Show(Engine::SceneObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}
void Show(UI::VeskoButton* button, bool shown) {
  if (button) Show(button->sceneObject(), shown);
}
bool Shown(const UI::VeskoButton* button) { return button && button->sceneObject()->activeSelf(); }

// Local play counts as networked here. The answer picks Ready over StartGame as the button's word
// and decides whether a countdown is shown and run.
bool IsNetworked(EGameType type) {
  return type == EGameType::PlayWithFriends || type == EGameType::Online || type == EGameType::LocalPlay;
}

// Classic is the default branch, so a mode without a case of its own is also shown as Classic.
const char* GameModeTerm(Data::EGameMode mode) {
  switch (mode) {
    case Data::EGameMode::Variant:
      return "Buttons/Button/Variant";
    case Data::EGameMode::ViriCards:
      return "Buttons/Button/ViriCards";
    default:
      return "Buttons/Button/Classic";
  }
}

// The comparison saves setting the label again when a refresh brings the same text.
void SetText(Engine::UI::TextLabel* label, const std::string& text) {
  if (label && label->text() != text) label->SetText(text);
}

// Null when there is no application controller, so callers test the result before using it.
FrontendController* Frontend() {
  AppController* app = AppController::Instance();
  return app ? app->FrontendController() : nullptr;
}

// Shows the popup over whichever menu is active at this moment. The result is null when nothing
// was shown, which happens with no popup or no menu manager, so callers may pass on a failed
// creation unchecked.
std::shared_ptr<Menu> Overlay(std::shared_ptr<Menu> popup) {
  MenuManager* manager = MenuManager::Instance();
  if (!popup || !manager) return nullptr;
  manager->Show(popup, MenuOptions::Overlay(manager->GetActiveMenu()));
  return popup;
}

}  // namespace

// The flow gets this view as its host and calls back into the methods of the last section.
VeskoLobbyView::VeskoLobbyView() : m_NetworkFlow(*this) {}

// Cleanup returns at once when the view is already closed, so closing it by hand before
// destruction does no work twice.
VeskoLobbyView::~VeskoLobbyView() { Cleanup(); }

// Creates one slot per placeholder, slot i starting under placeholder i, which is why the visual
// order starts as 0, 1, 2 and so on.
void VeskoLobbyView::Build(Engine::SceneObject* root) {
  m_Parts = Layout::BuildLobby(root);
  m_Wrapper = m_Parts.wrapper;
  // Refilling this vector invalidates the slot pointers that _SlotShowingSeat and the lookups by
  // player hand out, so none should be kept across a Build.
  m_Slots.clear();
  for (int i = 0; i < Layout::kSlotCount; ++i)
    m_Slots.push_back(LobbySlotView::Build(m_Parts.placeholders[static_cast<std::size_t>(i)], i));
  for (int i = 0; i < Layout::kSlotCount; ++i) m_SlotVisualPlayerOrder.push_back(i);
}

// [SECTION] The set-up screen

void VeskoLobbyView::FEEDBACK_GameSetupStepChanged(Data::EGameSetupStep newStep) {
  // The base class handles the step first, so listeners are told after it has done its part.
  PreGameSetupView::FEEDBACK_GameSetupStepChanged(newStep);
  OnSetupStepChanged.Invoke(newStep);
}

// Binding the registry that is already bound does nothing, which keeps handlers from being
// subscribed twice. A different registry is released first, so the view listens to one match at a
// time.
void VeskoLobbyView::BindEvents(Events::EventDispatcherRegistry& registry) {
  if (BoundRegistry() == &registry) return;
  if (BoundRegistry()) UnbindEvents(*BoundRegistry());
  PreGameSetupView::BindEvents(registry);
  auto& a = registry.ActionFeedbackDispatchers;
  a.ActionLobbySetPlayerSuspect.Subscribe<&VeskoLobbyView::_OnSuspect>(this);
  a.ActionLobbySetPlayerCustomisationData.Subscribe<&VeskoLobbyView::_OnCustomisation>(this);
  a.PlayerChangedNameDispatcher.Subscribe<&VeskoLobbyView::_OnPlayerName>(this);
  a.LocalPlayThemeChanged.Subscribe<&VeskoLobbyView::_OnLocalPlayTheme>(this);
  a.LocalPlayGameModeChanged.Subscribe<&VeskoLobbyView::_OnLocalPlayMode>(this);
  a.PrimaryPlayerSelectedDispatcher.Subscribe<&VeskoLobbyView::_OnPrimaryPlayer>(this);
  registry.ViewFeedbackDispatchers.QuickLoadLobbyDispatcher.Subscribe<&VeskoLobbyView::_OnQuickLoad>(this);
  a.ActionUpdateLobbyDispatcher.Subscribe<&VeskoLobbyView::_OnUpdateLobby>(this);
  a.ActionAddLobbyPlayerDispatcher.Subscribe<&VeskoLobbyView::_OnAddPlayerRefresh>(this);
  a.ActionRemoveLobbyPlayerDispatcher.Subscribe<&VeskoLobbyView::_OnRemovePlayerRefresh>(this);
  a.ActionToggleLobbyReadyDispatcher.Subscribe<&VeskoLobbyView::_OnToggleReady>(this);
  a.ActionStartLobbyCountdownDispatcher.Subscribe<&VeskoLobbyView::_OnCountdown>(this);
  a.ActionSetLobbyGameDifficultyDispatcher.Subscribe<&VeskoLobbyView::_OnDifficulty>(this);
  a.ActionSetLobbyPlayerViriSheetAssistantModeDispatcher.Subscribe<&VeskoLobbyView::_OnAssistantMode>(this);
  // The language event belongs to the whole application and not to the registry, so its listener
  // id is kept separately. Zero means that none is registered.
  if (!m_LanguageListener)
    m_LanguageListener = Engine::Localization::Localizer::LanguageChanged().Add([this] { _OnLanguageChanged(); });
}

// Mirrors BindEvents line for line. A Subscribe added there needs its Unsubscribe here, or the
// registry keeps a handler that points at this view after it has let go.
void VeskoLobbyView::UnbindEvents(Events::EventDispatcherRegistry& registry) {
  PreGameSetupView::UnbindEvents(registry);
  auto& a = registry.ActionFeedbackDispatchers;
  a.ActionLobbySetPlayerSuspect.Unsubscribe<&VeskoLobbyView::_OnSuspect>(this);
  a.ActionLobbySetPlayerCustomisationData.Unsubscribe<&VeskoLobbyView::_OnCustomisation>(this);
  a.PlayerChangedNameDispatcher.Unsubscribe<&VeskoLobbyView::_OnPlayerName>(this);
  a.LocalPlayThemeChanged.Unsubscribe<&VeskoLobbyView::_OnLocalPlayTheme>(this);
  a.LocalPlayGameModeChanged.Unsubscribe<&VeskoLobbyView::_OnLocalPlayMode>(this);
  a.PrimaryPlayerSelectedDispatcher.Unsubscribe<&VeskoLobbyView::_OnPrimaryPlayer>(this);
  registry.ViewFeedbackDispatchers.QuickLoadLobbyDispatcher.Unsubscribe<&VeskoLobbyView::_OnQuickLoad>(this);
  a.ActionUpdateLobbyDispatcher.Unsubscribe<&VeskoLobbyView::_OnUpdateLobby>(this);
  a.ActionAddLobbyPlayerDispatcher.Unsubscribe<&VeskoLobbyView::_OnAddPlayerRefresh>(this);
  a.ActionRemoveLobbyPlayerDispatcher.Unsubscribe<&VeskoLobbyView::_OnRemovePlayerRefresh>(this);
  a.ActionToggleLobbyReadyDispatcher.Unsubscribe<&VeskoLobbyView::_OnToggleReady>(this);
  a.ActionStartLobbyCountdownDispatcher.Unsubscribe<&VeskoLobbyView::_OnCountdown>(this);
  a.ActionSetLobbyGameDifficultyDispatcher.Unsubscribe<&VeskoLobbyView::_OnDifficulty>(this);
  a.ActionSetLobbyPlayerViriSheetAssistantModeDispatcher.Unsubscribe<&VeskoLobbyView::_OnAssistantMode>(this);
  if (m_LanguageListener) Engine::Localization::Localizer::LanguageChanged().Remove(m_LanguageListener);
  // Back to zero, so that the next BindEvents registers the language listener again.
  m_LanguageListener = 0;
}

// [SECTION] Presentation

VeskoLobbyView::FeedbackPtr VeskoLobbyView::_OnSuspect(Action::ActionSetLobbyPlayerSuspect* action) {
  // Applies the change straight away and returns null because there is no step left to play.
  if (!action || !m_GameContext) return nullptr;
  if (LobbySlotView* slot = GetLobbySlotViewForPlayerId(action->PlayerId()))
    slot->FEEDBACK_SetLobbyPlayerSuspect(*m_GameContext, action->SuspectId(), action->TokenId().value_or(""));
  // Suppressed audio silences only the tick; the slot and the colour conflicts are still brought
  // up to date.
  if (!m_SupressAudio) m_GameContext->Services().Presentation->PlayAudio(kTickSound, false, false, nullptr, false);
  _UpdateConflicts();
  return nullptr;
}

// Only the local player's change yields a step, since the profile button shows nobody else's name.
VeskoLobbyView::FeedbackPtr VeskoLobbyView::_OnCustomisation(Action::ActionSetLobbyPlayerCustomisationData* action) {
  const LocalGameData* local = m_GameContext ? m_GameContext->GetLocalGameData() : nullptr;
  if (!action || !local || local->LocalPlayerId() != action->PlayerId()) return nullptr;
  return std::make_shared<FeedbackUpdateCustomization>(this);
}

// The slot and, for the local player, the profile button change together, so their steps go into a
// parallel group.
VeskoLobbyView::FeedbackPtr VeskoLobbyView::_OnPlayerName(Action::ActionSetLocalPlayPlayerName* action) {
  if (!action) return nullptr;
  auto steps = std::make_shared<Feedback::ParallelFeedback>();
  bool found = false;
  for (LobbySlotView& slot : m_Slots) {
    // Vacant slots have an empty id. Skipping them keeps an action with an empty id from renaming
    // free seats.
    if (slot.PlayerId().empty() || slot.PlayerId() != action->PlayerId()) continue;
    found = true;
    steps->Add(std::make_shared<FeedbackLocalPlayUsernameChosen>(&slot, action->NewPlayerName()));
  }
  // A missing slot is logged but isn't fatal: the profile step can still be added below, and
  // otherwise the returned group is simply empty.
  if (!found) M::LogError(kLogChannel, "Failed to find slot for player " + action->PlayerId());
  const LocalGameData* local = m_GameContext ? m_GameContext->GetLocalGameData() : nullptr;
  // The local id is optional; while unset it equals no player's id, so no profile step is added.
  if (local && local->LocalPlayerId() == action->PlayerId())
    steps->Add(std::make_shared<FeedbackUpdateCustomization>(this));
  return steps;
}

// The step carries the new theme id from the action, so the label doesn't depend on when the game
// data is read.
VeskoLobbyView::FeedbackPtr VeskoLobbyView::_OnLocalPlayTheme(Action::ActionLocalPlaySetTheme* action) {
  return action ? std::make_shared<FeedbackThemeChanged>(this, action->NewThemeId()) : nullptr;
}

VeskoLobbyView::FeedbackPtr VeskoLobbyView::_OnLocalPlayMode(Action::ActionLocalPlaySetGameMode* action) {
  return action ? std::make_shared<FeedbackGameModeChanged>(this, action->NewGameMode()) : nullptr;
}

// The action itself isn't read. The lobby data step runs before the slots are reloaded, hence a
// sequence and not a parallel group.
VeskoLobbyView::FeedbackPtr VeskoLobbyView::_OnPrimaryPlayer(Action::ActionLocalPlaySetPrimaryPlayer*) {
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  steps->Add(std::make_shared<FeedbackUpdateLobbyData>(m_GameContext, this));
  steps->Add(std::make_shared<FeedbackReloadLobbySlots>(this, m_GameContext));
  return steps;
}

// Works on the context that arrives with the event, not on m_GameContext, so it doesn't matter
// which match is bound at the time.
VeskoLobbyView::FeedbackPtr VeskoLobbyView::_OnQuickLoad(Logic::GameContext* gameContext) {
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  steps->Add(std::make_shared<FeedbackReloadLobbySlots>(this, gameContext));
  steps->Add(std::make_shared<FeedbackQuickLoadLobby>(gameContext, this));
  return steps;
}

VeskoLobbyView::FeedbackPtr VeskoLobbyView::_OnUpdateLobby(Action::ActionUpdateLobby*) {
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  steps->Add(std::make_shared<FeedbackUpdateLobbyData>(m_GameContext, this));
  steps->Add(std::make_shared<FeedbackReloadLobbySlots>(this, m_GameContext));
  return steps;
}

VeskoLobbyView::FeedbackPtr VeskoLobbyView::_OnAddPlayerRefresh(Action::ActionAddLobbyPlayer* action) {
  return _OnAddPlayer(action);
}

VeskoLobbyView::FeedbackPtr VeskoLobbyView::_OnRemovePlayerRefresh(Action::ActionRemoveLobbyPlayer* action) {
  return _OnRemovePlayer(action);
}

// Builds up to four steps in sequence. If another seated player cancels ready, the slots reload,
// that seat's ready mark changes and the countdown is hidden, but the local step is left out. If
// the local player in seat 2 becomes ready, the first three steps run and the countdown is left
// alone.
VeskoLobbyView::FeedbackPtr VeskoLobbyView::_OnToggleReady(Action::ActionToggleLobbyReady* action) {
  if (!action || !m_GameContext) return nullptr;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const LocalGameData* local = m_GameContext->GetLocalGameData();
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  // Without game data the index is -1, which skips the seat's steps just as a player without a
  // seat does.
  const int index = gameData ? gameData->GetPlayerIndexForId(action->PlayerId()) : -1;
  if (index >= 0) {
    steps->Add(std::make_shared<FeedbackReloadLobbySlots>(this, m_GameContext));
    steps->Add(std::make_shared<FeedbackSetLobbyPlayerReady>(m_GameContext, this, action->PlayerId(), index,
                                                             action->Ready()));
  }
  if (local && local->LocalPlayerId() == action->PlayerId())
    steps->Add(std::make_shared<FeedbackOnLobbyChangedReadyState>(this, action->Ready()));
  // One player taking back ready is enough to hide the countdown, whoever it is. The start time of
  // 0.0 is a filler, because show is false.
  if (!action->Ready()) steps->Add(std::make_shared<FeedbackShowLobbyCountdown>(m_GameContext, this, false, 0.0));
  return steps;
}

// A step is returned for every game type, but its show flag is true only for networked ones; in
// single player it therefore hides the countdown instead of showing it.
VeskoLobbyView::FeedbackPtr VeskoLobbyView::_OnCountdown(Action::ActionStartLobbyCountdown* action) {
  if (!action || !m_GameContext) return nullptr;
  return std::make_shared<FeedbackShowLobbyCountdown>(m_GameContext, this, IsNetworked(m_GameType),
                                                      action->Timestamp());
}

VeskoLobbyView::FeedbackPtr VeskoLobbyView::_OnDifficulty(ActionSetLobbyGameDifficulty*) {
  return std::make_shared<FeedbackUpdateLobbyGameDifficulty>(m_GameContext, this);
}

VeskoLobbyView::FeedbackPtr VeskoLobbyView::_OnAssistantMode(Action::ActionSetLobbyPlayerViriSheetAssistantMode* action) {
  if (!action) return nullptr;
  return std::make_shared<FeedbackUpdateLobbyPlayerViriSheetAssistantMode>(m_GameContext, this, action->PlayerId());
}

// Game type, theme, mode and difficulty are written as finished strings, so they would stay in the
// old language unless they were looked up again here.
void VeskoLobbyView::_OnLanguageChanged() {
  if (!m_GameContext) return;
  _UpdateTexts();
  FEEDBACK_UpdateGameDifficulty(*m_GameContext);
}

// [SECTION] Opening and binding

void VeskoLobbyView::Init(Network::NetworkHelper* networkHelper) {
  M::Log("VQA", kReachedMarker);
  // Passes the flow's events on as the view's own. This comes before InitializeNetwork, so an
  // event raised while the flow starts still gets through, and the stored ids stop a later Init
  // from adding a second relay that would raise each event twice.
  if (!m_StartedListener)
    m_StartedListener = m_NetworkFlow.OnNetworkHelperStarted.Add([this] { OnNetworkHelperStarted.Invoke(); });
  if (!m_FinishedListener)
    m_FinishedListener =
        m_NetworkFlow.OnNetworkHelperFinished.Add([this](bool success) { OnNetworkHelperFinished.Invoke(success); });
  // Set before the rest because _UpdateConflicts enables the start button only while the view is
  // open, and Cleanup does nothing until this is true.
  m_Open = true;
  m_NetworkFlow.InitializeNetwork(networkHelper);
  // A slot's id is its index in m_Slots.
  for (std::size_t i = 0; i < m_Slots.size(); ++i) m_Slots[i].Init(static_cast<int>(i));
  for (LobbySlotView& slot : m_Slots) {
    // Each slot adds three ids in the order add, edit, remove, so slot 2 owns entries 6, 7 and 8.
    // Cleanup walks the list with the same stride, and a fourth listener here would have to change
    // it there too.
    m_SlotListeners.push_back(slot.OnAddCPU.Add([this](int id, std::string player) { _OnSlotAddCPU(id, player); }));
    m_SlotListeners.push_back(slot.OnEditPlayer.Add([this](int id, std::string player) { _OnSlotEdit(id, player); }));
    m_SlotListeners.push_back(
        slot.OnRemovePlayer.Add([this](int id, std::string player) { _OnSlotRemove(id, player); }));
  }
  FEEDBACK_RefreshPlayerCustomization();
  // The application or its data store can be absent; the presence status is then left as it was.
  if (const AppController* app = AppController::Instance(); app && app->m_DataStore)
    Presence::SetRichPresenceStatus(*app->m_DataStore, DataStore::EStatus::InLobby);
  // No match has to be bound yet, because the buttons look up the context when they are pressed.
  _WireButtons();
}

// Switches the view to a match and redraws it. The order of the placeholders goes back to seat
// order, and the mapping is emptied so that the refresh at the end builds it for this match.
void VeskoLobbyView::FEEDBACK_Reload(Logic::GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  // With no game data to ask, the order covers as many seats as there are slots.
  const int seats = gameData ? gameData->GetNumPlayers(true) : static_cast<int>(m_Slots.size());
  m_SlotVisualPlayerOrder.clear();
  for (int i = 0; i < seats; ++i) m_SlotVisualPlayerOrder.push_back(i);
  m_SlotPlayerMapping.clear();
  // The old match must be unbound while its pointer is still held; once the pointer is replaced
  // there is no way back to its registry.
  ChangeBindingState(m_GameContext, false);
  m_GameContext = &gameContext;
  ChangeBindingState(m_GameContext, true);
  FEEDBACK_RefreshLobby();
}

// One seat's change can alter the order, the conflicts and the ready buttons, so the arguments are
// ignored and the whole lobby is redrawn.
void VeskoLobbyView::FEEDBACK_SetLobbyPlayerData(const Data::PlayerData&, int) { FEEDBACK_RefreshLobby(); }

// [SECTION] Full refresh

int VeskoLobbyView::_SeatCount() const {
  // Zero stands for no match, which makes the loops over seats do nothing.
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  return gameData ? gameData->GetNumPlayers(true) : 0;
}

// Empty when there is no match, no primary player, or a primary player without a seat. Callers
// need that kept apart from seat 0, which is a real seat.
std::optional<int> VeskoLobbyView::_PrimarySeat() const {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  if (!gameData || m_PrimaryPlayerId.empty()) return std::nullopt;
  const int index = gameData->GetPlayerIndexForId(m_PrimaryPlayerId);
  return index >= 0 ? std::optional<int>(index) : std::nullopt;
}

bool VeskoLobbyView::_IsPrimaryReady() const {
  return m_GameContext && !m_PrimaryPlayerId.empty() && IsSeatReady(*m_GameContext, m_PrimaryPlayerId);
}

// Fills in only the three facts the shared rule is asked about and leaves the other fields at
// their defaults. They come from members cached by FEEDBACK_RefreshLobby, so the answer is as
// fresh as the last refresh.
bool VeskoLobbyView::_ControlsLobby() const {
  SlotStatus status;
  status.GameType = m_GameType;
  status.IsHostingOnlineWithFriends = m_IsHostingOnlineWithFriends;
  status.IsLocalPrimaryPlayer = m_IsHostingLocalPlay;
  return PlayerControlsLobby(status);
}

// Redraws everything, and the order matters: the cached members are set first because the helpers
// read them, the mapping is settled before the slots are filled, and the visual order before the
// placeholders are shown or hidden.
void VeskoLobbyView::FEEDBACK_RefreshLobby() {
  if (!m_GameContext || !m_GameContext->GetGameData()) return;
  Data::GameData& gameData = *m_GameContext->GetGameData();
  const Data::EGameSetupStep step = gameData.GameSetupStep();
  // During these two local-play steps the background is left alone. _UpdateTexts makes the same
  // test for the theme label, so the two have to be changed together.
  const bool beforeModeStep = gameData.GameType() == EGameType::LocalPlay &&
                              (step == Data::EGameSetupStep::GatherPlayers ||
                               step == Data::EGameSetupStep::CrimeSceneSelection);
  if (!beforeModeStep)
    if (FrontendController* frontend = Frontend()) frontend->ShowThemeBackground(gameData.ThemeId().value_or(""));
  // From here to the hosting flags, the game data is copied into members.
  // _UpdateElementVisibility, _ControlsLobby and _IsPrimaryReady use these copies, so calling them
  // before this point would draw the previous state.
  m_PrimaryPlayerId = PrimaryPlayerIdOf(*m_GameContext);
  m_GameType = gameData.GameType();
  m_IsHostingOnlineWithFriends = IsHostingOnlineWithFriends(*m_GameContext);
  m_IsHostingLocalPlay = U::IsLocalPlayerPrimaryPlayer(*m_GameContext);
  _UpdateTexts();
  _UpdateElementVisibility();
  FEEDBACK_RefreshPlayerCustomization();
  FEEDBACK_UpdateRoomCode(gameData.RoomName().value_or(""));
  FEEDBACK_UpdateGameDifficulty(*m_GameContext);
  // The label gets a term through its Localize component, not a finished string, so _UpdateTexts
  // has no part in it.
  if (Engine::UI::TextLabel* issue = m_Parts.issueText) {
    if (auto* localize = issue->sceneObject()->GetComponent<Engine::Localization::Localize>())
      localize->SetTerm(m_GameType == EGameType::PlayWithFriends ? kIssueFriendsTerm : kIssueTerm);
  }
  if (UI::VeskoButton* start = m_Parts.startOrReady) {
    if (Engine::UI::TextLabel* label = start->Label())
      if (auto* localize = label->sceneObject()->GetComponent<Engine::Localization::Localize>())
        localize->SetTerm(IsNetworked(m_GameType) ? kReadyTerm : kStartGameTerm);
    // In single player this button stays silent when clicked; in the other types it plays the
    // usual sound.
    start->SetShouldPlayClickSound(m_GameType != EGameType::SinglePlayer);
  }
  // Comes before _UpdateSlots, which fills each slot with the seat this mapping names.
  _RebuildSlotMappingIfNeeded();
  _UpdateSlots();
  _UpdateDifficultyArrows();
  _UpdateReadyElements();
  // Comes before _UpdatePlaceholders, which in local play reads the new order to see who stands
  // where.
  _UpdateVisualOrder();
  _UpdatePlaceholders();
  _UpdateConflicts();
  // Also stops the counting, since Update does nothing while the container is inactive. A refresh
  // during a countdown therefore takes it off the screen until FEEDBACK_END_ShowLobbyCountdown
  // shows it again.
  Show(m_Parts.countdownContainer, false);
}

void VeskoLobbyView::_UpdateTexts() {
  if (!m_GameContext || !m_GameContext->GetGameData()) return;
  const Data::GameData& gameData = *m_GameContext->GetGameData();
  SetText(m_Parts.gameType, U::GetLocalization(GameTypeTerm(gameData.GameType())));
  const Data::EGameSetupStep step = gameData.GameSetupStep();
  const bool beforeModeStep = gameData.GameType() == EGameType::LocalPlay &&
                              (step == Data::EGameSetupStep::GatherPlayers ||
                               step == Data::EGameSetupStep::CrimeSceneSelection);
  // The term is built from the theme's id: an id of "Manor" would look up
  // "Manor/Text/CrimeSceneName".
  if (!beforeModeStep) SetText(m_Parts.theme, U::GetLocalization(gameData.ThemeId().value_or("") + "/Text/CrimeSceneName"));
  SetText(m_Parts.gameMode, U::GetLocalization(GameModeTerm(gameData.GameMode())));
}

void VeskoLobbyView::_UpdateElementVisibility() {
  const bool localPlay = m_GameType == EGameType::LocalPlay;
  const bool phone = m_GameContext && U::IsCompanionApp(*m_GameContext);
  Show(m_Parts.difficultyContainer, m_GameType != EGameType::Online);
  Show(m_Parts.assistantMode, false);
  // The profile button is hidden in one case only, local play on a device that isn't the companion
  // app. A phone in local play and each other game type show it.
  Show(m_Parts.profile, !(localPlay && !phone));
  const bool friends = m_GameType == EGameType::PlayWithFriends;
  Show(m_Parts.roomCodeContainer, friends);
  if (m_Parts.shareRoomCode) m_Parts.shareRoomCode->SetInteractable(friends);
}

// The code the action names is local play's (its code text belongs to the
// local-play set-up); a friends room shows the game data's room name.
void VeskoLobbyView::FEEDBACK_UpdateRoomCode(const std::string& /*newCode*/) {
  if (!m_GameContext || !m_GameContext->GetGameData()) return;
  const bool friends = m_GameType == EGameType::PlayWithFriends;
  Show(m_Parts.roomCodeContainer, friends);
  if (!friends) return;
  const Host::IMatchNetwork* network = m_GameContext->GetMultiplayer();
  // Until the client is really in the room, the label shows the pending word and the presence
  // stays at the plain lobby status, so a code that can't be joined yet isn't displayed.
  const bool inRoom = network && network->Controller().IsInRoom();
  const std::string room = m_GameContext->GetGameData()->RoomName().value_or("");
  SetText(m_Parts.roomCode, inRoom ? room : kPendingCode);
  const DataStore::VeskoDataStore* store = m_GameContext->GetDataStore();
  if (!store) return;
  if (inRoom) {
    // The key for the room code comes from the data store. If it has none, only this parameter is
    // skipped; the connect string and the status are still set.
    if (const auto parameter = store->GetStatusParameterByType(DataStore::EStatusParameter::ROOM_CODE))
      Qzt::Presence::RichPresence::SetData(parameter->Key, room);
    // A room named ABCD gives "+lobby ABCD".
    Qzt::Presence::RichPresence::SetConnectData("+lobby " + room);
    Presence::SetRichPresenceStatus(*store, DataStore::EStatus::InFriendLobby);
  } else {
    Presence::SetRichPresenceStatus(*store, DataStore::EStatus::InLobby);
  }
}

void VeskoLobbyView::FEEDBACK_UpdateGameDifficulty(Logic::GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  if (!gameData) return;
  // The term may be empty but must not be null, as its first character is read. An empty one
  // leaves the caption with nothing after the colon.
  const char* term = DifficultyTerm(gameData->GameDifficulty());
  SetText(m_Parts.difficulty,
          U::GetLocalization(kDifficultyTerm) + ": " + (*term ? U::GetLocalization(term) : std::string()));
}

void VeskoLobbyView::FEEDBACK_UpdateLobbyPlayerViriSheetAssistantMode(Logic::GameContext& gameContext,
                                                                      const std::string& playerId) {
  // The button belongs to the primary player, so another player's change of mode is ignored.
  if (playerId != m_PrimaryPlayerId || !m_Parts.assistantMode) return;
  const Data::GameData* gameData = gameContext.GetGameData();
  const DataStore::VeskoDataStore* store = gameContext.GetDataStore();
  const auto player = gameData ? gameData->GetPlayerById(playerId) : nullptr;
  if (!player || !store) return;
  // Looks for the mode whose id the player carries. Null entries are passed over, and when no mode
  // matches the button keeps its earlier text.
  for (const auto& mode : store->GetViriSheetAssistantModes()) {
    if (!mode || mode->UniqueId != player->AssistantModeId()) continue;
    m_Parts.assistantMode->SetText(U::GetLocalization(kAssistantTerm) + ": " + U::GetLocalization(mode->LocKey));
  }
}

void VeskoLobbyView::_RebuildSlotMappingIfNeeded() {
  const int seats = _SeatCount();
  // A primary player without a seat is treated as seat 0, so a mapping can be built before that
  // player has sat down.
  const int primary = _PrimarySeat().value_or(0);
  // Leaving early keeps the mapping as it is and limits the log line to real changes.
  if (!SlotMappingNeedsRebuild(m_SlotPlayerMapping, seats, primary)) return;
  m_SlotPlayerMapping = BuildSlotMapping(seats, primary);
  M::Log(kLogChannel, "Recreated slot mapping: " + JoinIndexes(m_SlotPlayerMapping));
}

// Expects a bound match with game data, which FEEDBACK_RefreshLobby has checked before calling. A
// seat without a player is passed on as an empty id, and that empties the slot.
void VeskoLobbyView::_UpdateSlots() {
  const Data::GameData& gameData = *m_GameContext->GetGameData();
  // Both bounds are needed, because the number of seats comes from the match and the number of
  // slots from the layout.
  for (std::size_t k = 0; k < m_SlotPlayerMapping.size() && k < m_Slots.size(); ++k) {
    const auto player = gameData.GetPlayerByIndex(m_SlotPlayerMapping[k]);
    m_Slots[k].FEEDBACK_SetLobbyPlayer(*m_GameContext, player ? player->PlayerId() : std::string());
  }
  if (!m_PrimaryPlayerId.empty()) FEEDBACK_UpdateLobbyPlayerViriSheetAssistantMode(*m_GameContext, m_PrimaryPlayerId);
}

// The arrows need all three conditions: the player controls the lobby, no gamepad is in use, and
// the primary player isn't ready. A host with a mouse sees them until pressing Ready. No input
// manager counts as no gamepad.
void VeskoLobbyView::_UpdateDifficultyArrows() {
  const UI::Input::VeskoInputManager* input = UI::Input::VeskoInputManager::Instance();
  const bool gamepad = input && input->IsUsingGamePad();
  const bool shown = _ControlsLobby() && !gamepad && !_IsPrimaryReady();
  Show(m_Parts.decreaseDifficulty, shown);
  Show(m_Parts.increaseDifficulty, shown);
}

// At most one of the two ready buttons is visible. An unmet player requirement hides both and
// shows the message instead, even if the player is already ready; a spectator gets neither button.
// The arrows are updated last because they also depend on the ready state.
void VeskoLobbyView::_UpdateReadyElements() {
  const bool ready = _IsPrimaryReady();
  const bool issue = m_GameContext && Logic::MasterClientLobbyLogic::LobbyPlayerRequirements(*m_GameContext) != 0;
  const bool spectator = m_GameContext && U::IsLocalPlaySpectator(*m_GameContext);
  Show(m_Parts.cancelReady, ready && !issue && !spectator);
  Show(m_Parts.startOrReady, !ready && !issue && !spectator);
  Show(m_Parts.issueMessage, issue);
  Show(m_Parts.assistantMode, false);
  _UpdateDifficultyArrows();
}

// Searches the mapping backwards, from seat to slot. With a mapping of 2, 0, 1, seat 0 is shown by
// slot 1. Null means that no slot shows the seat.
LobbySlotView* VeskoLobbyView::_SlotShowingSeat(int seat) {
  for (std::size_t k = 0; k < m_SlotPlayerMapping.size() && k < m_Slots.size(); ++k)
    if (m_SlotPlayerMapping[k] == seat) return &m_Slots[k];
  return nullptr;
}

// Moves the slots' objects under the placeholders where their seats now belong. The slots keep
// their place in m_Slots, so slot ids and the mapping aren't affected.
void VeskoLobbyView::_UpdateVisualOrder() {
  const Data::GameData& gameData = *m_GameContext->GetGameData();
  const std::vector<int> next = NextVisualOrder(
      m_SlotVisualPlayerOrder, [&gameData](int seat) { return gameData.GetPlayerByIndex(seat) != nullptr; },
      _PrimarySeat(), m_GameType == EGameType::LocalPlay);
  for (std::size_t i = 0; i < next.size() && i < m_Parts.placeholders.size(); ++i) {
    // Only decides whether the move is logged. The move itself depends on the parent test below,
    // because a rebuilt mapping can give a seat to another slot while the order stays the same.
    const bool moved = i >= m_SlotVisualPlayerOrder.size() || m_SlotVisualPlayerOrder[i] != next[i];
    LobbySlotView* slot = _SlotShowingSeat(next[i]);
    // A seat that no slot shows leaves its placeholder as it is.
    if (!slot || !slot->Root()) continue;
    Engine::SceneObject* placeholder = m_Parts.placeholders[i];
    if (slot->Root()->parent() == placeholder) continue;
    slot->Root()->SetParent(placeholder, false);
    if (moved) M::Log(kLogChannel, "Reordering slot " + std::to_string(slot - m_Slots.data()) + " to order: " +
                                       std::to_string(i));
  }
  // Stored after the loop, since the loop compares the new order with the old one.
  m_SlotVisualPlayerOrder = next;
}

void VeskoLobbyView::_UpdatePlaceholders() {
  const int seats = _SeatCount();
  const Data::GameData& gameData = *m_GameContext->GetGameData();
  for (std::size_t i = 0; i < m_Parts.placeholders.size(); ++i) {
    bool shown = static_cast<int>(i) < seats;
    // Local play replaces the test by seat count. The host sees every placeholder, while other
    // devices see only those whose seat is taken: with players in seats 0 and 1 alone, a guest
    // sees two.
    if (m_GameType == EGameType::LocalPlay)
      shown = (i < m_SlotVisualPlayerOrder.size() && gameData.GetPlayerByIndex(m_SlotVisualPlayerOrder[i])) ||
              m_IsHostingLocalPlay;
    Show(m_Parts.placeholders[i], shown);
  }
}

// Marks the slots that clash and sets the start button to match. It skips vacant slots by their
// player id, so a refresh calls it after the slots are filled.
void VeskoLobbyView::_UpdateConflicts() {
  if (!m_GameContext) return;
  std::vector<std::string> players;
  std::vector<std::string> colours;
  CheckForColourConflicts(*m_GameContext, players, colours);
  const bool conflict = !colours.empty();
  for (LobbySlotView& slot : m_Slots) {
    if (slot.PlayerId().empty()) continue;
    // Called with false as well, which clears the mark from a slot whose conflict has been
    // resolved.
    slot.FEEDBACK_ShowConflict(std::find(players.begin(), players.end(), slot.PlayerId()) != players.end());
  }
  const bool issue = Logic::MasterClientLobbyLogic::LobbyPlayerRequirements(*m_GameContext) != 0;
  // The message about player requirements takes precedence, so the two are never both turned on
  // from here.
  Show(m_Parts.warningContainer, conflict && !issue);
  // A closed view keeps the button disabled even without a conflict. The alpha below follows the
  // conflict alone.
  if (UI::VeskoButton* start = m_Parts.startOrReady) start->SetInteractable(!conflict && m_Open);
  if (m_Parts.startOrReadyGroup) m_Parts.startOrReadyGroup->SetAlpha(conflict ? kConflictAlpha : 1.0f);
}

// [SECTION] Other presentation

void VeskoLobbyView::FEEDBACK_END_ShowLobbyCountdown(bool show, Logic::ITimeProvider* timeProvider,
                                                     double countdownStartTime) {
  // Differs from any number that Update shows, so the first number of a new countdown is drawn
  // even if the last countdown ended on the same one.
  m_LastCountdownTime = -1;
  m_TimeProvider = timeProvider;
  m_CountdownStartTime = countdownStartTime;
  Show(m_Parts.countdownContainer, show);
  // The difficulty is hidden while the countdown is visible and comes back afterwards, except
  // online, where it isn't shown at all.
  Show(m_Parts.difficultyContainer, !show && m_GameType != EGameType::Online);
}

// Runs the visible countdown. It works out the number from the start time and the provider's clock
// on each call, so a slow frame may skip a number but the count doesn't drift.
void VeskoLobbyView::Update() {
  if (!IsNetworked(m_GameType) || !m_TimeProvider || !m_Parts.countdownContainer ||
      !m_Parts.countdownContainer->activeSelf())
    return;
  const int n = CountdownNumber(m_CountdownStartTime, m_TimeProvider->GetTime());
  // A negative number means there is nothing to show. The second test makes the label, the sound
  // and the cancel button change once per number and not once per frame.
  if (n < 0 || n == m_LastCountdownTime) return;
  Engine::UI::TextLabel* label = m_Parts.countdown;
  if (label) {
    // Ends the previous number's animation first, so that two tweens don't fight over the same
    // label.
    Engine::Tween::Glidex::Cancel(label->sceneObject());
    Engine::SceneObject* object = label->sceneObject();
    // Only red, green and blue are reused below; the alpha may be that of a half-faded number.
    const Engine::Color colour = label->color();
    Engine::Tween::Glidex::Value(
        object,
        [object, label, colour](float t) {
          // The number grows while it fades: at t 0 the scale is 1 and the alpha 1, at 0.5 they
          // are 1.75 and 0.5, at 1 they are 2.5 and 0. The clamp keeps the alpha within 0 to 1.
          t = std::clamp(t, 0.0f, 1.0f);
          object->transform()->SetLocalScale(Engine::Vector3(1.0f + 1.5f * t));
          label->SetColor(Engine::Color(colour.r, colour.g, colour.b, 1.0f - t));
        },
        0.0f, 1.0f, kCountdownTweenSeconds)
        .SetEase(Engine::Tween::EGlidexEase::EaseOutCubic);
    label->SetText(std::to_string(n));
  }
  if (m_GameContext) m_GameContext->Services().Presentation->PlayAudio(kCountdownSound, false, false, nullptr, false);
  m_LastCountdownTime = n;
  // Ready can be taken back while 3 or 2 is showing, but no longer at 1 or 0.
  if (m_Parts.cancelReady) m_Parts.cancelReady->SetInteractable(n > 1);
}

void VeskoLobbyView::FEEDBACK_UpdateGameModeLabel(Data::EGameMode gameMode) {
  SetText(m_Parts.gameMode, U::GetLocalization(GameModeTerm(gameMode)));
}

// Sets the background together with the label, so the two name the same theme. Unlike a full
// refresh, it doesn't look at the set-up step.
void VeskoLobbyView::FEEDBACK_UpdateThemeLabel(const std::string& theme) {
  SetText(m_Parts.theme, U::GetLocalization(theme + "/Text/CrimeSceneName"));
  if (FrontendController* frontend = Frontend()) frontend->ShowThemeBackground(theme);
}

void VeskoLobbyView::FEEDBACK_ReloadSlotsState(Logic::GameContext& gameContext) {
  for (LobbySlotView& slot : m_Slots) slot.FEEDBACK_ReloadLobbyState(gameContext);
}

// Gives vacant slots their empty id again to make them redraw; occupied slots aren't touched.
void VeskoLobbyView::FEEDBACK_UpdateEmptySlots(Logic::GameContext& gameContext) {
  for (LobbySlotView& slot : m_Slots)
    if (slot.PlayerId().empty()) slot.FEEDBACK_SetLobbyPlayer(gameContext, "");
}

// Writes the local player's name on the profile button. Without a button, local data or a match it
// leaves the old text.
void VeskoLobbyView::FEEDBACK_RefreshPlayerCustomization() {
  UI::VeskoButton* profile = m_Parts.profile;
  const LocalGameData* local = m_GameContext ? m_GameContext->GetLocalGameData() : nullptr;
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  if (!profile || !local || !gameData) return;
  const auto seat = gameData->GetPlayerById(local->LocalPlayerId().value_or(""));
  const std::string name = seat ? seat->PlayerName() : std::string();
  // An empty name or one of only spaces and tabs counts as blank, so the button shows dots and not
  // an empty face.
  const bool blank = name.find_first_not_of(" \t") == std::string::npos;
  profile->SetText(blank ? "..." : name);
}

// [SECTION] Leaving

void VeskoLobbyView::SavedLobbySuspectData() {
  // Reads the bound match, so it has to run before Cleanup clears the pointer; afterwards it does
  // nothing. Other game types store nothing.
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  if (!gameData || gameData->GameType() != EGameType::SinglePlayer) return;
  U::SaveUsedLobbySuspectData(*gameData);
  Qzt::Storage::PersistentStorage::SetInt(kLastPlayerCountKey, gameData->GetNumPlayers(false));
  // Comes after the count is set, so that this value is part of what is written.
  Qzt::Storage::PersistentStorage::Save();
}

void VeskoLobbyView::Cleanup() {
  // Lets the destructor follow an explicit close, and covers a view that was built but never
  // opened.
  if (!m_Open) return;
  m_Open = false;
  // The match may be gone by the time the menu is: nothing of it is read
  // after this.
  PreGameSetupView::Cleanup();
  // Cleared after the base class's clean-up, which still finds the pointer set, and before the
  // flow and the slots are closed. Handlers that run later find null and stop.
  m_GameContext = nullptr;
  m_TimeProvider = nullptr;
  m_NetworkFlow.Cleanup();
  _UnwireButtons();
  std::size_t n = 0;
  for (LobbySlotView& slot : m_Slots) {
    // Takes the ids back in the order Init stored them. With two slots there are six ids: n is 0,
    // then 3, and 3 + 2 is still below 6. The test keeps a slot without stored listeners from
    // reading past the end.
    if (n + 2 < m_SlotListeners.size()) {
      slot.OnAddCPU.Remove(m_SlotListeners[n]);
      slot.OnEditPlayer.Remove(m_SlotListeners[n + 1]);
      slot.OnRemovePlayer.Remove(m_SlotListeners[n + 2]);
    }
    n += 3;
    slot.CleanUp();
  }
  m_SlotListeners.clear();
  // The countdown's tween holds plain pointers to the label and its object, so it must not go on
  // running after the view is closed.
  if (m_Parts.countdown) Engine::Tween::Glidex::Cancel(m_Parts.countdown->sceneObject());
}

// [SECTION] Input

void VeskoLobbyView::_WireButtons() {
  // Removing the old listeners first leaves one per button however often this is called; two would
  // send each press twice.
  _UnwireButtons();
  const auto wire = [this](UI::VeskoButton* button, std::function<void(Events::EventDispatcherRegistry&)> raise) {
    if (!button) return;
    // The registry is looked up at the moment of the press, so the button follows the match that
    // is bound then and does nothing when there is none.
    const std::uint64_t id = button->onClick().Add([this, raise] {
      if (Events::EventDispatcherRegistry* r = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr) raise(*r);
    });
    m_ButtonListeners.emplace_back(button, id);
  };
  // This button and cancel send the same event with opposite values. Nothing is redrawn here: the
  // screen changes when the toggle action comes back through _OnToggleReady.
  wire(m_Parts.startOrReady, [](auto& r) { r.InputDispachers.LobbyLocalPlayerReadyChanged.Dispatch(true); });
  wire(m_Parts.cancelReady, [](auto& r) { r.InputDispachers.LobbyLocalPlayerReadyChanged.Dispatch(false); });
  // False steps the difficulty down and true steps it up.
  wire(m_Parts.decreaseDifficulty, [](auto& r) { r.InputDispachers.LobbyDifficultyCycle.Dispatch(false); });
  wire(m_Parts.increaseDifficulty, [](auto& r) { r.InputDispachers.LobbyDifficultyCycle.Dispatch(true); });
  wire(m_Parts.assistantMode, [](auto& r) { r.InputDispachers.LobbyViriSheetAssistantButtonPressed.Dispatch(); });
  wire(m_Parts.profile, [](auto& r) { r.InputDispachers.LobbyEditProfilePressed.Dispatch(); });
  wire(m_Parts.shareRoomCode, [](auto& r) { r.InputDispachers.LobbyShareCodeButtonPressed.Dispatch(); });
}

void VeskoLobbyView::_UnwireButtons() {
  for (auto& [button, id] : m_ButtonListeners)
    if (UI::VeskoButton* b = button.get()) b->onClick().Remove(id);
  m_ButtonListeners.clear();
}

// Chooses where the selection goes next, then reports the press. With the order 0, 1, 2, 3, the
// primary player in seat 0 and seats 1 to 3 empty, adding at seat 1 remembers the add button of
// seat 2. The choice is made before the dispatch, while the seats are still as the player saw
// them.
void VeskoLobbyView::_OnSlotAddCPU(int slotId, const std::string& playerId) {
  // The next empty seat's add button, in visual order, other than the primary player's and this one's.
  m_PreferredSelectable = Engine::Ref<UI::VeskoButton>();
  const std::optional<int> primary = _PrimarySeat();
  for (int seat : m_SlotVisualPlayerOrder) {
    if (primary && seat == *primary) continue;
    LobbySlotView* slot = _SlotShowingSeat(seat);
    if (!slot || slot->SlotId() == slotId || !slot->PlayerId().empty()) continue;
    m_PreferredSelectable = slot->AddCPUButton();
    break;
  }
  if (auto* r = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr)
    r->InputDispachers.LobbySlotAddCPUDispatcher.Dispatch(slotId, playerId);
}

void VeskoLobbyView::_OnSlotEdit(int slotId, const std::string& playerId) {
  if (auto* r = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr)
    r->InputDispachers.LobbySlotEditPlayerDispatcher.Dispatch(slotId, playerId);
}

// With the order 0, 1, 2, 3, the primary player in seat 0 and all seats taken, removing seat 3
// remembers the remove button of seat 2. If no other seat qualifies, nothing is remembered and
// GetPreferredSelectable falls back to the player's own seat.
void VeskoLobbyView::_OnSlotRemove(int slotId, const std::string& playerId) {
  // The last occupied seat's remove button, in visual order from the end.
  m_PreferredSelectable = Engine::Ref<UI::VeskoButton>();
  const std::optional<int> primary = _PrimarySeat();
  for (auto it = m_SlotVisualPlayerOrder.rbegin(); it != m_SlotVisualPlayerOrder.rend(); ++it) {
    if (primary && *it == *primary) continue;
    LobbySlotView* slot = _SlotShowingSeat(*it);
    if (!slot || slot->SlotId() == slotId || slot->PlayerId().empty()) continue;
    m_PreferredSelectable = slot->RemovePlayerButton();
    break;
  }
  if (auto* r = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr)
    r->InputDispachers.LobbySlotRemovePlayerDispatcher.Dispatch(slotId, playerId);
}

// The remembered button is given out once and then forgotten. If there is none, or it no longer
// exists, the edit button of the primary player's slot is used, and null when that player has no
// slot.
UI::VeskoButton* VeskoLobbyView::GetPreferredSelectable() {
  if (UI::VeskoButton* remembered = m_PreferredSelectable.get()) {
    m_PreferredSelectable = Engine::Ref<UI::VeskoButton>();
    return remembered;
  }
  LobbySlotView* own = m_PrimaryPlayerId.empty() ? nullptr : GetLobbySlotViewForPlayerId(m_PrimaryPlayerId);
  return own ? own->EditPlayerButton() : nullptr;
}

// An empty id finds nothing; without that test it would match the first vacant slot.
LobbySlotView* VeskoLobbyView::GetLobbySlotViewForPlayerId(const std::string& playerId) {
  for (LobbySlotView& slot : m_Slots)
    if (!playerId.empty() && slot.PlayerId() == playerId) return &slot;
  return nullptr;
}

// The index is a seat in the game data, not a position in m_Slots, so it goes through the mapping.
LobbySlotView* VeskoLobbyView::GetLobbySlotViewForPlayerIndex(int playerIndex) { return _SlotShowingSeat(playerIndex); }

// [SECTION] The network flow's host

void VeskoLobbyView::SetStartOrReadyInteractable(bool interactable) {
  if (m_Parts.startOrReady) m_Parts.startOrReady->SetInteractable(interactable);
}

// The flow may ask for a refresh while no match is bound; that request is dropped.
void VeskoLobbyView::RefreshLobby() {
  if (m_GameContext) FEEDBACK_RefreshLobby();
}

bool VeskoLobbyView::IsLocalPlay() const { return m_GameType == EGameType::LocalPlay; }

void VeskoLobbyView::SetUpLocalPlayRoom() { LocalPlay::LocalPlayRoomSetup::OnJoined(); }

// With no callback set, the menu is taken to be active.
bool VeskoLobbyView::IsLobbyMenuActive() const { return m_MenuActive ? m_MenuActive() : true; }

bool VeskoLobbyView::IsCrossPlayAllowed() const { return MultiplayerConnectionHelper::IsCrossPlayAllowed(); }

void VeskoLobbyView::ShowNoGameFoundPopup(NoGameFoundPopup popup) {
  // The callbacks are moved out so that the lambdas can own them: the popup description is gone by
  // the time a button is pressed. Its texts and labels aren't moved and are still read below.
  auto onCreate = std::move(popup.onCreateGame);
  auto onKeep = std::move(popup.onKeepSearching);
  std::shared_ptr<UI::MenuSystem::GenericPopup> shown = MenuFactory::CreateTwoButtonPopup(
      popup.text, popup.title, popup.createGameLabel,
      [onCreate](UI::MenuSystem::GenericPopup&) {
        if (onCreate) onCreate();
      },
      popup.keepSearchingLabel,
      [onKeep](UI::MenuSystem::GenericPopup&) {
        if (onKeep) onKeep();
      });
  // Held weakly, so this member doesn't keep the popup alive after its menu is closed.
  m_NoGameFoundPopup = Overlay(shown);
}

void VeskoLobbyView::CloseNoGameFoundPopup() {
  // The player may have answered already, so the popup is closed only if it still exists and is
  // open. The reference is dropped either way.
  if (auto popup = m_NoGameFoundPopup.lock())
    if (MenuManager* manager = MenuManager::Instance(); manager && popup->IsOpen()) manager->CloseMenu(popup, false);
  m_NoGameFoundPopup.reset();
}

void VeskoLobbyView::OpenOnlineThemeSelection() {
  FrontendController::GameSettings().GameType = EGameType::Online;
  std::shared_ptr<Menu> menu;
  try {
    // A failed creation is caught and logged; the menu stays null, nothing opens and the lobby
    // remains on screen.
    menu = MenuFactory::CreateInstanceByName("ThemeSelectionView", Layout::kContextTag);
  } catch (const std::exception& error) {
    M::LogError(kLogChannel, std::string("No theme selection to open: ") + error.what());
  }
  if (MenuManager* manager = MenuManager::Instance(); manager && menu) manager->Show(menu);
}

void VeskoLobbyView::ShowCrossplayNotAllowedPopup() {
  Overlay(MenuFactory::TryCreateInstance<UI::MenuSystem::CrossplayNotAllowedPopup>(Layout::kContextTag));
}

void VeskoLobbyView::ShowCrossplayRequiredPopup() {
  auto popup = MenuFactory::TryCreateInstance<UI::MenuSystem::CrossplayRequiredPopup>(Layout::kContextTag);
  // This popup is configured before it is shown, so the null test can't be left to Overlay.
  if (!popup) return;
  popup->SetTryEnableCrossPlay([](std::function<void(bool)> onResult) -> Engine::Routine {
    if (Qzt::Platforms::Platform* platform = Qzt::Platforms::Platform::Get())
      return platform->TryEnableCrossPlay(std::move(onResult));
    // Without a platform the request is answered with false straight away, so the caller of the
    // callback isn't left without a result, and an empty routine is returned.
    if (onResult) onResult(false);
    return Engine::Routine();
  });
  Overlay(popup);
}

void VeskoLobbyView::ShowConnectionErrorPopup(const std::string& text) {
  auto popup = MenuFactory::CreateShowConnectionErrorPopup();
  if (!popup) return;
  // The text is set before the popup is shown, so it never appears with other wording.
  popup->SetText(text);
  Overlay(popup);
}

}  // namespace Vesko::Lobby
