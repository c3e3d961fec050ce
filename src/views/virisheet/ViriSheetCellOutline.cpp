/*
 * Draws a rectangular line just outside a cell and shows or hides it. Layout builds the line from
 * the cell's place and size and the current thickness. Show and Hide fade it with tweens on the
 * outline's own object, both going through _Animate and its shared m_AnimationProgress. The
 * CreateFeedback methods instead return steps that switch the object without a fade.
 */
#include "views/virisheet/ViriSheetCellOutline.h"

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UILineRenderer.h"
#include "game/feedback/SequentialFeedback.h"
#include "presentation/steps/ui/FeedbackSceneObjectSteps.h"
#include "ui/utils/UScene.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"

namespace Vesko::View {

using Engine::Vector2;

void EnsurePointsArraySize(Engine::UI::UILineRenderer& line, std::size_t count) {
  if (line.points().size() == count) return;
  std::vector<Vector2> points = line.points();
  points.resize(count, Vector2(0.0f, 0.0f));
  line.SetPoints(std::move(points));
}

ItemPlayerHypothesisView* ViriSheetCellOutline::CellView() const { return m_CellView.get(); }

float ViriSheetCellOutline::LineThickness() const {
  const Engine::UI::UILineRenderer* line = m_LineRenderer.get();
  return line ? line->thickness() : 0.0f;
}

// Layout works the thickness into the points and rectangles, so it must run again after a change
// here.
void ViriSheetCellOutline::SetLineThickness(float thickness) {
  if (Engine::UI::UILineRenderer* line = m_LineRenderer.get()) line->SetThickness(thickness);
}

void ViriSheetCellOutline::SetOutlineColour(const Engine::Color& colour) {
  if (Engine::UI::UILineRenderer* line = m_LineRenderer.get()) line->SetColor(colour);
}

void ViriSheetCellOutline::Init(ItemPlayerHypothesisView* cell) {
  m_CellView = cell;
  if (Engine::UI::Image* mask = m_Mask.get()) mask->SetFillAmount(1.0f);
}

void ViriSheetCellOutline::Clear() {
  m_CellView = nullptr;
  sceneObject()->SetActive(false);
}

void ViriSheetCellOutline::Show() {
  Engine::SceneObject* object = sceneObject();
  // Stops a running Hide, whose completion would otherwise switch the object off again in the
  // middle of the new fade.
  Engine::Tween::Glidex::Cancel(object);
  object->SetActive(true);
  Engine::Tween::Glidex::Value(object, [this](float v) { _Animate(true, v); }, 0.0f, 1.0f, kFadeTime)
      .SetEase(Engine::Tween::EGlidexEase::EaseOutQuad);
}

void ViriSheetCellOutline::Hide() {
  Engine::SceneObject* object = sceneObject();
  if (!object->activeSelf()) return;
  Engine::Tween::Glidex::Cancel(object);
  // The completion may come when the object is gone, so it asks the handle rather than the raw
  // pointer.
  Engine::Ref<Engine::SceneObject> target(object);
  Engine::Tween::Glidex::Value(object, [this](float v) { _Animate(false, v); }, 1.0f, 0.0f, kFadeTime)
      .SetEase(Engine::Tween::EGlidexEase::EaseOutQuad)
      .SetOnComplete([target] {
        if (Engine::SceneObject* o = target.get()) o->SetActive(false);
      });
}

void ViriSheetCellOutline::_Animate(bool showing, float value) {
  // Keeps a reversed fade from jumping. If Hide is cut off at 0.6, Show's tween starts from 0 but
  // the alpha holds at 0.6 until the tween passes it; hiding mirrors this with the minimum.
  const float applied = showing ? std::max(value, m_AnimationProgress) : std::min(value, m_AnimationProgress);
  if (Engine::UI::UILineRenderer* line = m_LineRenderer.get()) U::SetAlpha(*line, applied);
  m_AnimationProgress = applied;
}

Feedback::FeedbackPtr ViriSheetCellOutline::CreateFeedback_Show(float /*duration*/, float /*delay*/) {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<Feedback::FeedbackScenodeChangeState>(sceneObject(), true));
  return sequence;
}

Feedback::FeedbackPtr ViriSheetCellOutline::CreateFeedback_Hide(float /*duration*/, float /*delay*/) {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<Feedback::FeedbackScenodeChangeState>(sceneObject(), false));
  return sequence;
}

void ViriSheetCellOutline::Layout(const Vector2& position, const Vector2& size) {
  Engine::UI::UILineRenderer* line = m_LineRenderer.get();
  if (!line) return;
  line->SetEnabled(true);
  EnsurePointsArraySize(*line, 6);
  const float t = line->thickness();
  // The points run along the middle of the line, half a thickness outside the cell, so its inner
  // edge meets the cell's border. For a 100 by 50 cell and thickness 4, a is 104 by 54 and outer,
  // which holds the whole line, 108 by 58.
  const Vector2 a(size.x + t, size.y + t);
  const Vector2 b(a.x / 2.0f, -a.y / 2.0f);
  const Vector2 outer(size.x + 2.0f * t, size.y + 2.0f * t);
  if (auto* rect = GetComponent<Engine::UI::RectTransform>()) {
    // The thickness cancels out, leaving the cell's centre: from position (0, 0) the example gives
    // 0 - 2 + 52 = 50 and 0 + 2 - 27 = -25.
    rect->SetAnchoredPosition({position.x - t / 2.0f + b.x, position.y + t / 2.0f + b.y});
    rect->SetSizeDelta(outer);
  }
  if (auto* lineRect = line->GetComponent<Engine::UI::RectTransform>()) lineRect->SetSizeDelta(outer);
  line->SetLineMode(Engine::UI::UILineRenderer::LineMode::Polyline);
  line->SetLoop(false);
  const Vector2 d = Vector2(0.5f, 0.5f) - b;
  std::vector<Vector2> points;
  points.reserve(6);
  // Looping is off, so the path closes by running on through corners 0 and 1. The last segment
  // lies over the first, which puts corner 0 inside the line and not at a loose end.
  for (int k : {0, 1, 2, 3, 0, 1}) points.push_back(d + Vector2(a.x * POINTS[k].x, a.y * POINTS[k].y));
  line->SetPoints(std::move(points));
}

}  // namespace Vesko::View
