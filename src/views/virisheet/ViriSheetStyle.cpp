#include "views/virisheet/ViriSheetStyle.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"

namespace Vesko::View {

void ViriSheetStyle::Awake() { SetOutlineState(false); }

void ViriSheetStyle::SetOutlineState(bool newState) {
  if (auto* outline = m_ViriSheetOutlineScenode.get()) outline->SetActive(newState);
}

void ViriSheetStyle::SetOutlineColor(const Engine::Color& newColor) {
  SetOutlineState(true);
  if (auto* image = m_ViriSheetOutline.get()) image->SetColor(newColor);
}

void ViriSheetStyle::Layout() {
  if (auto* background = m_BackgroundLayer.get()) {
    background->SetPivot({0.0f, 1.0f});
    background->SetAnchoredPosition({0.0f, 0.0f});
  }
  Assemble();
}

void ViriSheetStyle::Assemble() {
  auto* root = m_Rect.get();
  if (!root) return;
  const Engine::Vector2 size = m_ViriSheetStyleSettings.BackgroundParams().GetFullSize();
  root->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal, size.x);
  root->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, size.y);
}

}  // namespace Vesko::View
