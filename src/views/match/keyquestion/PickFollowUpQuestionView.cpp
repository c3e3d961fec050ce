/*
 * Runs the card pick as two input paths that meet in one highlight routine. A picked seat arrives
 * through the input dispatcher and opens the view, or only moves the highlight while it is open; a
 * picked card arrives through the row's listener. Both end in _UpdateHighlightedCell, which queues
 * the old cell off, raises the new pick and queues the new cell on. The show, category and
 * highlight steps play on m_FeedbackController, which Update ticks, whereas the hide sequence is
 * returned to its dispatcher.
 */
#include "views/match/keyquestion/PickFollowUpQuestionView.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/events/payloads/HighlightCellArgs.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/FeedbackCall.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "views/base/PromptMarker.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/cardrow/HorizontalCardLayout.h"
#include "views/match/cardrow/steps/FeedbackHorizontalCardLayoutSteps.h"
#include "views/match/categoryoption/ISuggestionCategoryOptionView.h"
#include "views/match/pickers/SuggestionCategoryOptionPickerView.h"
#include "views/match/pickers/steps/FeedbackPickerSteps.h"

namespace Vesko::View {

using Feedback::Common::FeedbackViewSetInteractable;
using Feedback::Common::FeedbackViewSetVisible;

PickFollowUpQuestionView::PickFollowUpQuestionView()
    : m_FeedbackController(std::make_shared<Feedback::ParallelFeedback>()) {}

// Target, pick and listeners stay at their defaults, and a separate container keeps the copy's
// steps from being ticked by both views.
PickFollowUpQuestionView::PickFollowUpQuestionView(const PickFollowUpQuestionView& other)
    : Cloneable(other),
      m_HorizontalCardLayout(other.m_HorizontalCardLayout),
      m_CategoryOptionPickerView(other.m_CategoryOptionPickerView),
      m_FeedbackController(std::make_shared<Feedback::ParallelFeedback>()) {}

// Defined here because the header only declares PromptMarker, and the unique_ptr needs the full
// type to delete it.
PickFollowUpQuestionView::~PickFollowUpQuestionView() = default;

void PickFollowUpQuestionView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  // Cleanup leaves this flag set, so a second Init does not start the container again.
  if (!m_FeedbackStarted) {
    m_FeedbackController->OnStart();
    m_FeedbackStarted = true;
  }
  if (SuggestionCategoryOptionPickerView* picker = m_CategoryOptionPickerView.get()) {
    m_CategoryListener = picker->SuggestionCategoryOptionPickedEvent.Add(
        [this](ISuggestionCategoryOptionView* option) { _OnCategoryOptionPicked(option); });
  } else {
    QztLogger::M::LogError(kLogChannel, "The key-question pick has no category list");
  }
  if (HorizontalCardLayout* layout = m_HorizontalCardLayout.get()) {
    m_CardListener = layout->OnNewCardHovered.Add([this](SuggestionCardView* card) { _OnCardSelected(card); });
  } else {
    QztLogger::M::LogError(kLogChannel, "The key-question pick has no card row");
  }
  m_Prompt = std::make_unique<PromptMarker>("KeyQuestionCard");
  // The registry is kept so that Cleanup unsubscribes from the very one subscribed to here,
  // whatever the context returns by then.
  m_Subscribed = gameContext.GetEventDispatcher();
  if (!m_Subscribed) {
    QztLogger::M::LogError(kLogChannel, "No dispatchers to listen to");
    return;
  }
  m_Subscribed->InputDispachers.FollowUpQuestionPlayerPickedDispatcher
      .Subscribe<&PickFollowUpQuestionView::_OnPickFollowUpQuestionStateTransition>(this);
  m_Subscribed->ViewFeedbackDispatchers.HidePickFollowUpQuestionView
      .Subscribe<&PickFollowUpQuestionView::_OnHidePickFollowUpQuestionView>(this);
}

void PickFollowUpQuestionView::Cleanup() {
  // Each listener id goes back to zero after removal, and m_Subscribed to null, so a second
  // Cleanup has nothing left to undo. The references are tested again because the picker or the
  // row may be gone by now.
  if (m_CategoryListener != 0) {
    if (SuggestionCategoryOptionPickerView* picker = m_CategoryOptionPickerView.get())
      picker->SuggestionCategoryOptionPickedEvent.Remove(m_CategoryListener);
    m_CategoryListener = 0;
  }
  if (m_CardListener != 0) {
    if (HorizontalCardLayout* layout = m_HorizontalCardLayout.get()) layout->OnNewCardHovered.Remove(m_CardListener);
    m_CardListener = 0;
  }
  if (m_Subscribed) {
    m_Subscribed->InputDispachers.FollowUpQuestionPlayerPickedDispatcher
        .Unsubscribe<&PickFollowUpQuestionView::_OnPickFollowUpQuestionStateTransition>(this);
    m_Subscribed->ViewFeedbackDispatchers.HidePickFollowUpQuestionView
        .Unsubscribe<&PickFollowUpQuestionView::_OnHidePickFollowUpQuestionView>(this);
    m_Subscribed = nullptr;
  }
  m_SelectedCategoryOptionView = nullptr;
  m_CardsReady = false;
  m_Prompt.reset();
  BaseView::Cleanup();
}

