/*
 * Drives one lobby seat from the game context. Build collects the seat's scene parts, Init ties
 * its buttons to the three request events, and the FEEDBACK methods then redraw it. Updates of the
 * seat's player, suspect or ready state first refresh m_Status through _UpdateStatus. ControlsFor
 * turns that status into a SlotControls value, which the two _Apply methods copy onto the scene,
 * one for the containers and one for the ready mark and edit buttons. The player id stored by
 * FEEDBACK_SetLobbyPlayer is what later updates and clicks work on.
 */
#include "frontend/lobby/LobbySlotView.h"

#include "app/ResourceManager.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/lobby/LobbyLayout.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/IMatchNetwork.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/players/EPlayerState.h"
#include "game/players/PlayerLogic.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayers.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "ui/controls/VeskoButton.h"

namespace Vesko::Lobby {

namespace {

using Logic::EPlayerLogicType;

// Calls SetActive only when the state differs, so the frequent status updates do not switch an
// object that already stands right. An empty reference is ignored.
void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
  if (Engine::SceneObject* o = object.get())
    if (o->activeSelf() != shown) o->SetActive(shown);
}

// Switches the button's whole scene object, so a control that is not allowed disappears instead of
// staying visible but disabled.
void Show(const Engine::Ref<UI::VeskoButton>& button, bool shown) {
  if (UI::VeskoButton* b = button.get())
    if (b->sceneObject()->activeSelf() != shown) b->sceneObject()->SetActive(shown);
}

// None covers three cases alike: no game logic, no seat for the id, and a seat whose own feedback
// type is None.
EPlayerLogicType FeedbackTypeOf(const Logic::GameContext& context, const std::string& playerId) {
  const Logic::GameLogic* logic = context.GetGameLogic();
  const Logic::PlayerLogic* seat = logic ? logic->GetPlayerLogic(playerId) : nullptr;
  return seat ? seat->FeedbackType() : EPlayerLogicType::None;
}

}  // namespace

// The first seat this device presents as human; empty when none.
std::string PrimaryPlayerIdOf(const Logic::GameContext& context) {
  const Data::GameData* gameData = context.GetGameData();
  if (!gameData) return {};
  const int seats = gameData->GetNumPlayers(true);
  // The lowest index wins. With seats AI, Human, Human the loop returns the id of seat 1 and never
  // looks at seat 2. A null player is skipped, not taken as the end.
  for (int seat = 0; seat < seats; ++seat) {
    const auto player = gameData->GetPlayerByIndex(seat);
    if (player && FeedbackTypeOf(context, player->PlayerId()) == EPlayerLogicType::Human) return player->PlayerId();
  }
  return {};
}

// An empty id, missing game data and an unknown player all count as not ready. The state index is
// a plain int, hence the cast of the enum value.
bool IsSeatReady(const Logic::GameContext& context, const std::string& playerId) {
  const Data::GameData* gameData = context.GetGameData();
  const auto player = gameData && !playerId.empty() ? gameData->GetPlayerById(playerId) : nullptr;
  return player && player->LogicStateIndex() == static_cast<int>(Players::EPlayerState::LobbyReady);
}

// True only on the device that is master of a PlayWithFriends match. Without game data or a
// network object the answer is false.
bool IsHostingOnlineWithFriends(const Logic::GameContext& context) {
  const Data::GameData* gameData = context.GetGameData();
  const Host::IMatchNetwork* network = context.GetMultiplayer();
  return gameData && gameData->GameType() == Data::EGameType::PlayWithFriends && network && network->IsMaster();
}

