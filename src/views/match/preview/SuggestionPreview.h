#pragma once
// The suggestion or accusation being composed in the pickers: one slot per
// card category in deck order (slot 2 is the room), each an empty
// placeholder or a face-up card. The selected slot (the category on offer)
// is raised and enlarged; while the preview is interactable the other
// unlocked slots breathe together. In a suggestion the room slot arrives
// filled and locked, and the room's intro card flies from the room intro
// view into it.
//
// The pickers reach it as an ISuggestionPreview: its step builders return
// this preview's steps (FeedbackSetupSuggestionPreview,
// FeedbackSuggestionPreviewSelectCategory, a slot's flip, the room card's
// flights), and SlotSelectedEvent is raised on every press of a slot (also
// the selected one) and every category selection.

#include <map>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "game/state/GameCardId.h"
#include "views/base/BaseView.h"
#include "views/match/pickers/ISuggestionPreview.h"

namespace Vesko::View {

class RoomIntroView;
class SuggestionCardView;
class SuggestionPreviewSlotView;

class SuggestionPreview : public Engine::Cloneable<SuggestionPreview, BaseView>, public ISuggestionPreview {
public:
  static constexpr const char* kLogChannel = "SuggestionPreview";
  // Breathing of the unlocked unselected slots: 1 to 1.07 and back, 0.84 s each way.
  static constexpr float kBreathScale = 1.07f;
  static constexpr float kBreathDuration = 0.84f;
  static constexpr float kRoomCardHighlightDuration = 0.35f;
  static constexpr const char* kRoomCardExitSound = "SFX_CardWoosh";

  SuggestionPreview() = default;
  SuggestionPreview(const SuggestionPreview& other);

  // The slots, one per category in deck order.
  void SetSlots(const std::vector<SuggestionPreviewSlotView*>& slots);
  std::vector<SuggestionPreviewSlotView*> Slots() const;
  int SlotCount() const override { return static_cast<int>(m_SuggestionPreviewSlots.size()); }
  SuggestionPreviewSlotView* Slot(int index) const;
  // The room intro view whose locator the intro card flies to; without one
  // the first room intro view of the loaded scenes is used.
  void SetRoomIntroView(RoomIntroView* roomIntroView);

  // -1: none.
  int SelectedSlotIndex() const { return m_SelectedSlotIndex; }

  // Sets every slot up with its category's card (the empty card where the
  // map has none) and the card back, then highlights no slot.
  void FEEDBACK_Setup(Logic::GameContext& gameContext, const std::map<int, Data::GameCardId>& previewCards,
                      const std::string& cardBackId);
  // The same as a press on that slot.
  void FEEDBACK_SelectCategory(int index);

  // The base flag, every slot's, then the breathing on or off.
  void SetInteractable(bool interactable) override;
  bool IsBreathing() const;

  // ISuggestionPreview.
  // FeedbackSetupSuggestionPreview with the picking player's card back.
  Feedback::FeedbackPtr CreateSetupFeedback(Logic::GameContext& gameContext,
                                            const SelectedCards& selectedCardsByCategoryIndex,
                                            const std::string& pickingPlayerId) override;
  // FeedbackSuggestionPreviewSelectCategory.
  Feedback::FeedbackPtr CreateSelectCategoryFeedback(int selectedCategoryIndex) override;
  // The slot's flip (FEEDBACK_UpdateCard: the next widget is set up when
  // this is called). Null, logged, for a slot outside the preview or before
  // Init.
  Feedback::FeedbackPtr CreateUpdateCardFeedback(int slotIndex, Data::GameCardId card,
                                                 const std::string& cardBackId) override;
  // The intro card flies, turning and growing, to the room intro view's
  // locator; then the room's viri-sheet row lights up.
  Feedback::FeedbackPtr CreateRoomCardIntroFeedback(SuggestionCardView* card) override;
  // The intro card flies into the room slot (hidden meanwhile), which then
  // shows; the intro card is disposed of.
  Feedback::FeedbackPtr CreateRoomCardExitFeedback(SuggestionCardView* card) override;
  BaseView* SlotView(int slotIndex) override;
  BaseView* AsView() override { return this; }

  // A slot pressed (or a category selected): highlights it when it is not
  // the selected one, raises the slot-selected event and, unless the
  // current player is accusing or every slot shows a card, queues the
  // suggestion tutorial step.
  void _OnSuggestionSlotSelected(int index);

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  void OnDestroy() override;

private:
  void _CancelBreathing();
  Engine::Transform* _CardTargetLocator() const;

  std::vector<Engine::Ref<SuggestionPreviewSlotView>> m_SuggestionPreviewSlots;
  Engine::Ref<RoomIntroView> m_RoomIntroView;
  int m_SelectedSlotIndex = -1;
  int m_BreathTweenId = -1;
};

}  // namespace Vesko::View
