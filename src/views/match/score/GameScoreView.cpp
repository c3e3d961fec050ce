/*
 * Runs the score screen at the end of a match: dispatcher events set it up, show it, hide it for
 * the sheet comparison and bring it back. Init subscribes to them, wires the buttons and, on the
 * shared local-play board, listens for messages from the phones; Cleanup undoes all of this.
 * Setting up fills the banner and makes the player entries, which are kept by player id so that a
 * later score update finds its entry. Scores are read from the ScoreController whenever they are
 * needed and are not stored here.
 */
#include "views/match/score/GameScoreView.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "app/ResourceManager.h"
#include "app/services/AvatarPictures.h"
#include "core/logging/M.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/host/IMatchShell.h"
#include "game/host/MatchServices.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ScoreController.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/steps/localplay/LocalPlayBarrierSupport.h"
#include "ui/controls/VeskoButton.h"
#include "views/match/IAccusationOutcomeBanner.h"
#include "views/match/score/PlayerAvatarScoreView.h"
#include "views/match/score/steps/FeedbackPostGameSteps.h"

namespace Vesko::View {

namespace {

using QztLogger::M;
using Situation = Network::ERemoteFeedbackEventSituation;

// The score text and winner flag of the player's entry.


}  // namespace

// A player without a score entry gets the kNoScore text and does not count as a winner, so callers
// need no check of their own.
std::pair<std::string, bool> GameScoreView::ScoreOf(const std::string& playerId) {
  const auto entry = Data::ScoreController::GetPlayerScoreEntry(playerId);
  if (!entry) return {GameScoreView::kNoScore, false};
  return {std::to_string(entry->FinalScore), entry->Won};
}

// Null when there is no data store, the player has no suspect or the id is not found.
// _SetupPlayers hands the result to the entry without checking it.
std::shared_ptr<Engine::Sprite> GameScoreView::SuspectPortrait(const Logic::GameContext& context, const Data::PlayerData& player) {
  const DataStore::VeskoDataStore* dataStore = context.GetDataStore();
  const auto suspect = dataStore && player.SuspectId() ? dataStore->GetSuspectById(*player.SuspectId()) : nullptr;
  if (!suspect) return nullptr;
  return ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(*suspect, "", GameScoreView::kContextTag,
                                                                   {GameScoreView::kSuspectPortraitVariation});
}

// Copies the base and the template's parts only. Listener ids, the network handler and the player
// entries are left out, so a clone never removes another view's listeners or updates its entries;
// it needs its own Init.
GameScoreView::GameScoreView(const GameScoreView& other)
    : Cloneable(other),
      m_InfoBanner(other.m_InfoBanner),
      m_PlayerScoreContainer(other.m_PlayerScoreContainer),
      m_CompareViriSheetButton(other.m_CompareViriSheetButton),
      m_MainMenuButton(other.m_MainMenuButton),
      m_PlayerAvatarScoreViewPrefab(other.m_PlayerAvatarScoreViewPrefab) {}

// Has to run before Init, which wires the buttons it finds at that moment; a button given later
// would stay without a listener.
void GameScoreView::SetParts(const Parts& parts) {
  m_InfoBanner = parts.infoBanner;
  m_PlayerScoreContainer = parts.playerScoreContainer;
  m_CompareViriSheetButton = parts.compareViriSheetButton;
  m_MainMenuButton = parts.mainMenuButton;
  m_PlayerAvatarScoreViewPrefab = parts.playerAvatarScoreViewPrefab;
}

UI::VeskoButton* GameScoreView::CompareViriSheetButton() const { return m_CompareViriSheetButton.get(); }
UI::VeskoButton* GameScoreView::MainMenuButton() const { return m_MainMenuButton.get(); }
Engine::UI::RectTransform* GameScoreView::PlayerScoreContainer() const { return m_PlayerScoreContainer.get(); }

// Null both for a player who has no entry and for one whose entry object has been destroyed.
PlayerAvatarScoreView* GameScoreView::Entry(const std::string& playerId) const {
  const auto it = m_PlayerAvatarScoreViews.find(playerId);
  return it == m_PlayerAvatarScoreViews.end() ? nullptr : it->second.get();
}

bool GameScoreView::_IsLocalPlay() const {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  return gameData && gameData->GameType() == Data::EGameType::LocalPlay;
}

// True on the main screen of a local-play match, false on the phones. The local-play test comes
// first because it also proves that m_GameContext is set before its services are read.
bool GameScoreView::_IsSharedLocalPlayBoard() const {
  return _IsLocalPlay() && m_GameContext->Services().Shell->AppType() == Host::EAppType::MainBinary;
}

void GameScoreView::Init(Logic::GameContext& gameContext) {
  // A second Init without a clean-up between must not listen twice.
  _UnwireButtons();
  _StopListeningToLocalPlay();
  // The base goes before the subscriptions and the buttons, since both read m_GameContext, which
  // no method of this class sets itself.
  BaseView::Init(gameContext);
  _Subscribe(true);
  _WireButtons();
  if (!_IsSharedLocalPlayBoard()) return;
  m_LocalPlayNetworkHandler = gameContext.GetLocalPlayNetworkHandler();
  // Without the link the board still works through its own button; only the messages from the
  // phones are lost.
  if (!m_LocalPlayNetworkHandler) {
    M::LogError(kLogChannel, "No local-play link on the shared board: the phones cannot move it on");
    return;
  }
  m_NetworkListener = m_LocalPlayNetworkHandler->OnMessageReceived.Add(
      this, [this](const Network::RemoteFeedbackEventPtr& event) { NetworkMessageReceived(event); });
}

// The subscriptions are dropped before the base cleans up, because _Subscribe needs m_GameContext
// to reach the dispatchers.
void GameScoreView::Cleanup() {
  _Subscribe(false);
  _UnwireButtons();
  _StopListeningToLocalPlay();
  if (Engine::UI::RectTransform* container = m_PlayerScoreContainer.get()) {
    // The children are collected first and destroyed afterwards, so the loop by index does not
    // depend on how destroying changes the child list. Everything under the container goes, not
    // just the entries made by _SetupPlayers.
    std::vector<Engine::SceneObject*> children;
    for (int i = 0; i < container->sceneObject()->childCount(); ++i)
      children.push_back(container->sceneObject()->GetChild(i));
    for (Engine::SceneObject* child : children) Engine::Destroy(child);
  }
  m_PlayerAvatarScoreViews.clear();
  BaseView::Cleanup();
}

// An id of 0 means that nothing is registered. Both fields are reset, so a second call, or the one
// Init makes before anything is registered, does nothing.
void GameScoreView::_StopListeningToLocalPlay() {
  if (m_LocalPlayNetworkHandler && m_NetworkListener != 0)
    m_LocalPlayNetworkHandler->OnMessageReceived.Remove(m_NetworkListener);
  m_LocalPlayNetworkHandler = nullptr;
  m_NetworkListener = 0;
}

// The two branches must mirror each other: a handler added to the first alone would stay
// registered after Cleanup. A missing registry is logged only when subscribing; when unsubscribing
// there is nothing left to reach.
void GameScoreView::_Subscribe(bool subscribe) {
  Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr;
  if (!registry) {
    if (subscribe) M::LogError(kLogChannel, "No dispatchers to listen to");
    return;
  }
  auto& view = registry->ViewFeedbackDispatchers;
  auto& state = registry->StateDispatchers;
  if (subscribe) {
    view.SetupGameScoreView.Subscribe<&GameScoreView::OnSetupGameScore>(this);
    view.ShowGameScoreView.Subscribe<&GameScoreView::OnShowGameScore>(this);
    state.GoToCompareViriSheet.Subscribe<&GameScoreView::OnGoToCompareViriSheetScreen>(this);
    state.GotoScoreScreenDispatcher.Subscribe<&GameScoreView::OnGoToScoreScreen>(this);
    view.PlayerScoreUpdated.Subscribe<&GameScoreView::_OnPlayerScoreUpdated>(this);
  } else {
    view.SetupGameScoreView.Unsubscribe<&GameScoreView::OnSetupGameScore>(this);
    view.ShowGameScoreView.Unsubscribe<&GameScoreView::OnShowGameScore>(this);
    state.GoToCompareViriSheet.Unsubscribe<&GameScoreView::OnGoToCompareViriSheetScreen>(this);
    state.GotoScoreScreenDispatcher.Unsubscribe<&GameScoreView::OnGoToScoreScreen>(this);
    view.PlayerScoreUpdated.Unsubscribe<&GameScoreView::_OnPlayerScoreUpdated>(this);
  }
}

// The shared board has a single way on. Its compare button is hidden, and the main-menu button
// takes over that job, moving the board and the phones to the comparison instead of leaving the
// match. On other devices each button does what its handler is named for.
void GameScoreView::_WireButtons() {
  const bool sharedBoard = _IsSharedLocalPlayBoard();
  if (UI::VeskoButton* compare = m_CompareViriSheetButton.get()) {
    if (sharedBoard)
      compare->sceneObject()->SetActive(false);
    else
      m_CompareListener = compare->onClick().Add(this, [this] { OnCompareViriSheetButtonClicked(); });
  }
  if (UI::VeskoButton* mainMenu = m_MainMenuButton.get()) {
    m_MainMenuListener = sharedBoard ? mainMenu->onClick().Add(this, [this] { CancelWaitingForRemoteInputGoToViriSheet(); })
                                     : mainMenu->onClick().Add(this, [this] { OnMainButtonClicked(); });
  }
}

// A button may already be gone, in which case its listener went with it. The ids are cleared
// either way, so the next Init starts afresh.
void GameScoreView::_UnwireButtons() {
  if (UI::VeskoButton* compare = m_CompareViriSheetButton.get(); compare && m_CompareListener != 0)
    compare->onClick().Remove(m_CompareListener);
  if (UI::VeskoButton* mainMenu = m_MainMenuButton.get(); mainMenu && m_MainMenuListener != 0)
    mainMenu->onClick().Remove(m_MainMenuListener);
  m_CompareListener = 0;
  m_MainMenuListener = 0;
}

Feedback::FeedbackPtr GameScoreView::OnSetupGameScore(const std::string& winnerId) {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<Feedback::FeedbackSetupGameScoreView>(this, winnerId));
  return sequence;
}

