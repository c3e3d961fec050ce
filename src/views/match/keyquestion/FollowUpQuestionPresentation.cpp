// The main-screen presenter's follow-up questions of the Variant mode: a
// seat entering the state in which it may ask, the pick of the asked seat
// (nothing to show) and the executed question with its coin transfer and
// the answer each device may see. These are GameView's handlers for those
// actions; they only place dispatches, sounds and waits.

#include <memory>
#include <string>
#include <vector>

#include "game/actions/ActionFollowUpQuestion.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/content/Status.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/events/payloads/EFTUEStep.h"
#include "game/events/payloads/EInteractionType.h"
#include "game/events/payloads/ETurnBannerPosition.h"
#include "game/events/payloads/HighlightCellArgs.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/ActionFilter.h"
#include "game/logic/ActionHistory.h"
#include "game/logic/GameContext.h"
#include "game/state/EPlayerType.h"
#include "game/state/ERemoteFeedbackEventSituation.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "presentation/steps/localplay/FeedbackSendNetworkMessage.h"
#include "presentation/steps/platform/FeedbackRichPresenceSteps.h"
#include "views/match/presenter/GameView.h"

namespace Vesko::View {

namespace {

using Feedback::FeedbackPtr;
using Feedback::MakeFeedbackDispatchEvent;
using Feedback::ParallelFeedback;
using Feedback::SequentialFeedback;

constexpr const char* kWaitingKeyQuestionTerm = "GeneralInGame/Text/WaitingKeyQuestion";
constexpr const char* kKeyQuestionSound = "SFX_KeyQuestion";
constexpr const char* kKeySpentSound = "SFX_KeySpent";
constexpr float kAnswerOnScreenSeconds = 2.0f;

}  // namespace

// Builds the steps for a seat that may now ask; playing them is left to the caller. The hides come
// first, then the path splits: a device playing the seat gets the pick views, any other gets a
// waiting banner. The result is null when the action, registry, game data or context is missing.
FeedbackPtr GameView::_OnSetPlayerState_PickFollowUpQuestionAction(
    Action::ActionSetPlayerState_PickFollowUpQuestion* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (!action || !registry || !gameData || !m_GameContext) return nullptr;
  Logic::GameContext& context = *m_GameContext;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& seat = action->PlayerId();
  const bool here = U::IsHumanFeedbackType(context, seat);
  const bool localPlay = _IsLocalPlay();
  // The seat asked once already in this turn.
  const bool askedBefore = gameData->GameHistory().FindAction(
                               *Logic::ActionTypeFilter::Of<Action::ActionFollowUpQuestion>(),
                               ActionHistory::ESearchDirection::Backwards,
                               ActionHistory::HaltOnLastStartTurnFilters()) != nullptr;

  auto steps = std::make_shared<SequentialFeedback>();
  AddChangeViriSheetModeFeedback(*steps, EViriSheetMode::Overview, true, false);
  if (here)
    steps->Add(std::make_shared<Feedback::FeedbackSetRichPresenceStatus>(context.GetDataStorePtr(),
                                                                         DataStore::EStatus::MakingKeyQuestion));
  // These hides share one parallel step, so they start together and the sequence goes on once the
  // whole group has ended.
  auto hides = std::make_shared<ParallelFeedback>();
  if (here) {
    hides->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
    hides->Add(MakeFeedbackDispatchEvent(views.HideConfirmReadyViewDispatcher));
    hides->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerRequestDispatcher));
  } else {
    // From the second question of a turn on, the earlier question and its answer may still be
    // showing here. Outside local play none of that is hidden, and the avatar replies are the only
    // hide added; in local play the reply and the passive interaction go as well.
    if (!askedBefore) {
      hides->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
      hides->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerReplyDispatcher));
      hides->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerInteractionViewDispatcher));
      hides->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerRequestDispatcher));
    }
    if (localPlay) {
      hides->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerReplyDispatcher));
      hides->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerInteractionViewDispatcher));
    }
  }
  hides->Add(MakeFeedbackDispatchEvent(views.HideAvatarPlayerRepliesDispatcher));
  steps->Add(hides);

  if (here) {
    steps->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerInteractionViewDispatcher, seat,
                                         EInteractionType::FollowUpQuestion));
    // The pick view is handed the address of the input dispatcher to raise.
    // PickFollowUpQuestionView subscribes to the same one, so picking a seat here is what opens
    // its card row.
    steps->Add(MakeFeedbackDispatchEvent(views.ShowPickPlayerView, seat,
                                         &registry->InputDispachers.FollowUpQuestionPlayerPickedDispatcher));
    steps->Add(MakeFeedbackDispatchEvent(views.BeginFollowUpFlow, true));
    steps->Add(MakeFeedbackDispatchEvent(views.ShowPickReadyOrFollowUpView, seat));
    steps->Add(MakeFeedbackDispatchEvent(views.FTUEInGameDispatcher, EFTUEStep::VARNELL_KEY_QUESTION));
    return steps;
  }
  const auto player = gameData->GetPlayerById(seat);
  // A seat without player data is named by its raw id, so the banner still has a name to show.
  const std::string text = U::GetLocalizationWithParams(
      kWaitingKeyQuestionTerm, {player ? U::GetColorizedPlayerName(context, *player) : seat});
  // Only a repeated question in local play moves the banner to the middle top; a first question,
  // or one outside local play, uses the plain dispatcher.
  if (askedBefore && localPlay)
    steps->Add(MakeFeedbackDispatchEvent(views.ShowTurnStatusBannerViewAtPosition, text, ETurnBannerPosition::MiddleTop));
  else
    steps->Add(MakeFeedbackDispatchEvent(views.ShowTurnStatusBannerView, text));
  // The flag tells the two kinds of device apart: true above where the seat plays here, false for
  // those that only watch.
  steps->Add(MakeFeedbackDispatchEvent(views.BeginFollowUpFlow, false));
  return steps;
}

