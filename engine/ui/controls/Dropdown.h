#pragma once
// Dropdown: a selectable that shows its chosen option (caption text and
// image) and, when clicked or submitted, opens a list of all options to
// pick from.
//
// The list is made from the template: an inactive child holding a scroll
// rect (viewport, then content) whose content holds one item, an object
// with a Toggle (and a DropdownItem, added when missing) with itemText and
// itemImage under it. Opening copies the template beside it (so the open
// list is the dropdown's second scroll rect, after the template's), makes
// one copy of the item per option, stacked at the item's height, the
// chosen one on, and selects that one. The list draws on its own canvas
// above the others; beneath it a blocker over the whole screen closes the
// list when clicked. The list fades in and out over alphaFadeSpeed seconds
// (unscaled); it is gone when the fade out ends.
//
// Picking an item sets the value (onValueChanged) and closes the list; a
// cancel closes it without a change. onOpened is raised once the list is
// built, onClosed when it starts to close (or goes with the dropdown
// switched off).
//
// Subclasses can make and destroy the list, items and blocker their own way.

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {

class Canvas;
class DropdownItem;
class Image;
class RectTransform;
class TextLabel;
class Toggle;

class Dropdown : public Cloneable<Dropdown, Selectable>,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
  };
  using DropdownEvent = Event<int>;

  // The sorting order of the open list's canvas (the blocker is one lower).
  static constexpr int kListSortingOrder = 30000;

  Dropdown() = default;
  // Listeners stay with the original; a copy has no open list.
  Dropdown(const Dropdown& other);
  ~Dropdown() override;

  // --- parts ---
  RectTransform* templateRect() const;
  void SetTemplate(RectTransform* rect);
  TextLabel* captionText() const;
  void SetCaptionText(TextLabel* label);
  Image* captionImage() const;
  void SetCaptionImage(Image* image);
  TextLabel* itemText() const;
  void SetItemText(TextLabel* label);
  Image* itemImage() const;
  void SetItemImage(Image* image);

  // --- options and value ---
  const std::vector<OptionData>& options() const { return m_Options; }
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& options);
  // Removes them all; the value goes back to 0.
  void ClearOptions();
  int value() const { return m_Value; }
  // Clamped to the options; nothing happens without options or when it is
  // the value already.
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  // Shows the chosen option on the caption.
  void RefreshShownValue();
  DropdownEvent& onValueChanged() { return m_OnValueChanged; }

  // --- the list ---
  float alphaFadeSpeed() const { return m_AlphaFadeSpeed; }
  void SetAlphaFadeSpeed(float seconds) { m_AlphaFadeSpeed = seconds; }
  // The list is open (or still fading out).
  bool IsExpanded() const { return m_List.get() != nullptr; }
  // The open list's root object, or null.
  SceneObject* list() const { return m_List.get(); }
  // The items of the open list, in option order.
  std::vector<DropdownItem*> items() const;
  void Show();
  void Hide();
  Event<>& onOpened() { return m_OnOpened; }
  Event<>& onClosed() { return m_OnClosed; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnCancel(BaseEventData& eventData) override;

protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  virtual void Set(int value, bool sendCallback);
  virtual SceneObject* CreateDropdownList(SceneObject* templateObject);
  virtual void DestroyDropdownList(SceneObject* list);
  virtual DropdownItem* CreateItem(DropdownItem* itemTemplate);
  virtual void DestroyItem(DropdownItem* item);
  // A full-screen catcher of clicks outside the list, on the root canvas.
  virtual SceneObject* CreateBlocker(Canvas* rootCanvas, int sortingOrder);
  virtual void DestroyBlocker(SceneObject* blocker);

private:
  bool SetupTemplate();
  void OnSelectItem(Toggle* toggle);
  void ImmediateDestroyDropdownList();
  void StartFade(float target);

  Ref<RectTransform> m_Template;
  Ref<TextLabel> m_CaptionText;
  Ref<Image> m_CaptionImage;
  Ref<TextLabel> m_ItemText;
  Ref<Image> m_ItemImage;
  std::vector<OptionData> m_Options;
  int m_Value = 0;
  float m_AlphaFadeSpeed = 0.15f;

  bool m_ValidTemplate = false;
  Ref<SceneObject> m_List;
  Ref<SceneObject> m_Blocker;
  std::vector<Ref<DropdownItem>> m_Items;
  bool m_Closing = false;
  float m_FadeFrom = 0.0f;
  float m_FadeTo = 0.0f;
  float m_FadeElapsed = 0.0f;
  bool m_Fading = false;

  DropdownEvent m_OnValueChanged;
  Event<> m_OnOpened;
  Event<> m_OnClosed;
};

}  // namespace Engine::UI
