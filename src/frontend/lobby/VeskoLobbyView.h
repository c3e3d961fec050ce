#pragma once
// The pre-game lobby of every game type: one card per seat (slot 0 always
// this device's own seat), the match's game type, theme, mode and computer
// difficulty, the room code of a friends room, the colour-conflict and
// missing-player warnings, the start or ready controls and the ready
// countdown. It holds no state of the match: it presents the lobby's
// actions and raises the human seat's input events. It runs the lobby's
// network attempt and answers that flow's requests.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "frontend/lobby/LobbyLayout.h"
#include "frontend/lobby/LobbySlotView.h"
#include "frontend/lobby/PreGameSetupView.h"
#include "game/feedback/IFeedback.h"
#include "net/lobby/ILobbyNetworkFlowHost.h"
#include "net/lobby/LobbyNetworkFlow.h"
#include "ui/lobby/LobbyView.h"

namespace Engine {
class SceneObject;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::Action {
class ActionAddLobbyPlayer;
class ActionLocalPlaySetChangingGameModeFlag;
class ActionLocalPlaySetChangingThemeFlag;
class ActionLocalPlaySetConfirmUsername;
class ActionLocalPlaySetGameMode;
class ActionLocalPlaySetPrimaryPlayer;
class ActionLocalPlaySetTheme;
class ActionRemoveLobbyPlayer;
class ActionSetLobbyPlayerCustomisationData;
class ActionSetLobbyPlayerSuspect;
class ActionSetLobbyPlayerViriSheetAssistantMode;
class ActionSetLobbyStep;
class ActionSetLocalPlayPlayerName;
class ActionSetRoomName;
class ActionStartLobbyCountdown;
class ActionToggleLobbyReady;
class ActionUpdateLobby;
}  // namespace Vesko::Action
namespace Vesko {
class ActionSetLobbyGameDifficulty;
}
namespace Vesko::UI::MenuSystem {
class Menu;
}

namespace Vesko::Lobby {

class VeskoLobbyView : public UI::Lobby::LobbyView,
                       public PreGameSetupView,
                       public Network::ILobbyNetworkFlowHost {
public:
  static constexpr const char* kLogChannel = "LobbyView";
  static constexpr const char* kReachedMarker = "[VQA: LOBBY MENU REACHED]";
  static constexpr float kCountdownTweenSeconds = 0.99f;
  static constexpr float kConflictAlpha = 0.25f;

  VeskoLobbyView();
  ~VeskoLobbyView() override;
  VeskoLobbyView(const VeskoLobbyView&) = delete;
  VeskoLobbyView& operator=(const VeskoLobbyView&) = delete;

  // The screen's widgets under root.
  void Build(Engine::SceneObject* root);
  // Whether the lobby's menu is the active one (the menu answers).
  void SetMenuActiveQuery(std::function<bool()> query) { m_MenuActive = std::move(query); }

  // [SECTION] The set-up screen
  static constexpr int kPhase = static_cast<int>(Data::EGameSetupStep::Lobby);
  static constexpr int kFlowTypes = CompanionApp | Platform;
  int GetPhaseItBelongsTo() const override { return kPhase; }
  int GetFlowType() const override { return kFlowTypes; }
  // The set-up screens' nine, then the lobby's own.
  void BindEvents(Events::EventDispatcherRegistry& registry) override;
  void UnbindEvents(Events::EventDispatcherRegistry& registry) override;

  // [SECTION] LobbyView
  void Init(Network::NetworkHelper* networkHelper) override;
  void FEEDBACK_Reload(Logic::GameContext& gameContext) override;
  void FEEDBACK_SetLobbyPlayerData(const Data::PlayerData& lobbyPlayer, int lobbyIndex) override;
  void FEEDBACK_RefreshLobby() override;
  void FEEDBACK_UpdateRoomCode(const std::string& newCode) override;
  void FEEDBACK_GameSetupStepChanged(Data::EGameSetupStep newStep) override;
  void FEEDBACK_UpdateGameDifficulty(Logic::GameContext& gameContext) override;
  void FEEDBACK_UpdateLobbyPlayerViriSheetAssistantMode(Logic::GameContext& gameContext,
                                                        const std::string& playerId) override;
  void FEEDBACK_END_ShowLobbyCountdown(bool show, Logic::ITimeProvider* timeProvider,
                                       double countdownStartTime) override;
  void FEEDBACK_UpdateGameModeLabel(Data::EGameMode gameMode) override;
  void FEEDBACK_UpdateThemeLabel(const std::string& theme) override;
  void FEEDBACK_ReloadSlotsState(Logic::GameContext& gameContext) override;
  void FEEDBACK_RefreshPlayerCustomization() override;
  void FEEDBACK_UpdateEmptySlots(Logic::GameContext& gameContext);
  // Single player: the computer seats' set-up and the seat count are
  // remembered for the next lobby of the theme.
  void SavedLobbySuspectData();
  // Closes the view; a second call does nothing.
  void Cleanup() override;
  // Once a frame: the countdown.
  void Update();
  void SetSupressAudio(bool supress) { m_SupressAudio = supress; }
  // The control a gamepad should select: the one remembered after an add or
  // a remove request (once), else the edit button of this device's slot.
  UI::VeskoButton* GetPreferredSelectable();

  // [SECTION] Look-ups
  LobbySlotView* GetLobbySlotViewForPlayerId(const std::string& playerId);
  LobbySlotView* GetLobbySlotViewForPlayerIndex(int playerIndex);
  std::vector<LobbySlotView>& Slots() { return m_Slots; }
  const std::vector<int>& SlotPlayerMapping() const { return m_SlotPlayerMapping; }
  const std::vector<int>& SlotVisualPlayerOrder() const { return m_SlotVisualPlayerOrder; }
  const Layout::LobbyParts& Parts() const { return m_Parts; }
  Data::EGameType GameType() const { return m_GameType; }
  using PreGameSetupView::GameContext;
  int LastCountdownNumber() const { return m_LastCountdownTime; }
  Network::LobbyNetworkFlow& NetworkFlow() { return m_NetworkFlow; }

  // [SECTION] Events for the menu
  Engine::Event<> OnNetworkHelperStarted;
  Engine::Event<bool> OnNetworkHelperFinished;
  Engine::Event<Data::EGameSetupStep> OnSetupStepChanged;
  Engine::Event<> OnExitLocalPlayLobbyStarted;

  // [SECTION] ILobbyNetworkFlowHost
  void SetStartOrReadyInteractable(bool interactable) override;
  void RefreshLobby() override;
  bool IsLocalPlay() const override;
  void SetUpLocalPlayRoom() override;
  bool IsLobbyMenuActive() const override;
  bool IsCrossPlayAllowed() const override;
  void ShowNoGameFoundPopup(NoGameFoundPopup popup) override;
  void CloseNoGameFoundPopup() override;
  void OpenOnlineThemeSelection() override;
  void ShowCrossplayNotAllowedPopup() override;
  void ShowCrossplayRequiredPopup() override;
  void ShowConnectionErrorPopup(const std::string& text) override;

private:
  // [SECTION] Presentation of the lobby's actions
  FeedbackPtr _OnSuspect(Action::ActionSetLobbyPlayerSuspect* action);
  FeedbackPtr _OnCustomisation(Action::ActionSetLobbyPlayerCustomisationData* action);
  FeedbackPtr _OnPlayerName(Action::ActionSetLocalPlayPlayerName* action);
  FeedbackPtr _OnLocalPlayTheme(Action::ActionLocalPlaySetTheme* action);
  FeedbackPtr _OnLocalPlayMode(Action::ActionLocalPlaySetGameMode* action);
  FeedbackPtr _OnPrimaryPlayer(Action::ActionLocalPlaySetPrimaryPlayer* action);
  FeedbackPtr _OnQuickLoad(Logic::GameContext* gameContext);
  FeedbackPtr _OnUpdateLobby(Action::ActionUpdateLobby* action);
  FeedbackPtr _OnAddPlayerRefresh(Action::ActionAddLobbyPlayer* action);
  FeedbackPtr _OnRemovePlayerRefresh(Action::ActionRemoveLobbyPlayer* action);
  FeedbackPtr _OnToggleReady(Action::ActionToggleLobbyReady* action);
  FeedbackPtr _OnCountdown(Action::ActionStartLobbyCountdown* action);
  FeedbackPtr _OnDifficulty(ActionSetLobbyGameDifficulty* action);
  FeedbackPtr _OnAssistantMode(Action::ActionSetLobbyPlayerViriSheetAssistantMode* action);
  void _OnLanguageChanged();

  // [SECTION] Refresh parts
  void _UpdateTexts();
  void _UpdateElementVisibility();
  void _RebuildSlotMappingIfNeeded();
  void _UpdateSlots();
  void _UpdateDifficultyArrows();
  void _UpdateReadyElements();
  void _UpdateVisualOrder();
  void _UpdatePlaceholders();
  void _UpdateConflicts();
  bool _IsPrimaryReady() const;
  bool _ControlsLobby() const;
  std::optional<int> _PrimarySeat() const;
  int _SeatCount() const;
  LobbySlotView* _SlotShowingSeat(int seat);

  // [SECTION] Input
  void _WireButtons();
  void _UnwireButtons();
  void _OnSlotAddCPU(int slotId, const std::string& playerId);
  void _OnSlotEdit(int slotId, const std::string& playerId);
  void _OnSlotRemove(int slotId, const std::string& playerId);

  Layout::LobbyParts m_Parts;
  std::vector<LobbySlotView> m_Slots;
  Network::LobbyNetworkFlow m_NetworkFlow;
  std::function<bool()> m_MenuActive;

  Data::EGameType m_GameType = Data::EGameType::SinglePlayer;
  bool m_IsHostingOnlineWithFriends = false;
  bool m_IsHostingLocalPlay = false;
  std::string m_PrimaryPlayerId;
  std::vector<int> m_SlotPlayerMapping;
  std::vector<int> m_SlotVisualPlayerOrder;
  Logic::ITimeProvider* m_TimeProvider = nullptr;
  double m_CountdownStartTime = 0.0;
  int m_LastCountdownTime = -1;
  bool m_SupressAudio = false;
  Engine::Ref<UI::VeskoButton> m_PreferredSelectable;
  bool m_Open = false;
  std::vector<std::pair<Engine::Ref<UI::VeskoButton>, std::uint64_t>> m_ButtonListeners;
  std::vector<std::uint64_t> m_SlotListeners;
  std::uint64_t m_LanguageListener = 0;
  std::uint64_t m_StartedListener = 0;
  std::uint64_t m_FinishedListener = 0;
  std::weak_ptr<UI::MenuSystem::Menu> m_NoGameFoundPopup;
};

}  // namespace Vesko::Lobby
