#pragma once
// The match's input group: a player's input from the views and menus to the
// seat states (and a few views). Every field is its own dispatcher, made
// empty with the group and never replaced.

#include <memory>
#include <string>
#include <vector>

#include "frontend/ThemeSelectionView.h"
#include "game/content/Card.h"
#include "game/events/InputEventDispatcher.h"
#include "game/state/EGameMode.h"
#include "game/state/EGameSetupStep.h"
#include "game/state/GameCardId.h"
#include "game/state/GameCardSet.h"
#include "game/utils/Coord.h"
#include "game/events/payloads/EViriSheetMode.h"

namespace Vesko::Data {
class PlayerCustomisationData;
}

namespace Vesko::Events::Input {

class InputEventDispatchers {
public:
  // Roll-dice view: the dice came to rest without a readable result.
  InputEventDispatcher<> InvalidDiceRollDispatcher;
  InputEventDispatcher<> AccusationCanceledDispatcher;
  // Turn-end options view.
  InputEventDispatcher<> EndTurnOptionSelectedDispatcher;
  InputEventDispatcher<> AccusationOptionSelectedDispatcher;
  // Confirm-ready, ready-or-follow-up and player-score views; also the waiting steps.
  InputEventDispatcher<> ConfirmReadySelectedDispatcher;
  InputEventDispatcher<> ViriCardReadyToContinueSelectedDispatcher;
  // Game-score view.
  InputEventDispatcher<> GoToViriSheetComparison;
  InputEventDispatcher<> GoToMainMenuPicked;
  // Viri-sheet comparison view.
  InputEventDispatcher<> GoToScoreScreenPicked;
  // Lobby view.
  InputEventDispatcher<> LobbyViriSheetAssistantButtonPressed;
  InputEventDispatcher<> LobbyEditProfilePressed;
  InputEventDispatcher<> LobbyShareCodeButtonPressed;
  InputEventDispatcher<> EditGameModeFromLobby;
  InputEventDispatcher<> EditThemeFromLobby;
  InputEventDispatcher<> LocalPlayUsernameUnpicked;
  // Companion ready-for-set-up view.
  InputEventDispatcher<> LocalPlayHostReadyPicked;
  InputEventDispatcher<> AskFollowUpPickedDispatcher;
  // Target square.
  InputEventDispatcher<Utils::Coord> BoardCoordPickedDispatcher;
  InputEventDispatcher<Utils::Coord> ViriCardLocationChosenDispatcher;
  // Rolled face index of each die.
  InputEventDispatcher<std::vector<int>> ValidDiceRollDispatcher;
  InputEventDispatcher<Data::GameCardSet> AccusationPickedDispatcher;
  InputEventDispatcher<Data::GameCardSet> SuggestionPickedDispatcher;
  // Asked player, question.
  InputEventDispatcher<std::string, Data::GameCardSet> FollowUpQuestionPickedDispatcher;
  // Picked player, question to ask.
  InputEventDispatcher<std::string, Data::GameCardSet> FollowUpQuestionConfirmedDispatcher;
  InputEventDispatcher<DataStore::ECardCategory> FollowUpCategoryChosen;
  // Target player; handed over to the avatar frames by the presenters.
  InputEventDispatcher<std::string> FollowUpQuestionPlayerPickedDispatcher;
  InputEventDispatcher<std::string> ViriCardPlayerChosenDispatcher;
  // New theme id.
  InputEventDispatcher<std::string> NewThemeSelected;
  InputEventDispatcher<Data::GameCardId> ViriCardChosenDispatcher;
  // Reply card.
  InputEventDispatcher<Data::GameCardId> SuggestionCardToRevealPickedDispatcher;
  // Raised when presentation sets a viri sheet's mode (the notes system has its own).
  InputEventDispatcher<View::EViriSheetMode> ViriSheetModeChangeDispatcher;
  // Player, suspect id, token id.
  InputEventDispatcher<std::string, std::string, std::string> LobbyPlayerSuspectPicked;
  InputEventDispatcher<std::string, std::shared_ptr<Data::PlayerCustomisationData>> LobbyPlayerCustomisationChanged;
  // Ready.
  InputEventDispatcher<bool> LobbyLocalPlayerReadyChanged;
  // Increased.
  InputEventDispatcher<bool> LobbyDifficultyCycle;
  // Slot index, player.
  InputEventDispatcher<int, std::string> LobbySlotAddCPUDispatcher;
  InputEventDispatcher<int, std::string> LobbySlotRemovePlayerDispatcher;
  InputEventDispatcher<int, std::string> LobbySlotEditPlayerDispatcher;
  // Picked name, platform user name used.
  InputEventDispatcher<std::string, bool> LocalPlayUsernamePicked;
  // Step to go back to.
  InputEventDispatcher<Data::EGameSetupStep> GoToPreviousGameStep;
  InputEventDispatcher<Data::EGameMode> NewGameModeSelected;
  InputEventDispatcher<ThemeSelectionView::RemoteEvent> CompanionAppScrolledThemeSelectionScrollView;
};

}  // namespace Vesko::Events::Input
