#pragma once
// The viri sheet's toolbars and focus plane of its template's parts
// (ViriSheetViewTemplate), for sheets built for tests and benchmarks.

#include "engine/math/MathTypes.h"
#include "views/virisheet/ViriSheetToolbar.h"
#include "views/virisheet/ViriSheetViewTemplate.h"

namespace ViriSheetTesting {

using ToolbarTree = Vesko::View::ViriSheetViewTemplate::ToolbarParts;

inline ToolbarTree BuildToolbar(Engine::SceneObject* parent, Vesko::View::EToolbarType type) {
  return Vesko::View::ViriSheetViewTemplate::BuildToolbar(parent, type);
}
inline Vesko::View::ViriSheetToolBarFocusPlane* BuildFocusPlane(Engine::SceneObject* parent, Engine::Vector2 size) {
  return Vesko::View::ViriSheetViewTemplate::BuildFocusPlane(parent, size);
}

}  // namespace ViriSheetTesting
