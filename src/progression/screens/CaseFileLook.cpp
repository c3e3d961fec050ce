/*
 * Builds the UI elements, loads the sprites and plays the sounds of the case-file screens. The
 * builders let PopupView place an element under the given parent, then turn raycasts off on
 * decoration so that pointer input is left to the controls. No function here keeps state between
 * calls, and callers fill in plain texts, sprites and counts afterwards. Sprite loading yields
 * null until the resource system is initialized, so callers must cope with a missing picture.
 */
#include "progression/screens/CaseFileLook.h"

#include <algorithm>
#include <cctype>

#include "app/FrontendController.h"
#include "app/ResourceManager.h"
#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/content/GameAsset.h"
#include "game/content/VanityItem.h"
#include "game/utils/UTexts.h"
#include "progression/VanityController.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/PopupView.h"
#include "ui/utils/UIControlSettings.h"
#include "ui/widgets/NotificationIcon.h"
#include "ui/widgets/UISounds.h"

namespace Vesko::CaseFileScreens::Look {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Engine::UI::TextLabel;

// Raycasts are off so that a box laid over a button, such as the tab highlight, does not catch the
// click meant for it.
RectTransform* Box(const char* name, SceneObject* parent, Vector2 position, Vector2 size,
                   const Engine::Color& colour) {
  RectTransform* rect = UI::PopupView::Element(name, parent, position, size);
  Image* image = rect->sceneObject()->AddComponent<Image>();
  image->SetColor(colour);
  image->SetRaycastTarget(false);
  return rect;
}

Image* Picture(const char* name, SceneObject* parent, Vector2 position, Vector2 size) {
  auto* image = UI::PopupView::Element(name, parent, position, size)->sceneObject()->AddComponent<Image>();
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

// The label is created with an empty string, so the caller has to set its text. When left is
// false, the alignment stays as PopupView::Label made it.
TextLabel* Text(const char* name, SceneObject* parent, Vector2 position, Vector2 size, float fontSize,
                const Engine::Color& colour, bool left) {
  TextLabel* label =
      UI::PopupView::Label(UI::PopupView::Element(name, parent, position, size)->sceneObject(), "", fontSize, colour);
  label->SetRaycastTarget(false);
  if (left) label->SetAlignment(Engine::UI::HorizontalAlignment::Left, Engine::UI::VerticalAlignment::Middle);
  return label;
}

UI::VeskoButton* Button(const char* name, SceneObject* parent, const std::string& term, Vector2 position,
                        Vector2 size) {
  UI::VeskoButton* button = UI::PopupView::Button(name, parent, "", position, size);
  // Only a non-empty term gets a Localize component. With an empty term the button has no text
  // yet, as with the case-file tabs until CaseFileMenu::Setup adds the component and its term.
  if (TextLabel* word = button->Label(); word && !term.empty())
    word->sceneObject()->AddComponent<Engine::Localization::Localize>()->SetTerm(term);
  return button;
}

UI::NotificationIcon* Badge(SceneObject* parent, Vector2 position) {
  SceneObject* alert = Box("Badge", parent, position, {46.0f, 46.0f}, kAccent)->sceneObject();
  auto* badge = alert->AddComponent<UI::NotificationIcon>();
  TextLabel* count = UI::PopupView::Label(alert, "", 28.0f, kText);
  count->SetRaycastTarget(false);
  badge->SetCountLabel(count);
  badge->SetCount(0);
  return badge;
}

Engine::UI::ScrollRect* ScrollList(SceneObject* parent, Vector2 position, Vector2 size, RectTransform** content) {
  RectTransform* list = UI::PopupView::Element("List", parent, position, size);
  auto* scroll = list->sceneObject()->AddComponent<Engine::UI::ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  scroll->SetScrollSensitivity(ScrollSensitivity());
  RectTransform* viewport = UI::PopupView::Stretched("Viewport", list->sceneObject());
  viewport->sceneObject()->AddComponent<Engine::UI::RectMask2D>();
  // An alpha of zero keeps this image invisible. Unlike Box and Picture, this code does not turn
  // its raycast target off.
  viewport->sceneObject()->AddComponent<Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  auto* inner = SceneObject::Create("Content", viewport->sceneObject())->AddComponent<RectTransform>();
  // Both anchors lie on the viewport's top edge and span its width, so a size delta of 0 in x
  // means full width, while y is the actual height. With the pivot at the top too, added height
  // extends downwards. For a list of 600 by 400 the delta starts as 0 by 400.
  inner->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
  inner->SetPivot(Vector2(0.5f, 1.0f));
  inner->SetSizeDelta(Vector2(0.0f, size.y));
  inner->SetAnchoredPosition(Vector2(0.0f));
  scroll->SetViewport(viewport);
  scroll->SetContent(inner);
  if (content) *content = inner;
  return scroll;
}

float ScrollSensitivity() {
  const auto& settings = FrontendController::UIControlSettings();
  // Without loaded settings, a default-constructed UIControlSettings supplies the value.
  return settings ? settings->ScrollSensitivity : UIControlSettings().ScrollSensitivity;
}

std::shared_ptr<Engine::Sprite> AssetSprite(const DataStore::GameAsset& asset, const std::string& bundleOverride,
                                            const std::vector<std::string>& variations) {
  if (!Qzt::ResourceSystem::ResourceSystem::IsInitialized()) return nullptr;
  return ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(asset, bundleOverride, kContextTag, variations);
}

std::shared_ptr<Engine::Sprite> VanityPicture(const Data::VanityItem& item, const std::vector<std::string>& variations) {
  if (!Qzt::ResourceSystem::ResourceSystem::IsInitialized()) return nullptr;
  if (item.Type != DataStore::EVanityItemType::CardBack)
    return VanityController::GetVanityItemSprite(item, kContextTag, variations);
  return ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(item, item.AssetBundle, kContextTag,
                                                                   {std::string(U::kRegularAppTitle)});
}

void PlaySound(const std::string& audioName) {
  QztLogger::M::Log(kSoundChannel, "sound " + audioName);
  UI::PlayUISound(audioName);
}

std::string Lower(std::string text) {
  // The lambda takes an unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a signed char holds for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// An empty string counts as blank too, since the search finds nothing and returns npos.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace Vesko::CaseFileScreens::Look
