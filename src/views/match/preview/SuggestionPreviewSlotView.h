#pragma once
// One slot of the suggestion preview: an empty placeholder or a face-up
// card. A slot shows its card on one of its card widgets and flips a newly
// picked card in on the next widget, so with two widgets they alternate.
// The selected slot is raised and enlarged through a short transition that,
// interrupted, reverses from where it stood; an unlocked slot breathes with
// the preview. The room slot set up with a card is locked: it ignores the
// pointer and never breathes.
//
// Rotation convention: a widget (or the placeholder) facing the viewer has
// local rotation 0 about the vertical axis, one turned away 180 degrees.

#include <functional>
#include <string>
#include <vector>

#include "engine/async/RoutineScheduler.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/feedback/EEasing.h"
#include "game/feedback/IFeedback.h"
#include "game/state/GameCardId.h"
#include "views/base/BaseView.h"

namespace Engine {
class Routine;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Data {
class GameCardDeck;
}
namespace Vesko::UI {
class VeskoInputIndicatorIcon;
}

namespace Vesko::View {

class SuggestionCardView;

class SuggestionPreviewSlotView : public Engine::Cloneable<SuggestionPreviewSlotView, BaseView>,
                                  public Engine::UI::IPointerClickHandler,
                                  public Engine::UI::IPointerEnterHandler,
                                  public Engine::UI::IPointerExitHandler {
public:
  static constexpr const char* kLogChannel = "SuggestionPreviewSlotView";
  static constexpr const char* kClickSound = "SFX_CardInteraction";
  // The category slot that arrives filled in a suggestion.
  static constexpr int kRoomSlotIndex = 2;
  static constexpr float kFlipDuration = 0.35f;
  static constexpr float kUnselectedPivotY = 0.5f;

  using SlotCallback = std::function<void(int categoryIndex)>;

  SuggestionPreviewSlotView() = default;
  SuggestionPreviewSlotView(const SuggestionPreviewSlotView& other);

  // The template's parts: the empty-slot face, the card widgets used in
  // turn for flips, the part that breathes, the hover highlight and the
  // input glyph. Any may be missing; flips need at least one widget.
  void SetParts(Engine::UI::Image* placeholder, const std::vector<SuggestionCardView*>& cardViews,
                Engine::UI::RectTransform* pulseTransform, Engine::SceneObject* hover,
                UI::VeskoInputIndicatorIcon* navigateToIndicator);

  // The base, then every card widget shown with its input off and without
  // a back (the placeholder is the slot's other side), and the slot
  // unselected at once.
  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  // Stores the callback and the index. The room slot with a card is locked
  // and shows the card on widget 0 without a flip; any other slot shows the
  // placeholder. Never unlocks a slot.
  void Setup(int categoryIndex, const DataStore::VeskoDataStore& dataStore, const Data::GameCardDeck& deck,
             Data::GameCardId card, const std::string& cardBackId, SlotCallback callback);

  // Sets the next widget up with the card at once and returns the flip: the
  // front face (the current widget, or the placeholder) turns from 0 to 180
  // over 0.35 s with ease-out-cubic while the next widget follows at +180;
  // then the next widget becomes the current one. Null (logged) without
  // card widgets.
  Feedback::FeedbackPtr FEEDBACK_UpdateCard(const DataStore::VeskoDataStore& dataStore,
                                            const Data::GameCardDeck& deck, Data::GameCardId card,
                                            const std::string& cardBackId);

  // Raises and enlarges the slot (pivot y m_PivotY, scale m_ScaleFactor) or
  // brings it back, at once or over m_SelectionDuration. No change when the
  // flag is already equal.
  void SetSelected(bool selected, bool instant);
  // A locked slot never pulses; stopping puts the breathing part's scale back.
  void SetPulseState(bool pulsing);
  // While pulsing: the breathing part's local scale (all axes).
  void ChangePulseStep(float scale);
  // The base flag, every widget's ShowInteractable, and pulsing exactly
  // when neither locked nor selected.
  void SetInteractable(bool interactable) override;

  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::UI::PointerEventData& eventData) override;
  void OnPointerExit(Engine::UI::PointerEventData& eventData) override;
  // What a click does, when not locked and interactable: the sound, then
  // the callback with the category index.
  void Click();
  // What entering (true) or leaving does: the hover highlight, when not
  // locked and interactable.
  void Hover(bool entered);

  bool Locked() const { return m_Locked; }
  // The widget showing the card; -1 while the placeholder shows.
  int CurrentCardId() const { return m_CurrentCardView; }
  int CategoryIndex() const { return m_CategoryIndex; }
  bool Selected() const { return m_Selected; }
  bool Pulsing() const { return m_Pulsing; }
  bool SelectionRunning() const;
  int CardViewCount() const { return static_cast<int>(m_CardViews.size()); }
  SuggestionCardView* CardViewAt(int index) const;
  Engine::UI::Image* Placeholder() const;
  Engine::UI::RectTransform* PulseTransform() const;
  Engine::SceneObject* HoverObject() const;
  UI::VeskoInputIndicatorIcon* NavigateToIcon() const;

  float m_SelectionDuration = 0.35f;
  float m_ScaleFactor = 1.1f;
  float m_PivotY = 0.35f;
  Feedback::EEasing m_EasingMode = Feedback::EEasing::EaseOut;

private:
  int _NextCardView() const;
  // The card on widget i, facing, with the next widget and the placeholder
  // turned away.
  void _UpdateForCardView(int index, const DataStore::VeskoDataStore& dataStore, const Data::GameCardDeck& deck,
                          Data::GameCardId card, const std::string& cardBackId);
  void _UpdateViewEmpty();
  void _TurnCardView(int index, float degrees);
  void _TurnPlaceholder(float degrees);
  void _ApplySelection(float pivotY, float scale);
  Engine::Routine _RunSelection(float fromPivotY, float toPivotY, float fromScale, float toScale);

  Engine::Ref<Engine::UI::Image> m_SlotPlaceholder;
  std::vector<Engine::Ref<SuggestionCardView>> m_CardViews;
  Engine::Ref<Engine::UI::RectTransform> m_RTransform;
  Engine::Ref<Engine::SceneObject> m_Hover;
  Engine::Ref<UI::VeskoInputIndicatorIcon> m_NavigateToIndicator;

  SlotCallback m_Callback;
  int m_CategoryIndex = 0;
  bool m_Locked = false;
  int m_CurrentCardView = -1;
  bool m_Pulsing = false;
  bool m_Selected = false;
  float m_SelectionTimer = 0.0f;
  Engine::RoutineHandle m_SelectionRoutine;
};

}  // namespace Vesko::View
