/*
 * Fills a row with one category's suggestion cards, spaces them to fit the row's width and opens a
 * gap around the emphasised card. Filling creates the card views at once and returns steps that
 * reveal them later. Clicks, keys and SelectCard only change which card is emphasised; Update then
 * works out the targets and moves the cards there frame by frame. The lists of cards, transforms,
 * positions and scales share one index, with slot 0 at the right end of the row, so they must be
 * filled and cleared together.
 */
#include "views/match/cardrow/HorizontalCardLayout.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "core/logging/M.h"
#include "engine/math/Vectors.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/Card.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayers.h"
#include "presentation/steps/common/FeedbackPropertySteps.h"
#include "presentation/steps/common/FeedbackTranslate.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "views/base/ViewFactory.h"
#include "views/base/ViewInputBinding.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/SuggestionCardViewInputHandler.h"
#include "views/match/SuggestionCardViewInputHandler.h"
#include "views/match/cardrow/steps/FeedbackHorizontalCardLayoutSteps.h"

namespace Vesko::View {

namespace {

std::string BoolText(bool value) { return value ? "True" : "False"; }

// A missing rectangle counts as width 0, so the sums built on it need no check of their own.
float WidthOf(const Engine::UI::RectTransform* rect) { return rect ? rect->rect().width : 0.0f; }

}  // namespace

HorizontalCardLayout::HorizontalCardLayout() = default;

// Of the row's own state only the settings are copied: the cards belong to the original, and a
// copy starts without them.
HorizontalCardLayout::HorizontalCardLayout(const HorizontalCardLayout& other)
    : Cloneable(other), IPickerCardRow(other), m_Settings(other.m_Settings) {}

HorizontalCardLayout::~HorizontalCardLayout() = default;

void HorizontalCardLayout::SetSettings(const Settings& settings) {
  // Init takes the desired offsets from here, so settings meant to change them have to be given
  // before it.
  m_Settings = settings;
  m_BuiltCardOffset = settings.cardOffsetPercentage;
}

void HorizontalCardLayout::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  // Update overwrites both offsets in m_Settings with values fitted to the width. These copies
  // keep the wanted ones, so the row can open up again when it gets wider.
  m_DesiredCardOffset = m_Settings.cardOffsetPercentage;
  m_DesiredSelectedCardOffset = m_Settings.selectedCardOffset;
}

void HorizontalCardLayout::Cleanup() {
  // An object already marked for destruction is not handed to Destroy a second time.
  if (Engine::SceneObject* object = sceneObject(); object && !object->IsMarkedForDestroy()) Engine::Destroy(object);
  BaseView::Cleanup();
}

// --- Filling, activating, showing ---------------------------------------

