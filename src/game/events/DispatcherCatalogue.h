#pragma once
// Every dispatcher of the match registry and of the notes groups by its
// field name, for diagnostics (which dispatchers still hold subscribers when
// a match ends) and for the checks that keep the groups complete. The visitor
// is called as visit(name, dispatcher) in field order:
//
//   ForEachDispatcher(registry, [](std::string_view name, const auto& dispatcher) { ... });
//
// A group holds nothing but its dispatchers, all of one size, so its size
// gives its count: a field added to a group without a line here (or the
// other way round) stops the build.

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/events/EventDispatcherRegistry.h"
#include "game/events/LocalEventDispatchers.h"

namespace Vesko::Events {

static_assert(sizeof(Input::InputEventDispatchers) == 42 * sizeof(Input::InputEventDispatcher<>), "InputEventDispatchers holds 42 dispatchers");
static_assert(sizeof(Feedback::ActionFeedbackEventDispatchers) == 61 * sizeof(Feedback::FeedbackEventDispatcher<>), "ActionFeedbackEventDispatchers holds 61 dispatchers");
static_assert(sizeof(Feedback::ViewFeedbackEventDispatchers) == 151 * sizeof(Feedback::FeedbackEventDispatcher<>), "ViewFeedbackEventDispatchers holds 151 dispatchers");
static_assert(sizeof(State::StateEventDispatchers) == 17 * sizeof(State::StateEventDispatcher<>), "StateEventDispatchers holds 17 dispatchers");
static_assert(sizeof(GameFlow::GameFlowEventDispatchers) == 1 * sizeof(GameFlow::GameFlowEventDispatcher<>), "GameFlowEventDispatchers holds 1 dispatcher");
static_assert(sizeof(Input::LocalInputEventDispatchers) == 9 * sizeof(Input::InputEventDispatcher<>), "LocalInputEventDispatchers holds 9 dispatchers");
static_assert(sizeof(Feedback::LocalActionFeedbackEventDispatchers) == 3 * sizeof(Feedback::FeedbackEventDispatcher<>), "LocalActionFeedbackEventDispatchers holds 3 dispatchers");

// The number of dispatchers of the match registry.
inline constexpr int kRegistryDispatcherCount = 42 + 61 + 151 + 17 + 1;

template <typename Group, typename Visit>
  requires std::same_as<std::remove_const_t<Group>, Input::InputEventDispatchers>
void ForEachDispatcher(Group& group, Visit&& visit) {
  visit("InvalidDiceRollDispatcher", group.InvalidDiceRollDispatcher);
  visit("AccusationCanceledDispatcher", group.AccusationCanceledDispatcher);
  visit("EndTurnOptionSelectedDispatcher", group.EndTurnOptionSelectedDispatcher);
  visit("AccusationOptionSelectedDispatcher", group.AccusationOptionSelectedDispatcher);
  visit("ConfirmReadySelectedDispatcher", group.ConfirmReadySelectedDispatcher);
  visit("ViriCardReadyToContinueSelectedDispatcher", group.ViriCardReadyToContinueSelectedDispatcher);
  visit("GoToViriSheetComparison", group.GoToViriSheetComparison);
  visit("GoToMainMenuPicked", group.GoToMainMenuPicked);
  visit("GoToScoreScreenPicked", group.GoToScoreScreenPicked);
  visit("LobbyViriSheetAssistantButtonPressed", group.LobbyViriSheetAssistantButtonPressed);
  visit("LobbyEditProfilePressed", group.LobbyEditProfilePressed);
  visit("LobbyShareCodeButtonPressed", group.LobbyShareCodeButtonPressed);
  visit("EditGameModeFromLobby", group.EditGameModeFromLobby);
  visit("EditThemeFromLobby", group.EditThemeFromLobby);
  visit("LocalPlayUsernameUnpicked", group.LocalPlayUsernameUnpicked);
  visit("LocalPlayHostReadyPicked", group.LocalPlayHostReadyPicked);
  visit("AskFollowUpPickedDispatcher", group.AskFollowUpPickedDispatcher);
  visit("BoardCoordPickedDispatcher", group.BoardCoordPickedDispatcher);
  visit("ViriCardLocationChosenDispatcher", group.ViriCardLocationChosenDispatcher);
  visit("ValidDiceRollDispatcher", group.ValidDiceRollDispatcher);
  visit("AccusationPickedDispatcher", group.AccusationPickedDispatcher);
  visit("SuggestionPickedDispatcher", group.SuggestionPickedDispatcher);
  visit("FollowUpQuestionPickedDispatcher", group.FollowUpQuestionPickedDispatcher);
  visit("FollowUpQuestionConfirmedDispatcher", group.FollowUpQuestionConfirmedDispatcher);
  visit("FollowUpCategoryChosen", group.FollowUpCategoryChosen);
  visit("FollowUpQuestionPlayerPickedDispatcher", group.FollowUpQuestionPlayerPickedDispatcher);
  visit("ViriCardPlayerChosenDispatcher", group.ViriCardPlayerChosenDispatcher);
  visit("NewThemeSelected", group.NewThemeSelected);
  visit("ViriCardChosenDispatcher", group.ViriCardChosenDispatcher);
  visit("SuggestionCardToRevealPickedDispatcher", group.SuggestionCardToRevealPickedDispatcher);
  visit("ViriSheetModeChangeDispatcher", group.ViriSheetModeChangeDispatcher);
  visit("LobbyPlayerSuspectPicked", group.LobbyPlayerSuspectPicked);
  visit("LobbyPlayerCustomisationChanged", group.LobbyPlayerCustomisationChanged);
  visit("LobbyLocalPlayerReadyChanged", group.LobbyLocalPlayerReadyChanged);
  visit("LobbyDifficultyCycle", group.LobbyDifficultyCycle);
  visit("LobbySlotAddCPUDispatcher", group.LobbySlotAddCPUDispatcher);
  visit("LobbySlotRemovePlayerDispatcher", group.LobbySlotRemovePlayerDispatcher);
  visit("LobbySlotEditPlayerDispatcher", group.LobbySlotEditPlayerDispatcher);
  visit("LocalPlayUsernamePicked", group.LocalPlayUsernamePicked);
  visit("GoToPreviousGameStep", group.GoToPreviousGameStep);
  visit("NewGameModeSelected", group.NewGameModeSelected);
  visit("CompanionAppScrolledThemeSelectionScrollView", group.CompanionAppScrolledThemeSelectionScrollView);
}

template <typename Group, typename Visit>
  requires std::same_as<std::remove_const_t<Group>, Feedback::ActionFeedbackEventDispatchers>
void ForEachDispatcher(Group& group, Visit&& visit) {
  visit("ActionAccuseDispatcher", group.ActionAccuseDispatcher);
  visit("ActionEndGameDispatcher", group.ActionEndGameDispatcher);
  visit("ActionEndTurnDispatcher", group.ActionEndTurnDispatcher);
  visit("ActionMoveDispatcher", group.ActionMoveDispatcher);
  visit("ActionRollDiceDispatcher", group.ActionRollDiceDispatcher);
  visit("ActionSetPlayerState_ConfirmReadyDispatcher", group.ActionSetPlayerState_ConfirmReadyDispatcher);
  visit("ActionSetPlayerState_MoveDispatcher", group.ActionSetPlayerState_MoveDispatcher);
  visit("ActionSetPlayerState_PickAccusationDispatcher", group.ActionSetPlayerState_PickAccusationDispatcher);
  visit("ActionSetPlayerState_PickSuggestionDispatcher", group.ActionSetPlayerState_PickSuggestionDispatcher);
  visit("ActionSetPlayerState_PickSuggestionReplyDispatcher", group.ActionSetPlayerState_PickSuggestionReplyDispatcher);
  visit("ActionSetPlayerState_PickTurnEndOptionDispatcher", group.ActionSetPlayerState_PickTurnEndOptionDispatcher);
  visit("ActionSetPlayerState_ReadyDispatcher", group.ActionSetPlayerState_ReadyDispatcher);
  visit("ActionSetPlayerState_RollDiceDispatcher", group.ActionSetPlayerState_RollDiceDispatcher);
  visit("ActionStartGameDispatcher", group.ActionStartGameDispatcher);
  visit("ActionStartTurnDispatcher", group.ActionStartTurnDispatcher);
  visit("ActionSuggestDispatcher", group.ActionSuggestDispatcher);
  visit("ActionSuggestionReplyDispatcher", group.ActionSuggestionReplyDispatcher);
  visit("ActionFollowUpQuestionDispatcher", group.ActionFollowUpQuestionDispatcher);
  visit("ActionPickFollowUpQuestionPlayerDispatcher", group.ActionPickFollowUpQuestionPlayerDispatcher);
  visit("ActionSetPlayerState_PickFollowUpQuestionDispatcher", group.ActionSetPlayerState_PickFollowUpQuestionDispatcher);
  visit("ActionCardPickedToRevealForViriCardDispatcher", group.ActionCardPickedToRevealForViriCardDispatcher);
  visit("ActionViriCardPickedSingleCardToBeRevealedDispatcher", group.ActionViriCardPickedSingleCardToBeRevealedDispatcher);
  visit("ActionDrawViriCardDispatcher", group.ActionDrawViriCardDispatcher);
  visit("ActionExitViriCardFlowDispatcher", group.ActionExitViriCardFlowDispatcher);
  visit("ActionMovePlayersToLocationPickedForViriCardDispatcher", group.ActionMovePlayersToLocationPickedForViriCardDispatcher);
  visit("ActionPickLocationToMoveForViriCardDispatcher", group.ActionPickLocationToMoveForViriCardDispatcher);
  visit("ActionSetPlayerState_ViriCardPickCardDispatcher", group.ActionSetPlayerState_ViriCardPickCardDispatcher);
  visit("ActionSetPlayerState_ViriCardPickLocationDispatcher", group.ActionSetPlayerState_ViriCardPickLocationDispatcher);
  visit("ActionSetPlayerState_ViriCardPickPlayerDispatcher", group.ActionSetPlayerState_ViriCardPickPlayerDispatcher);
  visit("ActionSetPlayerState_ViriCardRespondDispatcher", group.ActionSetPlayerState_ViriCardRespondDispatcher);
  visit("ActionSetPlayerState_ViewViriCardsConsequencesDispatcher", group.ActionSetPlayerState_ViewViriCardsConsequencesDispatcher);
  visit("ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequencesDispatcher", group.ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequencesDispatcher);
  visit("ActionShowCardForViriCardDispatcher", group.ActionShowCardForViriCardDispatcher);
  visit("ActionShowCardsForViriCardDispatcher", group.ActionShowCardsForViriCardDispatcher);
  visit("ActionUpdateLobbyDispatcher", group.ActionUpdateLobbyDispatcher);
  visit("ActionAddLobbyPlayerDispatcher", group.ActionAddLobbyPlayerDispatcher);
  visit("ActionRemoveLobbyPlayerDispatcher", group.ActionRemoveLobbyPlayerDispatcher);
  visit("ActionToggleLobbyReadyDispatcher", group.ActionToggleLobbyReadyDispatcher);
  visit("ActionStartLobbyCountdownDispatcher", group.ActionStartLobbyCountdownDispatcher);
  visit("ActionSetLobbyGameDifficultyDispatcher", group.ActionSetLobbyGameDifficultyDispatcher);
  visit("ActionSetRoomNameDispatcher", group.ActionSetRoomNameDispatcher);
  visit("ActionSetLobbyPlayerViriSheetAssistantModeDispatcher", group.ActionSetLobbyPlayerViriSheetAssistantModeDispatcher);
  visit("ActionSetPlayerState_DecideOnPostWrongAccusationFlowDispatcher", group.ActionSetPlayerState_DecideOnPostWrongAccusationFlowDispatcher);
  visit("ActionSetPlayerViriSheetAssistantModeDispatcher", group.ActionSetPlayerViriSheetAssistantModeDispatcher);
  visit("ActionSetPlayerState_WaitForViriCardActionsDispatcher", group.ActionSetPlayerState_WaitForViriCardActionsDispatcher);
  visit("PlayerUsernameConfirmationStateChangedDispatcher", group.PlayerUsernameConfirmationStateChangedDispatcher);
  visit("PlayerUsingPlatformDataChangeDispatcher", group.PlayerUsingPlatformDataChangeDispatcher);
  visit("PlayerChangedNameDispatcher", group.PlayerChangedNameDispatcher);
  visit("PrimaryPlayerSelectedDispatcher", group.PrimaryPlayerSelectedDispatcher);
  visit("PlayerJoinedLobbyDispatcher", group.PlayerJoinedLobbyDispatcher);
  visit("LobbyChangedStepDispatcher", group.LobbyChangedStepDispatcher);
  visit("LobbyChangeGameModeEditFlag", group.LobbyChangeGameModeEditFlag);
  visit("LobbyChangeThemeEditFlag", group.LobbyChangeThemeEditFlag);
  visit("ActionLobbySetPlayerSuspect", group.ActionLobbySetPlayerSuspect);
  visit("ActionLobbySetPlayerCustomisationData", group.ActionLobbySetPlayerCustomisationData);
  visit("LocalPlayGameModeChanged", group.LocalPlayGameModeChanged);
  visit("LocalPlayThemeChanged", group.LocalPlayThemeChanged);
  visit("ActionViriSheetDataForComparisonReceived", group.ActionViriSheetDataForComparisonReceived);
  visit("ActionSetPlayerState_EnterPostGameAnalysisPhase", group.ActionSetPlayerState_EnterPostGameAnalysisPhase);
  visit("ActionEnterPostGameAnalysisPhase", group.ActionEnterPostGameAnalysisPhase);
  visit("ActionSetPlayerState_CompareViriSheetNotes", group.ActionSetPlayerState_CompareViriSheetNotes);
}

template <typename Group, typename Visit>
  requires std::same_as<std::remove_const_t<Group>, Feedback::ViewFeedbackEventDispatchers>
void ForEachDispatcher(Group& group, Visit&& visit) {
  visit("OnSuspectPreviewsRefreshRequired", group.OnSuspectPreviewsRefreshRequired);
  visit("ShowInGameLayoutDispatcher", group.ShowInGameLayoutDispatcher);
  visit("GameSetupStartDispatcher", group.GameSetupStartDispatcher);
  visit("GameSetupEndDispatcher", group.GameSetupEndDispatcher);
  visit("SuggestionCardsShuffleDispatcher", group.SuggestionCardsShuffleDispatcher);
  visit("SuggestionCardsDealDispatcher", group.SuggestionCardsDealDispatcher);
  visit("ViriCardsShuffleDispatcher", group.ViriCardsShuffleDispatcher);
  visit("KeyTokenAwardDispatcher", group.KeyTokenAwardDispatcher);
  visit("ShowFirstPlayerPickDispatcher", group.ShowFirstPlayerPickDispatcher);
  visit("EnableAllowViriSheetAnimationDuringGameSetupDispatcher", group.EnableAllowViriSheetAnimationDuringGameSetupDispatcher);
  visit("DisableAllowViriSheetAnimationDuringGameSetupDispatcher", group.DisableAllowViriSheetAnimationDuringGameSetupDispatcher);
  visit("SetupPlayerOrderViewDispatcher", group.SetupPlayerOrderViewDispatcher);
  visit("ShowPlayerOrderViewDispatcher", group.ShowPlayerOrderViewDispatcher);
  visit("HidePlayerOrderViewDispatcher", group.HidePlayerOrderViewDispatcher);
  visit("SlideInPlayerOrderViewDispatcher", group.SlideInPlayerOrderViewDispatcher);
  visit("SlideOutPlayerOrderViewDispatcher", group.SlideOutPlayerOrderViewDispatcher);
  visit("SlideInPlayerOrderForViewCompanionAppPickPlayerDispatcher", group.SlideInPlayerOrderForViewCompanionAppPickPlayerDispatcher);
  visit("SlideOutPlayerOrderForViewCompanionAppPickPlayerDispatcher", group.SlideOutPlayerOrderForViewCompanionAppPickPlayerDispatcher);
  visit("HideRollDiceViewDispatcher", group.HideRollDiceViewDispatcher);
  visit("HideRollDicePromptDispatcher", group.HideRollDicePromptDispatcher);
  visit("RoomIntroExitDispatcher", group.RoomIntroExitDispatcher);
  visit("EndPickSuggestionViewDispatcher", group.EndPickSuggestionViewDispatcher);
  visit("EndPickAccusationViewDispatcher", group.EndPickAccusationViewDispatcher);
  visit("HidePickFollowUpQuestionView", group.HidePickFollowUpQuestionView);
  visit("HideTransferCoinsDispatcherBanner", group.HideTransferCoinsDispatcherBanner);
  visit("HideFollowUpCallToAction", group.HideFollowUpCallToAction);
  visit("HideTurnEndOptionsViewDispatcher", group.HideTurnEndOptionsViewDispatcher);
  visit("HideConfirmReadyViewDispatcher", group.HideConfirmReadyViewDispatcher);
  visit("HidePickReadyOrFollowUpView", group.HidePickReadyOrFollowUpView);
  visit("HidePlayerHandView", group.HidePlayerHandView);
  visit("HideTurnStatusBannerView", group.HideTurnStatusBannerView);
  visit("HidePassivePlayerInteractionViewDispatcher", group.HidePassivePlayerInteractionViewDispatcher);
  visit("HideActivePlayerInteractionViewDispatcher", group.HideActivePlayerInteractionViewDispatcher);
  visit("HideActivePlayerRequestDispatcher", group.HideActivePlayerRequestDispatcher);
  visit("HideActivePlayerRequestWithoutResettingDispatcher", group.HideActivePlayerRequestWithoutResettingDispatcher);
  visit("HidePassivePlayerReplyDispatcher", group.HidePassivePlayerReplyDispatcher);
  visit("HideAvatarPlayerRepliesDispatcher", group.HideAvatarPlayerRepliesDispatcher);
  visit("HideAccusationOutcomeBannerView", group.HideAccusationOutcomeBannerView);
  visit("HideSolutionEnvelopeDispatcher", group.HideSolutionEnvelopeDispatcher);
  visit("HideViriCardDrawn", group.HideViriCardDrawn);
  visit("HideViriCardPickCardView", group.HideViriCardPickCardView);
  visit("HideViriCardPickPlayerView", group.HideViriCardPickPlayerView);
  visit("HideViriCardReadyToContinueView", group.HideViriCardReadyToContinueView);
  visit("HideCardsChosenForViriCards", group.HideCardsChosenForViriCards);
  visit("HideNoOwnershipBanner", group.HideNoOwnershipBanner);
  visit("HideViriCardCallToActionBanner", group.HideViriCardCallToActionBanner);
  visit("ShowAskFollowUpView", group.ShowAskFollowUpView);
  visit("HideAskFollowUpAgainView", group.HideAskFollowUpAgainView);
  visit("ReenactmentCameraDisableDispatcher", group.ReenactmentCameraDisableDispatcher);
  visit("ExitReenactmentDispatcher", group.ExitReenactmentDispatcher);
  visit("ViriSheetActivateOverlay", group.ViriSheetActivateOverlay);
  visit("SetupViriSheetComparisonView", group.SetupViriSheetComparisonView);
  visit("ShowSettingsView", group.ShowSettingsView);
  visit("HideSettingsView", group.HideSettingsView);
  visit("SetupIntroCutscene", group.SetupIntroCutscene);
  visit("ShowGameScoreView", group.ShowGameScoreView);
  visit("ShowScoreSpectatorBackgroundDispatcher", group.ShowScoreSpectatorBackgroundDispatcher);
  visit("TakePhotoDispatcher", group.TakePhotoDispatcher);
  visit("ReevaluateNavigation", group.ReevaluateNavigation);
  visit("QuickLoadGameDispatcher", group.QuickLoadGameDispatcher);
  visit("HideInGameLayoutDispatcher", group.HideInGameLayoutDispatcher);
  visit("QuickLoadLobbyDispatcher", group.QuickLoadLobbyDispatcher);
  visit("ShowStartGameViewDispatcher", group.ShowStartGameViewDispatcher);
  visit("StartPlayerTurnDispatcher", group.StartPlayerTurnDispatcher);
  visit("EndPlayerTurnDispatcher", group.EndPlayerTurnDispatcher);
  visit("ShowRollDiceViewDispatcher", group.ShowRollDiceViewDispatcher);
  visit("StartPickSuggestionViewDispatcher", group.StartPickSuggestionViewDispatcher);
  visit("StartPickAccusationViewDispatcher", group.StartPickAccusationViewDispatcher);
  visit("HidePickPlayerView", group.HidePickPlayerView);
  visit("ShowTurnEndOptionsViewDispatcher", group.ShowTurnEndOptionsViewDispatcher);
  visit("ShowConfirmReadyViewDispatcher", group.ShowConfirmReadyViewDispatcher);
  visit("ShowPickReadyOrFollowUpView", group.ShowPickReadyOrFollowUpView);
  visit("ShowPassivePlayerInteractionViewDispatcher", group.ShowPassivePlayerInteractionViewDispatcher);
  visit("ShowViriCardDrawn", group.ShowViriCardDrawn);
  visit("ShowViriCardReadyToContinueView", group.ShowViriCardReadyToContinueView);
  visit("HideViriCardChosenLocation", group.HideViriCardChosenLocation);
  visit("UpdateAvatarFrameViewCrossPlayIndicator", group.UpdateAvatarFrameViewCrossPlayIndicator);
  visit("PlayerScoreUpdated", group.PlayerScoreUpdated);
  visit("AIReplacementEventDispatcher", group.AIReplacementEventDispatcher);
  visit("SetPlayerOutEventDispatcher", group.SetPlayerOutEventDispatcher);
  visit("SetupGameScoreView", group.SetupGameScoreView);
  visit("ShowTurnStatusBannerView", group.ShowTurnStatusBannerView);
  visit("ShowNoOwnershipBanner", group.ShowNoOwnershipBanner);
  visit("ShowViriCardCallToActionBanner", group.ShowViriCardCallToActionBanner);
  visit("RoomIntroEnterDispatcher", group.RoomIntroEnterDispatcher);
  visit("EnterReenactmentDispatcher", group.EnterReenactmentDispatcher);
  visit("ShowPlayerPotencialMoves", group.ShowPlayerPotencialMoves);
  visit("PresentDiceRollResultDispatcher", group.PresentDiceRollResultDispatcher);
  visit("EnterRoomIntroCardDispatcher", group.EnterRoomIntroCardDispatcher);
  visit("ExitRoomIntroCardDispatcher", group.ExitRoomIntroCardDispatcher);
  visit("PlayReenactmentDispatcher", group.PlayReenactmentDispatcher);
  visit("ShowCardChosenForViriCard", group.ShowCardChosenForViriCard);
  visit("ShowPickPlayerView", group.ShowPickPlayerView);
  visit("TransferCoinsDispatcher", group.TransferCoinsDispatcher);
  visit("ShowTransferCoinsDispatcherBanner", group.ShowTransferCoinsDispatcherBanner);
  visit("ShowViriCardChosenLocation", group.ShowViriCardChosenLocation);
  visit("ShowPickFollowUpQuestionView", group.ShowPickFollowUpQuestionView);
  visit("ChangeFollowUpCoinCounter", group.ChangeFollowUpCoinCounter);
  visit("BeginFollowUpFlow", group.BeginFollowUpFlow);
  visit("ViriSheetChangeVisibility", group.ViriSheetChangeVisibility);
  visit("ViriSheetChangeOpenCloseAbilityState", group.ViriSheetChangeOpenCloseAbilityState);
  visit("ViriSheetChangeZoomInOutAbilityState", group.ViriSheetChangeZoomInOutAbilityState);
  visit("RecalculateViriSheetLayout", group.RecalculateViriSheetLayout);
  visit("SetCharactersInFoyerDispatcher", group.SetCharactersInFoyerDispatcher);
  visit("ChangeCompanionCallToActionVisibilityState", group.ChangeCompanionCallToActionVisibilityState);
  visit("LocalPlayPrimaryPlayerChangedDispatcher", group.LocalPlayPrimaryPlayerChangedDispatcher);
  visit("ChangeCompanionAppCallToCompanionAppVisibility", group.ChangeCompanionAppCallToCompanionAppVisibility);
  visit("ShowPlayerHandViewForReplyDispatcher", group.ShowPlayerHandViewForReplyDispatcher);
  visit("ShowPlayerHandViewForViriCardDispatcher", group.ShowPlayerHandViewForViriCardDispatcher);
  visit("ShowTurnStatusBannerViewAtPosition", group.ShowTurnStatusBannerViewAtPosition);
  visit("ShowActivePlayerInteractionViewDispatcher", group.ShowActivePlayerInteractionViewDispatcher);
  visit("ShowActivePlayerRequestDispatcher", group.ShowActivePlayerRequestDispatcher);
  visit("ChangeRequestViewCardPositionDispatcher", group.ChangeRequestViewCardPositionDispatcher);
  visit("ShowPassivePlayerReplyDispatcher", group.ShowPassivePlayerReplyDispatcher);
  visit("ShowAccusationOutcomeBannerView", group.ShowAccusationOutcomeBannerView);
  visit("ShowSolutionEnvelopeDispatcher", group.ShowSolutionEnvelopeDispatcher);
  visit("SolutionCardRevealedDispatcher", group.SolutionCardRevealedDispatcher);
  visit("ShowPlayerAvatarReplyDispatcher", group.ShowPlayerAvatarReplyDispatcher);
  visit("SetPlayerAvatarFrameActiveDispatcher", group.SetPlayerAvatarFrameActiveDispatcher);
  visit("ViriSheetSetupDispatcher", group.ViriSheetSetupDispatcher);
  visit("SetFoyerCameraLookingAtSuspectState", group.SetFoyerCameraLookingAtSuspectState);
  visit("ShowPlayerScoreDispatcher", group.ShowPlayerScoreDispatcher);
  visit("ShowPlayerScoreCompanionAppDispatcher", group.ShowPlayerScoreCompanionAppDispatcher);
  visit("ChangeCompanionBoardViewVisibilityState", group.ChangeCompanionBoardViewVisibilityState);
  visit("ChangeCompanionBoardViewInteractabilityState", group.ChangeCompanionBoardViewInteractabilityState);
  visit("ShowViriCardPickCardView", group.ShowViriCardPickCardView);
  visit("ShowViriCardPickPlayerView", group.ShowViriCardPickPlayerView);
  visit("ViriSheetChangeModeDispatcher", group.ViriSheetChangeModeDispatcher);
  visit("ViriSheetShowCardOwned", group.ViriSheetShowCardOwned);
  visit("ViriSheetClearAllHighlights", group.ViriSheetClearAllHighlights);
  visit("SetFullVignetteEffect", group.SetFullVignetteEffect);
  visit("ViriSheetNewNoteDispatcher", group.ViriSheetNewNoteDispatcher);
  visit("ViriSheetHighlightRowsDispatcher", group.ViriSheetHighlightRowsDispatcher);
  visit("ViriSheetHighlightCellDispatcher", group.ViriSheetHighlightCellDispatcher);
  visit("ViriSheetHighlightColumnsDispatcher", group.ViriSheetHighlightColumnsDispatcher);
  visit("ViriSheetShowBackgroundStroke", group.ViriSheetShowBackgroundStroke);
  visit("ViriSheetComparisonCreateNewViriSheet", group.ViriSheetComparisonCreateNewViriSheet);
  visit("PlayCutscene", group.PlayCutscene);
  visit("CleanupCutscene", group.CleanupCutscene);
  visit("SetupArrestCutscene", group.SetupArrestCutscene);
  visit("SetupArrestCutsceneAnimations", group.SetupArrestCutsceneAnimations);
  visit("EnableFadeScreenDispatcher", group.EnableFadeScreenDispatcher);
  visit("DisableFadeScreenDispatcher", group.DisableFadeScreenDispatcher);
  visit("SetVignetteEffect", group.SetVignetteEffect);
  visit("PlayingAccusationReenactment", group.PlayingAccusationReenactment);
  visit("FTUEInGameDispatcher", group.FTUEInGameDispatcher);
  visit("FTUEHideDispatcher", group.FTUEHideDispatcher);
  visit("ChangeRoomDoorAnimationTriggerState", group.ChangeRoomDoorAnimationTriggerState);
  visit("ImmediatelyOpenDoor", group.ImmediatelyOpenDoor);
  visit("ResetDoorAnimationTriggerState", group.ResetDoorAnimationTriggerState);
  visit("ChangeInGameLayoutModeDispatcher", group.ChangeInGameLayoutModeDispatcher);
}

template <typename Group, typename Visit>
  requires std::same_as<std::remove_const_t<Group>, State::StateEventDispatchers>
void ForEachDispatcher(Group& group, Visit&& visit) {
  visit("ConfirmReadyStateDispatcher", group.ConfirmReadyStateDispatcher);
  visit("MoveStateDispatcher", group.MoveStateDispatcher);
  visit("PickAccusationStateDispatcher", group.PickAccusationStateDispatcher);
  visit("PickReadyOrFollowUpStateDispatcher", group.PickReadyOrFollowUpStateDispatcher);
  visit("PickSuggestionStateDispatcher", group.PickSuggestionStateDispatcher);
  visit("PickSuggestionReplyStateDispatcher", group.PickSuggestionReplyStateDispatcher);
  visit("PickTurnEndOptionStateDispatcher", group.PickTurnEndOptionStateDispatcher);
  visit("RollDiceStateDispatcher", group.RollDiceStateDispatcher);
  visit("ViriCardPickCardStateDispatcher", group.ViriCardPickCardStateDispatcher);
  visit("ViriCardPickLocationStateDispatcher", group.ViriCardPickLocationStateDispatcher);
  visit("ViriCardPickPlayerStateDispatcher", group.ViriCardPickPlayerStateDispatcher);
  visit("ViewViriCardsConsequenceStateDispatcher", group.ViewViriCardsConsequenceStateDispatcher);
  visit("ViriCardRespondStateDispatcher", group.ViriCardRespondStateDispatcher);
  visit("CompareViriSheetStateDispatcher", group.CompareViriSheetStateDispatcher);
  visit("SendViriSheetNotesStateDispatcher", group.SendViriSheetNotesStateDispatcher);
  visit("GotoScoreScreenDispatcher", group.GotoScoreScreenDispatcher);
  visit("GoToCompareViriSheet", group.GoToCompareViriSheet);
}

template <typename Group, typename Visit>
  requires std::same_as<std::remove_const_t<Group>, GameFlow::GameFlowEventDispatchers>
void ForEachDispatcher(Group& group, Visit&& visit) {
  visit("OnActionExecuted", group.OnActionExecuted);
}

template <typename Group, typename Visit>
  requires std::same_as<std::remove_const_t<Group>, Input::LocalInputEventDispatchers>
void ForEachDispatcher(Group& group, Visit&& visit) {
  visit("ViriSheetManualChangeRequestedDispatcher", group.ViriSheetManualChangeRequestedDispatcher);
  visit("ViriSheetManualNotesErasureRequestedDispatcher", group.ViriSheetManualNotesErasureRequestedDispatcher);
  visit("ViriSheetModeChangeDispatcher", group.ViriSheetModeChangeDispatcher);
  visit("ViriSheetUndoRequestedDispatcher", group.ViriSheetUndoRequestedDispatcher);
  visit("ViriSheetRedoRequestedDispatcher", group.ViriSheetRedoRequestedDispatcher);
  visit("ShowPlayerHandDispatcher", group.ShowPlayerHandDispatcher);
  visit("ClosePlayerHandDispatcher", group.ClosePlayerHandDispatcher);
  visit("SuggestionCardSelectedDispatcher", group.SuggestionCardSelectedDispatcher);
  visit("SuggestionCategorySelectedDispatcher", group.SuggestionCategorySelectedDispatcher);
}

template <typename Group, typename Visit>
  requires std::same_as<std::remove_const_t<Group>, Feedback::LocalActionFeedbackEventDispatchers>
void ForEachDispatcher(Group& group, Visit&& visit) {
  visit("TakeNoteInViriSheetItemDispatcher", group.TakeNoteInViriSheetItemDispatcher);
  visit("UndoTakeNoteInViriSheetItemDispatcher", group.UndoTakeNoteInViriSheetItemDispatcher);
  visit("EraseNotesInViriSheetItemDispatcher", group.EraseNotesInViriSheetItemDispatcher);
}

// Names are "Group.Field", the group named as the registry's field.
template <typename Group, typename Visit>
  requires std::same_as<std::remove_const_t<Group>, EventDispatcherRegistry>
void ForEachDispatcher(Group& registry, Visit&& visit) {
  ForEachDispatcher(registry.InputDispachers, [&](std::string_view name, auto& dispatcher) {
    visit(std::string("InputDispachers.").append(name), dispatcher);
  });
  ForEachDispatcher(registry.ActionFeedbackDispatchers, [&](std::string_view name, auto& dispatcher) {
    visit(std::string("ActionFeedbackDispatchers.").append(name), dispatcher);
  });
  ForEachDispatcher(registry.ViewFeedbackDispatchers, [&](std::string_view name, auto& dispatcher) {
    visit(std::string("ViewFeedbackDispatchers.").append(name), dispatcher);
  });
  ForEachDispatcher(registry.StateDispatchers, [&](std::string_view name, auto& dispatcher) {
    visit(std::string("StateDispatchers.").append(name), dispatcher);
  });
  ForEachDispatcher(registry.GameFlowEventDispatchers, [&](std::string_view name, auto& dispatcher) {
    visit(std::string("GameFlowEventDispatchers.").append(name), dispatcher);
  });
}

// Names are "Group.Field", the group named as the notes system's field.
template <typename Group, typename Visit>
  requires std::same_as<std::remove_const_t<Group>, LocalEventDispatchers>
void ForEachDispatcher(Group& groups, Visit&& visit) {
  ForEachDispatcher(groups.LocalInputEventDispatchers, [&](std::string_view name, auto& dispatcher) {
    visit(std::string("LocalInputEventDispatchers.").append(name), dispatcher);
  });
  ForEachDispatcher(groups.LocalActionFeedbackEventDispatchers, [&](std::string_view name, auto& dispatcher) {
    visit(std::string("LocalActionFeedbackEventDispatchers.").append(name), dispatcher);
  });
}

// "Group.Field: count" for every dispatcher that still has subscribers, in
// field order; empty when every subscriber has cleaned up after itself.
std::vector<std::string> DescribeRemainingSubscriptions(const EventDispatcherRegistry& registry);
std::vector<std::string> DescribeRemainingSubscriptions(const LocalEventDispatchers& groups);

}  // namespace Vesko::Events
