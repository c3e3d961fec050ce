#pragma once
// InputFieldCaret: the graphic an input field draws its caret and selection
// with. It lies over the field's text label with the label's rect and pivot,
// so the label's laid-out character positions are its own coordinates.

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/core/MaskableGraphic.h"

#include <vector>

namespace Engine::UI {

class InputFieldCaret : public Cloneable<InputFieldCaret, MaskableGraphic> {
public:
  InputFieldCaret();

  // What to draw: the caret (when shown) and the selection boxes, in the
  // label's local space.
  void SetCaret(const Rect& caret, bool visible, const Color& color);
  void SetSelection(std::vector<Rect> boxes, const Color& color);

  bool caretVisible() const { return m_CaretVisible; }
  const Rect& caretRect() const { return m_Caret; }
  const std::vector<Rect>& selectionBoxes() const { return m_Selection; }

protected:
  void OnPopulateMesh(VertexHelper& vh) override;

private:
  Rect m_Caret;
  bool m_CaretVisible = false;
  Color m_CaretColor = Color::black();
  std::vector<Rect> m_Selection;
  Color m_SelectionColor = Color::white();
};

}  // namespace Engine::UI
