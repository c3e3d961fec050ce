/*
 * Builds the feedback sequences that bring the solution envelope in and take it away, and holds
 * the solution cards those sequences move. Init subscribes the two building handlers and Cleanup
 * takes them off again. The show handler creates the cards at once, while it is still building,
 * because the flip steps are made from live cards and the laying-out step later reads them through
 * SolutionCards(). The hide handler changes nothing itself; the steps it returns hide the view and
 * then dispose of the cards.
 */
#include "views/match/accusation/AccusationComparisonView.h"

#include <algorithm>
#include <memory>

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/host/IMatchShell.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayers.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "presentation/settings/EnvelopeFeedbackSettings.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackTranslate.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "presentation/steps/localplay/FeedbackSendNetworkMessage.h"
#include "presentation/steps/localplay/FeedbackWaitForNetworkMessage.h"
#include "presentation/steps/localplay/LocalPlayBarrierSupport.h"
#include "views/base/ViewFactory.h"
#include "views/match/SolutionCardView.h"
#include "views/match/accusation/steps/FeedbackEnvelopeViewCleanup.h"
#include "views/match/accusation/steps/FeedbackEnvelopeViewShowCards.h"

namespace Vesko::View {

namespace {
using ShowHandler = Events::Feedback::FeedbackEventDispatcher<Data::GameCardSet, Data::GameCardSet>::Handler;
using HideHandler = Events::Feedback::FeedbackEventDispatcher<>::Handler;
using Feedback::Common::ECoordinates;
using Feedback::Common::FeedbackTranslate;
using Feedback::Settings::EnvelopeFeedbackSettings;
using Feedback::Settings::FeedbackAnimationSettings;
using Situation = Network::ERemoteFeedbackEventSituation;

std::shared_ptr<const EnvelopeFeedbackSettings> Settings() {
  return FeedbackAnimationSettings::GetSettingsOrDefaults<EnvelopeFeedbackSettings>();
}

// Walks the indices below GetNumPlayers(true) and leaves out those without a player, so callers
// may dereference every entry without a test.
std::vector<Data::GameData::PlayerPtr> Seats(const Data::GameData& gameData) {
  std::vector<Data::GameData::PlayerPtr> seats;
  for (int i = 0; i < gameData.GetNumPlayers(true); ++i)
    if (auto seat = gameData.GetPlayerByIndex(i)) seats.push_back(std::move(seat));
  return seats;
}

// The accusation lies wholly in the solution (an empty one is no accusation).
bool IsCorrect(Data::GameCardSet solution, Data::GameCardSet accusation) {
  // A subset test: what both sets share must be the whole accusation. With the solution {2, 8,
  // 15}, the accusation {2, 8} shares {2, 8} and is right, while {2, 9} shares only {2} and is
  // wrong.
  return !accusation.Empty() && solution.Intersection(accusation).Value() == accusation.Value();
}

// Every seat is out of a match that is not single player.
bool AllOut(const Data::GameData& gameData) {
  // The emptiness test below is needed because std::all_of is true for an empty range: without it
  // a match with no seats would count as all out and reveal the solution.
  const auto seats = Seats(gameData);
  return gameData.GameType() != Data::EGameType::SinglePlayer && !seats.empty() &&
         std::all_of(seats.begin(), seats.end(), [](const auto& seat) { return seat->Out(); });
}
}  // namespace

// A clone takes over the part references but starts without solution cards. The cards belong to
// the view that created them; were the list copied, FEEDBACK_Cleanup on the clone would dispose of
// the cards of the original.
AccusationComparisonView::AccusationComparisonView(const AccusationComparisonView& other)
    : Cloneable(other),
      m_EnvelopeRectTransform(other.m_EnvelopeRectTransform),
      m_CardContainer(other.m_CardContainer) {}

void AccusationComparisonView::SetParts(Engine::UI::RectTransform* envelope, Engine::Transform* cardContainer) {
  m_EnvelopeRectTransform = envelope;
  m_CardContainer = cardContainer;
}

void AccusationComparisonView::Init(Logic::GameContext& gameContext) {
  // The base class gets the context first: nothing in this class stores m_GameContext, yet the
  // handlers and Cleanup read it.
  BaseView::Init(gameContext);
  if (auto* registry = gameContext.GetEventDispatcher()) {
    auto& view = registry->ViewFeedbackDispatchers;
    // Each handler is bound to this object, so Cleanup has to name the same method and the same
    // object to take it off again. A handler added here needs its counterpart there.
    view.ShowSolutionEnvelopeDispatcher.Subscribe(
        ShowHandler::Bind<&AccusationComparisonView::_ShowSolutionCards>(this));
    view.HideSolutionEnvelopeDispatcher.Subscribe(
        HideHandler::Bind<&AccusationComparisonView::_HideSolutionCards>(this));
  }
}

void AccusationComparisonView::Cleanup() {
  if (m_GameContext) {
    if (auto* registry = m_GameContext->GetEventDispatcher()) {
      auto& view = registry->ViewFeedbackDispatchers;
      view.ShowSolutionEnvelopeDispatcher.Unsubscribe(
          ShowHandler::Bind<&AccusationComparisonView::_ShowSolutionCards>(this));
      view.HideSolutionEnvelopeDispatcher.Unsubscribe(
          HideHandler::Bind<&AccusationComparisonView::_HideSolutionCards>(this));
    }
  }
  // The base is cleaned up last because the unsubscribing above still reaches the registry through
  // m_GameContext.
  BaseView::Cleanup();
}

void AccusationComparisonView::FEEDBACK_Setup(Data::GameCardSet cardSet, const std::string& cardBackId) {
  if (!m_SolutionCards.empty()) {
    // A second show before the hide would lay six cards out over three places.
    QztLogger::M::LogWarning(kLogChannel, "Solution cards of an earlier show were still held; disposing of them first");
    FEEDBACK_Cleanup();
  }
  if (!m_GameContext) return;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const DataStore::VeskoDataStore* dataStore = m_GameContext->GetDataStore();
  // May be null, as may the data store; both are tested for each card below, so the cards are
  // still made without them.
  const auto deck = gameData ? gameData->CardDeck() : nullptr;
  for (const std::int64_t bit : cardSet.Unpack()) {
    auto* card = ViewFactory::CreateView<SolutionCardView>(*m_GameContext, m_CardContainer.get());
    if (!card) {
      QztLogger::M::LogError(kLogChannel, "No solution card could be made");
      // The cards made so far stay in m_SolutionCards, so the next cleanup still finds them and
      // GetTargetPositionForCard counts only those.
      return;
    }
    // A card that cannot be set up is logged but still kept, so the number of cards, and with it
    // every landing place, stays the same.
    if (dataStore && deck)
      card->Setup(*dataStore, *deck, Data::GameCardId(bit), cardBackId);
    else
      QztLogger::M::LogError(kLogChannel, "The match has no card deck or content to show its solution with");
    // Only the face and the scale are set here. The local position is left alone, and
    // FeedbackEnvelopeViewShowCards later takes it as the start of the card's curve.
    card->ShowBack();
    if (Engine::SceneObject* object = card->sceneObject())
      object->transform()->SetLocalScale(Engine::Vector3(kCardScale));
    m_SolutionCards.emplace_back(card);
  }
}

// A card whose view is already gone gives null and is passed over. The list is emptied afterwards,
// so a second call does nothing.
void AccusationComparisonView::FEEDBACK_Cleanup() {
  for (const auto& card : m_SolutionCards)
    if (SolutionCardView* view = card.get()) ViewFactory::DisposeView(view);
  m_SolutionCards.clear();
}

// With three cards, i + 2 - n is -1, 0 and 1, so an offset of 100 puts them at x = -100, 0 and
// 100, a centred row. With two cards it is 0 and 1. The last card always stands one offset to the
// right.
Engine::Vector3 AccusationComparisonView::GetTargetPositionForCard(const SolutionCardView* cardView) const {
  const auto settings = Settings();
  const int n = static_cast<int>(m_SolutionCards.size());
  const auto found = std::find_if(m_SolutionCards.begin(), m_SolutionCards.end(),
                                  [&](const auto& card) { return card.get() == cardView; });
  const int i = found == m_SolutionCards.end() ? 0 : static_cast<int>(found - m_SolutionCards.begin());
  return {settings->CardHorizontalOffset * static_cast<float>(i + 2 - n), settings->CardVerticalOffset, 0.0f};
}

// One of three reasons is enough. When there is no current player or no local player id,
// localAccuser is simply false and the other two reasons still decide.
bool AccusationComparisonView::RevealsSolution(Data::GameCardSet solution, Data::GameCardSet accusation) const {
  if (!m_GameContext || !m_GameContext->GetGameData()) return false;
  const Data::GameData& gameData = *m_GameContext->GetGameData();
  const auto accuser = gameData.GetCurrentPlayer();
  const LocalGameData* local = m_GameContext->GetLocalGameData();
  const bool localAccuser =
      accuser && local && local->LocalPlayerId() && *local->LocalPlayerId() == accuser->PlayerId();
  return IsCorrect(solution, accusation) || localAccuser || AllOut(gameData);
}

// Goes through the seats in index order and stops at the first match: if seats 1 and 2 both pass
// the check, the back of seat 1 is used for every solution card.
std::string AccusationComparisonView::_LocalCardBack() const {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  if (!gameData) return {};
  for (const auto& seat : Seats(*gameData))
    if (U::IsHumanFeedbackType(*m_GameContext, seat->PlayerId()))
      return U::GetCardBackId(*m_GameContext, seat->PlayerId());
  return {};
}

Feedback::FeedbackPtr AccusationComparisonView::_AccusationResultBarrier(Data::GameCardSet solution,
                                                                         Data::GameCardSet accusation) const {
  // Dereferenced without a test: _ShowSolutionCards, the caller, has already returned if the
  // context or its game data is null. Another caller would have to check the same.
  const Data::GameData& gameData = *m_GameContext->GetGameData();
  if (gameData.GameType() != Data::EGameType::LocalPlay ||
      m_GameContext->Services().Shell->AppType() != Host::EAppType::MainBinary)
    return nullptr;
  const auto accuser = gameData.GetCurrentPlayer();
  // The first two conditions also make RevealsSolution true. A show that has this barrier can
  // therefore reveal cards only if the accuser is this device's own player.
  if (IsCorrect(solution, accusation) || AllOut(gameData) || !accuser ||
      accuser->PlayerType() != Data::EPlayerType::Human)
    return nullptr;

  // Only the accusing phone may release this wait; it is -1 (nobody, the
  // progress checks still apply) when that phone is not in the room.
  const int accusingActor = Feedback::LocalPlay::CompanionActorNumber(*m_GameContext, accuser->OwnerId());
  auto barrier = std::make_shared<Feedback::SequentialFeedback>();
  barrier->Add(std::make_shared<Feedback::FeedbackWaitForNetworkMessage>(
      *m_GameContext, Situation::ShowAccusationResult, Data::EPlayerNetworkType::Spectator, accusingActor));
  // Phones are compared by the accuser's OwnerId, the same value that picked accusingActor, so the
  // phone that is waited for and the phone that is left out are the same one.
  std::vector<std::string> others;
  for (const auto& phone : U::GetLocalPlayCompanionAppNetworkPlayers(*m_GameContext))
    if (phone && phone->UserId != accuser->OwnerId()) others.push_back(phone->UserId);
  // No target would mean every other device, the accusing phone included.
  if (!others.empty())
    barrier->Add(std::make_shared<Feedback::FeedbackSendNetworkMessage>(*m_GameContext, Situation::ShowAccusationResult,
                                                                        others));
  // With no other phone in the room the barrier is the wait alone.
  return barrier;
}

Feedback::FeedbackPtr AccusationComparisonView::_ShowSolutionCards(Data::GameCardSet solution,
                                                                   Data::GameCardSet accusation) {
  if (!m_GameContext || !m_GameContext->GetGameData()) return nullptr;
  const auto settings = Settings();
  FEEDBACK_Setup(solution, _LocalCardBack());

  auto* envelope = m_EnvelopeRectTransform.get();
  const Engine::Vector3 hidden{0.0f, settings->HideOffset, 0.0f};
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  // The envelope is put at its hidden place before the view becomes visible. An earlier show left
  // it at zero and the hide sequence does not move it back, so otherwise it would flash up in its
  // open position.
  if (envelope) sequence->Add(std::make_shared<FeedbackTranslate>(envelope, hidden, ECoordinates::Anchored));
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true));

  auto slideIn = std::make_shared<Feedback::ParallelFeedback>();
  if (envelope)
    slideIn->Add(std::make_shared<FeedbackTranslate>(envelope, hidden, Engine::Vector3(0.0f), settings->ShowDuration,
                                                     ECoordinates::Anchored, settings->ShowEasing));
  slideIn->Add(std::make_shared<Feedback::FeedbackAudio>(kCardsSound));
  // The cards start only once slideIn has finished, because a sequence runs its entries in turn.
  // The envelope sound is added one level up, in parallel, so it starts together with the slide.
  auto openAndLay = std::make_shared<Feedback::SequentialFeedback>();
  openAndLay->Add(slideIn);
  openAndLay->Add(std::make_shared<Feedback::FeedbackEnvelopeViewShowCards>(this));
  auto open = std::make_shared<Feedback::ParallelFeedback>();
  open->Add(std::make_shared<Feedback::FeedbackAudio>(kEnvelopeSound));
  open->Add(openAndLay);
  sequence->Add(open);

  // Added after the opening and before any flip, so the cards lie face down while the board waits.
  // Null means no barrier applies, and the sequence goes straight on.
  if (auto barrier = _AccusationResultBarrier(solution, accusation)) sequence->Add(barrier);

  if (RevealsSolution(solution, accusation)) {
    auto* registry = m_GameContext->GetEventDispatcher();
    const auto deck = m_GameContext->GetGameData()->CardDeck();
    // Unpack also gave the order of the solution cards, so entry i of both lists can be compared
    // directly, provided each set has one card per category. Solution {2, 8, 15} against
    // accusation {2, 9, 15} gives true, false, true.
    const std::vector<std::int64_t> accused = accusation.Unpack();
    for (std::size_t i = 0; i < m_SolutionCards.size(); ++i) {
      SolutionCardView* card = m_SolutionCards[i].get();
      // A card that is gone loses its wait as well, so it leaves no empty pause in the reveal.
      if (!card) continue;
      sequence->Add(std::make_shared<Feedback::FeedbackWait>(settings->TimeBeforeReveals));
      if (auto flip = card->ConstructFlipCardFeedback()) sequence->Add(flip);
      const auto* category = deck ? deck->GetCategoryForCardId(card->GameCardId()) : nullptr;
      if (!category || !registry) {
        QztLogger::M::LogError(kLogChannel, "No category to announce for a solution card");
        // The wait and the flip are already in the sequence and stay there; only the announcement
        // is left out for this card.
        continue;
      }
      const bool matches = i < accused.size() && Data::GameCardId(accused[i]) == card->GameCardId();
      // Placed behind the flip, so listeners hear of a category only after its card has been
      // turned.
      sequence->Add(Feedback::MakeFeedbackDispatchEvent(
          registry->ViewFeedbackDispatchers.SolutionCardRevealedDispatcher, category->Id, matches));
    }
  }
  return sequence;
}

Feedback::FeedbackPtr AccusationComparisonView::_HideSolutionCards() {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  // Hiding comes before the disposal, so the cards disappear together with the view and are not
  // seen vanishing from an open envelope.
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, false));
  sequence->Add(std::make_shared<Feedback::FeedbackEnvelopeViewCleanup>(this));
  return sequence;
}

}  // namespace Vesko::View