Feedback::FeedbackPtr HorizontalCardLayout::ConstructFillLayoutWithCardsFeedback(
    DataStore::ECardCategory categoryToGenerate, Data::GameCardSet lockHandCards) {
  // The cards are created, set up and placed during this call; the returned sequence only makes
  // them visible. The error paths return it empty rather than null, so a caller can add it to its
  // own sequence unchecked.
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  if (!m_SpawnedCards.empty()) {
    // Filling a full row would leave the old cards behind the new ones.
    QztLogger::M::LogError(kLogChannel, "The layout is filled while it still holds cards; resetting it first");
    ResetView();
  }
  // Stored only after the reset above, which would clear it again. _ActivateCardStep reads it
  // later.
  m_CardsToLock = lockHandCards;

  Logic::GameContext* context = m_GameContext;
  const Data::GameData* gameData = context ? context->GetGameData() : nullptr;
  const DataStore::VeskoDataStore* dataStore = context ? context->GetDataStore() : nullptr;
  const Data::GameCardDeck* deck = gameData ? gameData->CardDeck().get() : nullptr;
  if (!deck || !dataStore) {
    QztLogger::M::LogError(kLogChannel, "The layout is filled without a match deck or content");
    return sequence;
  }
  const Data::GameCardDeck::Category* category = deck->GetCategory(categoryToGenerate);
  if (!category || category->CardSet.Empty()) {
    QztLogger::M::LogError(kLogChannel, "The match deck has no cards of the category " +
                                            std::to_string(static_cast<int>(categoryToGenerate)));
    return sequence;
  }

  std::optional<std::string> localPlayerId;
  // Without a human player the hand below stays empty, and no card is marked as held.
  if (const Logic::GameLogic* logic = context->GetGameLogic()) localPlayerId = logic->GetFirstHumanFeedbackPlayerId(*context);
  const std::string cardBackId = U::GetCardBackId(*context, localPlayerId.value_or(""));
  Data::GameCardSet hand;
  if (localPlayerId) {
    if (const auto player = gameData->GetPlayerById(*localPlayerId)) hand = player->CardHand();
  }

  std::vector<int> indices;
  category->CardSet.UnpackIndicesInto(indices);
  // Walked backwards because slot 0 stands rightmost: for unpacked indices 0, 1, 2 the slots hold
  // 2, 1, 0, and on screen the row reads 0, 1, 2 from left to right.
  for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
    auto* card = ViewFactory::CreateView<SuggestionCardView>(*context, sceneObject()->transform());
    if (!card) {
      QztLogger::M::LogError(kLogChannel, "No card widget could be made for the row");
      // Skips before either list grows, so cards and transforms keep matching indices.
      continue;
    }
    card->SetInteractableStyle(EInteractableStyle::DarkenAndHighlight);
    // A card id is a single bit: index 5 gives 1 << 5 = 32. The 64-bit operand is needed because
    // shifting a plain int would overflow for high indices.
    const Data::GameCardId cardId(std::int64_t{1} << *it);
    card->Setup(*dataStore, *deck, cardId, cardBackId);
    // Cards in the local player's own hand carry that player's mark and cannot be chosen for now.
    // The activation step carries a new state taken from the lock set, not from the hand.
    if (localPlayerId && hand.Contains(cardId)) {
      card->ShowFollowUpTarget(*localPlayerId);
      card->SetInteractable(false);
    }
    m_SpawnedCards.emplace_back(card);
    m_CardTransforms.emplace_back(card->GetTransform());
    sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(card, true));
  }
  // Needs the complete list, because each position depends on the number of cards. Passing true
  // places the cards at once instead of letting them glide from where they were created.
  _CalculateCardsPosition(true);
  return sequence;
}

// The lock is evaluated when the step is built, not when it runs, so m_CardsToLock must be set
// before. An empty set locks nothing.
Feedback::FeedbackPtr HorizontalCardLayout::_ActivateCardStep(SuggestionCardView* card) {
  const bool unlocked = m_CardsToLock.Empty() || !m_CardsToLock.Contains(card->GameCardId());
  // The name is for the log line alone; the card's id stands in when deck or content cannot supply
  // it.
  std::string name = card->CardId();
  if (const auto* context = m_GameContext) {
    const auto* gameData = context->GetGameData();
    const auto* dataStore = context->GetDataStore();
    if (gameData && gameData->CardDeck() && dataStore)
      if (auto content = gameData->CardDeck()->GetCardByGameCardId(*dataStore, card->GameCardId())) name = content->Name;
  }
  QztLogger::M::Log(kLogChannel, "setting " + name + " to " + BoolText(unlocked) + ". " + "Params m_CardsToLock.Empty " +
                                     BoolText(m_CardsToLock.Empty()) + " " +
                                     " m_CardsToLock.Contains(card.GameCardId.Value) == false " +
                                     BoolText(!m_CardsToLock.Contains(card->GameCardId())));
  return std::make_shared<Feedback::Common::FeedbackViewSetInteractable>(card, unlocked);
}

void HorizontalCardLayout::_SubscribeClick(SuggestionCardView* card) {
  // Once per receiver and method: a second activation adds nothing.
  if (auto* handler = card->InputHandler())
    handler->OnSuggestionCardClicked.Add(this, &HorizontalCardLayout::_CardChangedSelectState);
}

// Clicks are subscribed while the steps are being built; enabling the row and setting the cards'
// interactability wait until the returned group runs.
Feedback::FeedbackPtr HorizontalCardLayout::GenerateActivateCardsFeedback() {
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  parallel->Add(std::make_shared<Feedback::Common::FeedbackSetComponentStatus>(this, true));
  for (auto it = m_SpawnedCards.rbegin(); it != m_SpawnedCards.rend(); ++it) {
    SuggestionCardView* card = it->get();
    if (!card) continue;
    _SubscribeClick(card);
    parallel->Add(_ActivateCardStep(card));
  }
  return parallel;
}