// Sound and visibility run in parallel, so the screen does not wait for the sound to end.
Feedback::FeedbackPtr GameScoreView::OnShowGameScore() {
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  parallel->Add(std::make_shared<Feedback::FeedbackAudio>(kScoreSound));
  parallel->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true));
  return parallel;
}

void GameScoreView::SetupView(const std::string& winnerId) {
  SetupBanner(winnerId);
  _SetupPlayers();
}

// An empty winner id means that nobody found the murderer: the banner then shows a text without a
// name and hides the icon. With a winner, the icon is set before it is made visible, so no earlier
// picture shows.
void GameScoreView::SetupBanner(const std::string& winnerId) {
  IAccusationOutcomeBanner* banner = m_InfoBanner.get();
  if (!banner || !m_GameContext) return;
  if (!winnerId.empty()) {
    banner->SetText(
        U::GetLocalizationWithParams(kFoundMurdererTerm, {U::GetColorizedPlayerName(*m_GameContext, winnerId)}));
    banner->SetPlayerIcon(AvatarPictures::PlayerIcon(*m_GameContext, winnerId, kContextTag));
    banner->SetPlayerIconVisibility(true);
  } else {
    banner->SetText(U::GetLocalization(kMurdererGotAwayTerm));
    banner->SetPlayerIconVisibility(false);
  }
}

