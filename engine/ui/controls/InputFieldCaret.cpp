/*
 * Draws an input field's selection boxes or its caret as flat quads. SetCaret and SetSelection
 * store what to show and mark the vertices dirty when something differs, and OnPopulateMesh later
 * turns the stored state into geometry.
 */
#include "engine/ui/controls/InputFieldCaret.h"

#include "engine/ui/core/VertexHelper.h"

namespace Engine::UI {

namespace {
void AddQuad(VertexHelper& vh, const Rect& r, const Color& color) {
  // Indices count from the vertices already in the helper, so several boxes can share one mesh.
  const int start = vh.currentVertCount();
  vh.AddVert(Vector3(r.xMin(), r.yMin(), 0.0f), color, Vector2(0.0f, 0.0f));
  vh.AddVert(Vector3(r.xMin(), r.yMax(), 0.0f), color, Vector2(0.0f, 1.0f));
  vh.AddVert(Vector3(r.xMax(), r.yMax(), 0.0f), color, Vector2(1.0f, 1.0f));
  vh.AddVert(Vector3(r.xMax(), r.yMin(), 0.0f), color, Vector2(1.0f, 0.0f));
  vh.AddTriangle(start, start + 1, start + 2);
  vh.AddTriangle(start + 2, start + 3, start);
}
}  // namespace

InputFieldCaret::InputFieldCaret() {
  // Clicks go to the field underneath.
  SetRaycastTarget(false);
}

void InputFieldCaret::SetCaret(const Rect& caret, bool visible, const Color& color) {
  if (m_Caret == caret && m_CaretVisible == visible && m_CaretColor == color) return;
  m_Caret = caret;
  m_CaretVisible = visible;
  m_CaretColor = color;
  SetVerticesDirty();
}

void InputFieldCaret::SetSelection(std::vector<Rect> boxes, const Color& color) {
  if (m_Selection == boxes && m_SelectionColor == color) return;
  m_Selection = std::move(boxes);
  m_SelectionColor = color;
  SetVerticesDirty();
}

void InputFieldCaret::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  for (const Rect& r : m_Selection) AddQuad(vh, r, m_SelectionColor);
  // A selection replaces the caret: with one or more boxes the caret is not drawn, even while its
  // blink has it visible.
  if (m_CaretVisible && m_Selection.empty()) AddQuad(vh, m_Caret, m_CaretColor);
}

}  // namespace Engine::UI
