#pragma once
// The match's view-feedback group: presentation instructions from the
// presenters, the presentation steps and the views to the views. Every one
// is raised through a dispatch step, and its handlers return a step or null.
// Object payloads are shared pointers that live as long as the match.

#include <memory>
#include <string>
#include <vector>

#include "core/datastore/OrderedMap.h"
#include "engine/math/Color.h"
#include "frontend/tutorials/FTUESteps.h"
#include "game/content/Card.h"
#include "game/content/ViriCard.h"
#include "game/events/FeedbackEventDispatcher.h"
#include "game/events/InputEventDispatcher.h"
#include "game/state/GameCardId.h"
#include "game/state/GameCardSet.h"
#include "game/utils/Coord.h"
#include "views/board/CutsceneView.h"
#include "views/board/PlayerView.h"
#include "game/events/payloads/EInteractionType.h"
#include "views/match/RequestView.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/TurnStatusBannerView.h"
#include "views/match/VignetteEffectView.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/events/payloads/HighlightCellArgs.h"
#include "game/events/payloads/HighlightColumnsArgs.h"
#include "game/events/payloads/HighlightRowsArgs.h"
#include "game/events/payloads/NewViriSheetNote.h"

namespace Vesko::Data {
class ViriSheetNotes;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Events::Feedback {

class ViewFeedbackEventDispatchers {
public:
  // Without payload.
  FeedbackEventDispatcher<> OnSuspectPreviewsRefreshRequired;
  FeedbackEventDispatcher<> ShowInGameLayoutDispatcher;
  FeedbackEventDispatcher<> GameSetupStartDispatcher;
  FeedbackEventDispatcher<> GameSetupEndDispatcher;
  FeedbackEventDispatcher<> SuggestionCardsShuffleDispatcher;
  FeedbackEventDispatcher<> SuggestionCardsDealDispatcher;
  FeedbackEventDispatcher<> ViriCardsShuffleDispatcher;
  FeedbackEventDispatcher<> KeyTokenAwardDispatcher;
  FeedbackEventDispatcher<> ShowFirstPlayerPickDispatcher;
  FeedbackEventDispatcher<> EnableAllowViriSheetAnimationDuringGameSetupDispatcher;
  FeedbackEventDispatcher<> DisableAllowViriSheetAnimationDuringGameSetupDispatcher;
  FeedbackEventDispatcher<> SetupPlayerOrderViewDispatcher;
  FeedbackEventDispatcher<> ShowPlayerOrderViewDispatcher;
  FeedbackEventDispatcher<> HidePlayerOrderViewDispatcher;
  FeedbackEventDispatcher<> SlideInPlayerOrderViewDispatcher;
  FeedbackEventDispatcher<> SlideOutPlayerOrderViewDispatcher;
  FeedbackEventDispatcher<> SlideInPlayerOrderForViewCompanionAppPickPlayerDispatcher;
  FeedbackEventDispatcher<> SlideOutPlayerOrderForViewCompanionAppPickPlayerDispatcher;
  FeedbackEventDispatcher<> HideRollDiceViewDispatcher;
  FeedbackEventDispatcher<> HideRollDicePromptDispatcher;
  FeedbackEventDispatcher<> RoomIntroExitDispatcher;
  FeedbackEventDispatcher<> EndPickSuggestionViewDispatcher;
  FeedbackEventDispatcher<> EndPickAccusationViewDispatcher;
  FeedbackEventDispatcher<> HidePickFollowUpQuestionView;
  FeedbackEventDispatcher<> HideTransferCoinsDispatcherBanner;
  FeedbackEventDispatcher<> HideFollowUpCallToAction;
  FeedbackEventDispatcher<> HideTurnEndOptionsViewDispatcher;
  FeedbackEventDispatcher<> HideConfirmReadyViewDispatcher;
  FeedbackEventDispatcher<> HidePickReadyOrFollowUpView;
  FeedbackEventDispatcher<> HidePlayerHandView;
  FeedbackEventDispatcher<> HideTurnStatusBannerView;
  FeedbackEventDispatcher<> HidePassivePlayerInteractionViewDispatcher;
  FeedbackEventDispatcher<> HideActivePlayerInteractionViewDispatcher;
  FeedbackEventDispatcher<> HideActivePlayerRequestDispatcher;
  FeedbackEventDispatcher<> HideActivePlayerRequestWithoutResettingDispatcher;
  FeedbackEventDispatcher<> HidePassivePlayerReplyDispatcher;
  FeedbackEventDispatcher<> HideAvatarPlayerRepliesDispatcher;
  FeedbackEventDispatcher<> HideAccusationOutcomeBannerView;
  FeedbackEventDispatcher<> HideSolutionEnvelopeDispatcher;
  FeedbackEventDispatcher<> HideViriCardDrawn;
  FeedbackEventDispatcher<> HideViriCardPickCardView;
  FeedbackEventDispatcher<> HideViriCardPickPlayerView;
  FeedbackEventDispatcher<> HideViriCardReadyToContinueView;
  FeedbackEventDispatcher<> HideCardsChosenForViriCards;
  FeedbackEventDispatcher<> HideNoOwnershipBanner;
  FeedbackEventDispatcher<> HideViriCardCallToActionBanner;
  FeedbackEventDispatcher<> ShowAskFollowUpView;
  FeedbackEventDispatcher<> HideAskFollowUpAgainView;
  FeedbackEventDispatcher<> ReenactmentCameraDisableDispatcher;
  FeedbackEventDispatcher<> ExitReenactmentDispatcher;
  FeedbackEventDispatcher<> ViriSheetActivateOverlay;
  FeedbackEventDispatcher<> SetupViriSheetComparisonView;
  FeedbackEventDispatcher<> ShowSettingsView;
  FeedbackEventDispatcher<> HideSettingsView;
  FeedbackEventDispatcher<> SetupIntroCutscene;
  FeedbackEventDispatcher<> ShowGameScoreView;
  FeedbackEventDispatcher<> ShowScoreSpectatorBackgroundDispatcher;
  FeedbackEventDispatcher<> TakePhotoDispatcher;
  FeedbackEventDispatcher<> ReevaluateNavigation;
  FeedbackEventDispatcher<> QuickLoadGameDispatcher;
  FeedbackEventDispatcher<> HideInGameLayoutDispatcher;