// The sequence shows the row, reveals the cards, flies them in, activates them and finally has
// navigation re-evaluated. Creating the cards and moving them to their starting point happen
// during this call, before the first step runs.
Feedback::FeedbackPtr HorizontalCardLayout::CreateShowFeedback(DataStore::ECardCategory initialCategory,
                                                               Data::GameCardSet cardsToLock) {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true));
  sequence->Add(ConstructFillLayoutWithCardsFeedback(initialCategory, cardsToLock));

  const Engine::Transform* parent = sceneObject()->transform()->parent();
  const float parentWidth = WidthOf(parent ? dynamic_cast<const Engine::UI::RectTransform*>(parent) : nullptr);
  // Read after the fill, since the width comes from the first spawned card and would be 0 for an
  // empty row.
  const float cardWidth = _CardWidth();

  auto activation = std::make_shared<Feedback::ParallelFeedback>();
  activation->Add(std::make_shared<Feedback::Common::FeedbackSetComponentStatus>(this, true));
  auto flyIn = std::make_shared<Feedback::ParallelFeedback>();
  // One card width beyond the parent's left edge: with a parent of 1200 and cards of 150 the start
  // is -600 - 150 = -750.
  const Engine::Vector3 start(-parentWidth / 2.0f - cardWidth, 0.0f, 0.0f);
  int k = 0;
  // Runs from the last slot down, so the leftmost card flies first and each further one waits one
  // kFlyInDelay longer; the third waits two.
  for (int i = static_cast<int>(m_SpawnedCards.size()) - 1; i >= 0; --i, ++k) {
    SuggestionCardView* card = m_SpawnedCards[static_cast<std::size_t>(i)].get();
    Engine::UI::RectTransform* rect = m_CardTransforms[static_cast<std::size_t>(i)].get();
    if (!card || !rect) continue;
    activation->Add(_ActivateCardStep(card));
    _SubscribeClick(card);
    // The fill has already put the card at rest. It is moved out now so that it is not seen there
    // before its flight.
    rect->SetAnchoredPosition(Engine::Vector2(start.x, start.y));
    const Engine::Vector2 rest = m_DefaultPositions[static_cast<std::size_t>(i)];
    auto fly = std::make_shared<Feedback::SequentialFeedback>();
    fly->Add(std::make_shared<Feedback::FeedbackWait>(static_cast<float>(k) * kFlyInDelay));
    fly->Add(std::make_shared<Feedback::Common::FeedbackTranslate>(rect, start, Engine::Vector3(rest.x, rest.y, 0.0f),
                                                                    kFlyInDuration,
                                                                    Feedback::Common::ECoordinates::Anchored,
                                                                    Feedback::EEasing::EaseOutQuart));
    flyIn->Add(fly);
  }
  sequence->Add(flyIn);
  // Added after the flight, so cards become choosable and the row starts updating only once they
  // have arrived.
  sequence->Add(activation);
  if (m_GameContext) {
    if (auto* registry = m_GameContext->GetEventDispatcher())
      sequence->Add(Feedback::MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.ReevaluateNavigation));
  }
  // While disabled, Update cannot pull the cards towards their rest positions against the fly-in.
  // The activation group enables the row again.
  SetEnabled(false);
  m_SelectedCardIndex = -1;
  return sequence;
}

Feedback::FeedbackPtr HorizontalCardLayout::CreateChangeCategoryFeedback(DataStore::ECardCategory newCategory,
                                                                         Data::GameCardSet cardsToLock,
                                                                         Data::GameCardId previouslySelectedId) {
  return std::make_shared<Feedback::FeedbackChangeHorizontalCardsLayoutCategory>(this, newCategory, cardsToLock,
                                                                                previouslySelectedId);
}

Feedback::FeedbackPtr HorizontalCardLayout::CreateResetFeedback() {
  return std::make_shared<Feedback::FeedbackResetHorizontalCardLayout>(this);
}

