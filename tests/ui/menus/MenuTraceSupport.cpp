/*
 * Puts the state of a list of menus on one line, such as "A+1h* B-0 Cx", for tests to compare.
 */
#include "MenuTraceSupport.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/GraphicRaycaster.h"

namespace MenuTesting {

std::string Snapshot(const std::vector<std::shared_ptr<TraceMenu>>& menus) {
  std::string text;
  for (const auto& menu : menus) {
    if (!text.empty()) text += " ";
    text += menu->label();
    const Engine::SceneObject* object = menu->sceneObject();
    if (!object) {
      text += "x";
      continue;
    }
    text += object->activeInHierarchy() ? "+" : "-";
    // A menu without a canvas group shows -1. Alpha is rounded to a whole number, so a half-way
    // fade of 0.5 already reads 1.
    const float alpha = menu->canvasGroup() ? menu->canvasGroup()->alpha() : -1.0f;
    text += std::to_string(static_cast<int>(std::lround(alpha)));
    if (menu->raycaster() && menu->raycaster()->enabled()) text += "h";
    if (menu->IsFocused()) text += "*";
  }
  return text;
}

}  // namespace MenuTesting