  // The loaded match, on a quick load into the lobby.
  FeedbackEventDispatcher<Logic::GameContext*> QuickLoadLobbyDispatcher;

  // Player id (AIReplacementEventDispatcher: the accusing player).
  FeedbackEventDispatcher<std::string> ShowStartGameViewDispatcher;
  FeedbackEventDispatcher<std::string> StartPlayerTurnDispatcher;
  FeedbackEventDispatcher<std::string> EndPlayerTurnDispatcher;
  FeedbackEventDispatcher<std::string> ShowRollDiceViewDispatcher;
  FeedbackEventDispatcher<std::string> StartPickSuggestionViewDispatcher;
  FeedbackEventDispatcher<std::string> StartPickAccusationViewDispatcher;
  FeedbackEventDispatcher<std::string> HidePickPlayerView;
  FeedbackEventDispatcher<std::string> ShowTurnEndOptionsViewDispatcher;
  FeedbackEventDispatcher<std::string> ShowConfirmReadyViewDispatcher;
  FeedbackEventDispatcher<std::string> ShowPickReadyOrFollowUpView;
  FeedbackEventDispatcher<std::string> ShowPassivePlayerInteractionViewDispatcher;
  FeedbackEventDispatcher<std::string> ShowViriCardDrawn;
  FeedbackEventDispatcher<std::string> ShowViriCardReadyToContinueView;
  FeedbackEventDispatcher<std::string> HideViriCardChosenLocation;
  FeedbackEventDispatcher<std::string> UpdateAvatarFrameViewCrossPlayIndicator;
  FeedbackEventDispatcher<std::string> PlayerScoreUpdated;
  FeedbackEventDispatcher<std::string> AIReplacementEventDispatcher;
  FeedbackEventDispatcher<std::string> SetPlayerOutEventDispatcher;

  // Winner id.
  FeedbackEventDispatcher<std::string> SetupGameScoreView;

  // Text to show.
  FeedbackEventDispatcher<std::string> ShowTurnStatusBannerView;
  FeedbackEventDispatcher<std::string> ShowNoOwnershipBanner;
  FeedbackEventDispatcher<std::string> ShowViriCardCallToActionBanner;

  // Room name (for the intro the localised room name).
  FeedbackEventDispatcher<std::string> RoomIntroEnterDispatcher;
  FeedbackEventDispatcher<std::string> EnterReenactmentDispatcher;