// The pick of the asked seat shows nothing; its step still runs and ends.
FeedbackPtr GameView::_OnPickFollowUpQuestionPlayerAction(Action::ActionPickFollowUpQuestionPlayer* /*action*/) {
  // An empty group rather than null gives the caller a step that has nothing to wait for.
  return std::make_shared<ParallelFeedback>();
}

// Lays out an executed question in a fixed order: hide what is open, move the coin, message the
// phones in local play, show the question, show the answer, update the notes, highlight the cell
// and wait. Hand, coin totals and seats are read while the sequence is being built, so the steps
// carry the values of that moment.
FeedbackPtr GameView::_OnFollowUpQuestionAction(Action::ActionFollowUpQuestion* action) {
  Events::EventDispatcherRegistry* registry = _Registry();
  const Data::GameData* gameData = _GameData();
  if (!action || !registry || !gameData || !m_GameContext) return nullptr;
  Logic::GameContext& context = *m_GameContext;
  auto& views = registry->ViewFeedbackDispatchers;
  const std::string& asker = action->PlayerId();
  const std::string& asked = action->TargetPlayerId();
  const bool askerHere = U::IsHumanFeedbackType(context, asker);
  const bool askedHere = U::IsHumanFeedbackType(context, asked);
  const bool localPlay = _IsLocalPlay();
  const Data::GameCardSet question = action->QuestionMade();

  auto steps = std::make_shared<SequentialFeedback>();
  auto hides = std::make_shared<ParallelFeedback>();
  // The asker's device has the pick views open, while the others may still show the previous
  // exchange and the waiting banner, so each side closes its own set.
  if (askerHere) {
    hides->Add(MakeFeedbackDispatchEvent(views.HidePickFollowUpQuestionView));
    hides->Add(MakeFeedbackDispatchEvent(views.HidePickReadyOrFollowUpView));
    hides->Add(MakeFeedbackDispatchEvent(views.HidePickPlayerView, asker));
  } else {
    hides->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerInteractionViewDispatcher));
    hides->Add(MakeFeedbackDispatchEvent(views.HidePassivePlayerReplyDispatcher));
    hides->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerInteractionViewDispatcher));
    hides->Add(MakeFeedbackDispatchEvent(views.HideActivePlayerRequestWithoutResettingDispatcher));
    hides->Add(MakeFeedbackDispatchEvent(views.HideTurnStatusBannerView));
    hides->Add(MakeFeedbackDispatchEvent(views.HideFollowUpCallToAction));
  }
  steps->Add(hides);
  steps->Add(std::make_shared<Feedback::FeedbackAudio>(kKeyQuestionSound));

  // The asker's counter drops before the coin flies; the asked seat's rises
  // with the sound, once it has landed.
  auto transfer = std::make_shared<SequentialFeedback>();
  transfer->Add(MakeFeedbackDispatchEvent(views.ShowTransferCoinsDispatcherBanner, asker, asked));
  // Both counters are set to totals carried by the action, so playing the steps does no coin
  // arithmetic.
  transfer->Add(MakeFeedbackDispatchEvent(views.ChangeFollowUpCoinCounter, asker, action->QuestioningPlayerCoins()));
  transfer->Add(MakeFeedbackDispatchEvent(views.TransferCoinsDispatcher, asker, asked));
  auto landed = std::make_shared<ParallelFeedback>();
  landed->Add(std::make_shared<Feedback::FeedbackAudio>(kKeySpentSound));
  landed->Add(MakeFeedbackDispatchEvent(views.ChangeFollowUpCoinCounter, asked, action->TargetPlayerCoins()));
  transfer->Add(landed);
  // The hide sits outside the landed group, so the banner stays until the sound step and the
  // counter step have both ended.
  transfer->Add(MakeFeedbackDispatchEvent(views.HideTransferCoinsDispatcherBanner));
  steps->Add(transfer);

  // The phones to notify are those of the human seats other than the asker. With asker A, a human
  // B and a non-human C, the list holds B alone; an index without player data is skipped.
  if (localPlay) {
    std::vector<std::string> phones;
    for (int seat = 0; seat < gameData->GetNumPlayers(true); ++seat)
      if (const auto player = gameData->GetPlayerByIndex(seat);
          player && player->PlayerId() != asker && player->PlayerType() == Data::EPlayerType::Human)
        phones.push_back(player->PlayerId());
    if (!phones.empty())
      steps->Add(std::make_shared<Feedback::FeedbackSendNetworkMessage>(
          context, Network::ERemoteFeedbackEventSituation::ShowFollowUpQuestion, std::move(phones)));
  }

  auto asking = std::make_shared<ParallelFeedback>();
  asking->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerInteractionViewDispatcher, asker,
                                        EInteractionType::FollowUpQuestion));
  asking->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerInteractionViewDispatcher, asked));
  asking->Add(MakeFeedbackDispatchEvent(views.ShowActivePlayerRequestDispatcher, asker,
                                        EInteractionType::FollowUpQuestion, question));
  if (localPlay) asking->Add(MakeFeedbackDispatchEvent(views.ChangeCompanionAppCallToCompanionAppVisibility, true));
  steps->Add(asking);

  // Only a device playing one of the two seats learns the answer.
  const auto askedPlayer = gameData->GetPlayerById(asked);
  // The question counts as held when the hand and the asked set share at least one card; a missing
  // player counts as not holding it.
  const bool holds = askedPlayer && !askedPlayer->CardHand().Intersection(question).Empty();
  // An empty set stands for two cases: the asked seat lacks the card, or this device plays neither
  // seat. If B holds the card A asks for, the devices of A and B get the question set as the
  // answer, and a device playing only C gets the empty one, the same as if B had nothing.
  const Data::GameCardSet answer = (askedHere || askerHere) && holds ? question : Data::GameCardSet();
  steps->Add(MakeFeedbackDispatchEvent(views.ShowPassivePlayerReplyDispatcher, asker, asked,
                                       EInteractionType::FollowUpQuestion, answer));
  // The same change set is handed over twice, once per seat, with the asked seat's notes first.
  steps->Add(ConstructTakeNotesOnViriSheetFeedback(action->ChangesDoneToViriSheet(), asked));
  steps->Add(ConstructTakeNotesOnViriSheetFeedback(action->ChangesDoneToViriSheet(), asker));
  HighlightCellArgs cell;
  // CardId takes the set's value, as in the picker's own highlight. Duration keeps its default
  // here, whereas the picker sets one.
  cell.CardId = question.Value();
  cell.PlayerColumnToHighlight = asked;
  cell.NewState = true;
  steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetHighlightCellDispatcher, std::move(cell)));
  // As the last step, the wait delays the end of the sequence, so the answer stays up before
  // anything queued behind it can start.
  steps->Add(std::make_shared<Feedback::FeedbackWait>(kAnswerOnScreenSeconds));
  return steps;
}

}  // namespace Vesko::View
