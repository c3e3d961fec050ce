#pragma once
// DropdownItem: one entry of a dropdown's open list (and of its template):
// the toggle that picks it, its label and image. Hovering an item selects
// it, so the pointer and gamepad navigation share one highlight; a cancel
// on it closes the list.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Engine::UI {

class Image;
class RectTransform;
class TextLabel;
class Toggle;

class DropdownItem : public Cloneable<DropdownItem>, public IPointerEnterHandler, public ICancelHandler {
public:
  TextLabel* text() const;
  void SetText(TextLabel* text);
  Image* image() const;
  void SetImage(Image* image);
  Toggle* toggle() const;
  void SetToggle(Toggle* toggle);
  RectTransform* rectTransform() const;

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnCancel(BaseEventData& eventData) override;

private:
  Ref<TextLabel> m_Text;
  Ref<Image> m_Image;
  Ref<Toggle> m_Toggle;
};

}  // namespace Engine::UI
