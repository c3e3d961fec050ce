/*
 * Keeps m_Focused and the ring image's alpha in step as selection comes and goes, and passes
 * submit to the cell's Click, so that it raises the same two events as a pointer tap.
 */
#include "views/virisheet/ViriSheetCellNavigable.h"

#include "engine/ui/core/Image.h"
#include "ui/utils/UScene.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"

namespace Vesko::View {

void ViriSheetCellNavigable::OnSelect(Engine::UI::BaseEventData& /*eventData*/) {
  m_Focused = true;
  if (Engine::UI::Image* focus = m_Focus.get()) U::SetAlpha(*focus, kFocusAlpha);
}

void ViriSheetCellNavigable::OnDeselect(Engine::UI::BaseEventData& /*eventData*/) {
  m_Focused = false;
  if (Engine::UI::Image* focus = m_Focus.get()) U::SetAlpha(*focus, 0.0f);
}

void ViriSheetCellNavigable::OnSubmit(Engine::UI::BaseEventData& /*eventData*/) {
  if (ItemPlayerHypothesisView* cell = m_Cell.get()) cell->Click();
}

}  // namespace Vesko::View
