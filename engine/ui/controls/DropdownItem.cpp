/*
 * Keeps the label, image and toggle of one list entry together, so Show can fill in a copy without
 * searching for its parts, and turns hovering into selection and cancel into closing the list.
 */
#include "engine/ui/controls/DropdownItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextLabel.h"

namespace Engine::UI {

TextLabel* DropdownItem::text() const { return m_Text.get(); }
void DropdownItem::SetText(TextLabel* text) { m_Text = text; }
Image* DropdownItem::image() const { return m_Image.get(); }
void DropdownItem::SetImage(Image* image) { m_Image = image; }
Toggle* DropdownItem::toggle() const { return m_Toggle.get(); }
void DropdownItem::SetToggle(Toggle* toggle) { m_Toggle = toggle; }
RectTransform* DropdownItem::rectTransform() const { return GetComponent<RectTransform>(); }

void DropdownItem::OnPointerEnter(PointerEventData& /*eventData*/) {
  // Hovering can come up while a selection is already being changed, and then it is left alone.
  if (EventSystem* es = EventSystem::current(); es != nullptr && !es->alreadySelecting()) {
    es->SetSelectedGameObject(sceneObject());
  }
}

void DropdownItem::OnCancel(BaseEventData& /*eventData*/) {
  // The open list is placed beside the template, below the dropdown, so the owner is found among
  // the parents.
  if (Dropdown* dropdown = GetComponentInParent<Dropdown>()) dropdown->Hide();
}

}  // namespace Engine::UI