// Disposes the views while their references are still held, then empties all the lists that share
// the card index. With no default positions left, Update stops before it moves anything.
void HorizontalCardLayout::ResetView() {
  for (const auto& card : m_SpawnedCards)
    if (SuggestionCardView* view = card.get()) ViewFactory::DisposeView(view);
  m_SpawnedCards.clear();
  m_CardsToLock = Data::GameCardSet();
  m_DefaultPositions.clear();
  m_EmphasisPositions.clear();
  m_HasEmphasisTargets = false;
  m_TargetScales.clear();
  m_SelectedCardIndex = -1;
  m_CardTransforms.clear();
  m_PausedBreathing.clear();
  m_CardToEmphasize = nullptr;
  // Tells listeners that no card is emphasised any more, so that they can let go of a card just
  // disposed of.
  OnNewCardHovered.Invoke(nullptr);
  m_LatestCardToEmphasize = nullptr;
}

// --- Selection ---------------------------------------------------------

Data::GameCardId HorizontalCardLayout::GetSelectedCardId() const {
  // The range test covers both the -1 of an empty selection and an index left from a longer row; a
  // card that is gone also falls through to the id -1.
  if (m_SelectedCardIndex >= 0 && m_SelectedCardIndex < static_cast<int>(m_SpawnedCards.size()))
    if (const SuggestionCardView* card = m_SpawnedCards[static_cast<std::size_t>(m_SelectedCardIndex)].get())
      return card->GameCardId();
  return Data::GameCardId(-1);
}

// Only records the card and tells the listeners; the gap and the scale follow in the next Update.
void HorizontalCardLayout::_Emphasize(SuggestionCardView* card) {
  m_CardToEmphasize = card;
  OnNewCardHovered.Invoke(card);
}

void HorizontalCardLayout::_Deemphasize(SuggestionCardView* card) {
  // Clears the emphasis only if it still belongs to this card, so a late call cannot take it from
  // a newer one. Listeners are not told.
  if (m_CardToEmphasize.get() == card) m_CardToEmphasize = nullptr;
}

// Moves the emphasis to the card with this id. m_SelectedCardIndex stays as it is; the caller
// passes the slot that loses the emphasis, or a value outside the row for none.
void HorizontalCardLayout::SelectCard(Data::GameCardId selectedCardId, int oldIndex) {
  SuggestionCardView* match = nullptr;
  int matches = 0;
  // Goes through the whole row instead of stopping at the first hit, so that a duplicate id is
  // noticed and refused like a missing one.
  for (const auto& card : m_SpawnedCards) {
    if (SuggestionCardView* view = card.get(); view && view->GameCardId() == selectedCardId) {
      match = view;
      ++matches;
    }
  }
  if (matches != 1) {
    QztLogger::M::LogError(kLogChannel, "SelectCard: " + std::to_string(matches) + " cards of the row carry the id " +
                                            std::to_string(selectedCardId.Value()) + "; expected exactly one");
    return;
  }
  if (oldIndex >= 0 && oldIndex < static_cast<int>(m_SpawnedCards.size()))
    _Deemphasize(m_SpawnedCards[static_cast<std::size_t>(oldIndex)].get());
  _Emphasize(match);
}

void HorizontalCardLayout::_CardChangedSelectState(SuggestionCardView* card) {
  const auto it = std::find_if(m_SpawnedCards.begin(), m_SpawnedCards.end(),
                               [card](const Engine::Ref<SuggestionCardView>& spawned) { return spawned.get() == card; });
  // A click from a card that is not in this row is ignored.
  if (it == m_SpawnedCards.end()) return;
  const int index = static_cast<int>(it - m_SpawnedCards.begin());
  // A second click on the selected card changes nothing and raises no event.
  if (index == m_SelectedCardIndex) return;
  // The old card is looked up before the index is overwritten.
  if (m_SelectedCardIndex >= 0 && m_SelectedCardIndex < static_cast<int>(m_SpawnedCards.size()))
    _Deemphasize(m_SpawnedCards[static_cast<std::size_t>(m_SelectedCardIndex)].get());
  m_SelectedCardIndex = index;
  _Emphasize(card);
}

// --- Positions -----------------------------------------------------------

