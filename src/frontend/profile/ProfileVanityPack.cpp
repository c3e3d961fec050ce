/*
 * Lays out one row of item buttons under a title and keeps the buttons in step with a list of
 * items. Build makes the objects once, Init supplies the items, handler and services, and Refresh
 * then matches button i to item i and hides the rest. SetItems swaps the list without touching the
 * listeners, and Cleanup ends the row's use by removing the listeners and destroying the buttons.
 * The row keeps only a pointer to the services, so they must outlive it.
 */
#include "frontend/profile/ProfileVanityPack.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "engine/ui/text/TextSpriteAsset.h"
#include "frontend/profile/EquippableItem.h"
#include "frontend/profile/ProfileEquippableItem.h"
#include "frontend/profile/VanityEquipabbleItem.h"
#include "game/content/VanityItem.h"
#include "ui/popups/PopupView.h"

namespace Vesko::Profile {

namespace {
using Engine::SceneObject;
using Engine::UI::TextLabel;
using UI::PopupView::Element;

const Engine::Color kTitle(0.93f, 0.86f, 0.64f, 1.0f);
const Engine::Color kText(0.92f, 0.90f, 0.84f, 1.0f);
constexpr float kTitleHeight = 56.0f;

// An empty string counts as blank too, since the search finds nothing in it.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

ProfileVanityPack* ProfileVanityPack::Build(SceneObject* parent, const char* name, bool platformRow) {
  auto* rect = Element(name, parent, {0.0f, 0.0f}, {kRowWidth, kRowHeight});
  SceneObject* root = rect->sceneObject();
  auto* row = root->AddComponent<ProfileVanityPack>();

  // Positions are offsets from the row's centre. With a height of 230 the title sits at 115 - 28 =
  // 87.
  const float titleY = kRowHeight / 2.0f - kTitleHeight / 2.0f;
  TextLabel* title = UI::PopupView::Label(Element("PackName", root, {0.0f, titleY}, {kRowWidth, kTitleHeight})->sceneObject(),
                                          "", 40.0f, kTitle);
  title->SetAlignment(Engine::UI::HorizontalAlignment::Left, Engine::UI::VerticalAlignment::Middle);
  row->m_PackName = title;

  // Half the title, a gap of 12 and half a button below the title's centre: 87 - 28 - 12 - 66 =
  // -19. The buttons end at -85, inside the row's lower edge at -115.
  const float buttonY = titleY - kTitleHeight / 2.0f - 12.0f - kButtonSide / 2.0f;
  for (int i = 0; i < kButtonCount; ++i) {
    ProfileEquippableItem* button = ProfileEquippableItem::Build(root, "Item", kButtonSide);
    // The row is 1464 wide, so the first button is centred at -666 and the tenth at 666, which
    // fills the width exactly. A change to the button count, side or gap carries through
    // kRowWidth.
    const float x = -kRowWidth / 2.0f + kButtonSide / 2.0f + static_cast<float>(i) * (kButtonSide + kButtonGap);
    button->sceneObject()->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({x, buttonY});
    row->m_ProfileEquippableItems.push_back(button);
  }
  // Only the first button's place is kept free: the icon starts at -584, where the second button
  // would be, and the label runs from -496 to 404. A platform row given more than one item would
  // draw buttons under them. In other rows both references stay empty, which Init and the getters
  // test for.
  if (platformRow) {
    // The icon and the words beside the one picture.
    const float left = -kRowWidth / 2.0f + kButtonSide + kButtonGap;
    auto* icon = Element("AvatarCornerIcon", root, {left + 32.0f, buttonY}, {64.0f, 64.0f})
                     ->sceneObject()
                     ->AddComponent<Engine::UI::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    row->m_AvatarCornerIcon = icon;
    const float width = 900.0f;
    TextLabel* centre = UI::PopupView::Label(
        Element("CenterLabel", root, {left + 88.0f + width / 2.0f, buttonY}, {width, kButtonSide})->sceneObject(), "",
        38.0f, kText);
    centre->SetAlignment(Engine::UI::HorizontalAlignment::Left, Engine::UI::VerticalAlignment::Middle);
    centre->SetRichText(true);
    centre->SetRaycastTarget(false);
    row->m_CenterLabel = centre;
  }
  return row;
}

void ProfileVanityPack::Init(const std::string& displayName, std::vector<std::shared_ptr<EquippableItem>> items,
                             ClickHandler onClicked, const ProfileServices& services, const std::string& centerLabel,
                             std::shared_ptr<Engine::UI::TextSpriteAsset> spriteAsset,
                             std::shared_ptr<Engine::Sprite> avatarCornerIcon) {
  // Items and services must be set before Refresh, which reads both.
  m_PackItems = std::move(items);
  m_Services = &services;
  if (TextLabel* title = m_PackName.get()) title->SetText(displayName);
  Refresh();
  // Each call adds a listener to every button, so a second Init without a Cleanup would run the
  // handler twice per press; use SetItems to change the items. The listener ids are kept for
  // Cleanup.
  for (ProfileEquippableItem* button : m_ProfileEquippableItems)
    m_Listeners.emplace_back(button, button->OnClick.Add(onClicked));
  if (TextLabel* centre = m_CenterLabel.get()) {
    centre->SetSpriteAsset(std::move(spriteAsset));
    centre->SetText(centerLabel);
    centre->sceneObject()->SetActive(!IsBlank(centerLabel));
  }
  if (Engine::UI::Image* icon = m_AvatarCornerIcon.get()) {
    // Tested before the move below, which leaves the pointer empty.
    const bool shown = avatarCornerIcon != nullptr;
    icon->SetSprite(std::move(avatarCornerIcon));
    icon->sceneObject()->SetActive(shown);
  }
}

void ProfileVanityPack::Refresh() {
  for (std::size_t i = 0; i < m_ProfileEquippableItems.size(); ++i) {
    ProfileEquippableItem* button = m_ProfileEquippableItems[i];
    // With 3 items, buttons 0 to 2 are set up and shown and 3 to 9 are hidden; with 12, the last
    // two items get no button. A hidden button is not set up again and may still hold an earlier
    // item.
    const bool used = i < m_PackItems.size();
    if (used) {
      button->Init(m_PackItems[i], *m_Services);
      button->SetSelected(m_PackItems[i]->IsEquipped());
    }
    button->sceneObject()->SetActive(used);
  }
}

void ProfileVanityPack::SetItems(std::vector<std::shared_ptr<EquippableItem>> items) {
  // Init must have run first, because Refresh dereferences the services for every item shown.
  m_PackItems = std::move(items);
  Refresh();
}

void ProfileVanityPack::Cleanup() {
  // Listeners go first, while the buttons they point to still exist. The button list is cleared as
  // well, so a later Refresh does nothing.
  for (auto& [button, listener] : m_Listeners) button->OnClick.Remove(listener);
  m_Listeners.clear();
  for (ProfileEquippableItem* button : m_ProfileEquippableItems) Engine::Object::Destroy(button->sceneObject());
  m_ProfileEquippableItems.clear();
}

void ProfileVanityPack::ShowNotificationIcons(const std::vector<std::string>& allNewItemIds) {
  for (ProfileEquippableItem* button : m_ProfileEquippableItems) {
    auto* item = dynamic_cast<VanityEquipabbleItem*>(button->Item().get());
    // Skips items that are not content cosmetics, and hidden buttons, whose item may be out of
    // date.
    if (!item || !button->sceneObject()->activeSelf()) continue;
    for (const std::string& id : allNewItemIds)
      if (item->VanityItem()->UniqueId == id) button->SetNew();
  }
}

void ProfileVanityPack::SetCaseFileProgressVisibility(bool visible) {
  for (ProfileEquippableItem* button : m_ProfileEquippableItems) button->SetCaseFileVisibility(visible);
}

std::string ProfileVanityPack::Title() const {
  const TextLabel* title = m_PackName.get();
  return title ? title->text() : std::string();
}

std::string ProfileVanityPack::CenterLabel() const {
  const TextLabel* centre = m_CenterLabel.get();
  return centre && centre->sceneObject()->activeSelf() ? centre->text() : std::string();
}

bool ProfileVanityPack::HasCornerIcon() const {
  const Engine::UI::Image* icon = m_AvatarCornerIcon.get();
  return icon && icon->sceneObject()->activeSelf();
}

}  // namespace Vesko::Profile