LobbySlotView LobbySlotView::Build(Engine::SceneObject* parent, int index) {
  // Only gathers references: the slot keeps id -1 and raises no request until Init. Init's click
  // handlers capture the slot's address, so Init has to run after the returned value has reached
  // its final place.
  LobbySlotView slot;
  const Layout::SlotParts parts = Layout::BuildSlot(parent, index);
  slot.m_Root = parts.root;
  slot.m_EmptySlotContainer = parts.emptyContainer;
  slot.m_AddCPUButton = parts.addCPU;
  slot.m_EmptySlotWaitingIndicator = parts.waiting;
  slot.m_FilledSlotContainer = parts.filledContainer;
  slot.m_PlayerNameLabel = parts.name;
  slot.m_SuspectPortrait = parts.portrait;
  slot.m_ColourBand = parts.tokenPreview;
  slot.m_EditPlayerButton = parts.edit;
  slot.m_EditAIPlayerButton = parts.editAI;
  slot.m_InvisibleEditPlayerButton = parts.invisibleEdit;
  slot.m_RemovePlayerButton = parts.remove;
  slot.m_ReadyContainer = parts.ready;
  slot.m_WarningContainer = parts.warning;
  slot.m_PlatformImage = parts.platform;
  return slot;
}

// [SECTION] Life cycle

void LobbySlotView::Init(int slotId) {
  // Removes the listeners of an earlier Init, so that one click does not raise its request twice.
  // It also resets m_SlotId to -1, which is why the new id is assigned after it.
  CleanUp();
  m_SlotId = slotId;
  // The handler reads m_SlotId and m_PlayerId at the moment of the click, so a change of player
  // needs no new wiring. It holds this and a reference to the event, so the slot must not be moved
  // or copied once wired. A missing button yields 0, which CleanUp reads as no listener.
  const auto wire = [this](const Engine::Ref<UI::VeskoButton>& button, Engine::Event<int, std::string>& request) {
    UI::VeskoButton* b = button.get();
    return b ? b->onClick().Add([this, &request] { request.Invoke(m_SlotId, m_PlayerId); }) : 0;
  };
  m_Listeners[0] = wire(m_AddCPUButton, OnAddCPU);
  // The three edit buttons raise the same request; whoever hears it cannot tell which of them was
  // pressed.
  m_Listeners[1] = wire(m_EditPlayerButton, OnEditPlayer);
  m_Listeners[2] = wire(m_EditAIPlayerButton, OnEditPlayer);
  m_Listeners[3] = wire(m_InvisibleEditPlayerButton, OnEditPlayer);
  m_Listeners[4] = wire(m_RemovePlayerButton, OnRemovePlayer);
  Show(m_WarningContainer, false);
  Show(m_PlatformImage, false);
}

void LobbySlotView::CleanUp() {
  m_SlotId = -1;
  // Must keep the order of the m_Listeners indices in Init, because each id is removed from the
  // button at the same position.
  const Engine::Ref<UI::VeskoButton>* buttons[5] = {&m_AddCPUButton, &m_EditPlayerButton, &m_EditAIPlayerButton,
                                                     &m_InvisibleEditPlayerButton, &m_RemovePlayerButton};
  for (int i = 0; i < 5; ++i) {
    if (UI::VeskoButton* b = buttons[i]->get(); b && m_Listeners[i]) b->onClick().Remove(m_Listeners[i]);
    // With the id back at 0, a second CleanUp finds nothing to remove.
    m_Listeners[i] = 0;
  }
  if (Engine::UI::Image* portrait = m_SuspectPortrait.get()) portrait->SetSprite(nullptr);
}

// [SECTION] Updates

void LobbySlotView::_UpdateStatus(Logic::GameContext& gameContext) {
  const Data::GameData* gameData = gameContext.GetGameData();
  // This is the device's own seat, not the seat this slot shows. The slot's own readiness,
  // SeatReady, is set in FEEDBACK_UpdateReadyState.
  const std::string own = PrimaryPlayerIdOf(gameContext);
  m_Status.IsPrimaryPlayerReady = !own.empty() && IsSeatReady(gameContext, own);
  m_Status.IsHostingOnlineWithFriends = IsHostingOnlineWithFriends(gameContext);
  m_Status.IsLocalPrimaryPlayer = U::IsLocalPlayerPrimaryPlayer(gameContext);
  // Without game data the last known game type stays, and the token rule below goes on using it.
  if (gameData) m_Status.GameType = gameData->GameType();
  const bool mainScreenLocalPlay = m_Status.GameType == Data::EGameType::LocalPlay && !U::IsCompanionApp(gameContext);
  // The empty test matters: on a device without a human seat both ids may be "", and an empty slot
  // would pass for its own. With own "p1" and a slot holding "p2", the result is false online or
  // on a phone, but true on the main screen in local play.
  m_ShowsToken = (!m_PlayerId.empty() && m_PlayerId == own) || mainScreenLocalPlay;
  Show(m_PlatformImage, false);
}

