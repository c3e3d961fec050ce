#pragma once
// The viri sheet of its template's parts (ViriSheetViewTemplate) without
// tool bars: the view with its containers, line renderers, outline and the
// templates of its column headers, row headers, cells and category headers
// (no test framework: the benchmarks build it too).

#include "engine/math/MathTypes.h"
#include "views/virisheet/ViriSheetViewTemplate.h"

namespace ViriSheetTesting {

using SheetTree = Vesko::View::ViriSheetViewTemplate::Sheet;

// The templates, under an inactive holder of the given parent.
Vesko::View::ItemPlayerHypothesisView* MakeCellTemplate(Engine::SceneObject* parent);
Vesko::View::ViriSheetRowHeader* MakeRowHeaderTemplate(Engine::SceneObject* parent);
Vesko::View::PlayerPortraitView* MakeColumnHeaderTemplate(Engine::SceneObject* parent, int markers = 6);
Vesko::View::ViriSheetCellOutline* MakeOutline(Engine::SceneObject* parent);

// The sheet under parent (a canvas, or null for a bare object), its own
// rectangle width x height at the parent's top left; left inactive, so
// that the caller can set fields before it wakes.
SheetTree BuildSheet(Engine::SceneObject* parent, Engine::Vector2 size);

}  // namespace ViriSheetTesting
