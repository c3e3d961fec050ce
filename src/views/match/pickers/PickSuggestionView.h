#pragma once
// The view with which a human seat composes a suggestion: one card per
// category of the match deck (suspect, weapon, room in deck order). On the
// main screen a category's cards are offered as the card option list, on a
// companion phone as the horizontal card row; the suggestion preview above
// shows one slot per category with the card picked so far, and pressing a
// slot switches the category on offer. A suggestion opens with the room the
// player stands in already picked and its slot locked.
//
// The view never changes game state. It opens and closes through the steps
// it returns to the match's view-feedback events, becomes clickable while
// the seat's pick state is entered, and the finished pick leaves as one
// input event (SuggestionPickedDispatcher; the accusation subclass raises
// AccusationPickedDispatcher). Its own small presentation (flips, option
// lists, notes-row highlights) plays on a step container that the view owns
// and ticks every frame, so it never waits for the match's queue.

#include <map>
#include <memory>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/content/ECardCategory.h"
#include "game/feedback/IFeedback.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/state/GameCardId.h"
#include "game/state/GameCardSet.h"
#include "ui/input/InputEnums.h"
#include "views/base/BaseView.h"
#include "views/base/PromptMarker.h"
#include "views/base/ViewInputBinding.h"

namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::View {

class IPickerCardRow;
class ISuggestionPreview;
class SuggestionCardOptionPickerView;
class SuggestionCardOptionView;
class SuggestionCardView;

class PickSuggestionView : public Engine::Cloneable<PickSuggestionView, BaseView> {
public:
  static constexpr const char* kLogChannel = "PickSuggestionView";
  // The submit button's pulse when it turns on: 1.3 times, 0.1 s each way.
  static constexpr float kSubmitPulseScale = 1.3f;
  static constexpr float kSubmitPulseDuration = 0.1f;
  // How long a pick highlights the notes' rows.
  static constexpr float kHighlightRowsDuration = 0.275f;

  enum class ESuggestionState { None = 0, Incomplete = 1, Complete = 2 };

  struct Parts {
    Engine::Ref<SuggestionCardOptionPickerView> optionPicker;  // main screen
    Engine::Ref<IPickerCardRow> companionAppCardLayout;        // companion phone
    Engine::Ref<ISuggestionPreview> suggestionPreview;
    Engine::Ref<UI::VeskoButton> submitButton;
  };
  struct Settings {
    bool showFirstCategoryOnSetup = false;
    bool autoAdvanceCategory = false;
    bool autoHideOptionsOnPick = false;
  };

  PickSuggestionView();
  PickSuggestionView(const PickSuggestionView& other);
  ~PickSuggestionView() override;

  // The preview and the card row are not scene components of this view's
  // own: they must outlive it (the same template holds them). A copy holds
  // the copy's parts.
  void SetParts(const Parts& parts);
  void SetSettings(const Settings& settings) { m_Settings = settings; }

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  // The base flag, passed on to the card row (companion phone) or the
  // option list (main screen).
  void SetInteractable(bool interactable) override;
  // Keys and buttons answer while the picker is shown and interactable.
  void SetVisible(bool visible) override;
  // Ticks the view's own step container and reads the UI's Navigate.
  void Update() override;

  int CurrentCategoryIndex() const { return m_CurrentCategoryIndex; }
  const std::map<int, Data::GameCardId>& PickedCards() const { return m_PickedCards; }
  const std::string& PickingPlayerId() const { return m_PickingPlayerId; }
  // One picked, non-empty card per category of the deck.
  bool CanSubmit() const;
  // The view's own step container (never replaced).
  Feedback::ParallelFeedback& OwnFeedback() const { return *m_FeedbackController; }

  // The button handlers, as a click calls them.
  void PressSubmit() { _OnSubmitButtonPressed(); }

  // [SECTION] Keys and gamepad (also what the bound actions call)
  // The next category on offer to the left (-1) or right (+1), past the
  // preset ones, wrapping round; from none, the first (or last) free one.
  void CycleCategory(int direction);
  // The focus of the keyboard or gamepad among the options on offer, moved
  // by delta (down is +1) and kept inside the list; -1 is none.
  void MoveOptionFocus(int delta);
  int FocusedOption() const { return m_FocusedOption; }
  // The UI's submit: the focused option is picked as a click picks it;
  // with none focused, a complete pick is submitted.
  void PressFocused();
  // Whether the picker's keys are bound now.
  bool KeysActive() const;

protected:
  virtual void _SubscribeEvents();
  virtual void _UnsubscribeEvents();
  // The steps that offer the category's cards.
  virtual Feedback::FeedbackPtr CreateCategoryOptionsFeedback(int categoryIndex);
  virtual void _OnSubmitButtonPressed();
  // The cards the opening picks for the player: the room the player stands in.
  virtual void _SetupPickedCards(const std::string& playerId);
  // Opens the picker for the player: a suggestion locks no option.
  virtual Feedback::FeedbackPtr _OnPickSuggestionStart(const std::string& pickSuggestionPlayerId);

  // The dispatchers' handlers.
  Feedback::FeedbackPtr _OnStartPickEvent(std::string playerId) { return _OnPickSuggestionStart(playerId); }
  Feedback::FeedbackPtr _OnPickSuggestionEnd();
  void _OnStateTransitioned(std::string playerId, bool entered);

  // The opening for the player with those options locked: nothing for a
  // seat this device does not present as a human.
  Feedback::FeedbackPtr _OpenPicker(const std::string& playerId, Data::GameCardSet cardsToLock);
  // The picked cards as one set.
  Data::GameCardSet _PickedSet() const;

  // The picker's action map and the actions bound to it.
  virtual UI::Input::EInputActionMap _ActionMap() const;
  virtual void _BindInput(ViewInputBinding& keys);
  virtual const char* _PromptName() const { return "PickSuggestion"; }
  // The prompt's targets: each option of the category on show (by card
  // id), then the preview's slots that answer ("Slot<i>", i the
  // category's index) and the buttons that answer now.
  PromptTargets::List _Targets() const;
  virtual void _AddButtonTargets(PromptTargets::List& targets) const;
  // The keys follow the view's visibility and interactability; the prompt
  // line is written when both hold.
  void _RefreshInput();

  bool _IsCompanionApp() const;
  // The deck category of that index (Count outside the deck).
  DataStore::ECardCategory _CategoryAt(int categoryIndex) const;
  int _CategoryCount() const;

  Parts m_Parts;
  Engine::Ref<SuggestionCardOptionPickerView> m_SuggestionCardOptionPickerView;
  Engine::Ref<UI::VeskoButton> m_SubmitButton;
  Settings m_Settings;

  std::shared_ptr<Feedback::ParallelFeedback> m_FeedbackController;
  std::map<int, Data::GameCardId> m_PickedCards;
  int m_CurrentCategoryIndex = -1;
  std::string m_PickingPlayerId;

private:
  Feedback::FeedbackPtr _OnEnterRoomIntroCard(SuggestionCardView* card);
  Feedback::FeedbackPtr _OnExitRoomIntroCard(SuggestionCardView* card);
  void _SubscribeWidgets();
  void _UnsubscribeWidgets();
  void _OnSuggestionCategoryPreviewSlotPressed(int categoryIndex);
  void SuggestionCardOptionOptionPicked(SuggestionCardOptionView* option);
  void SuggestionCardPickedCompanionApp(SuggestionCardView* card);
  // The seven steps of a pick; false when the card is not of the category
  // on offer.
  bool _OnCardPicked(Data::GameCardId card, SuggestionCardOptionView* option);
  void _UpdateView();
  void _PulseSubmitButton();

  std::string _PromptWords() const;
  void _ShowFocus();

  std::unique_ptr<ViewInputBinding> m_Keys;
  std::unique_ptr<PromptMarker> m_Prompt;
  int m_FocusedOption = -1;
  bool m_SubmitWasPossible = false;
  Engine::ListenerId m_SubmitListener = 0;
  Engine::ListenerId m_SlotListener = 0;
  Engine::ListenerId m_PickListener = 0;
  bool m_PickListenerOnRow = false;
  bool m_FeedbackStarted = false;
};

}  // namespace Vesko::View