void LobbySlotView::FEEDBACK_SetLobbyPlayer(Logic::GameContext& gameContext, const std::string& playerId) {
  // Stored before _UpdateStatus, which compares it with the device's own seat.
  m_PlayerId = playerId;
  _UpdateStatus(gameContext);
  // Reset first, so that an emptied seat or an unknown id does not keep the types of the previous
  // occupant.
  m_Status.PlayerLogicType = EPlayerLogicType::None;
  m_Status.PlayerType = Data::EPlayerType::None;
  const Data::GameData* gameData = gameContext.GetGameData();
  const auto player = gameData && !playerId.empty() ? gameData->GetPlayerById(playerId) : nullptr;
  if (player) {
    m_Status.PlayerLogicType = FeedbackTypeOf(gameContext, playerId);
    m_Status.PlayerType = player->PlayerType();
  }
  // Follows the id, not the lookup: an id that finds no player still counts as filled, though it
  // gets the placeholder portrait.
  m_Status.Filled = !m_PlayerId.empty();
  _ApplyLobbyState();
  if (player) {
    FEEDBACK_UpdateDisplayedPlayerName(_DisplayName(gameContext));
    FEEDBACK_SetLobbyPlayerSuspect(gameContext, player->SuspectId().value_or(""), player->TokenId().value_or(""));
  } else {
    _ShowPortrait(gameContext, "");
  }
  // Comes last because it recomputes the whole of m_Shown from the status completed above.
  FEEDBACK_UpdateReadyState(gameContext);
}

void LobbySlotView::FEEDBACK_SetLobbyPlayerSuspect(Logic::GameContext& gameContext, const std::string& suspectId,
                                                   const std::string& /*tokenId*/) {
  // Refreshes m_ShowsToken, which decides below whether the band is visible.
  _UpdateStatus(gameContext);
  _ShowPortrait(gameContext, suspectId);
  if (Engine::UI::Image* band = m_ColourBand.get()) {
    band->SetColor(U::GetPlayerColorForPlayerId(gameContext, m_PlayerId));
    if (band->sceneObject()->activeSelf() != m_ShowsToken) band->sceneObject()->SetActive(m_ShowsToken);
  }
  // An AI player is shown under its suspect's name, so a new suspect can mean a new name.
  if (!m_PlayerId.empty()) FEEDBACK_UpdateDisplayedPlayerName(_DisplayName(gameContext));
}

void LobbySlotView::FEEDBACK_UpdateReadyState(Logic::GameContext& gameContext) {
  _UpdateStatus(gameContext);
  // Looks up the seat of this slot; the containers stay as the last _ApplyLobbyState left them.
  m_Status.SeatReady = IsSeatReady(gameContext, m_PlayerId);
  _ApplyReadyState();
}

void LobbySlotView::FEEDBACK_ReloadLobbyState(Logic::GameContext& gameContext) {
  // Does not look the player up again: both player types and SeatReady keep the values of the last
  // full update.
  _UpdateStatus(gameContext);
  m_Status.Filled = !m_PlayerId.empty();
  _ApplyLobbyState();
}

void LobbySlotView::_ApplyLobbyState() {
  const SlotControls shown = ControlsFor(m_Status);
  // Copies just the five fields applied here, so the ready and edit fields of m_Shown go on
  // describing what _ApplyReadyState last put on screen.
  m_Shown.EmptyContainer = shown.EmptyContainer;
  m_Shown.AddCPU = shown.AddCPU;
  m_Shown.WaitingIndicator = shown.WaitingIndicator;
  m_Shown.FilledContainer = shown.FilledContainer;
  m_Shown.Remove = shown.Remove;
  Show(m_EmptySlotContainer, shown.EmptyContainer);
  Show(m_AddCPUButton, shown.AddCPU);
  Show(m_EmptySlotWaitingIndicator, shown.WaitingIndicator);
  Show(m_RemovePlayerButton, shown.Remove);
  Show(m_FilledSlotContainer, shown.FilledContainer);
}

