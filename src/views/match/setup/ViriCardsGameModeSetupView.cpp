/*
 * Makes a widget for the cards of the match's viri-card deck pile and plays them through one
 * sequence: slide in, flip, shuffle, slide out, hide. The set-up start only shows the view; the
 * widgets are made in the shuffle handler, at the moment it is called, while the steps it returns
 * move them later. m_ViriCardViews refers to the widgets from then on. The step returned at the
 * set-up end runs Cleanup, which disposes of them.
 */
#include "views/match/setup/ViriCardsGameModeSetupView.h"

#include <memory>

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatcher.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/events/payloads/EFTUEStep.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/utils/Deck.h"
#include "game/utils/UPlayers.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/GameSetupFeedbackSettings.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "presentation/steps/setup/FeedbackFlipCards.h"
#include "presentation/steps/setup/FeedbackShuffleCards.h"
#include "presentation/steps/setup/FeedbackTranslateCards.h"
#include "views/base/ViewFactory.h"
#include "views/match/setup/steps/FeedbackViriCardsSlideIn.h"
#include "views/match/viricard/IViriCardView.h"

namespace Vesko::UI {

namespace {

constexpr const char* kLogChannel = "ViriCardsGameModeSetupView";
using Feedback::EEasing;
using Feedback::FeedbackPtr;
using Settings = Feedback::Settings::GameSetupFeedbackSettings;
using StepHandler = Events::Feedback::FeedbackEventDispatcher<>::Handler;

}  // namespace

// The list of widgets is left out on purpose of ownership: Cleanup disposes of what a view made
// itself, so a clone must not list the same widgets. The maker is a plain pointer, and both views
// share it.
ViriCardsGameModeSetupView::ViriCardsGameModeSetupView(const ViriCardsGameModeSetupView& other)
    : Cloneable(other),
      m_ViriCardsContainer(other.m_ViriCardsContainer),
      m_HideTopLocator(other.m_HideTopLocator),
      m_ShowLocator(other.m_ShowLocator),
      m_HideBottomLocator(other.m_HideBottomLocator),
      m_ViriCardViewMaker(other.m_ViriCardViewMaker) {}

void ViriCardsGameModeSetupView::Init(Logic::GameContext& gameContext) {
  GameModeSetupView::Init(gameContext);
  if (m_Subscribed)
    m_Subscribed->ViewFeedbackDispatchers.ViriCardsShuffleDispatcher.Subscribe(
        StepHandler::Bind<&ViriCardsGameModeSetupView::_OnViriCardsShuffle>(this));
}

void ViriCardsGameModeSetupView::Cleanup() {
  // ViriCardViews returns a separate list of the views still alive, so disposing of one does not
  // disturb the loop, and a widget that is already gone is skipped.
  for (View::BaseView* view : ViriCardViews()) View::ViewFactory::DisposeView(view);
  m_ViriCardViews.clear();
  // This has to precede the base Cleanup, which sets m_Subscribed to null.
  if (m_GameContext && m_Subscribed)
    m_Subscribed->ViewFeedbackDispatchers.ViriCardsShuffleDispatcher.Unsubscribe(
        StepHandler::Bind<&ViriCardsGameModeSetupView::_OnViriCardsShuffle>(this));
  GameModeSetupView::Cleanup();
}

std::vector<View::BaseView*> ViriCardsGameModeSetupView::ViriCardViews() const {
  std::vector<View::BaseView*> views;
  for (const auto& ref : m_ViriCardViews)
    if (View::BaseView* view = ref.get()) views.push_back(view);
  return views;
}

FeedbackPtr ViriCardsGameModeSetupView::_OnGameSetupStart() {
  return std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true);
}

FeedbackPtr ViriCardsGameModeSetupView::_OnGameSetupEnd() {
  return std::make_shared<Feedback::Common::FeedbackCleanupView>(this);
}

