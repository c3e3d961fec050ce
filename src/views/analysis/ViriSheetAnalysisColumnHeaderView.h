#pragma once
// A column header of the analysis grid: a seat's player id or "Envelope",
// written bottom to top so that narrow columns keep long ids.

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

class ViriSheetAnalysisColumnHeaderView : public Engine::Cloneable<ViriSheetAnalysisColumnHeaderView> {
public:
  Engine::UI::RectTransform* RectTransform() const { return m_RectTransform.get(); }
  Engine::UI::TextLabel* Label() const { return m_Label.get(); }
  // Scene setup.
  void SetParts(Engine::UI::RectTransform* rectTransform, Engine::UI::TextLabel* label);

  // At (x, 0) of the header container.
  void SetPosition(float x);
  // The label is turned a quarter turn: it is as long as the header is high
  // and as thick as the column is wide, and starts padding above the bottom.
  void SetSize(float width, float height, float padding);
  void SetText(const std::string& text);

private:
  Engine::Ref<Engine::UI::RectTransform> m_RectTransform;
  Engine::Ref<Engine::UI::TextLabel> m_Label;
};

}  // namespace Vesko::View::Analysis
