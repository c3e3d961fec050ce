#pragma once
// One card of the card option list of the suggestion and accusation pickers
// on the main screen: the card's picture and name, a selected mark, a
// darkening overlay while locked (a card that cannot be picked), a badge in
// the picking player's colour for a card of that player's own hand, and the
// priority mark of an accusation. Pointer input acts only while the option
// is interactable, not selected and not locked: a click plays the button
// sound (then a weapon's own sound) and calls the picker's callback, a press
// shrinks it to 0.95, entering plays the hover sound and shows the hover
// cursor. Leaving always ends the hover cursor.

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/state/GameCardId.h"
#include "views/base/BaseView.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko {
class CaseFiles;
}
namespace Vesko::UI {
class VeskoHover;
}

namespace Vesko::View {

class IconPlayerAvatarView;

class SuggestionCardOptionView : public Engine::Cloneable<SuggestionCardOptionView, BaseView>,
                                 public Engine::UI::IPointerClickHandler,
                                 public Engine::UI::IPointerDownHandler,
                                 public Engine::UI::IPointerUpHandler,
                                 public Engine::UI::IPointerEnterHandler,
                                 public Engine::UI::IPointerExitHandler {
public:
  static constexpr const char* kLogChannel = "SuggestionCardOptionView";
  static constexpr const char* kClickSound = "SFX_ButtonPress";
  static constexpr const char* kHoverSound = "SFX_Hover";
  static constexpr const char* kSpriteVariation = "PickerOption";
  static constexpr const char* kContextTag = "ingame";
  static constexpr float kPressedScale = 0.95f;

  using ClickCallback = std::function<void(SuggestionCardOptionView*)>;

  struct Parts {
    Engine::UI::Image* option = nullptr;
    Engine::UI::TextLabel* label = nullptr;
    IconPlayerAvatarView* heldByPlayerBadge = nullptr;
    Engine::SceneObject* selectedObject = nullptr;
    Engine::SceneObject* optionFadeObject = nullptr;
    Engine::UI::Image* optionFade = nullptr;
    Engine::SceneObject* accusationTargetObject = nullptr;
    Engine::SceneObject* hoverImage = nullptr;
    UI::VeskoHover* hoverCursor = nullptr;
  };

  SuggestionCardOptionView() = default;
  SuggestionCardOptionView(const SuggestionCardOptionView& other);

  // Any part may be missing.
  void SetParts(const Parts& parts);

  // Stores the card and the callback and shows the card: its "PickerOption"
  // picture (for a room, a time-limited case file's own picture when the
  // case files have one for the card's theme), its name; the priority mark
  // and hover image hidden, the marks refreshed. A card the match's deck
  // does not hold is logged and shows nothing.
  void FEEDBACK_SetupView(Data::GameCardId card, ClickCallback clickCallback);
  // Where the case files' room pictures come from (null: none).
  void SetCaseFiles(const CaseFiles* caseFiles) { m_CaseFiles = caseFiles; }

  void SetSelected(bool selected);
  void SetLocked(bool locked);
  void SetHeldByPlayer(bool held, const Engine::Color& playerColor);
  void SetAccusationTargetEnabled(bool enabled);
  // Sets the local scale unless the option is locked or selected.
  void UpdatePulse(const Engine::Vector3& scale);
  void SetNavigationOptions() {}
  // The focus of the keyboard or gamepad: the hover image, without a pointer.
  void SetFocused(bool focused);
  bool IsFocused() const { return m_Focused; }
  // What a click does: the sounds and the callback, unless the option is
  // not interactable, selected or locked.
  void Press();

  Data::GameCardId GameCardId() const { return m_GameCardId; }
  bool IsSelected() const { return m_Selected; }
  bool IsLocked() const { return m_Locked; }
  bool ShowsHeldByPlayer() const { return m_ShowHeldByPlayer; }
  const Engine::Color& PlayerColor() const { return m_PlayerColor; }
  bool AccusationTargetEnabled() const { return m_AccusationTargetEnabled; }
  // The weapon's own sound; empty for the other cards.
  const std::string& AudioName() const { return m_AudioName; }
  const std::string& LabelText() const;
  Engine::SceneObject* SelectedObject() const;
  Engine::SceneObject* OptionFadeObject() const;
  Engine::SceneObject* AccusationTargetObject() const;
  IconPlayerAvatarView* HeldByPlayerBadge() const;
  Engine::UI::Image* Picture() const;

  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
  void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::UI::PointerEventData& eventData) override;
  void OnPointerExit(Engine::UI::PointerEventData& eventData) override;

  // Base clean-up, then the callback is forgotten and the picture cleared.
  void Cleanup() override;

private:
  bool _AcceptsInput() const { return m_Interactable && !m_Selected && !m_Locked; }
  void _Refresh();
  void _LoadPicture(const std::string& cardId);

  Engine::Ref<Engine::UI::Image> m_Option;
  Engine::Ref<Engine::UI::TextLabel> m_Label;
  Engine::Ref<IconPlayerAvatarView> m_IconPlayerAvatarView;
  Engine::Ref<Engine::SceneObject> m_SelectedObject;
  Engine::Ref<Engine::SceneObject> m_OptionFadeScenode;
  Engine::Ref<Engine::UI::Image> m_OptionFade;
  Engine::Ref<Engine::SceneObject> m_AccusationTargetScenode;
  Engine::Ref<Engine::SceneObject> m_HoverImage;
  Engine::Ref<UI::VeskoHover> m_HoverCursor;

  const CaseFiles* m_CaseFiles = nullptr;
  Data::GameCardId m_GameCardId;
  ClickCallback m_ClickCallback;
  bool m_Selected = false;
  bool m_Locked = false;
  bool m_ShowHeldByPlayer = false;
  bool m_AccusationTargetEnabled = false;
  bool m_Focused = false;
  Engine::Color m_PlayerColor{1.0f, 1.0f, 1.0f, 1.0f};
  std::string m_AudioName;
};

}  // namespace Vesko::View