float HorizontalCardLayout::_CardWidth() const {
  // The first card stands for all: the spacing assumes cards of equal width.
  return m_CardTransforms.empty() ? 0.0f : WidthOf(m_CardTransforms.front().get());
}

// Null is never found, though the reference of a destroyed card also reads as null.
int HorizontalCardLayout::_IndexOf(const Engine::UI::RectTransform* rectTransform) const {
  for (std::size_t i = 0; i < m_CardTransforms.size(); ++i)
    if (rectTransform && m_CardTransforms[i].get() == rectTransform) return static_cast<int>(i);
  return -1;
}

Engine::Vector2 HorizontalCardLayout::GetDefaultPositionForCard(const Engine::UI::RectTransform* rectTransform) const {
  const int i = _IndexOf(rectTransform);
  return i >= 0 && i < static_cast<int>(m_DefaultPositions.size()) ? m_DefaultPositions[static_cast<std::size_t>(i)]
                                                                    : Engine::Vector2(0.0f, 0.0f);
}

Engine::Vector2 HorizontalCardLayout::GetTargetPositionForCard(const Engine::UI::RectTransform* rectTransform) const {
  // The same choice Update makes, so the answer is where the card is heading at present.
  const auto& targets = m_HasEmphasisTargets ? m_EmphasisPositions : m_DefaultPositions;
  const int i = _IndexOf(rectTransform);
  return i >= 0 && i < static_cast<int>(targets.size()) ? targets[static_cast<std::size_t>(i)]
                                                        : Engine::Vector2(0.0f, 0.0f);
}

Engine::Vector3 HorizontalCardLayout::GetTargetScaleForCard(const Engine::UI::RectTransform* rectTransform) const {
  const int i = _IndexOf(rectTransform);
  return i >= 0 && i < static_cast<int>(m_TargetScales.size()) ? m_TargetScales[static_cast<std::size_t>(i)]
                                                               : Engine::Vector3(1.0f, 1.0f, 1.0f);
}

// Centres the row on x = 0. With width 100 and offset 0.5, four cards have base -25 and stand at
// 75, 25, -25, -75; three cards have base 0 and stand at 50, 0, -50. When updatePosition is false
// the cards stay put and Update glides them over.
void HorizontalCardLayout::_CalculateCardsPosition(bool updatePosition) {
  const int n = static_cast<int>(m_CardTransforms.size());
  const float w = _CardWidth();
  const float p = m_Settings.cardOffsetPercentage;
  const float base = n % 2 == 0 ? -0.5f * w * p : 0.0f;
  m_DefaultPositions.assign(static_cast<std::size_t>(n), Engine::Vector2(0.0f, 0.0f));
  m_TargetScales.assign(static_cast<std::size_t>(n), Engine::Vector3(1.0f, 1.0f, 1.0f));
  for (int i = 0; i < n; ++i) {
    const Engine::Vector2 position(base + w * p * static_cast<float>(n / 2 - i), 0.0f);
    m_DefaultPositions[static_cast<std::size_t>(i)] = position;
    if (updatePosition)
      if (Engine::UI::RectTransform* rect = m_CardTransforms[static_cast<std::size_t>(i)].get())
        rect->SetAnchoredPosition(position);
  }
  // Emphasis positions are shifts from the default ones and are now out of date; Update builds
  // them again if a card is still emphasised.
  m_HasEmphasisTargets = false;
  m_BuiltCardOffset = p;
}

float HorizontalCardLayout::_CalculateNeededSpace() const {
  const float w = _CardWidth();
  const float n = static_cast<float>(m_CardTransforms.size());
  const float emphasis = m_CardToEmphasize ? m_DesiredSelectedCardOffset : m_DesiredCardOffset;
  // Uses the desired offsets, not the fitted ones, so the result does not feed back into itself.
  // With width 100, offset 0.5, five cards, an emphasis offset of 0.7 and borders of 20 it is 200
  // + 70 + 40 = 310.
  return w * m_DesiredCardOffset * (n - 1.0f) + w * emphasis + 2.0f * m_Settings.minimumSideBorder;
}

