/*
 * Turns a canvas's draw list into one line of text, so that tests can compare a whole frame with a
 * string. Graphics are followed up the hierarchy to their menu, labelled, and given their
 * inherited alpha rounded to a whole number.
 */
#include "DrawOrderSupport.h"

#include <cmath>
#include <memory>

#include "MenuTraceSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasRenderer.h"
#include "engine/ui/core/Graphic.h"
#include "ui/menus/MenuBehaviour.h"

namespace MenuTesting {

std::string DrawOrder(const Vesko::UI::MenuSystem::MenuManager& manager, bool markFocus) {
  std::string drawn;
  std::string last;
  const Engine::UI::Canvas* canvas = manager.MenuManagerCanvas();
  if (!canvas) return "no canvas";
  for (const Engine::UI::Graphic* g : canvas->drawList().graphics) {
    auto* link = g->sceneObject()->GetComponentInParent<Vesko::UI::MenuSystem::MenuBehaviour>(true);
    const std::shared_ptr<Menu> menu = link ? link->menu() : nullptr;
    std::string label = "?";
    if (auto trace = std::dynamic_pointer_cast<TraceMenu>(menu)) label = trace->label();
    else if (menu) label = Vesko::UI::MenuSystem::MenuTypeName(menu.get());
    std::string entry =
        label + "@" + std::to_string(static_cast<int>(std::lround(g->canvasRenderer()->GetInheritedAlpha())));
    if (markFocus && menu && menu->IsFocused()) entry += "*";
    // Comparing with just the previous entry folds a run but keeps interleaving visible: graphics
    // of A, A, P, A, all at alpha 1, give "A@1 P@1 A@1".
    if (entry == last) continue;
    last = entry;
    drawn += (drawn.empty() ? "" : " ") + entry;
  }
  return drawn;
}

}  // namespace MenuTesting
