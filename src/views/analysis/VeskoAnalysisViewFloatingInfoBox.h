#pragma once
// A box over the panel with the numbers behind one grid cell; several can
// be open, each closes with its own button.

#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/TextLabel.h"

namespace Engine::UI {
class Button;
class TextLabel;
}  // namespace Engine::UI

namespace Vesko::View::Analysis {

class VeskoAnalysisViewFloatingInfoBox : public Engine::Cloneable<VeskoAnalysisViewFloatingInfoBox> {
public:
  // Scene setup.
  void SetParts(Engine::UI::Button* closeButton, Engine::UI::TextLabel* info) {
    m_CloseButton = closeButton;
    m_Info = info;
  }

  // Connects the close button.
  void Init();
  void SetText(const std::string& text);

  Engine::UI::Button* CloseButton() const { return m_CloseButton.get(); }
  Engine::UI::TextLabel* Info() const { return m_Info.get(); }

private:
  void _DestroySelf();

  Engine::Ref<Engine::UI::Button> m_CloseButton;
  Engine::Ref<Engine::UI::TextLabel> m_Info;
};

}  // namespace Vesko::View::Analysis
