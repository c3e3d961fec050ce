#pragma once
// The step buttons under the analysis panel. Only the next step is wired:
// a played step cannot be taken back.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/controls/Button.h"

namespace Engine::UI {
class Button;
}

namespace Vesko::View::Analysis {

class VeskoAnalysisGameControls : public Engine::Cloneable<VeskoAnalysisGameControls> {
public:
  // Scene setup.
  void SetButtons(Engine::UI::Button* previousStepButton, Engine::UI::Button* nextStepButton) {
    m_PreviousStepButton = previousStepButton;
    m_NextStepButton = nextStepButton;
  }
  Engine::UI::Button* PreviousStepButton() const { return m_PreviousStepButton.get(); }
  Engine::UI::Button* NextStepButton() const { return m_NextStepButton.get(); }

private:
  Engine::Ref<Engine::UI::Button> m_PreviousStepButton;
  Engine::Ref<Engine::UI::Button> m_NextStepButton;
};

}  // namespace Vesko::View::Analysis
