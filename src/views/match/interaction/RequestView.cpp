/*
 * Shows the cards a player asks about as a strip of slots, and marks them right or wrong when an
 * accusation is resolved. Dispatch handlers mostly return steps, and those steps later call
 * FEEDBACK_SetupView and FEEDBACK_ResetView. m_CardSlots and m_SuggestionCardViews are parallel
 * lists: the same index means a slot and the card in it. A reset switches slots off but keeps them
 * for reuse, so whether a slot is active, not whether it exists, tells if its card counts. Slots
 * are destroyed only in Cleanup.
 */
#include "views/match/interaction/RequestView.h"

#include <memory>

#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "game/actions/ActionFollowUpQuestion.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/ActionFilter.h"
#include "game/logic/ActionHistory.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/utils/UPlayers.h"
#include "presentation/steps/common/FeedbackTranslate.h"
#include "presentation/steps/ui/FeedbackSceneObjectSteps.h"
#include "presentation/widgets/Banner.h"
#include "views/layout/ICurveLayout.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/interaction/AccusationMarkerView.h"
#include "views/match/interaction/InteractionSupport.h"
#include "views/match/interaction/steps/FeedbackRequestViewSteps.h"
#include "views/virisheet/IViriSheetModeLayoutAdjuster.h"

namespace Vesko::View {

namespace {
using ShowHandler =
    Events::Feedback::FeedbackEventDispatcher<std::string, EInteractionType, Data::GameCardSet>::Handler;
using RevealHandler = Events::Feedback::FeedbackEventDispatcher<DataStore::ECardCategory, bool>::Handler;
using PositionHandler = Events::Feedback::FeedbackEventDispatcher<ERequestViewPosition>::Handler;
using HideHandler = Events::Feedback::FeedbackEventDispatcher<>::Handler;
using Feedback::Common::ECoordinates;

// Moves the strip from wherever it is when the step starts.
class FeedbackMoveStripFromCurrent final : public Feedback::Common::FeedbackTranslate {
public:
  // The target is passed as the start too, only to fill the argument; _ApplyStart replaces it. If
  // the strip is gone by then, start and target stay equal.
  FeedbackMoveStripFromCurrent(Engine::UI::RectTransform* strip, const Engine::Vector2& to)
      : FeedbackTranslate(strip, {to.x, to.y, 0.0f}, {to.x, to.y, 0.0f}, RequestView::kPositionChangeDuration,
                          ECoordinates::Anchored, Vesko::Feedback::EEasing::EaseInQuart),
        m_Strip(strip) {}

protected:
  // The step may be created well before it plays, so the start place is read here rather than in
  // the constructor. It has to be stored before the base method runs, so that the base starts from
  // it.
  void _ApplyStart() override {
    if (auto* strip = m_Strip.get()) {
      const Engine::Vector2 from = strip->anchoredPosition();
      m_FromPos = {from.x, from.y, 0.0f};
    }
    FeedbackTranslate::_ApplyStart();
  }

private:
  Engine::Ref<Engine::UI::RectTransform> m_Strip;
};
}  // namespace

// The two places differ only in height, by 250 units. Any value other than Elevated gives the
// lower one.
Engine::Vector2 RequestView::PositionFor(EPosition position) {
  return position == EPosition::Elevated ? Engine::Vector2{180.0f, 260.0f} : Engine::Vector2{180.0f, 10.0f};
}

// Adds one slot width beyond the cards, then takes off the fixed offset and one slotOffset per
// card. With slots 100 wide, 3 cards, offset 20 and slotOffset 10 the strip is 100 * 4 - 20 - 30 =
// 350.
float RequestView::StripWidth(float slotWidth, int cards, float offset, float slotOffset) {
  return slotWidth * static_cast<float>(cards + 1) - offset - slotOffset * static_cast<float>(cards);
}

// Slots 0 and 2 move one step sideways in opposite directions and slot 1 stays in line. The drop
// applies to every index, so slot 3 gets {0, kMarkerDrop, 0}.
Engine::Vector3 RequestView::MarkerOffset(int slotIndex) {
  // Offsets exist for the three slots of an accusation; a later slot gets none.
  const float k = slotIndex == 0 ? 1.0f : slotIndex == 2 ? -1.0f : 0.0f;
  return {k * kMarkerStep, kMarkerDrop, 0.0f};
}

// Has to run before Init, which initialises the layout adjuster through the reference stored here.
void RequestView::SetParts(ICurveLayout* curveLayout, Engine::UI::RectTransform* layoutContainer,
                           Engine::UI::RectTransform* slotPrefab, UI::Banner* bannerView,
                           Engine::SceneObject* bannerViewScenode,
                           IViriSheetModeLayoutAdjuster* viriSheetModeLayoutAdjuster) {
  m_CurveLayout = curveLayout;
  m_LayoutContainer = layoutContainer;
  m_SlotPrefab = slotPrefab;
  m_BannerView = bannerView;
  m_BannerViewScenode = bannerViewScenode;
  m_ViriSheetModeLayoutAdjuster = viriSheetModeLayoutAdjuster;
}

// Dead references are left out, so a position in the result need not equal the slot index. Code
// that pairs cards with slots has to use the member lists, as OnSolutionCardRevealed does.
std::vector<SuggestionCardView*> RequestView::SuggestionCardViews() const {
  std::vector<SuggestionCardView*> views;
  for (const auto& view : m_SuggestionCardViews)
    if (auto* alive = view.get()) views.push_back(alive);
  return views;
}

std::vector<Engine::UI::RectTransform*> RequestView::CardSlots() const {
  std::vector<Engine::UI::RectTransform*> slots;
  for (const auto& slot : m_CardSlots)
    if (auto* alive = slot.get()) slots.push_back(alive);
  return slots;
}

// Counts the slots currently in use; those switched off by a reset remain in the list but do not
// count.
int RequestView::ActiveSlotCount() const {
  int count = 0;
  for (const auto& slot : m_CardSlots)
    if (auto* alive = slot.get(); alive && alive->sceneObject()->activeSelf()) ++count;
  return count;
}

std::vector<AccusationMarkerView*> RequestView::AccusationMarkers() const {
  std::vector<AccusationMarkerView*> markers;
  for (const auto& marker : m_AccusationMarkers)
    if (auto* alive = marker.get()) markers.push_back(alive);
  return markers;
}

Engine::UI::RectTransform* RequestView::LayoutContainer() const { return m_LayoutContainer.get(); }
UI::Banner* RequestView::BannerView() const { return m_BannerView.get(); }
Engine::SceneObject* RequestView::BannerViewScenode() const { return m_BannerViewScenode.get(); }

void RequestView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  if (auto* registry = gameContext.GetEventDispatcher()) {
    auto& view = registry->ViewFeedbackDispatchers;
    view.ShowActivePlayerRequestDispatcher.Subscribe(ShowHandler::Bind<&RequestView::_OnShowRequest>(this));
    view.SolutionCardRevealedDispatcher.Subscribe(RevealHandler::Bind<&RequestView::OnSolutionCardRevealed>(this));
    view.ChangeRequestViewCardPositionDispatcher.Subscribe(
        PositionHandler::Bind<&RequestView::_OnPositionChangeRequested>(this));
    view.HideActivePlayerRequestDispatcher.Subscribe(HideHandler::Bind<&RequestView::_OnHideRequest>(this));
    view.HideActivePlayerRequestWithoutResettingDispatcher.Subscribe(
        HideHandler::Bind<&RequestView::_OnHideRequestWithoutResetting>(this));
  }
  // Done whether or not there is a registry, since the adjuster takes the game context itself.
  if (auto* adjuster = m_ViriSheetModeLayoutAdjuster.get()) adjuster->Init(gameContext);
}