// Returns null only without a game context. If the maker, the game data, the data store or the
// deck pile is missing, no widget is made, yet the sequence is still built with empty card lists,
// so the event is dispatched and the view is hidden as usual.
FeedbackPtr ViriCardsGameModeSetupView::_OnViriCardsShuffle() {
  if (!m_GameContext) return nullptr;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const DataStore::VeskoDataStore* dataStore = m_GameContext->GetDataStore();
  std::vector<View::IViriCardView*> cards;
  if (!m_ViriCardViewMaker) {
    QztLogger::M::LogError(kLogChannel, "No maker of viri-card widgets");
  } else if (gameData && dataStore && gameData->ViriCardDeckPile()) {
    const LocalGameData* local = m_GameContext->GetLocalGameData();
    const std::string localPlayerId = local && local->LocalPlayerId() ? *local->LocalPlayerId() : std::string();
    // The card back is looked up once, from the local player's id, so the whole deck carries the
    // same back.
    const std::string cardBack = U::GetCardBackId(*m_GameContext, localPlayerId);
    for (const auto& viriCard : gameData->ViriCardDeckPile()->GetItems()) {
      View::IViriCardView* card = m_ViriCardViewMaker->CreateViriCardView(*m_GameContext, m_ViriCardsContainer.get());
      // A widget without a view could be neither moved nor disposed of through m_ViriCardViews, so
      // it joins neither list. This keeps the cards that slide in the same as those flipped and
      // shuffled afterwards.
      if (!card || !card->AsView()) continue;
      card->Setup(*dataStore, viriCard, cardBack, false);
      cards.push_back(card);
      m_ViriCardViews.emplace_back(card->AsView());
    }
  }
  std::vector<Engine::Transform*> transforms;
  // The flip, shuffle and slide-out steps work on plain transforms, while the slide-in takes the
  // card interfaces; both lists follow the order of the deck pile.
  for (View::BaseView* view : ViriCardViews()) transforms.push_back(view->sceneObject()->transform());

  const auto settings = Feedback::Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<Settings>();
  auto& dispatchers = m_GameContext->GetEventDispatcher()->ViewFeedbackDispatchers;
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<Feedback::FeedbackViriCardsSlideIn>(cards, m_HideTopLocator.get(), m_ShowLocator.get(),
                                                                     settings->SlideInCardTravelDuration));
  sequence->Add(std::make_shared<Feedback::FeedbackWait>(kStepWait));
  sequence->Add(std::make_shared<Feedback::FeedbackFlipCards>(transforms, settings->CardFlipDuration));
  sequence->Add(std::make_shared<Feedback::FeedbackShuffleCards>(transforms, -1, settings->ShufflePairSwapDuration,
                                                                 settings->ShufflePairSwapDelay, kSwapOffset));
  sequence->Add(std::make_shared<Feedback::FeedbackWait>(kStepWait));
  // Dispatched while the shuffled deck is still on show, before it slides out; the key-token
  // sequence sends its event only after its view is hidden.
  sequence->Add(Feedback::MakeFeedbackDispatchEvent(dispatchers.FTUEInGameDispatcher, EFTUEStep::VIRI_CARDS_DECK));
  auto slideOut = std::make_shared<Feedback::ParallelFeedback>();
  slideOut->Add(std::make_shared<Feedback::FeedbackAudio>(kWooshSound));
  Engine::Transform* shown = m_ShowLocator.get();
  Engine::Transform* below = m_HideBottomLocator.get();
  // The cards are given a shared offset, not a shared target, so the pile keeps its shape as it
  // leaves. With the show locator at y 100 and the bottom one at y -700 the offset is -800: a card
  // at y 103 ends at y -697. If either locator is missing only the sound plays, and the cards are
  // hidden where they lie.
  if (shown && below)
    slideOut->Add(std::make_shared<Feedback::FeedbackTranslateCards>(
        transforms, below->position() - shown->position(), settings->SlideOutDuration, EEasing::EaseInBack));
  sequence->Add(slideOut);
  auto hide = std::make_shared<Feedback::ParallelFeedback>();
  // Hiding keeps the widgets alive; they are released later, in Cleanup.
  for (View::BaseView* view : ViriCardViews()) hide->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(view, false));
  sequence->Add(hide);
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, false));
  return sequence;
}

}  // namespace Vesko::UI
