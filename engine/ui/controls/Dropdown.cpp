/*
 * Shows the chosen option on a caption and builds a pick list from a template on demand. Show
 * checks the template, copies it, makes an item per option, lays the items out, fits the list to
 * the screen, adds the blocker and starts the fade in. Hide starts the fade out, and Update
 * advances either fade and removes the list when a closing one ends. A live m_List is what counts
 * as open, m_Closing marks the fade out, and a picked toggle is turned into a value by its place
 * in m_Items.
 */
#include "engine/ui/controls/Dropdown.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/DropdownItem.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/text/TextLabel.h"

namespace Engine::UI {

namespace {

// An object counts as under itself, so a label on the item's own object passes the template check
// too.
bool IsUnder(const SceneObject* object, const SceneObject* ancestor) {
  for (const SceneObject* o = object; o != nullptr; o = o->parent()) {
    if (o == ancestor) return true;
  }
  return false;
}

}  // namespace

// The list, blocker, items, fade state and events are not named here and start from their
// defaults. A new setting that should survive cloning must be added to this list.
Dropdown::Dropdown(const Dropdown& other)
    : Cloneable(other),
      m_Template(other.m_Template),
      m_CaptionText(other.m_CaptionText),
      m_CaptionImage(other.m_CaptionImage),
      m_ItemText(other.m_ItemText),
      m_ItemImage(other.m_ItemImage),
      m_Options(other.m_Options),
      m_Value(other.m_Value),
      m_AlphaFadeSpeed(other.m_AlphaFadeSpeed),
      m_ValidTemplate(other.m_ValidTemplate) {}

Dropdown::~Dropdown() = default;

// ---- parts ------------------------------------------------------------------

RectTransform* Dropdown::templateRect() const { return m_Template.get(); }

void Dropdown::SetTemplate(RectTransform* rect) {
  m_Template = rect;
  // The checks and the added components belonged to the previous template, so the next Show has to
  // run SetupTemplate again.
  m_ValidTemplate = false;
  // Only its copies are ever shown.
  if (rect != nullptr) rect->sceneObject()->SetActive(false);
}

TextLabel* Dropdown::captionText() const { return m_CaptionText.get(); }

void Dropdown::SetCaptionText(TextLabel* label) {
  m_CaptionText = label;
  RefreshShownValue();
}

Image* Dropdown::captionImage() const { return m_CaptionImage.get(); }

void Dropdown::SetCaptionImage(Image* image) {
  m_CaptionImage = image;
  RefreshShownValue();
}

TextLabel* Dropdown::itemText() const { return m_ItemText.get(); }

void Dropdown::SetItemText(TextLabel* label) {
  m_ItemText = label;
  // SetupTemplate hands the label to the DropdownItem, so the new one takes effect at the next
  // Show and a list already open keeps its old one.
  m_ValidTemplate = false;
}

Image* Dropdown::itemImage() const { return m_ItemImage.get(); }

void Dropdown::SetItemImage(Image* image) {
  m_ItemImage = image;
  m_ValidTemplate = false;
}

// ---- options and value --------------------------------------------------------

void Dropdown::SetOptions(std::vector<OptionData> options) {
  m_Options = std::move(options);
  // Keeps the value in range without raising onValueChanged: a value of 5 with three new options
  // becomes 2. The inner max holds the upper bound at 0 for an empty list, since std::clamp needs
  // a low bound no greater than the high one.
  m_Value = std::clamp(m_Value, 0, std::max(0, static_cast<int>(m_Options.size()) - 1));
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  // Appending leaves the indices of the existing options alone, so the value needs no clamping.
  for (const std::string& t : texts) m_Options.push_back(OptionData{t, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  m_Options.insert(m_Options.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  m_Options.clear();
  // Assigned directly because Set returns early once there are no options. No callback is raised.
  m_Value = 0;
  RefreshShownValue();
}

void Dropdown::Set(int value, bool sendCallback) {
  if (m_Options.empty()) return;
  // Clamped before the comparison, so asking for 7 with three options is no change when 2 is
  // already chosen. The empty check above keeps the upper bound from becoming -1.
  value = std::clamp(value, 0, static_cast<int>(m_Options.size()) - 1);
  if (value == m_Value) return;
  m_Value = value;
  RefreshShownValue();
  if (sendCallback) m_OnValueChanged.Invoke(m_Value);
}

void Dropdown::RefreshShownValue() {
  // Stays blank when the value matches no option, so without options the caption text is cleared
  // and the image hidden.
  OptionData data;
  if (m_Value >= 0 && m_Value < static_cast<int>(m_Options.size())) data = m_Options[static_cast<std::size_t>(m_Value)];
  if (TextLabel* caption = m_CaptionText.get()) caption->SetText(data.text);
  if (Image* image = m_CaptionImage.get()) {
    image->SetSprite(data.image);
    image->SetEnabled(data.image != nullptr);
  }
}

// ---- template -------------------------------------------------------------------

bool Dropdown::SetupTemplate() {
  // Turns true only at the very end, so a template that fails a check is examined, and the error
  // logged, again at the next Show.
  m_ValidTemplate = false;
  RectTransform* templateRect = m_Template.get();
  if (templateRect == nullptr) {
    Log::Error("Dropdown " + sceneObject()->name() + ": the template is not assigned.");
    return false;
  }
  SceneObject* templateObject = templateRect->sceneObject();
  Toggle* itemToggle = templateObject->GetComponentInChildren<Toggle>(true);
  // A Toggle on the template root will not do: the item is copied once per option within the list,
  // so it has to be an object below the root.
  if (itemToggle == nullptr || itemToggle->sceneObject() == templateObject) {
    Log::Error("Dropdown " + sceneObject()->name() +
               ": the template must have a child object with a Toggle serving as the item.");
    templateObject->SetActive(false);
    return false;
  }
  SceneObject* itemObject = itemToggle->sceneObject();
  // Show measures the item against its parent's rect and later resizes that parent to hold all the
  // copies, so the parent needs a RectTransform.
  if (itemObject->parent() == nullptr || itemObject->parent()->GetComponent<RectTransform>() == nullptr) {
    Log::Error("Dropdown " + sceneObject()->name() + ": the item must sit in a content rect.");
    templateObject->SetActive(false);
    return false;
  }
  // CreateItem copies only the item's object and what is below it. A label elsewhere would not be
  // copied along, and the options could not each have their own text.
  if (TextLabel* t = m_ItemText.get(); t != nullptr && !IsUnder(t->sceneObject(), itemObject)) {
    Log::Error("Dropdown " + sceneObject()->name() + ": the item text must be on the item or below it.");
    templateObject->SetActive(false);
    return false;
  }
  if (Image* i = m_ItemImage.get(); i != nullptr && !IsUnder(i->sceneObject(), itemObject)) {
    Log::Error("Dropdown " + sceneObject()->name() + ": the item image must be on the item or below it.");
    templateObject->SetActive(false);
    return false;
  }
  DropdownItem* item = itemObject->GetComponent<DropdownItem>();
  // Missing components are added to the template itself, so this work is done once and the list
  // copies come with them.
  if (item == nullptr) item = itemObject->AddComponent<DropdownItem>();
  item->SetText(m_ItemText.get());
  item->SetImage(m_ItemImage.get());
  item->SetToggle(itemToggle);

  // The list draws over everything and takes its own hits.
  Canvas* canvas = templateObject->GetComponent<Canvas>();
  if (canvas == nullptr) canvas = templateObject->AddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kListSortingOrder);
  if (templateObject->GetComponent<GraphicRaycaster>() == nullptr) templateObject->AddComponent<GraphicRaycaster>();
  // Both fades work by changing the alpha of this group, which StartFade and Update look up on the
  // list's root.
  if (templateObject->GetComponent<CanvasGroup>() == nullptr) templateObject->AddComponent<CanvasGroup>();
  templateObject->SetActive(false);
  m_ValidTemplate = true;
  return true;
}

// ---- the list ----------------------------------------------------------------------

std::vector<DropdownItem*> Dropdown::items() const {
  std::vector<DropdownItem*> out;
  for (const auto& item : m_Items) {
    if (DropdownItem* i = item.get()) out.push_back(i);
  }
  return out;
}

SceneObject* Dropdown::CreateDropdownList(SceneObject* templateObject) {
  // The copy gets the template's own parent, so the template's placement holds for the list as
  // well.
  return Instantiate(templateObject, templateObject->parent());
}

void Dropdown::DestroyDropdownList(SceneObject* list) { Object::Destroy(list); }

DropdownItem* Dropdown::CreateItem(DropdownItem* itemTemplate) {
  SceneObject* copy = Instantiate(itemTemplate->sceneObject(), itemTemplate->sceneObject()->parent());
  return copy->GetComponent<DropdownItem>();
}

// Called for each live item before the list object is destroyed, so an override can still reach
// the list here.
void Dropdown::DestroyItem(DropdownItem* /*item*/) {
  // Items go with the list.
}

SceneObject* Dropdown::CreateBlocker(Canvas* rootCanvas, int sortingOrder) {
  SceneObject* blocker = SceneObject::Create("Blocker", rootCanvas->sceneObject());
  auto* rect = blocker->AddComponent<RectTransform>();
  // Anchors on opposite corners and a zero size delta stretch the blocker over the whole root
  // canvas, and it follows when the canvas is resized.
  rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
  rect->SetSizeDelta(Vector2(0.0f));
  rect->SetAnchoredPosition(Vector2(0.0f));
  auto* canvas = blocker->AddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(sortingOrder);
  blocker->AddComponent<GraphicRaycaster>();
  auto* image = blocker->AddComponent<Image>();
  // Invisible, but still a graphic for the raycaster to hit.
  image->SetColor(Color::clear());
  auto* button = blocker->AddComponent<Button>();
  button->SetTransition(Selectable::Transition::None);
  Navigation none;
  none.mode = Navigation::Mode::None;
  button->SetNavigation(none);
  button->onClick().Add(this, [this] { Hide(); });
  return blocker;
}

void Dropdown::DestroyBlocker(SceneObject* blocker) { Object::Destroy(blocker); }

void Dropdown::Show() {
  // A list that is fading out still counts as expanded, so without this the check below would
  // refuse to reopen the dropdown until the fade ended.
  if (m_Closing) ImmediateDestroyDropdownList();
  if (!IsActive() || !IsInteractable() || IsExpanded()) return;
  Canvas* parentCanvas = GetComponentInParent<Canvas>();
  Canvas* rootCanvas = parentCanvas ? parentCanvas->rootCanvas() : nullptr;
  if (rootCanvas == nullptr) {
    Log::Error("Dropdown " + sceneObject()->name() + " is not on a canvas.");
    return;
  }
  if (!m_ValidTemplate && !SetupTemplate()) return;

  SceneObject* templateObject = m_Template.get()->sceneObject();
  SceneObject* listObject = CreateDropdownList(templateObject);
  if (listObject == nullptr) return;
  listObject->SetName("Dropdown List");
  // Stored before the steps that can fail, so ImmediateDestroyDropdownList finds the copy and
  // removes it.
  m_List = listObject;
  listObject->SetActive(true);
  auto* listRect = listObject->GetComponent<RectTransform>();

  DropdownItem* itemTemplate = listObject->GetComponentInChildren<DropdownItem>(true);
  if (itemTemplate == nullptr || itemTemplate->rectTransform() == nullptr) {
    Log::Error("Dropdown " + sceneObject()->name() + ": the copied list has no item.");
    ImmediateDestroyDropdownList();
    return;
  }
  // Active while it is measured and copied. It is switched off once the copies are laid out and
  // stays in the content as a hidden object.
  itemTemplate->sceneObject()->SetActive(true);
  RectTransform* itemRect = itemTemplate->rectTransform();
  auto* contentRect = itemTemplate->sceneObject()->parent()->GetComponent<RectTransform>();

  // Where the item sits in the content, kept for every copy.
  const Rect contentArea = contentRect->rect();
  const Rect itemArea = itemRect->rect();
  const Vector2 itemLocal(itemRect->localPosition());
  // Gaps between the item's edges and the content's, with the lower one positive and the upper one
  // negative. An item 20 high with 4 above and below, in a content 28 high, gives offsetMin.y 4
  // and offsetMax.y -4.
  const Vector2 offsetMin = itemArea.min() - contentArea.min() + itemLocal;
  const Vector2 offsetMax = itemArea.max() - contentArea.max() + itemLocal;
  const Vector2 itemSize = itemArea.size();

  Toggle* previous = nullptr;
  for (std::size_t i = 0; i < m_Options.size(); ++i) {
    DropdownItem* item = CreateItem(itemTemplate);
    if (item == nullptr) continue;
    const OptionData& data = m_Options[i];
    item->sceneObject()->SetName("Item " + std::to_string(i) + ": " + data.text);
    item->sceneObject()->SetActive(true);
    if (TextLabel* t = item->text()) t->SetText(data.text);
    if (Image* img = item->image()) {
      img->SetSprite(data.image);
      img->SetEnabled(data.image != nullptr);
    }
    if (Toggle* toggle = item->toggle()) {
      // Set silently and before the listener is added, so switching the chosen toggle on is not
      // taken for a pick.
      toggle->SetIsOnWithoutNotify(static_cast<int>(i) == m_Value);
      // The new state is ignored on purpose: clicking the chosen item switches its toggle off, and
      // that is a pick as well. The toggle is held by Ref rather than by raw pointer.
      toggle->onValueChanged().Add(this, [this, t = Ref<Toggle>(toggle)](bool) { OnSelectItem(t.get()); });
      // Up and down walk the list, and no further.
      Navigation nav;
      nav.mode = Navigation::Mode::Explicit;
      if (previous != nullptr) {
        // Read back and extended rather than built anew, so the link upwards that the previous
        // item got in its own turn is kept.
        Navigation prevNav = previous->navigation();
        prevNav.selectOnDown = toggle;
        previous->SetNavigation(prevNav);
        nav.selectOnUp = previous;
      }
      toggle->SetNavigation(nav);
      previous = toggle;
    }
    m_Items.emplace_back(item);
  }

  // The content holds the items exactly; a list taller than that shrinks.
  const int count = static_cast<int>(m_Items.size());
  // Item heights plus both gaps: three options 20 high with gaps of 4 give 60 + 4 + 4 = 68.
  contentRect->SetSizeDelta(
      Vector2(contentRect->sizeDelta().x, itemSize.y * static_cast<float>(count) + offsetMin.y - offsetMax.y));
  // A list 150 high around a content of 68 has 82 to spare and loses exactly that. A list lower
  // than its content keeps its height.
  const float extraSpace = listRect->rect().height - contentRect->rect().height;
  if (extraSpace > 0.0f) listRect->SetSizeDelta(Vector2(listRect->sizeDelta().x, listRect->sizeDelta().y - extraSpace));

  for (int i = 0; i < count; ++i) {
    RectTransform* r = m_Items[static_cast<std::size_t>(i)].get()->rectTransform();
    r->SetAnchors(Vector2(r->anchorMin().x, 0.0f), Vector2(r->anchorMax().x, 0.0f));
    // With the anchors on the content's bottom edge, y counts upwards, so the first option gets
    // the largest one. For three items 20 high, a gap of 4 and a pivot of 0.5, the positions are
    // 54, 34 and 14.
    r->SetAnchoredPosition(Vector2(r->anchoredPosition().x,
                                   offsetMin.y + itemSize.y * static_cast<float>(count - 1 - i) + itemSize.y * r->pivot().y));
    r->SetSizeDelta(Vector2(r->sizeDelta().x, itemSize.y));
  }
  itemTemplate->sceneObject()->SetActive(false);

  // A list that would leave the screen opens the other way.
  RectTransform* rootRect = rootCanvas->rectTransform();
  const Rect rootArea = rootRect->rect();
  const auto corners = listRect->GetWorldCorners();
  for (int axis = 0; axis < 2; ++axis) {
    bool outside = false;
    for (const Vector3& corner : corners) {
      // Compared in the root canvas's own space, so canvas scaling plays no part. The 0.01 margin
      // keeps rounding from flipping a list that just touches the edge, and each axis is judged by
      // itself.
      const Vector3 p = rootRect->InverseTransformPoint(corner);
      if (p[axis] < rootArea.min()[axis] - 0.01f || p[axis] > rootArea.max()[axis] + 0.01f) outside = true;
    }
    if (outside) RectTransformUtility::FlipLayoutOnAxis(listRect, axis, false, false);
  }

  // The chosen item in view.
  if (auto* scroll = listObject->GetComponent<ScrollRect>(); scroll != nullptr && count > 1) {
    // 1 is the top and 0 the bottom: with five options, value 0 gives 1, value 2 gives 0.5 and
    // value 4 gives 0. The check for more than one item also avoids a division by zero.
    scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(m_Value) / static_cast<float>(count - 1));
  }

  Canvas* listCanvas = listObject->GetComponent<Canvas>();
  // Read from the list actually made, so the blocker lands right beneath it even when an
  // overridden CreateDropdownList uses another order.
  const int listOrder = listCanvas ? listCanvas->sortingOrder() : kListSortingOrder;
  m_Blocker = CreateBlocker(rootCanvas, listOrder - 1);

  m_Closing = false;
  // StartFade takes the current alpha as its starting point, so the list must be made transparent
  // first.
  if (auto* group = listObject->GetComponent<CanvasGroup>()) group->SetAlpha(0.0f);
  StartFade(1.0f);

  if (m_Value >= 0 && m_Value < count) {
    if (EventSystem* es = EventSystem::current(); es != nullptr && !es->alreadySelecting()) {
      es->SetSelectedGameObject(m_Items[static_cast<std::size_t>(m_Value)].get()->sceneObject());
    }
  }
  m_OnOpened.Invoke();
}

void Dropdown::Hide() {
  if (!IsExpanded() || m_Closing) return;
  // Set before onClosed is raised, so a listener that calls Hide again returns at once and
  // OnSelectItem ignores toggles from here on.
  m_Closing = true;
  // The blocker does not wait for the fade, so the rest of the screen takes clicks again while the
  // list is still fading out.
  if (SceneObject* blocker = m_Blocker.get()) DestroyBlocker(blocker);
  m_Blocker = nullptr;
  m_OnClosed.Invoke();
  if (m_List.get() == nullptr) return;  // a listener tore it down
  // Gone at once when inactive (no frames will fade it) or without a fade.
  if (!isActiveAndEnabled() || m_AlphaFadeSpeed <= 0.0f) {
    ImmediateDestroyDropdownList();
  } else {
    StartFade(0.0f);
  }
  // Selection was on one of the list's items, so it is handed back to the dropdown for navigation
  // to go on from there.
  Select();
}

void Dropdown::StartFade(float target) {
  CanvasGroup* group = m_List.get() ? m_List.get()->GetComponent<CanvasGroup>() : nullptr;
  if (group == nullptr) {
    m_Fading = false;
    return;
  }
  // Starting from the current alpha avoids a jump when a fade in is interrupted: closing at 0.4
  // runs from 0.4 to 0, over the full fade time.
  m_FadeFrom = group->alpha();
  m_FadeTo = target;
  m_FadeElapsed = 0.0f;
  m_Fading = true;
  // Without a duration the end is reached at once, and Update never gets to divide by it.
  if (m_AlphaFadeSpeed <= 0.0f) {
    group->SetAlpha(target);
    m_Fading = false;
  }
}

void Dropdown::Update() {
  if (!m_Fading) return;
  SceneObject* listObject = m_List.get();
  CanvasGroup* group = listObject ? listObject->GetComponent<CanvasGroup>() : nullptr;
  // The list or its group was removed from elsewhere. A closing list still needs its leftover
  // state cleared, or m_Closing would stay set.
  if (group == nullptr) {
    m_Fading = false;
    if (m_Closing) ImmediateDestroyDropdownList();
    return;
  }
  m_FadeElapsed += Time::unscaledDeltaTime();
  // Despite its name, m_AlphaFadeSpeed is a duration: 0.075 seconds into a fade of 0.15 gives t =
  // 0.5.
  const float t = std::clamp(m_FadeElapsed / m_AlphaFadeSpeed, 0.0f, 1.0f);
  group->SetAlpha(m_FadeFrom + (m_FadeTo - m_FadeFrom) * t);
  if (t >= 1.0f) {
    m_Fading = false;
    if (m_Closing) ImmediateDestroyDropdownList();
  }
}

// Removes whatever exists of the list and resets the fade state. Parts already gone are skipped,
// so it can be called on a half-built list or twice in a row. It raises no event, which is left to
// the callers.
void Dropdown::ImmediateDestroyDropdownList() {
  for (auto& item : m_Items) {
    if (DropdownItem* i = item.get()) DestroyItem(i);
  }
  m_Items.clear();
  if (SceneObject* listObject = m_List.get()) DestroyDropdownList(listObject);
  m_List = nullptr;
  if (SceneObject* blocker = m_Blocker.get()) DestroyBlocker(blocker);
  m_Blocker = nullptr;
  m_Closing = false;
  m_Fading = false;
}

void Dropdown::OnSelectItem(Toggle* toggle) {
  if (toggle == nullptr || m_Closing) return;
  // Picking the chosen item again keeps it on.
  if (!toggle->isOn()) toggle->SetIsOnWithoutNotify(true);
  for (std::size_t i = 0; i < m_Items.size(); ++i) {
    DropdownItem* item = m_Items[i].get();
    if (item != nullptr && item->toggle() == toggle) {
      // Raises onValueChanged only when the value differs, and does so while the list is still
      // open. Picking the current value just closes the list.
      SetValue(static_cast<int>(i));
      break;
    }
  }
  Hide();
}

// ---- events -------------------------------------------------------------------------

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  Show();
}

void Dropdown::OnSubmit(BaseEventData& /*eventData*/) { Show(); }

void Dropdown::OnCancel(BaseEventData& /*eventData*/) { Hide(); }

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  // Also covers a template that came through the copy constructor or was switched on elsewhere,
  // neither of which passes through SetTemplate.
  if (RectTransform* t = m_Template.get()) t->sceneObject()->SetActive(false);
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  // Listeners that track the open list hear it close this way too.
  const bool wasOpen = IsExpanded() && !m_Closing;
  ImmediateDestroyDropdownList();
  // Hide has already raised onClosed for a list that was fading out, so it is raised here only for
  // one that was fully open.
  if (wasOpen) m_OnClosed.Invoke();
  Selectable::OnDisable();
}

}  // namespace Engine::UI