// Takes the handlers off first, then gives up all slots. Cards live inside their slots and markers
// are created under the cards, so destroying a slot's object takes both with it, and their lists
// only need clearing.
void RequestView::Cleanup() {
  if (m_GameContext) {
    if (auto* registry = m_GameContext->GetEventDispatcher()) {
      auto& view = registry->ViewFeedbackDispatchers;
      view.ShowActivePlayerRequestDispatcher.Unsubscribe(ShowHandler::Bind<&RequestView::_OnShowRequest>(this));
      view.SolutionCardRevealedDispatcher.Unsubscribe(RevealHandler::Bind<&RequestView::OnSolutionCardRevealed>(this));
      view.ChangeRequestViewCardPositionDispatcher.Unsubscribe(
          PositionHandler::Bind<&RequestView::_OnPositionChangeRequested>(this));
      view.HideActivePlayerRequestDispatcher.Unsubscribe(HideHandler::Bind<&RequestView::_OnHideRequest>(this));
      view.HideActivePlayerRequestWithoutResettingDispatcher.Unsubscribe(
          HideHandler::Bind<&RequestView::_OnHideRequestWithoutResetting>(this));
    }
  }
  BaseView::Cleanup();
  ICurveLayout* layout = m_CurveLayout.get();
  for (const auto& slot : m_CardSlots) {
    if (auto* alive = slot.get()) {
      // The layout has to let go of the slot before its object is destroyed, or it would go on
      // arranging a slot that no longer exists.
      if (layout) layout->RemoveTransform(alive);
      Engine::Destroy(alive->sceneObject());
    }
  }
  m_CardSlots.clear();
  m_SuggestionCardViews.clear();
  m_AccusationMarkers.clear();
}