void LobbySlotView::_ApplyReadyState() {
  // Takes over the full set but touches no container. The remove button is the one control that
  // both _Apply methods set.
  m_Shown = ControlsFor(m_Status);
  Show(m_ReadyContainer, m_Shown.ReadyMark);
  Show(m_EditPlayerButton, m_Shown.Edit);
  Show(m_EditAIPlayerButton, m_Shown.EditAI);
  Show(m_InvisibleEditPlayerButton, m_Shown.InvisibleEdit);
  Show(m_RemovePlayerButton, m_Shown.Remove);
}

void LobbySlotView::FEEDBACK_ShowConflict(bool hasConflict) { Show(m_WarningContainer, hasConflict); }

// Reads the scene object itself, as the conflict has no field of its own; a slot without a warning
// object reports false.
bool LobbySlotView::ShowsConflict() const {
  const Engine::SceneObject* warning = m_WarningContainer.get();
  return warning && warning->activeSelf();
}

void LobbySlotView::FEEDBACK_UpdateDisplayedPlayerName(const std::string& newPlayerName) {
  // The label is the only place the name is kept, and DisplayedName reads it back from there.
  if (Engine::UI::TextLabel* label = m_PlayerNameLabel.get()) label->SetText(newPlayerName);
}

std::string LobbySlotView::DisplayedName() const {
  const Engine::UI::TextLabel* label = m_PlayerNameLabel.get();
  return label ? label->text() : std::string();
}

void LobbySlotView::_ShowPortrait(Logic::GameContext& gameContext, const std::string& suspectId) {
  Engine::UI::Image* portrait = m_SuspectPortrait.get();
  if (!portrait) return;
  const DataStore::VeskoDataStore* dataStore = gameContext.GetDataStore();
  const auto suspect = dataStore && !suspectId.empty() ? dataStore->GetSuspectById(suspectId) : nullptr;
  // Stays null for an empty id, a missing data store, an unknown suspect or a failed load, so all
  // four end in the placeholder.
  std::shared_ptr<Engine::Sprite> sprite;
  if (suspect)
    sprite = ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(*suspect, "", Layout::kContextTag,
                                                                       {Layout::kPortraitVariation});
  portrait->SetSprite(sprite);
  // The colour is set on both paths, since otherwise a seat that fills up would keep the
  // placeholder's colour over its new sprite.
  portrait->SetColor(sprite ? Engine::Color(1.0f, 1.0f, 1.0f) : Layout::kEmptyPortrait);
}

std::string LobbySlotView::_DisplayName(Logic::GameContext& gameContext) const {
  const Data::GameData* gameData = gameContext.GetGameData();
  const auto player = gameData && !m_PlayerId.empty() ? gameData->GetPlayerById(m_PlayerId) : nullptr;
  if (!player) return {};
  // An AI player goes by its suspect's localized name; when that lookup gives nothing, its plain
  // player name is used. Other players always get the plain name.
  if (player->PlayerType() == Data::EPlayerType::AI)
    if (auto name = U::GetLocalizedSuspectNameForPlayerId(gameContext, m_PlayerId)) return *name;
  return player->PlayerName();
}

// Each of these four accessors gives null when the reference is empty, so callers test the result.
UI::VeskoButton* LobbySlotView::EditPlayerButton() const { return m_EditPlayerButton.get(); }
UI::VeskoButton* LobbySlotView::EditAIPlayerButton() const { return m_EditAIPlayerButton.get(); }
UI::VeskoButton* LobbySlotView::RemovePlayerButton() const { return m_RemovePlayerButton.get(); }
UI::VeskoButton* LobbySlotView::AddCPUButton() const { return m_AddCPUButton.get(); }

}  // namespace Vesko::Lobby
