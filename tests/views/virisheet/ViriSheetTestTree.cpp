/*
 * Passes each call straight on to ViriSheetViewTemplate, so that tests work on a sheet made by the
 * view's own template code; parent, marker count and size go through unchanged, and a change to
 * the template reaches the tests without an edit here.
 */
#include "tests/views/virisheet/ViriSheetTestTree.h"

namespace ViriSheetTesting {

using Vesko::View::ViriSheetViewTemplate;

Vesko::View::ItemPlayerHypothesisView* MakeCellTemplate(Engine::SceneObject* parent) {
  return ViriSheetViewTemplate::MakeCellTemplate(parent);
}
Vesko::View::ViriSheetRowHeader* MakeRowHeaderTemplate(Engine::SceneObject* parent) {
  return ViriSheetViewTemplate::MakeRowHeaderTemplate(parent);
}
Vesko::View::PlayerPortraitView* MakeColumnHeaderTemplate(Engine::SceneObject* parent, int markers) {
  return ViriSheetViewTemplate::MakeColumnHeaderTemplate(parent, markers);
}
Vesko::View::ViriSheetCellOutline* MakeOutline(Engine::SceneObject* parent) {
  return ViriSheetViewTemplate::MakeOutline(parent);
}
SheetTree BuildSheet(Engine::SceneObject* parent, Engine::Vector2 size) {
  return ViriSheetViewTemplate::BuildSheet(parent, size);
}

}  // namespace ViriSheetTesting
