/*
 * Keeps one selected slot among a row of card slots, lets the others breathe, and builds the
 * feedback steps that change the row. Slot presses and FEEDBACK_SelectCategory both end in
 * _OnSuggestionSlotSelected, which restyles the slots, then tells the listeners, then may queue a
 * tutorial step. FEEDBACK_Setup has to run before presses can arrive, since it hands the slots
 * their callback. A single looping tween drives the breathing: it sends its scale to the slots,
 * and each slot applies it only while it pulses. Slots are held through Refs, so a lookup can
 * yield null.
 */
#include "views/match/preview/SuggestionPreview.h"

#include <memory>

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/players/EPlayerState.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "views/match/RoomIntroView.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/preview/SuggestionPreviewSlotView.h"
#include "views/match/preview/steps/FeedbackRoomIntroCardEnter.h"
#include "views/match/preview/steps/FeedbackRoomIntroCardExit.h"
#include "views/match/preview/steps/FeedbackSetupSuggestionPreview.h"

namespace Vesko::View {

// The selected index and the tween id keep their -1 defaults in the copy; with a shared id the
// copy could cancel the breathing of the original.
SuggestionPreview::SuggestionPreview(const SuggestionPreview& other)
    : Cloneable(other),
      ISuggestionPreview(other),
      m_SuggestionPreviewSlots(other.m_SuggestionPreviewSlots),
      m_RoomIntroView(other.m_RoomIntroView) {}

// Positions matter: a slot's place in the list is the index used for selection, cards and flips,
// so a null entry keeps its place instead of being dropped.
void SuggestionPreview::SetSlots(const std::vector<SuggestionPreviewSlotView*>& slots) {
  m_SuggestionPreviewSlots.clear();
  for (SuggestionPreviewSlotView* slot : slots) m_SuggestionPreviewSlots.emplace_back(slot);
}

void SuggestionPreview::SetRoomIntroView(RoomIntroView* roomIntroView) { m_RoomIntroView = roomIntroView; }

std::vector<SuggestionPreviewSlotView*> SuggestionPreview::Slots() const {
  std::vector<SuggestionPreviewSlotView*> slots;
  slots.reserve(m_SuggestionPreviewSlots.size());
  for (const auto& ref : m_SuggestionPreviewSlots) slots.push_back(ref.get());
  return slots;
}

// Null both for an index outside the row and for a slot whose Ref no longer resolves, so one check
// covers the two cases.
SuggestionPreviewSlotView* SuggestionPreview::Slot(int index) const {
  if (index < 0 || index >= SlotCount()) return nullptr;
  return m_SuggestionPreviewSlots[static_cast<std::size_t>(index)].get();
}

void SuggestionPreview::Init(Logic::GameContext& gameContext) { BaseView::Init(gameContext); }

void SuggestionPreview::Cleanup() {
  _CancelBreathing();
  BaseView::Cleanup();
}

// Covers a destruction without a Cleanup before it; after a Cleanup the tween id is already -1 and
// nothing happens.
void SuggestionPreview::OnDestroy() { _CancelBreathing(); }

void SuggestionPreview::FEEDBACK_Setup(Logic::GameContext& gameContext,
                                       const std::map<int, Data::GameCardId>& previewCards,
                                       const std::string& cardBackId) {
  const DataStore::VeskoDataStore* dataStore = gameContext.GetDataStore();
  const Data::GameData* gameData = gameContext.GetGameData();
  const Data::GameCardDeck* deck = gameData ? gameData->CardDeck().get() : nullptr;
  // Nothing has been changed yet at this point, so on failure the slots keep their earlier cards
  // and callbacks.
  if (!dataStore || !deck) {
    QztLogger::M::LogError(kLogChannel, "Cannot set the preview up without the content and the match's card deck");
    return;
  }
  // The callbacks are stored in the slots and may be called after this preview is gone, so they
  // hold a Ref and not a bare pointer.
  Engine::Ref<SuggestionPreview> self(this);
  for (int i = 0; i < SlotCount(); ++i) {
    SuggestionPreviewSlotView* slot = Slot(i);
    if (!slot) continue;
    const auto found = previewCards.find(i);
    const Data::GameCardId card = found != previewCards.end() ? found->second : Data::GameCardId();
    slot->Setup(i, *dataStore, *deck, card, cardBackId, [self](int index) {
      if (SuggestionPreview* preview = self.get()) preview->_OnSuggestionSlotSelected(index);
    });
  }
  for (int i = 0; i < SlotCount(); ++i)
    if (SuggestionPreviewSlotView* slot = Slot(i)) slot->SetSelected(false, false);
  // With -1 stored, the next valid selection differs from the stored index whichever slot it
  // names, so its restyling is not skipped.
  m_SelectedSlotIndex = -1;
}

void SuggestionPreview::FEEDBACK_SelectCategory(int index) { _OnSuggestionSlotSelected(index); }

void SuggestionPreview::_OnSuggestionSlotSelected(int index) {
  if (index < 0 || index >= SlotCount()) {
    QztLogger::M::LogError(kLogChannel, "No preview slot " + std::to_string(index) + " to select");
    return;
  }
  // A repeated press skips the restyling but still raises the event below. Example: selecting slot
  // 1 of 3 while slot 2 is locked makes slot 0 pulse, stops slot 1 and leaves the pulse of slot 2
  // alone; then slot 1 is raised and the other two are lowered.
  if (index != m_SelectedSlotIndex) {
    for (int i = 0; i < SlotCount(); ++i)
      if (SuggestionPreviewSlotView* slot = Slot(i); slot && !slot->Locked()) slot->SetPulseState(i != index);
    for (int i = 0; i < SlotCount(); ++i)
      if (SuggestionPreviewSlotView* slot = Slot(i)) slot->SetSelected(i == index, false);
    // Stored before the event is raised, so a listener that reads SelectedSlotIndex already sees
    // the new slot.
    m_SelectedSlotIndex = index;
  }
  // Taken before the event, because a listener may also destroy this preview; members are touched
  // afterwards only if the Ref still resolves.
  Engine::Ref<SuggestionPreview> self(this);
  SlotSelectedEvent.Invoke(index);
  // A listener may have cleaned the preview up.
  if (!self.get() || !m_GameContext) return;

  const Data::GameData* gameData = m_GameContext->GetGameData();
  const auto current = gameData ? gameData->GetCurrentPlayer() : nullptr;
  // No tutorial step while the current player picks an accusation. Without a current player this
  // test is passed over and the slots decide.
  if (current && current->LogicStateIndex() == static_cast<int>(Players::EPlayerState::PickAccusation)) return;
  bool everySlotShowsACard = true;
  // A negative id marks a slot without a card. Ids 4, -1 and 17 leave one slot open, so the step
  // is queued; 4, 9 and 17 end the method below. A null slot does not count as open.
  for (int i = 0; i < SlotCount(); ++i)
    if (SuggestionPreviewSlotView* slot = Slot(i); slot && slot->CurrentCardId() < 0) everySlotShowsACard = false;
  if (everySlotShowsACard) return;
  Events::EventDispatcherRegistry* registry = m_GameContext->GetEventDispatcher();
  Feedback::FeedbackController* queue = m_GameContext->GetFeedbackController();
  if (!registry || !queue) return;
  const bool localPlay = gameData && gameData->GameType() == Data::EGameType::LocalPlay;
  queue->Add(Feedback::MakeFeedbackDispatchEvent(
      registry->ViewFeedbackDispatchers.FTUEInGameDispatcher,
      localPlay ? EFTUEStep::SUGGESTION_CARDS_COMPANION_APP : EFTUEStep::SUGGESTION_CARDS));
}

void SuggestionPreview::SetInteractable(bool interactable) {
  BaseView::SetInteractable(interactable);
  // The slots go first: their SetInteractable settles which of them pulse, and the tween started
  // below moves just those. The running tween is cancelled even when the flag stays true, so two
  // never drive the slots at once.
  for (int i = 0; i < SlotCount(); ++i)
    if (SuggestionPreviewSlotView* slot = Slot(i)) slot->SetInteractable(interactable);
  _CancelBreathing();
  if (!interactable) return;
  Engine::SceneObject* object = sceneObject();
  if (!object) return;
  Engine::Ref<SuggestionPreview> self(this);
  // Start and end are uniform vectors, so x alone carries the scale. The lambda looks the slots up
  // on each update, which lets a slot join or leave the breathing without a new tween.
  m_BreathTweenId = Engine::Tween::Glidex::Value(
                        object,
                        [self](const Engine::Vector3& scale) {
                          SuggestionPreview* preview = self.get();
                          if (!preview) return;
                          for (int i = 0; i < preview->SlotCount(); ++i)
                            if (SuggestionPreviewSlotView* slot = preview->Slot(i)) slot->ChangePulseStep(scale.x);
                        },
                        Engine::Vector3(1.0f), Engine::Vector3(kBreathScale), kBreathDuration)
                        .SetLoopPingPong()
                        .Id();
}

bool SuggestionPreview::IsBreathing() const {
  // The stored id can outlast its tween, so the tween library is asked as well.
  return m_BreathTweenId >= 0 && Engine::Tween::Glidex::IsTweening(m_BreathTweenId);
}

void SuggestionPreview::_CancelBreathing() {
  if (m_BreathTweenId < 0) return;
  Engine::Tween::Glidex::Cancel(m_BreathTweenId);
  // Clearing the id makes a second call return at once, which the paths through Cleanup and
  // OnDestroy rely on.
  m_BreathTweenId = -1;
  // The slots that still pulse stand at their resting size again.
  for (int i = 0; i < SlotCount(); ++i)
    if (SuggestionPreviewSlotView* slot = Slot(i)) slot->ChangePulseStep(1.0f);
}

Engine::Transform* SuggestionPreview::_CardTargetLocator() const {
  RoomIntroView* roomIntroView = m_RoomIntroView.get();
  // Searched anew on each call and not stored, so a room intro view that appears later is still
  // found.
  if (!roomIntroView) roomIntroView = Engine::FindObjectOfType<RoomIntroView>(true);
  return roomIntroView ? roomIntroView->CardTargetLocator() : nullptr;
}

BaseView* SuggestionPreview::SlotView(int slotIndex) { return Slot(slotIndex); }

Feedback::FeedbackPtr SuggestionPreview::CreateSetupFeedback(Logic::GameContext& gameContext,
                                                             const SelectedCards& selectedCardsByCategoryIndex,
                                                             const std::string& pickingPlayerId) {
  return std::make_shared<FeedbackSetupSuggestionPreview>(gameContext, this, selectedCardsByCategoryIndex,
                                                          pickingPlayerId);
}

Feedback::FeedbackPtr SuggestionPreview::CreateSelectCategoryFeedback(int selectedCategoryIndex) {
  return std::make_shared<FeedbackSuggestionPreviewSelectCategory>(this, selectedCategoryIndex);
}

Feedback::FeedbackPtr SuggestionPreview::CreateUpdateCardFeedback(int slotIndex, Data::GameCardId card,
                                                                  const std::string& cardBackId) {
  SuggestionPreviewSlotView* slot = Slot(slotIndex);
  const DataStore::VeskoDataStore* dataStore = m_GameContext ? m_GameContext->GetDataStore() : nullptr;
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const Data::GameCardDeck* deck = gameData ? gameData->CardDeck().get() : nullptr;
  // Checked while the step is being built, not when it plays, because the slot sets its next card
  // widget up right away and needs all three for that.
  if (!slot || !dataStore || !deck) {
    QztLogger::M::LogError(kLogChannel, "Cannot turn preview slot " + std::to_string(slotIndex) +
                                            " over without the slot, the content and the match's card deck");
    return nullptr;
  }
  return slot->FEEDBACK_UpdateCard(*dataStore, *deck, card, cardBackId);
}

Feedback::FeedbackPtr SuggestionPreview::CreateRoomCardIntroFeedback(SuggestionCardView* card) {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  // The flight comes first in the sequence, so the row lights up after it. The target locator and
  // the card's id are both read now, so the card must already be set up with its room. Without a
  // card or a context the highlight is left out and the flight step stays.
  sequence->Add(std::make_shared<FeedbackRoomIntroCardEnter>(card, _CardTargetLocator()));
  Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr;
  if (card && registry) {
    HighlightRowsArgs args;
    args.CardsToHighlight = {card->GameCardId().Value()};
    args.NewState = true;
    args.Duration = kRoomCardHighlightDuration;
    sequence->Add(Feedback::MakeFeedbackDispatchEvent(registry->ViewFeedbackDispatchers.ViriSheetHighlightRowsDispatcher,
                                                      args));
  }
  return sequence;
}

Feedback::FeedbackPtr SuggestionPreview::CreateRoomCardExitFeedback(SuggestionCardView* card) {
  SuggestionPreviewSlotView* slot = Slot(SuggestionPreviewSlotView::kRoomSlotIndex);
  if (!slot) {
    QztLogger::M::LogError(kLogChannel, "The preview has no room slot for the intro card");
    return nullptr;
  }
  // Sound and flight start together; as one step of the sequence below they hold back the slot's
  // return until the pair is done.
  auto flight = std::make_shared<Feedback::ParallelFeedback>();
  flight->Add(std::make_shared<Feedback::FeedbackAudio>(kRoomCardExitSound));
  flight->Add(std::make_shared<FeedbackRoomIntroCardExit>(card, slot));
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(slot, false));
  sequence->Add(flight);
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(slot, true));
  // Disposal is last because the flight step still uses the card.
  if (card) sequence->Add(std::make_shared<Feedback::Common::FeedbackViewDispose>(card));
  return sequence;
}

}  // namespace Vesko::View