// Nothing changes on screen here; the setup runs when the sequence plays, and the view becomes
// visible only after its cards are in place.
Feedback::FeedbackPtr RequestView::_OnShowRequest(const std::string& activePlayerId, EInteractionType interactionType,
                                                  Data::GameCardSet request) {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<Feedback::FeedbackSetupRequestView>(this, activePlayerId, interactionType, request));
  sequence->Add(std::make_shared<Feedback::FeedbackSetRequestViewVisible>(this, true));
  return sequence;
}

// Adds one slot with its card and returns it, or null without a template, in which case neither
// list grows. The parent is the layout's transform, else the layout container, else none.
Engine::UI::RectTransform* RequestView::_CreateSlot() {
  Engine::UI::RectTransform* prefab = m_SlotPrefab.get();
  if (!prefab) {
    QztLogger::M::LogError(kLogChannel, "No slot template to place a requested card in");
    return nullptr;
  }
  ICurveLayout* layout = m_CurveLayout.get();
  Engine::Transform* parent = layout ? layout->LayoutTransform() : nullptr;
  if (!parent) parent = m_LayoutContainer.get();
  auto* slot = Engine::Instantiate(prefab, parent ? parent->sceneObject() : nullptr);
  // Both lists grow together, even if no card view is found inside the slot: the null reference
  // keeps later indices aligned. FEEDBACK_SetupView relies on this when it reads both lists with
  // one index.
  m_CardSlots.emplace_back(slot);
  m_SuggestionCardViews.emplace_back(slot->sceneObject()->GetComponentInChildren<SuggestionCardView>(true));
  if (layout) layout->AddNewTransform(slot);
  return slot;
}