// Makes one entry for each player in the play order. A missing order, template or container is
// logged and leaves the list as it was.
void GameScoreView::_SetupPlayers() {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  if (!gameData || !gameData->PlayOrder() || gameData->PlayOrder()->empty()) {
    M::LogError(kLogChannel, "No play order to list the scores in");
    return;
  }
  PlayerAvatarScoreView* prefab = m_PlayerAvatarScoreViewPrefab.get();
  Engine::UI::RectTransform* container = m_PlayerScoreContainer.get();
  if (!prefab || !container) {
    M::LogError(kLogChannel, "No score entry template or container");
    return;
  }
  const std::vector<std::int32_t>& order = *gameData->PlayOrder();
  const int count = static_cast<int>(order.size());
  int start = 0;
  const LocalGameData* local = m_GameContext->GetLocalGameData();
  // Outside local play the list begins with the local player and wraps round: with four players
  // and the local one at position 2, the positions run 2, 3, 0, 1. A negative position, for a
  // player not in the order, becomes 0. In local play the order is kept as it is.
  if (!_IsLocalPlay() && local && local->LocalPlayerId()) start = std::max(0, gameData->GetPlayerOrderIndex(*local->LocalPlayerId()));
  for (int k = 0; k < count; ++k) {
    // The play order holds player indexes, not ids, so the player is looked up first and the id
    // taken from the result.
    const auto player = gameData->GetPlayerByIndex(order[(start + k) % count]);
    if (!player) continue;
    const std::string& id = player->PlayerId();
    if (Entry(id)) continue;  // set up twice: the entries stand
    PlayerAvatarScoreView* entry = Engine::Instantiate(prefab, container->sceneObject());
    if (!entry) continue;
    const auto [score, won] = ScoreOf(id);
    entry->Init(player->GetLocalizedPlayerName(*m_GameContext), score, SuspectPortrait(*m_GameContext, *player),
                AvatarPictures::PlayerIcon(*m_GameContext, id, kContextTag), won);
    // Switched on only after Init has filled it, so an entry copied from an inactive template
    // shows, and shows with its data.
    entry->sceneObject()->SetActive(true);
    m_PlayerAvatarScoreViews[id] = entry;
  }
}