void PickFollowUpQuestionView::SetInteractable(bool interactable) {
  BaseView::SetInteractable(interactable);
  if (SuggestionCategoryOptionPickerView* picker = m_CategoryOptionPickerView.get())
    picker->SetInteractable(interactable);
  if (HorizontalCardLayout* layout = m_HorizontalCardLayout.get()) layout->SetInteractable(interactable);
}

void PickFollowUpQuestionView::Update() {
  if (m_FeedbackStarted) m_FeedbackController->OnUpdate();
  if (!m_Prompt) return;
  const HorizontalCardLayout* layout = m_HorizontalCardLayout.get();
  const SuggestionCategoryOptionPickerView* picker = m_CategoryOptionPickerView.get();
  // The prompt needs more than an open view: the show sequence must have reached its last step,
  // and both lists must hold something to choose from.
  const bool ready = m_CardsReady && Visible() && Interactable() && layout && picker &&
                     !picker->OptionViews().empty() && !layout->SpawnedCards().empty();
  m_Prompt->Update(ready, [] { return std::string("Choose a card to ask about"); }, [layout] {
    // The row's cards, each at its middle.
    PromptTargets::List targets;
    for (const auto& card : layout->SpawnedCards())
      if (const SuggestionCardView* live = card.get()) PromptTargets::Add(targets, PromptTargets::AtComponent(live->CardId(), live));
    return targets;
  });
}

void PickFollowUpQuestionView::_OnPickFollowUpQuestionStateTransition(std::string targetPlayer) {
  // Copied before the overwrite, because the old column is needed to switch its cell off.
  const std::string previousTarget = m_TargetPlayerId;
  m_TargetPlayerId = targetPlayer;
  // The interactable flag doubles as the mark of an open view. It is set at once, so a second pick
  // during the show sequence does not queue another show; a step of the hide sequence clears it,
  // and the next pick opens the view afresh.
  if (!Interactable()) {
    SetInteractable(true);
    if (auto show = _OnShowPickFollowUpQuestionView(targetPlayer)) m_FeedbackController->Add(show);
  }
  // Same card, different seat: with card X lit for B, picking C switches X off in B's column,
  // raises the pick as C with X and lights X in C's column.
  _UpdateHighlightedCell(previousTarget, m_FollowUpPicked, targetPlayer, m_FollowUpPicked);
}

Feedback::FeedbackPtr PickFollowUpQuestionView::_OnShowPickFollowUpQuestionView(const std::string& targetPlayerId) {
  m_TargetPlayerId = targetPlayerId;
  m_SelectedCategoryOptionView = nullptr;
  m_CurrentCategoryIndex = 0;
  // On at once: the view's own container only runs while the view is on.
  sceneObject()->SetActive(true);
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<FeedbackViewSetVisible>(this, true));
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const Data::GameCardDeck* deck = gameData ? gameData->CardDeck().get() : nullptr;
  // Without categories the view still becomes visible, but this path does not set m_CardsReady, so
  // it brings up no prompt.
  if (!deck || deck->Categories().empty()) {
    QztLogger::M::LogError(kLogChannel, "No card deck to ask a key question about");
    return sequence;
  }
  std::vector<DataStore::ECardCategory> categories;
  for (const auto& category : deck->Categories()) categories.push_back(category.Id);
  // This must stay ahead of the picker step, which moves the category list away. The front
  // category matches the index of 0 set above.
  if (HorizontalCardLayout* layout = m_HorizontalCardLayout.get())
    if (auto show = layout->CreateShowFeedback(categories.front(), Data::GameCardSet())) sequence->Add(show);
  sequence->Add(std::make_shared<Feedback::FeedbackSetupSuggestionCategoryOptionPicker>(
      m_CategoryOptionPickerView.get(), std::move(categories), nullptr, 0, false));
  // Only now do the categories and their cards take a pick.
  sequence->Add(std::make_shared<Feedback::FeedbackCall>([this] { m_CardsReady = true; }));
  return sequence;
}