// Fits the spacing to the row's present width and reports whether the resting positions were
// rebuilt. The fitted offsets are stored in m_Settings even when it returns false.
bool HorizontalCardLayout::_CheckForLayoutChanges() {
  if (m_CardTransforms.empty()) return false;
  const float needed = _CalculateNeededSpace();
  const float ownWidth = WidthOf(RectTransform());
  // The ratio itself becomes the offset, capped at the desired one: a width of 124 against a need
  // of 310 gives 0.4, while 620 gives 2 and is cut to a desired 0.5. A need of zero or less skips
  // the division.
  const float spacing = needed > 0.0f ? std::clamp(ownWidth / needed, 0.0f, m_DesiredCardOffset) : m_DesiredCardOffset;
  m_Settings.cardOffsetPercentage = spacing;
  // The two offsets share a fixed sum, so the tighter the cards stand, the wider the gap around
  // the emphasised one.
  m_Settings.selectedCardOffset = m_Settings.maximumOffsetSum - spacing;
  // Measured against the spacing the resting positions were built with, so
  // that a slow resize, each frame within the tolerance, still re-fits.
  if (std::fabs(spacing - m_BuiltCardOffset) <= kSpacingHysteresis) return false;
  _CalculateCardsPosition(false);
  return true;
}

// Slots before the emphasised card lie to its right and move right, those after it move left. With
// width 100 and a selected offset of 0.3, cards at 50, 0, -50 and the middle one emphasised get
// the targets 80, 0, -80.
void HorizontalCardLayout::_SetNewAnimationTargets() {
  const float w = _CardWidth();
  const SuggestionCardView* emphasised = m_CardToEmphasize.get();
  m_EmphasisPositions = m_DefaultPositions;
  float sign = 1.0f;
  for (std::size_t i = 0; i < m_SpawnedCards.size() && i < m_DefaultPositions.size(); ++i) {
    if (m_SpawnedCards[i].get() == emphasised) {
      m_TargetScales[i] = Engine::Vector3(kEmphasisScale, kEmphasisScale, kEmphasisScale);
      // The card's breathing scales the same transform and would undo the
      // emphasis every frame: it pauses while the card is emphasised.
      if (SuggestionCardView* card = m_SpawnedCards[i].get(); card && card->IsBreathing()) {
        card->StopBreathing();
        m_PausedBreathing.emplace_back(card);
      }
      sign = -1.0f;
      continue;
    }
    m_EmphasisPositions[i].x += sign * w * m_Settings.selectedCardOffset;
    m_TargetScales[i] = Engine::Vector3(1.0f, 1.0f, 1.0f);
  }
  m_HasEmphasisTargets = true;
  // Lets Update see that the targets belong to this card, so they are not rebuilt every frame.
  m_LatestCardToEmphasize = m_CardToEmphasize;
}

void HorizontalCardLayout::_ResetAnimation() {
  m_HasEmphasisTargets = false;
  // Only the last emphasised card can have a target scale other than 1; the others were set to 1
  // with the emphasis.
  for (std::size_t i = 0; i < m_SpawnedCards.size() && i < m_TargetScales.size(); ++i)
    if (m_SpawnedCards[i] == m_LatestCardToEmphasize) m_TargetScales[i] = Engine::Vector3(1.0f, 1.0f, 1.0f);
  m_LatestCardToEmphasize = nullptr;
}

// The result is a speed per second, which Update multiplies by the frame time: width 100 and
// timeForOpen 0.25 give 400, or 10 units in a frame of 0.025 seconds. A timeForOpen of zero or
// less gives 0, and the cards stand still.
float HorizontalCardLayout::_DistancePerTick() const {
  if (m_CardTransforms.empty() || m_Settings.timeForOpen <= 0.0f) return 0.0f;
  return _CardWidth() / m_Settings.timeForOpen;
}

void HorizontalCardLayout::OnDisable() {
  // Update is what normally switches the keys, and it does not run while the row is disabled.
  if (m_Keys) m_Keys->SetActive(false);
}

