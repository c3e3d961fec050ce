#pragma once
// A row header of the analysis grid: the content id of one card.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"

namespace Engine::UI {
class RectTransform;
class TextLabel;
}  // namespace Engine::UI

namespace Vesko::View::Analysis {

class ViriSheetAnalysisRowHeaderView : public Engine::Cloneable<ViriSheetAnalysisRowHeaderView> {
public:
  Engine::UI::RectTransform* RectTransform() const { return m_RectTransform.get(); }
  Engine::UI::TextLabel* Label() const { return m_Label.get(); }
  // Scene setup.
  void SetParts(Engine::UI::RectTransform* rectTransform, Engine::UI::TextLabel* label);

  // At (0, y) of the header container.
  void SetPosition(float y);
  // The label's right edge is inset by padding, away from the first column.
  void SetSize(float width, float height, float padding);
  void SetText(const std::string& text);

private:
  Engine::Ref<Engine::UI::RectTransform> m_RectTransform;
  Engine::Ref<Engine::UI::TextLabel> m_Label;
};

}  // namespace Vesko::View::Analysis
