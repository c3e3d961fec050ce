/*
 * Builds one pickable card and keeps its look in step with the lobby. Build creates the widgets
 * with placeholder looks, Init binds them to a suspect and to the owner's callback, and
 * FEEDBACK_UpdateItem then sets the marks that depend on the other seats. A press goes from the
 * button through _OnButtonPressed to that callback; the card does not highlight itself, its owner
 * calls FEEDBACK_SetToggledState. An owner reads GetHeight after Init, since the name must be set
 * and fitted first, and passes a height to FitHeight.
 */
#include "frontend/suspects/SuspectSelectionItem.h"

#include <algorithm>
#include <optional>

#include "app/ResourceManager.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/core/RectTransform.h"
#include "frontend/mainmenu/MainMenuLayout.h"
#include "frontend/suspects/LabelFitting.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/utils/ULocalization.h"

namespace Vesko::Suspects {

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::RectTransform;

const Engine::Color kShadow(0.0f, 0.0f, 0.0f, 0.45f);
const Engine::Color kToggled(0.98f, 0.90f, 0.55f, 1.0f);
const Engine::Color kWarning(0.85f, 0.25f, 0.15f, 1.0f);
const Engine::Color kOverlay(0.0f, 0.0f, 0.0f, 0.55f);
const Engine::Color kName(0.96f, 0.93f, 0.86f, 1.0f);

RectTransform* Element(const char* name, SceneObject* parent, Vector2 position, Vector2 size) {
  auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

Image* Flat(const char* name, SceneObject* parent, Vector2 position, Vector2 size, const Engine::Color& colour) {
  Image* image = Element(name, parent, position, size)->sceneObject()->AddComponent<Image>();
  image->SetColor(colour);
  // Decoration must not catch the pointer, or a press on the picture would miss the button beneath
  // it.
  image->SetRaycastTarget(false);
  return image;
}

}  // namespace

SuspectSelectionItem* SuspectSelectionItem::Build(SceneObject* parent) {
  SceneObject* object = Element("SuspectSelectionItem", parent, {0.0f, 0.0f}, {kItemWidth, kMinimumHeight})->sceneObject();
  auto* item = object->AddComponent<SuspectSelectionItem>();
  item->m_DropShadow = Flat("DropShadow", object, {}, {}, kShadow)->sceneObject();
  item->m_ToggledShadow = Flat("ToggledShadow", object, {}, {}, kToggled)->sceneObject();
  item->m_ToggledShadow->SetActive(false);
  UI::VeskoButton* button = MainMenuLayout::Button(object, "SuspectButton", {{0.0f, 0.0f}, {kItemWidth, kMinimumHeight}}, "", 30.0f);
  button->SetInteractable(true);
  item->m_Button = button;
  item->m_Image = Flat("Picture", button->sceneObject(), {}, {kItemWidth - 16.0f, kPictureHeight - 16.0f},
                       Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  item->m_Image->SetPreserveAspect(true);
  RectTransform* labelRect = Element("Name", button->sceneObject(), {}, {});
  auto* label = labelRect->sceneObject()->AddComponent<UI::VeskoTyprex>();
  label->SetFontSize(32.0f);
  label->SetColor(kName);
  label->SetWordWrapping(true);
  label->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  label->SetRaycastTarget(false);
  item->m_Label = label;
  item->m_Warning = Flat("Warning", object, {}, {36.0f, 36.0f}, kWarning)->sceneObject();
  SceneObject* used = Element("Used", object, {}, {48.0f, 48.0f})->sceneObject();
  item->m_UsedContainer = used;
  item->m_UsedIconStroke = Flat("UsedIconStroke", used, {0.0f, 0.0f}, {48.0f, 48.0f}, kName);
  item->m_UsedIcon = Flat("UsedIcon", used, {0.0f, 0.0f}, {38.0f, 38.0f}, kName);
  item->m_UsedIconOverlay = Flat("UsedIconOverlay", used, {0.0f, 0.0f}, {38.0f, 38.0f}, kOverlay);
  SceneObject* badge = Element("Badge", object, {}, {44.0f, 44.0f})->sceneObject();
  badge->AddComponent<Image>()->SetColor(kWarning);
  auto* icon = badge->AddComponent<UI::NotificationIcon>();
  auto* count = Element("Count", badge, {0.0f, 0.0f}, {44.0f, 44.0f})->sceneObject()->AddComponent<Engine::UI::TextLabel>();
  count->SetFontSize(28.0f);
  count->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  icon->SetCountLabel(count);
  icon->SetCount(0);
  item->m_NotificationIcon = icon;
  // The name's rect is created without a size and gets its width of 164 here. Init's font fitting
  // breaks lines against that width, so this has to run before Init.
  item->FitHeight(kMinimumHeight);
  return item;
}

// Positions are offsets from the card's centre. At the minimum height of 390 the name area is 90
// high: the picture's slot is centred at 45 and spans 195 down to -105, the name is centred at
// -150 and spans -105 down to -195. A taller card gives all its extra height to the name.
void SuspectSelectionItem::FitHeight(float height) {
  height = std::max(height, kMinimumHeight);
  // The picture keeps the top; the name takes the rest below it.
  const float labelHeight = height - kPictureHeight;
  // Missing objects are passed over, and a call without a size keeps the one Build gave, as for
  // the picture, the marks and the badge.
  const auto place = [](SceneObject* object, Vector2 position, std::optional<Vector2> size = std::nullopt) {
    RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    rect->SetAnchoredPosition(position);
    if (size) rect->SetSizeDelta(*size);
  };
  // The card's own position is handed back unchanged, because where the card stands is the owner's
  // business; just the size changes.
  place(sceneObject(), sceneObject()->GetComponent<RectTransform>()->anchoredPosition(), Vector2{kItemWidth, height});
  place(m_DropShadow.get(), {6.0f, -6.0f}, Vector2{kItemWidth, height});
  place(m_ToggledShadow.get(), {0.0f, 0.0f}, Vector2{kItemWidth + 16.0f, height + 16.0f});
  if (UI::VeskoButton* button = m_Button.get()) place(button->sceneObject(), {0.0f, 0.0f}, Vector2{kItemWidth, height});
  if (Image* image = m_Image.get()) place(image->sceneObject(), {0.0f, labelHeight / 2.0f});
  if (UI::VeskoTyprex* label = m_Label.get())
    place(label->sceneObject(), {0.0f, -kPictureHeight / 2.0f}, Vector2{kLabelWidth, labelHeight});
  place(m_Warning.get(), {kItemWidth / 2.0f - 24.0f, height / 2.0f - 24.0f});
  place(m_UsedContainer.get(), {-kItemWidth / 2.0f + 30.0f, height / 2.0f - 30.0f});
  if (UI::NotificationIcon* badge = m_NotificationIcon.get())
    place(badge->sceneObject(), {kItemWidth / 2.0f - 20.0f, -height / 2.0f + labelHeight + 20.0f});
}

void SuspectSelectionItem::Init(const DataStore::VeskoDataStore& dataStore, const std::string& suspectId,
                                std::function<void(SuspectSelectionItem&)> callback) {
  const auto suspect = dataStore.GetSuspectById(suspectId);
  if (Image* image = m_Image.get(); image && suspect)
    image->SetSprite(ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(*suspect, "", "frontend", {"PickerOption"}));
  if (UI::VeskoTyprex* label = m_Label.get()) {
    // An id the store does not know shows as the raw id, and the picture then stays as it was.
    label->SetText(suspect ? U::GetLocalization(suspect->LocKeyFullName) : suspectId);
    LabelFitting::FitLabel(*label);
  }
  if (SceneObject* warning = m_Warning.get()) warning->SetActive(false);
  m_SuspectId = suspectId;
  m_OnItemSelected = std::move(callback);
  if (UI::VeskoButton* button = m_Button.get()) {
    // The listener is added once and reads m_OnItemSelected at the press, so a second Init swaps
    // the callback without making one press fire twice.
    if (!m_ClickListener) m_ClickListener = button->onClick().Add(this, [this] { _OnButtonPressed(); });
    button->SetInteractable(true);
  }
  if (suspect) {
    if (Image* icon = m_UsedIcon.get()) icon->SetColor(suspect->Colour);
    if (Image* stroke = m_UsedIconStroke.get()) stroke->SetColor(suspect->ColourScoreMarker);
  }
  FEEDBACK_SetToggledState(false);
  if (Image* stroke = m_UsedIconStroke.get()) stroke->sceneObject()->SetActive(false);
  if (Image* overlay = m_UsedIconOverlay.get()) overlay->sceneObject()->SetActive(false);
}

void SuspectSelectionItem::_OnButtonPressed() {
  if (m_OnItemSelected) m_OnItemSelected(*this);
}

void SuspectSelectionItem::FEEDBACK_UpdateItem(const DataStore::VeskoDataStore& dataStore,
                                               const std::vector<std::string>& /*conflictingColours*/,
                                               const std::vector<std::string>& otherPlayerSuspects,
                                               const std::map<std::string, std::string>& otherPlayersColorAndId,
                                               int notificationCount) {
  if (UI::NotificationIcon* badge = m_NotificationIcon.get()) badge->SetCount(std::min(notificationCount, 99));
  if (SceneObject* warning = m_Warning.get()) warning->SetActive(false);
  const auto suspect = dataStore.GetSuspectById(m_SuspectId);
  const std::string colour = suspect ? suspect->ColourId : std::string();
  // The map goes from a colour to the suspect another seat plays in it. With {red: A}, the cards
  // of A and of B, both red, count as used: A finds its own id and gets the stroke, B finds a
  // different one and gets the overlay.
  const auto mapped = otherPlayersColorAndId.find(colour);
  const bool used = std::find(otherPlayerSuspects.begin(), otherPlayerSuspects.end(), m_SuspectId) != otherPlayerSuspects.end() ||
                    mapped != otherPlayersColorAndId.end();
  if (SceneObject* container = m_UsedContainer.get()) container->SetActive(used);
  // Stroke and overlay may keep their old state here, since they are children of the container
  // just hidden; both are set again before the mark is next seen.
  if (!used) return;
  const bool self = mapped != otherPlayersColorAndId.end() && mapped->second == m_SuspectId;
  if (Image* stroke = m_UsedIconStroke.get()) stroke->sceneObject()->SetActive(self);
  if (Image* overlay = m_UsedIconOverlay.get()) overlay->sceneObject()->SetActive(!self);
}

// Exactly one of the two shadows is active at a time, and Toggled() reads the state back from the
// toggled one, so no separate flag can drift from what is shown.
void SuspectSelectionItem::FEEDBACK_SetToggledState(bool toggled) {
  if (SceneObject* shadow = m_ToggledShadow.get()) shadow->SetActive(toggled);
  if (SceneObject* shadow = m_DropShadow.get()) shadow->SetActive(!toggled);
}

// The text is measured at the width it is laid out in, with no limit on its height. A name 120
// high gives 425; one 40 high gives 345, which FitHeight raises to 390.
float SuspectSelectionItem::GetHeight() const {
  const UI::VeskoTyprex* label = m_Label.get();
  const float labelHeight = label ? label->GetPreferredValues(kLabelWidth, Engine::UI::TextGenerationSettings::kUnbounded).y : 0.0f;
  return labelHeight + kPictureHeight + 5.0f;
}

void SuspectSelectionItem::CleanUp() {
  // The listener captures this card, so it has to leave the button before the card goes. Resetting
  // the id to zero lets a later Init add it again.
  if (UI::VeskoButton* button = m_Button.get(); button && m_ClickListener) button->onClick().Remove(m_ClickListener);
  m_ClickListener = 0;
  m_OnItemSelected = nullptr;
}

}  // namespace Vesko::Suspects