// Places the requested cards in slots, reusing existing ones before creating more, then sizes the
// strip. For an asker elsewhere the cards are added after those already shown, so a request can
// build up over several calls; a local asker's cards are written from slot 0.
void RequestView::FEEDBACK_SetupView(const std::string& activePlayerId, EInteractionType interactionType,
                                     Data::GameCardSet request) {
  if (!m_GameContext) return;
  const std::vector<Data::GameCardId> cards = CardsToShow(request);
  // A viri card request replaces whatever is shown: with all slots switched off, the search below
  // finds none in use and filling starts at slot 0.
  if (interactionType == EInteractionType::ViriCard) FEEDBACK_ResetView();

  const bool localAsker = IsLocalPlayer(*m_GameContext, activePlayerId);
  std::size_t index = 0;
  if (!localAsker) {
    // Ends one past the last active slot, not at the first free one. With slots 0 and 1 active the
    // next card goes to slot 2; with only slot 2 active it goes to slot 3.
    for (std::size_t i = 0; i < m_CardSlots.size(); ++i)
      if (auto* slot = m_CardSlots[i].get(); slot && slot->sceneObject()->activeSelf()) index = i + 1;
  }

  const std::string cardBack = U::GetCardBackId(*m_GameContext, activePlayerId);
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const DataStore::VeskoDataStore* dataStore = m_GameContext->GetDataStore();
  const Data::GameCardDeck* deck = gameData ? gameData->CardDeck().get() : nullptr;
  std::string followUpTarget;
  // The dispatch carries no target, so it is taken from the follow-up question in the game
  // history. It stays empty for a local asker and for other interactions, which makes the loop
  // below hide the target mark.
  if (!localAsker && interactionType == EInteractionType::FollowUpQuestion && gameData) {
    const auto found = std::dynamic_pointer_cast<Action::ActionFollowUpQuestion>(
        gameData->GameHistory().FindAction(*Logic::ActionTypeFilter::Of<Action::ActionFollowUpQuestion>()));
    if (found)
      followUpTarget = found->TargetPlayerId();
    else
      QztLogger::M::LogWarning(kLogChannel, "No key question in the history to show the target of");
  }

  for (const Data::GameCardId card : cards) {
    // Inside the list the slot is reused; past its end a new one is made, and _CreateSlot puts it
    // at exactly this index. A null slot, from a missing template or a destroyed object, ends the
    // loop and the remaining cards are not placed.
    Engine::UI::RectTransform* slot = index < m_CardSlots.size() ? m_CardSlots[index].get() : nullptr;
    if (index >= m_CardSlots.size()) slot = _CreateSlot();
    if (!slot) break;
    slot->sceneObject()->SetActive(true);
    if (SuggestionCardView* view = m_SuggestionCardViews[index].get()) {
      // A reused card may have gone through Cleanup in FEEDBACK_ResetView, so it is initialised
      // again before it gets its new content.
      view->Init(*m_GameContext);
      if (dataStore && deck) view->Setup(*dataStore, *deck, card, cardBack);
      // A reused slot must not keep an earlier question's target.
      if (!followUpTarget.empty())
        view->ShowFollowUpTarget(followUpTarget);
      else
        view->HideFollowUpTarget();
    }
    // After the loop this is the number of slots up to the last filled one, earlier cards
    // included. If two were shown and one is added, it is 3 and the strip is sized for three
    // cards.
    ++index;
  }

  Engine::UI::RectTransform* strip = m_LayoutContainer.get();
  // While the asker is still choosing, the strip has a fixed width and shows the waiting banner.
  // The early return keeps the card-based sizing from replacing that width and the banner from
  // being switched off again.
  if (interactionType == EInteractionType::Wait) {
    if (strip) strip->SetSizeDelta({kWaitWidth, strip->sizeDelta().y});
    if (auto* banner = m_BannerView.get()) banner->SetText(kWaitText);
    if (auto* banner = m_BannerViewScenode.get()) banner->SetActive(true);
    return;
  }
  // Slots are copies of one template, so the first one's width serves for all.
  Engine::UI::RectTransform* firstSlot = m_CardSlots.empty() ? nullptr : m_CardSlots.front().get();
  const float slotWidth = firstSlot ? firstSlot->rect().width : 0.0f;
  if (strip)
    strip->SetSizeDelta({StripWidth(slotWidth, static_cast<int>(index), m_Offset, m_SlotOffset), strip->sizeDelta().y});
  // Real cards take the place of the waiting text that an earlier Wait call may have left on.
  if (auto* banner = m_BannerViewScenode.get()) banner->SetActive(false);
}

// Empties the strip for reuse. The lists keep their length, and since a switched-off slot no
// longer counts as in use, the next setup fills it again instead of creating another.
void RequestView::FEEDBACK_ResetView() {
  for (std::size_t i = 0; i < m_SuggestionCardViews.size(); ++i) {
    if (auto* view = m_SuggestionCardViews[i].get()) view->Cleanup();
    if (auto* slot = i < m_CardSlots.size() ? m_CardSlots[i].get() : nullptr) slot->sceneObject()->SetActive(false);
  }
}