  // Player, reachable squares each with its distance.
  FeedbackEventDispatcher<std::string, Qzt::DataStore::OrderedMap<Utils::Coord, int>> ShowPlayerPotencialMoves;

  // Dice results.
  FeedbackEventDispatcher<std::vector<int>> PresentDiceRollResultDispatcher;

  // A card view.
  FeedbackEventDispatcher<View::SuggestionCardView*> EnterRoomIntroCardDispatcher;
  FeedbackEventDispatcher<View::SuggestionCardView*> ExitRoomIntroCardDispatcher;

  // Room name, cards.
  FeedbackEventDispatcher<std::string, Data::GameCardSet> PlayReenactmentDispatcher;

  // Player, cards shown.
  FeedbackEventDispatcher<std::string, Data::GameCardSet> ShowCardChosenForViriCard;

  // Active player, the dispatcher to raise with the picked player.
  FeedbackEventDispatcher<std::string, Input::InputEventDispatcher<std::string>*> ShowPickPlayerView;

  // From player, to player; active player, target player; player, location.
  FeedbackEventDispatcher<std::string, std::string> TransferCoinsDispatcher;
  FeedbackEventDispatcher<std::string, std::string> ShowTransferCoinsDispatcherBanner;
  FeedbackEventDispatcher<std::string, std::string> ShowViriCardChosenLocation;

  FeedbackEventDispatcher<std::string, std::string> ShowPickFollowUpQuestionView;

  // Player, new coin count.
  FeedbackEventDispatcher<std::string, int> ChangeFollowUpCoinCounter;

  // The local player is the active one.
  FeedbackEventDispatcher<bool> BeginFollowUpFlow;

  // New state.
  FeedbackEventDispatcher<bool> ViriSheetChangeVisibility;
  FeedbackEventDispatcher<bool> ViriSheetChangeOpenCloseAbilityState;
  FeedbackEventDispatcher<bool> ViriSheetChangeZoomInOutAbilityState;

  // Mode overridden.
  FeedbackEventDispatcher<bool> RecalculateViriSheetLayout;

  // New state.
  FeedbackEventDispatcher<bool> SetCharactersInFoyerDispatcher;

  // Visible.
  FeedbackEventDispatcher<bool> ChangeCompanionCallToActionVisibilityState;

  // The local player is the primary player.
  FeedbackEventDispatcher<bool> LocalPlayPrimaryPlayerChangedDispatcher;

  // Visible.
  FeedbackEventDispatcher<bool> ChangeCompanionAppCallToCompanionAppVisibility;

  // Replying player, suggestion, the dispatcher to raise with the picked card.
  FeedbackEventDispatcher<std::string, Data::GameCardSet, Input::InputEventDispatcher<Data::GameCardId>*> ShowPlayerHandViewForReplyDispatcher;

  // Player, target player, cards, the dispatcher to raise with the picked card.
  FeedbackEventDispatcher<std::string, std::string, Data::GameCardSet, Input::InputEventDispatcher<Data::GameCardId>*> ShowPlayerHandViewForViriCardDispatcher;

  // Text, position.
  FeedbackEventDispatcher<std::string, View::TurnStatusBannerView::EPosition> ShowTurnStatusBannerViewAtPosition;

  // Active player, interaction.
  FeedbackEventDispatcher<std::string, View::EInteractionType> ShowActivePlayerInteractionViewDispatcher;

  // Active player, interaction, request.
  FeedbackEventDispatcher<std::string, View::EInteractionType, Data::GameCardSet> ShowActivePlayerRequestDispatcher;

  // New position.
  FeedbackEventDispatcher<View::RequestView::EPosition> ChangeRequestViewCardPositionDispatcher;

  // Active player, passive player, interaction, reply.
  FeedbackEventDispatcher<std::string, std::string, View::EInteractionType, Data::GameCardSet> ShowPassivePlayerReplyDispatcher;

  // Outcome, text.
  FeedbackEventDispatcher<bool, std::string> ShowAccusationOutcomeBannerView;

  // Solution, accusation.
  FeedbackEventDispatcher<Data::GameCardSet, Data::GameCardSet> ShowSolutionEnvelopeDispatcher;

  // Category, correct.
  FeedbackEventDispatcher<DataStore::ECardCategory, bool> SolutionCardRevealedDispatcher;

