/*
 * Draws a fraction as a stretched fill with the matching numbers over it. Build makes the fill and
 * the label, and the setters turn a value and a maximum into a fraction for _Fill before writing
 * their own label text. The label is not clamped, so a value past the maximum is written as it is
 * while the bar stays full.
 */
#include "progression/screens/CaseFileProgressBar.h"

#include <algorithm>
#include <sstream>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "progression/screens/CaseFileLook.h"
#include "progression/screens/CaseFileTexts.h"

namespace Vesko::CaseFileScreens {

CaseFileProgressBar* CaseFileProgressBar::Build(Engine::SceneObject* parent, const char* name,
                                                Engine::Vector2 position, Engine::Vector2 size) {
  Engine::UI::RectTransform* root = Look::Box(name, parent, position, size, Look::kBarBack);
  auto* bar = root->sceneObject()->AddComponent<CaseFileProgressBar>();
  Engine::UI::RectTransform* fill = Look::Box("Fill", root->sceneObject(), {0.0f, 0.0f}, {0.0f, 0.0f}, Look::kBarFill);
  fill->SetPivot({0.0f, 0.5f});
  // The anchors alone size the fill, as its size delta is zero, so _Fill only has to move the
  // right anchor: 0.75 covers three quarters of the bar at any width.
  fill->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  fill->SetSizeDelta({0.0f, 0.0f});
  fill->SetAnchoredPosition({0.0f, 0.0f});
  bar->m_Fill = fill;
  bar->m_Label = Look::Text("Label", root->sceneObject(), {0.0f, 0.0f}, size, size.y * 0.7f, Look::kText);
  return bar;
}

void CaseFileProgressBar::_Fill(float fraction) {
  m_Fraction = std::clamp(fraction, 0.0f, 1.0f);
  if (Engine::UI::RectTransform* fill = m_Fill.get()) fill->SetAnchorMax({m_Fraction, 1.0f});
}

void CaseFileProgressBar::SetProgress(int max, int value) {
  // A maximum of zero or less gives an empty bar instead of a division by zero.
  _Fill(max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f);
  if (Engine::UI::TextLabel* label = m_Label.get()) label->SetText(std::to_string(value) + "/" + std::to_string(max));
}

void CaseFileProgressBar::SetProgress(float max, float value) {
  _Fill(max > 0.0f ? value / max : 0.0f);
  std::ostringstream text;
  text << value << "/" << max;
  if (Engine::UI::TextLabel* label = m_Label.get()) label->SetText(text.str());
}

void CaseFileProgressBar::SetRounded(int max, float value) {
  // A tweened 4.5 of 5 fills 0.9 of the bar while the label reads 4/5.
  _Fill(max > 0 ? value / static_cast<float>(max) : 0.0f);
  if (Engine::UI::TextLabel* label = m_Label.get())
    label->SetText(std::to_string(RoundHalfToEven(value)) + "/" + std::to_string(max));
}

std::string CaseFileProgressBar::LabelText() const {
  const Engine::UI::TextLabel* label = m_Label.get();
  return label ? label->text() : std::string();
}

}  // namespace Vesko::CaseFileScreens
