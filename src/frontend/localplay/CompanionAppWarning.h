#pragma once
// The countdown on the companion's warning popup: its dismiss button stays
// locked while the seconds run down, reading "<its text> (4)", "(3)", "(2)",
// "(1)", and unlocks with its own text when one second of the five is left.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/CanvasGroup.h"
#include "ui/controls/VeskoButton.h"

namespace Vesko::UI::MenuSystem {
class GenericPopup;
}

namespace Vesko::LocalPlay {

class CompanionAppWarning : public Engine::Cloneable<CompanionAppWarning> {
public:
  static constexpr float kWaitSeconds = 5.0f;

  // The dismiss button is the popup's first (its deny button).
  void Init(UI::MenuSystem::GenericPopup& warningPopup);
  // The countdown by deltaTime seconds; the frame's Update calls it.
  void Tick(float deltaTime);
  void Update() override;

  // The button's text while counting: "<prefix> (<whole seconds left>)".
  static std::string CountdownText(const std::string& prefix, float secondsLeft);

  bool Unlocked() const { return m_ShowingPopupExitButton; }
  float SecondsLeft() const { return m_TTW; }
  UI::VeskoButton* ExitButton() const { return m_WarningPopupExitButton.get(); }

private:
  Engine::Ref<UI::VeskoButton> m_WarningPopupExitButton;
  float m_TTW = kWaitSeconds;
  bool m_ShowingPopupExitButton = false;
  std::string m_Prefix;
  Engine::Ref<Engine::UI::CanvasGroup> m_Lock;
};

}  // namespace Vesko::LocalPlay