  // Player, reply given; player, active.
  FeedbackEventDispatcher<std::string, bool> ShowPlayerAvatarReplyDispatcher;
  FeedbackEventDispatcher<std::string, bool> SetPlayerAvatarFrameActiveDispatcher;

  // Owner, loading.
  FeedbackEventDispatcher<std::string, bool> ViriSheetSetupDispatcher;

  // Suspect id, new state.
  FeedbackEventDispatcher<std::string, bool> SetFoyerCameraLookingAtSuspectState;

  // Player, correct accusation.
  FeedbackEventDispatcher<std::string, bool> ShowPlayerScoreDispatcher;
  FeedbackEventDispatcher<std::string, bool> ShowPlayerScoreCompanionAppDispatcher;

  // Player, new state.
  FeedbackEventDispatcher<std::string, bool> ChangeCompanionBoardViewVisibilityState;
  FeedbackEventDispatcher<std::string, bool> ChangeCompanionBoardViewInteractabilityState;

  // Picking player, category to choose in.
  FeedbackEventDispatcher<std::string, DataStore::EViriCardTarget> ShowViriCardPickCardView;

  // Picking player, player ids.
  FeedbackEventDispatcher<std::string, std::vector<std::string>> ShowViriCardPickPlayerView;

  // New mode.
  FeedbackEventDispatcher<View::EViriSheetMode> ViriSheetChangeModeDispatcher;

  // Card, duration, delay.
  FeedbackEventDispatcher<Data::GameCardId, float, float> ViriSheetShowCardOwned;

  // All highlights, total duration; state, duration.
  FeedbackEventDispatcher<bool, float> ViriSheetClearAllHighlights;
  FeedbackEventDispatcher<bool, float> SetFullVignetteEffect;

  // Note to show.
  FeedbackEventDispatcher<View::NewViriSheetNote> ViriSheetNewNoteDispatcher;

  FeedbackEventDispatcher<View::HighlightRowsArgs> ViriSheetHighlightRowsDispatcher;

  FeedbackEventDispatcher<View::HighlightCellArgs> ViriSheetHighlightCellDispatcher;

  FeedbackEventDispatcher<View::HighlightColumnsArgs> ViriSheetHighlightColumnsDispatcher;

  // Stroke colour.
  FeedbackEventDispatcher<Engine::Color> ViriSheetShowBackgroundStroke;

  // Manual notes, automatic notes.
  FeedbackEventDispatcher<std::shared_ptr<Data::ViriSheetNotes>, std::shared_ptr<Data::ViriSheetNotes>> ViriSheetComparisonCreateNewViriSheet;

  FeedbackEventDispatcher<View::CutsceneView::ECutscene> PlayCutscene;
  FeedbackEventDispatcher<View::CutsceneView::ECutscene> CleanupCutscene;

  // Winner, arrested suspect, won.
  FeedbackEventDispatcher<std::string, std::string, bool> SetupArrestCutscene;
  FeedbackEventDispatcher<std::string, std::string, bool> SetupArrestCutsceneAnimations;

  // Fade colour, duration.
  FeedbackEventDispatcher<Engine::Color, float> EnableFadeScreenDispatcher;

  // Duration.
  FeedbackEventDispatcher<float> DisableFadeScreenDispatcher;

  // Edge, state.
  FeedbackEventDispatcher<View::VignetteEffectView::EEdge, bool> SetVignetteEffect;

  // Accusation.
  FeedbackEventDispatcher<Data::GameCardSet> PlayingAccusationReenactment;

  // Tutorial step to show; to hide.
  FeedbackEventDispatcher<FTUESteps::EFTUESTEP> FTUEInGameDispatcher;
  FeedbackEventDispatcher<FTUESteps::EFTUESTEP> FTUEHideDispatcher;

  // Door squares, moving token, new state.
  FeedbackEventDispatcher<std::vector<Utils::Coord>, View::PlayerView*, bool> ChangeRoomDoorAnimationTriggerState;

  // Door squares, starting location.
  FeedbackEventDispatcher<std::vector<Utils::Coord>, std::string> ImmediatelyOpenDoor;

  // Door squares.
  FeedbackEventDispatcher<std::vector<Utils::Coord>> ResetDoorAnimationTriggerState;

  // Mode, instant.
  FeedbackEventDispatcher<View::EViriSheetMode, bool> ChangeInGameLayoutModeDispatcher;
};

}  // namespace Vesko::Events::Feedback
