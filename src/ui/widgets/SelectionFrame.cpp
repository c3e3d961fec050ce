/*
 * Keeps one frame object and moves it through the scene tree after the event system's selection.
 * Add builds it hidden under the root; Follow, run from LateUpdate, then either makes it a child
 * of the selected control or calls _Hide, which brings it home. Since the frame lives inside a
 * control while shown, it can be destroyed along with it, so m_Frame is read afresh and may be
 * null.
 */
#include "ui/widgets/SelectionFrame.h"

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"

namespace Vesko::UI {

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::RectTransform;

// A bar along one edge of its parent, grown outwards by the frame's width.
void Bar(SceneObject* frame, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 size, Vector2 offset,
         const Engine::Color& colour) {
  auto* rect = SceneObject::Create(name, frame)->AddComponent<RectTransform>();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(offset);
  auto* image = rect->sceneObject()->AddComponent<Engine::UI::Image>();
  image->SetColor(colour);
  image->SetRaycastTarget(false);
}

// An object counts as under itself, so the root may be framed too; a null object gives false.
bool IsUnder(const SceneObject* object, const SceneObject* root) {
  for (const SceneObject* at = object; at; at = at->parent())
    if (at == root) return true;
  return false;
}

}  // namespace

SelectionFrame* SelectionFrame::Add(SceneObject* root, const Engine::Color& colour) {
  if (!root) return nullptr;
  auto* follower = root->AddComponent<SelectionFrame>();
  follower->m_Colour = colour;
  // The colour has to be set first, because the bars take it when they are made.
  follower->_MakeFrame();
  return follower;
}

void SelectionFrame::_MakeFrame() {
  auto* rect = SceneObject::Create("SelectionFrame", sceneObject())->AddComponent<RectTransform>();
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  SceneObject* frame = rect->sceneObject();
  const float w = kWidth;
  // With w = 6 the top bar is 12 wider than the frame, 6 high and shifted up by 3, so it lies just
  // outside the edge and fills both corners. The side bars therefore need only the frame's own
  // height.
  Bar(frame, "Top", {0.0f, 1.0f}, {1.0f, 1.0f}, {2.0f * w, w}, {0.0f, w / 2.0f}, m_Colour);
  Bar(frame, "Bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f * w, w}, {0.0f, -w / 2.0f}, m_Colour);
  Bar(frame, "Left", {0.0f, 0.0f}, {0.0f, 1.0f}, {w, 0.0f}, {-w / 2.0f, 0.0f}, m_Colour);
  Bar(frame, "Right", {1.0f, 0.0f}, {1.0f, 1.0f}, {w, 0.0f}, {w / 2.0f, 0.0f}, m_Colour);
  frame->SetActive(false);
  m_Frame = frame;
}

SceneObject* SelectionFrame::Framed() const {
  const SceneObject* frame = m_Frame.get();
  return frame && frame->activeSelf() ? m_Framed.get() : nullptr;
}

void SelectionFrame::Follow() {
  // A control destroyed while framed (a dropdown's list row) took the frame with it.
  if (!m_Frame.get() && sceneObject()) _MakeFrame();
  SceneObject* frame = m_Frame.get();
  if (!frame) return;
  const Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
  SceneObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  // The frame itself is ruled out because it cannot become its own parent, and a control without a
  // rectangle because the frame's anchors need one to stretch over.
  if (!selected || selected == frame || !selected->activeInHierarchy() || !IsUnder(selected, sceneObject()) ||
      !selected->GetComponent<RectTransform>()) {
    _Hide();
    return;
  }
  // Moving and resetting happen only when the selection changes; the sibling order below is
  // renewed on every call, since the control may have gained children meanwhile.
  if (m_Framed.get() != selected) {
    frame->SetParent(selected, false);
    // Over the whole control, whatever the last one's place was.
    if (auto* rect = frame->GetComponent<RectTransform>()) {
      rect->SetAnchorMin({0.0f, 0.0f});
      rect->SetAnchorMax({1.0f, 1.0f});
      rect->SetPivot({0.5f, 0.5f});
      rect->SetSizeDelta({0.0f, 0.0f});
      rect->SetAnchoredPosition({0.0f, 0.0f});
      rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    m_Framed = selected;
  }
  // Over the control's own parts.
  frame->SetAsLastSibling();
  if (!frame->activeSelf()) frame->SetActive(true);
}

void SelectionFrame::_Hide() {
  SceneObject* frame = m_Frame.get();
  if (!frame) return;
  if (frame->activeSelf()) frame->SetActive(false);
  // Back under the root, the frame no longer depends on the life of the control it was on.
  if (frame->parent() != sceneObject()) frame->SetParent(sceneObject(), false);
  // Forgetting the control matters: if it is selected again, Follow must see a change and move the
  // frame back onto it.
  m_Framed = nullptr;
}

void SelectionFrame::LateUpdate() { Follow(); }

void SelectionFrame::OnDisable() { _Hide(); }

}  // namespace Vesko::UI
