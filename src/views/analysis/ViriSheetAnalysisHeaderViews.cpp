// The grid's two header views share one source: each is a handful of lines.
#include "views/analysis/ViriSheetAnalysisColumnHeaderView.h"
#include "views/analysis/ViriSheetAnalysisRowHeaderView.h"

#include "engine/math/Quat.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"

namespace Vesko::View::Analysis {

using Engine::Vector2;
using Engine::UI::RectTransform;
using Engine::UI::TextLabel;

void ViriSheetAnalysisColumnHeaderView::SetParts(Engine::UI::RectTransform* rectTransform, TextLabel* label) {
  m_RectTransform = rectTransform;
  m_Label = label;
}

void ViriSheetAnalysisColumnHeaderView::SetPosition(float x) {
  // Column headers lie along one line, so only x varies and y stays 0.
  if (Engine::UI::RectTransform* rect = m_RectTransform.get()) rect->SetAnchoredPosition(Vector2(x, 0.0f));
}

void ViriSheetAnalysisColumnHeaderView::SetSize(float width, float height, float padding) {
  // Done before the label is looked up, so a header without a label still takes its size.
  if (Engine::UI::RectTransform* rect = m_RectTransform.get()) rect->SetSizeDelta(Vector2(width, height));
  TextLabel* label = m_Label.get();
  if (label == nullptr) return;
  Engine::UI::RectTransform* labelRect = label->rectTransform();
  // Anchored at the middle of the bottom edge, pivot on the label's start,
  // turned so that its x axis points up.
  labelRect->SetAnchors(Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f));
  labelRect->SetPivot(Vector2(0.0f, 0.5f));
  labelRect->SetLocalRotation(Engine::Quat::Euler(0.0f, 0.0f, 90.0f));
  // Width and height are swapped because the label is turned a quarter. For a header 40 wide and
  // 120 high the label is 120 long and 40 thick; with a padding of 5 its text starts 5 above the
  // bottom edge.
  labelRect->SetSizeDelta(Vector2(height, width));
  labelRect->SetAnchoredPosition(Vector2(0.0f, padding));
}

void ViriSheetAnalysisColumnHeaderView::SetText(const std::string& text) {
  // The grid view measures this label's preferred width for the height of the header strip, so
  // longer text can make the strip taller.
  if (TextLabel* label = m_Label.get()) label->SetText(text);
}

void ViriSheetAnalysisRowHeaderView::SetParts(Engine::UI::RectTransform* rectTransform, TextLabel* label) {
  m_RectTransform = rectTransform;
  m_Label = label;
}

void ViriSheetAnalysisRowHeaderView::SetPosition(float y) {
  // The grid view passes zero or negative values, since rows run downwards from the top.
  if (Engine::UI::RectTransform* rect = m_RectTransform.get()) rect->SetAnchoredPosition(Vector2(0.0f, y));
}

void ViriSheetAnalysisRowHeaderView::SetSize(float width, float height, float padding) {
  if (Engine::UI::RectTransform* rect = m_RectTransform.get()) rect->SetSizeDelta(Vector2(width, height));
  TextLabel* label = m_Label.get();
  if (label == nullptr) return;
  Engine::UI::RectTransform* labelRect = label->rectTransform();
  // With the anchors on opposite corners the label stretches with the header, and the offsets
  // below are insets from its edges. In a header 100 wide with a padding of 5, the label spans 0
  // to 95.
  labelRect->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
  labelRect->SetOffsetMin(Vector2(0.0f, 0.0f));
  labelRect->SetOffsetMax(Vector2(-padding, 0.0f));
}

void ViriSheetAnalysisRowHeaderView::SetText(const std::string& text) {
  if (TextLabel* label = m_Label.get()) label->SetText(text);
}

}  // namespace Vesko::View::Analysis