Feedback::FeedbackPtr PickFollowUpQuestionView::_OnHidePickFollowUpQuestionView() {
  // These two change while the sequence is being built, so the prompt stops being ready before any
  // hide step has run.
  m_SelectedCategoryOptionView = nullptr;
  m_CardsReady = false;
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<FeedbackViewSetVisible>(this, false));
  sequence->Add(std::make_shared<FeedbackViewSetInteractable>(this, false));
  sequence->Add(std::make_shared<Feedback::FeedbackResetHorizontalCardLayout>(m_HorizontalCardLayout.get()));
  sequence->Add(std::make_shared<Feedback::FeedbackResetSuggestionCategoryOptionPicker>(m_CategoryOptionPickerView.get()));
  return sequence;
}

void PickFollowUpQuestionView::_OnCategoryOptionPicked(ISuggestionCategoryOptionView* option) {
  // A repeated pick of the selected option stops here, so the row is not changed again and the
  // category event is not raised twice.
  if (!option || option == m_SelectedCategoryOptionView) return;
  SuggestionCategoryOptionPickerView* picker = m_CategoryOptionPickerView.get();
  // The previous option may have gone with a reset of the list.
  if (ISuggestionCategoryOptionView* previous = m_SelectedCategoryOptionView.get(); previous && picker) {
    const auto& options = picker->OptionViews();
    if (std::find(options.begin(), options.end(), previous) != options.end()) previous->SetSelected(false);
  }
  option->SetSelected(true);
  m_SelectedCategoryOptionView = option;
  const DataStore::ECardCategory category = option->Category();
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const Data::GameCardDeck* deck = gameData ? gameData->CardDeck().get() : nullptr;
  if (deck) {
    // The index follows the deck's order: with categories A, B and C, picking C gives 2. A
    // category the deck lacks leaves the index unchanged.
    const auto& categories = deck->Categories();
    for (std::size_t k = 0; k < categories.size(); ++k)
      if (categories[k].Id == category) m_CurrentCategoryIndex = static_cast<int>(k);
  }
  auto change = std::make_shared<Feedback::SequentialFeedback>();
  change->Add(std::make_shared<Feedback::FeedbackChangeHorizontalCardsLayoutCategory>(
      m_HorizontalCardLayout.get(), category, Data::GameCardSet(), Data::GameCardId(Data::GameCardId::NONE)));
  m_FeedbackController->Add(change);
  // Raised directly, while the row's change is a step left to the container.
  if (m_Subscribed) m_Subscribed->InputDispachers.FollowUpCategoryChosen.Dispatch(category);
}

void PickFollowUpQuestionView::_OnCardSelected(SuggestionCardView* card) {
  // No card becomes an empty set, which switches the old highlight off and raises nothing.
  const Data::GameCardSet newPick = card ? Data::GameCardSet(card->GameCardId()) : Data::GameCardSet();
  _UpdateHighlightedCell(m_TargetPlayerId, m_FollowUpPicked, m_TargetPlayerId, newPick);
  // Stored last, since the call above still needs the old pick to find the cell to switch off.
  m_FollowUpPicked = newPick;
}

void PickFollowUpQuestionView::_UpdateHighlightedCell(const std::string& previousPlayerId,
                                                      Data::GameCardSet previousSelection,
                                                      const std::string& currentPlayer,
                                                      Data::GameCardSet currentSelection) {
  // Going from card X to card Y for seat B queues X off, dispatches B with Y and queues Y on. With
  // no earlier pick this first part is skipped.
  if (!previousSelection.Empty() && !previousPlayerId.empty())
    _AddHighlightStep(previousPlayerId, previousSelection, false);
  if (!currentSelection.Empty()) {
    if (m_Subscribed) m_Subscribed->InputDispachers.FollowUpQuestionPickedDispatcher.Dispatch(currentPlayer, currentSelection);
    // Both callers have m_TargetPlayerId equal to currentPlayer by now, so the event and the
    // highlight name the same seat.
    _AddHighlightStep(m_TargetPlayerId, currentSelection, true);
  }
}

void PickFollowUpQuestionView::_AddHighlightStep(const std::string& playerId, Data::GameCardSet cards, bool newState) {
  if (!m_Subscribed) return;
  HighlightCellArgs args;
  args.CardId = cards.Value();
  args.PlayerColumnToHighlight = playerId;
  args.NewState = newState;
  args.Duration = kHighlightDuration;
  m_FeedbackController->Add(
      Feedback::MakeFeedbackDispatchEvent(m_Subscribed->ViewFeedbackDispatchers.ViriSheetHighlightCellDispatcher, args));
}

}  // namespace Vesko::View