// Updates the entry at once and returns null, as there is no step to play. An update for a player
// without an entry is dropped, which loses nothing: _SetupPlayers reads the current score when it
// makes the entry.
Feedback::FeedbackPtr GameScoreView::_OnPlayerScoreUpdated(const std::string& playerId) {
  if (PlayerAvatarScoreView* entry = Entry(playerId)) {
    const auto [score, won] = ScoreOf(playerId);
    entry->OnPlayerScoreUpdated(score, won);
  }
  return nullptr;
}

// Switches the object off but keeps the subscriptions, which only Cleanup removes, so
// OnGoToScoreScreen can switch it on again.
void GameScoreView::OnGoToCompareViriSheetScreen() { sceneObject()->SetActive(false); }

void GameScoreView::OnGoToScoreScreen() { sceneObject()->SetActive(true); }

void GameScoreView::OnCompareViriSheetButtonClicked() {
  Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr;
  if (!registry) return;
  // In local play the state event goes out directly, and this view hides because it listens to
  // that event itself. In other games only the input event is raised here, and the view stays up
  // until the state event arrives.
  if (_IsLocalPlay())
    registry->StateDispatchers.GoToCompareViriSheet.Dispatch();
  else
    registry->InputDispachers.GoToViriSheetComparison.Dispatch();
}

void GameScoreView::FEEDBACK_LocalPlayRemoteGoToCompareViriSheetScreen() { OnCompareViriSheetButtonClicked(); }

// Follows the phones to the comparison without sending anything back, unlike
// CancelWaitingForRemoteInputGoToViriSheet, so a message from a phone is not echoed. Null events
// and other situations are ignored.
void GameScoreView::NetworkMessageReceived(const Network::RemoteFeedbackEventPtr& event) {
  if (event && event->Situation == Situation::ShowCompareViriSheet) OnCompareViriSheetButtonClicked();
}

// The board moves on first and then tells the phones, so a missing link or an empty list of phones
// does not hold it back.
void GameScoreView::CancelWaitingForRemoteInputGoToViriSheet() {
  OnCompareViriSheetButtonClicked();
  if (!m_GameContext) return;
  if (!m_LocalPlayNetworkHandler) {
    M::LogError(kLogChannel, "No local-play link: the phones are not told to go to the comparison");
    return;
  }
  Network::RemoteFeedbackEvent toSend;
  toSend.Situation = Situation::ShowCompareViriSheet;
  toSend.ActionId = Feedback::LocalPlay::CurrentActionId(*m_GameContext);
  toSend.Targets = U::GetLocalPlayCompanionAppActorNumbers(*m_GameContext);
  // No target would mean every other device, a second main screen included.
  if (toSend.Targets.empty()) return;
  m_LocalPlayNetworkHandler->SendRemoteFeedbackMessage(std::move(toSend));
}

// Only raises the input event; the view neither hides nor cleans itself up here.
void GameScoreView::OnMainButtonClicked() {
  if (Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr)
    registry->InputDispachers.GoToMainMenuPicked.Dispatch();
}

}  // namespace Vesko::View