// Marks the first shown card of the given category and returns the marker's show animation. The
// marker is created at once, when the dispatch arrives, and only its animation waits to be played.
// Returns null when there is no deck, no matching card or no marker template.
Feedback::FeedbackPtr RequestView::OnSolutionCardRevealed(DataStore::ECardCategory category, bool correct) {
  if (!m_GameContext) return nullptr;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const Data::GameCardDeck* deck = gameData ? gameData->CardDeck().get() : nullptr;
  if (!deck) return nullptr;
  for (std::size_t i = 0; i < m_SuggestionCardViews.size() && i < m_CardSlots.size(); ++i) {
    SuggestionCardView* view = m_SuggestionCardViews[i].get();
    Engine::UI::RectTransform* slot = m_CardSlots[i].get();
    // Only cards on show: a switched-off slot keeps an old card.
    if (!view || !slot || !slot->sceneObject()->activeSelf()) continue;
    const auto* cardCategory = deck->GetCategoryForCardId(view->GameCardId());
    // A card unknown to the deck is passed over in the same way as one of another category.
    if (!cardCategory || cardCategory->Id != category) continue;

    AccusationMarkerView* marker = nullptr;
    if (correct)
      marker = Qzt::ResourceSystem::ResourceSystem::Load<CorrectAccusationMarkerView>(
          CorrectAccusationMarkerView::kTemplatePath, kMarkerCollection, kMarkerContextTag);
    else
      marker = Qzt::ResourceSystem::ResourceSystem::Load<IncorrectAccusationMarkerView>(
          IncorrectAccusationMarkerView::kTemplatePath, kMarkerCollection, kMarkerContextTag);
    if (!marker) {
      QztLogger::M::LogError(kLogChannel, std::string("No accusation marker template: ") +
                                              (correct ? CorrectAccusationMarkerView::kTemplatePath
                                                       : IncorrectAccusationMarkerView::kTemplatePath));
      return nullptr;
    }
    // Made as a child of the card, so it moves with the card and is destroyed with it.
    AccusationMarkerView* made = Engine::Instantiate(marker, view->sceneObject());
    made->Init();
    Engine::Transform* transform = made->sceneObject()->transform();
    // The shift is added to the place the marker got from its parent, and depends on the slot
    // index: a card in slot 0 and one in slot 2 get opposite sideways steps.
    transform->SetPosition(transform->position() + MarkerOffset(static_cast<int>(i)));
    // Remembered so that _OnHideRequest can add a destroy step for it.
    m_AccusationMarkers.emplace_back(made);
    return made->CreateShowFeedback();
  }
  return nullptr;
}

// Only the target is fixed here. If a second move is requested while the first is still queued, it
// starts from wherever the first one leaves the strip.
Feedback::FeedbackPtr RequestView::_OnPositionChangeRequested(EPosition position) {
  return std::make_shared<FeedbackMoveStripFromCurrent>(m_LayoutContainer.get(), PositionFor(position));
}

// Hides first, so that emptying the slots and removing the markers is not seen.
Feedback::FeedbackPtr RequestView::_OnHideRequest() {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<Feedback::FeedbackSetRequestViewVisible>(this, false));
  sequence->Add(std::make_shared<Feedback::FeedbackResetRequestView>(this));
  for (const auto& marker : m_AccusationMarkers)
    if (auto* alive = marker.get())
      sequence->Add(std::make_shared<Feedback::FeedbackScenodeDestroy>(alive->sceneObject()));
  // Cleared while the steps are built, not when they play: from here the sequence is what removes
  // the markers, and a second hide request will not add destroy steps for the same ones.
  m_AccusationMarkers.clear();
  return sequence;
}

// Slots, cards and markers stay as they are, so showing the view again brings them back, and a
// further request from a remote asker is added after the cards already there.
Feedback::FeedbackPtr RequestView::_OnHideRequestWithoutResetting() {
  return std::make_shared<Feedback::FeedbackSetRequestViewVisible>(this, false);
}

}  // namespace Vesko::View