// Moves the selection to the next choosable card on that side, skipping locked ones. At the end of
// the row it does not wrap round, and the selection stays.
void HorizontalCardLayout::ChooseNeighbour(int direction) {
  const int count = static_cast<int>(m_SpawnedCards.size());
  const auto choosable = [this](int index) {
    const SuggestionCardView* card = m_SpawnedCards[static_cast<std::size_t>(index)].get();
    return card && card->Interactable() && card->InputHandler();
  };
  // Index 0 stands rightmost: right on screen is down the list.
  const int step = direction > 0 ? -1 : 1;
  int index = m_SelectedCardIndex;
  // With nothing selected the search starts just outside the row: going right it begins at the
  // leftmost card (slot count - 1), going left at the rightmost (slot 0).
  if (index < 0 || index >= count) index = direction > 0 ? count : -1;
  for (index += step; index >= 0 && index < count; index += step)
    if (choosable(index)) break;
  if (index < 0 || index >= count) return;
  // Uses the card's own click, so a choice by key reaches _CardChangedSelectState by the same path
  // as one by pointer.
  if (SuggestionCardView* card = m_SpawnedCards[static_cast<std::size_t>(index)].get()) card->InputHandler()->Click();
}

// Order matters here: keys first, as they may change the emphasis, then the spacing, then the
// targets, and last the movement towards them.
void HorizontalCardLayout::Update() {
  bool choosable = false;
  for (const auto& card : m_SpawnedCards)
    if (const SuggestionCardView* view = card.get(); view && view->Interactable()) choosable = true;
  if (!m_Keys) m_Keys = std::make_unique<ViewInputBinding>();
  m_Keys->SetActive(Visible() && choosable);
  // Unscaled time keeps key navigation independent of the game's time scale; the card movement
  // below follows scaled time.
  if (m_Keys->Active())
    if (const int x = m_Keys->PollNavigate(Engine::Time::unscaledDeltaTime()).x; x != 0) ChooseNeighbour(x);
  if (m_DefaultPositions.empty()) return;
  const bool changed = _CheckForLayoutChanges();
  // A rebuilt row has dropped its emphasis targets, so they are made again even though the card is
  // the same.
  if (m_CardToEmphasize && (m_CardToEmphasize != m_LatestCardToEmphasize || changed)) _SetNewAnimationTargets();
  else if (!m_CardToEmphasize && m_LatestCardToEmphasize) _ResetAnimation();

  const auto& targets = m_HasEmphasisTargets ? m_EmphasisPositions : m_DefaultPositions;
  if (targets.empty()) return;
  // One limit for both movements below: layout units for the position, and the change in scale.
  const float d = _DistancePerTick() * Engine::Time::deltaTime();
  for (std::size_t i = 0; i < m_CardTransforms.size() && i < targets.size(); ++i) {
    Engine::UI::RectTransform* rect = m_CardTransforms[i].get();
    if (!rect) continue;
    rect->SetAnchoredPosition(Engine::Vectors::MoveTowards(rect->anchoredPosition(), targets[i], d));
    // A breathing card at rest scale is left to its breathing.
    const SuggestionCardView* card = i < m_SpawnedCards.size() ? m_SpawnedCards[i].get() : nullptr;
    if (card && card->IsBreathing() && m_TargetScales[i] == Engine::Vector3(1.0f, 1.0f, 1.0f)) continue;
    rect->SetLocalScale(Engine::Vectors::MoveTowards(rect->localScale(), m_TargetScales[i], d));
  }
  // Comes after the scaling, so a card that reaches rest scale in this frame can breathe again at
  // once.
  _ResumeBreathing();
}

void HorizontalCardLayout::_ResumeBreathing() {
  // A card whose breathing paused for its emphasis breathes again once it is
  // back at rest scale and no longer emphasised.
  for (auto it = m_PausedBreathing.begin(); it != m_PausedBreathing.end();) {
    SuggestionCardView* card = it->get();
    // Still emphasised, so it stays on the list. A card that is gone fails both tests and is
    // simply erased below.
    if (card && card == m_CardToEmphasize.get()) {
      ++it;
      continue;
    }
    // The exact comparison relies on MoveTowards ending on its target rather than near it.
    if (card && card->GetTransform()->localScale() != Engine::Vector3(1.0f, 1.0f, 1.0f)) {
      ++it;
      continue;
    }
    // Passes the card's present state, which may have changed since the breathing was paused.
    if (card) card->ShowInteractable(card->Interactable());
    it = m_PausedBreathing.erase(it);
  }
}

}  // namespace Vesko::View
