/*
 * Builds the pieces the popups have in common and writes the line that tells which prompt is on
 * screen. Panel and Picture run while a view is being built; LoadMenuPicture fills a slot from
 * Picture later, at load time. Nothing is kept here between calls: the caller holds on to the
 * returned pointers.
 */
#include "frontend/RTA/RTAPopupView.h"

#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/PopupView.h"

namespace Vesko::RTAPopupView {

using namespace UI::PopupView;

// The root must not be null; the popups check that before calling.
Engine::SceneObject* Panel(Engine::SceneObject* root, Engine::Vector2 size, const std::string& titleTerm,
                           const std::string& textTerm, float titleY, float textY) {
  Shade(root);
  // Qualified because plain Panel would name this very function.
  Engine::SceneObject* panel = UI::PopupView::Panel(root, size);
  // An 8 unit strip along the top edge: for a height of 860 its centre is 430 - 4 = 426, so it
  // spans 422 to 430.
  Element("Edge", panel, {0.0f, size.y / 2.0f - 4.0f}, {size.x, 8.0f})
      ->sceneObject()
      ->AddComponent<Engine::UI::Image>()
      ->SetColor(kOrnament);
  if (!titleTerm.empty())
    Label(Element("Title", panel, {0.0f, titleY}, {size.x - 100.0f, 90.0f})->sceneObject(),
          U::GetLocalization(titleTerm), kTitleSize, kTitle);
  if (!textTerm.empty())
    Label(Element("Text", panel, {0.0f, textY}, {size.x - 120.0f, 160.0f})->sceneObject(),
          U::GetLocalization(textTerm), kTextSize, kText);
  return panel;
}

Engine::UI::Image* Picture(const char* name, Engine::SceneObject* parent, Engine::Vector2 position,
                           Engine::Vector2 size) {
  auto* image = Element(name, parent, position, size)->sceneObject()->AddComponent<Engine::UI::Image>();
  image->SetPreserveAspect(true);
  // Alpha 0 keeps the slot invisible until a sprite is loaded.
  image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  return image;
}

void LoadMenuPicture(Engine::UI::Image* image, const std::string& path) {
  if (!image) return;
  auto sprite = Qzt::ResourceSystem::ResourceSystem::Load<Engine::Sprite>(path, "menus", "frontend");
  if (!sprite) return;
  image->SetSprite(sprite);
  image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void LogPrompt(const char* name, std::initializer_list<const UI::VeskoButton*> buttons) {
  std::string words;
  for (const UI::VeskoButton* button : buttons) {
    if (!button) continue;
    // The separator depends on the text so far, so skipped null buttons leave no stray bar.
    // Buttons reading "Close" and "Rate" give "Close | Rate".
    if (!words.empty()) words += " | ";
    words += button->GetText();
  }
  QztLogger::M::Log("VQA", std::string("[VQA: PROMPT ") + name + "] " + words);
}

}  // namespace Vesko::RTAPopupView
