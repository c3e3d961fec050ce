/*
 * Builds a JSON snapshot of the menus on screen, reading the live scene afresh on each call and
 * keeping no state. ActiveMenusJson flattens the manager's stack and overlays into one list, drops
 * entries without an active object, and hands the rest to MenuJson. That walks a menu's children
 * twice, for labels and for controls, and gives each hit its rectangle through PutRect.
 */
#include "diagnostics/qa/MenuDump.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/menus/Menu.h"
#include "ui/menus/MenuManager.h"

namespace Vesko::Diagnostics {

namespace {

using nlohmann::json;
using Vesko::UI::MenuSystem::Menu;
using Vesko::UI::MenuSystem::MenuManager;

// The rectangle's bounds on the window, top-left origin, whole pixels.
void PutRect(json& out, const Engine::UI::RectTransform* rect) {
  // All four corners are projected and their bounding box taken, so a rotated or scaled rectangle
  // still gives an upright box that encloses it.
  const Engine::Camera* camera = Engine::UI::RectTransformUtility::ScreenCameraOf(rect);
  // The bounds start inverted, so the first corner replaces all four.
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (const Engine::Vector3& corner : rect->GetWorldCorners()) {
    const Engine::Vector2 p = Engine::UI::RectTransformUtility::WorldToScreenPoint(camera, corner);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const float height = static_cast<float>(Engine::Screen::height());
  out["x"] = std::lround(minX);
  // Screen points count upwards from the bottom edge, so the top comes from maxY: with height 720
  // and maxY 700, y is 20. Position and size are rounded separately, so x + w can be a pixel off
  // the rounded right edge: 10.4 to 20.6 gives x 10 and w 10, though 20.6 rounds to 21.
  out["y"] = std::lround(height - maxY);
  out["w"] = std::lround(maxX - minX);
  out["h"] = std::lround(maxY - minY);
}

// Faded out by its colour or by a canvas group above it.
bool FadedOut(const Engine::UI::TextLabel& label) {
  if (label.color().a <= 0.0f) return true;
  for (const Engine::UI::CanvasGroup* group :
       label.sceneObject()->GetComponentsInParent<Engine::UI::CanvasGroup>()) {
    // One enabled group at zero is enough, whatever the others hold. A disabled group's alpha is
    // ignored.
    if (group->enabled() && group->alpha() <= 0.0f) return true;
  }
  return false;
}

json MenuJson(const Menu& menu, const Menu* active) {
  json out;
  Engine::SceneObject* root = menu.sceneObject();
  // Named as its template: "GenericPopup", not the instance's "GenericPopup(Clone)".
  std::string name = root->name();
  // The suffix is seven characters long and is cut only at the very end: in "GenericPopup(Clone)"
  // it is found at 12, and 12 + 7 is the full length of 19. A "(Clone)" in the middle of a name
  // stays.
  if (const auto clone = name.rfind("(Clone)"); clone != std::string::npos && clone + 7 == name.size())
    name.erase(clone);
  out["name"] = name;
  // Compared by address, so a null active menu makes this false for every menu.
  out["active"] = &menu == active;
  out["focused"] = menu.IsFocused();
  json texts = json::array();
  for (const Engine::UI::TextLabel* label : root->GetComponentsInChildren<Engine::UI::TextLabel>()) {
    if (!label->enabled() || label->text().empty() || FadedOut(*label)) continue;
    json text{{"text", label->text()}};
    PutRect(text, label->rectTransform());
    texts.push_back(std::move(text));
  }
  out["texts"] = std::move(texts);
  json controls = json::array();
  const Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
  for (const Engine::UI::Selectable* selectable : root->GetComponentsInChildren<Engine::UI::Selectable>()) {
    // Disabled controls are left out, but enabled ones that cannot be used now are listed with
    // "interactable" false. Unlike texts, controls are not tested for fading.
    if (!selectable->enabled()) continue;
    json control{{"name", selectable->sceneObject()->name()},
                 {"kind", std::string(selectable->className())},
                 {"interactable", selectable->IsInteractable()}};
    // The keys' and the pad's focus.
    if (events && events->currentSelectedGameObject() == selectable->sceneObject()) control["selected"] = true;
    // The first label found below the control names it, even one that is disabled or faded and so
    // absent from "texts". A control without labels gets an empty string.
    const auto labels = selectable->sceneObject()->GetComponentsInChildren<Engine::UI::TextLabel>();
    control["label"] = labels.empty() ? std::string() : labels.front()->text();
    PutRect(control, selectable->rectTransform());
    controls.push_back(std::move(control));
  }
  out["controls"] = std::move(controls);
  return out;
}

}  // namespace

std::string MenuDump::ActiveMenusJson() {
  json out{{"width", Engine::Screen::width()}, {"height", Engine::Screen::height()}, {"menus", json::array()}};
  MenuManager* manager = MenuManager::Instance();
  // The dump is compact, and line breaks inside texts are escaped, so the result is a single line.
  // The replace handler substitutes invalid UTF-8, which would otherwise make dump throw.
  if (!manager) return out.dump(-1, ' ', false, json::error_handler_t::replace);
  // Held as a shared pointer so that the address compared in MenuJson stays valid throughout the
  // loop.
  const std::shared_ptr<Menu> active = manager->GetActiveMenu();
  std::vector<std::shared_ptr<Menu>> menus;
  for (const MenuManager::RootEntryPtr& entry : manager->MenuStack()) {
    if (!entry) continue;
    menus.push_back(entry->menu);
    for (const MenuManager::EntryPtr& overlay : entry->overlays)
      if (overlay) menus.push_back(overlay->menu);
  }
  for (const MenuManager::EntryPtr& overlay : manager->Overlays())
    if (overlay) menus.push_back(overlay->menu);
  for (const std::shared_ptr<Menu>& menu : menus) {
    if (!menu || !menu->sceneObject() || !menu->sceneObject()->activeInHierarchy()) continue;
    out["menus"].push_back(MenuJson(*menu, active.get()));
  }
  return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace Vesko::Diagnostics
