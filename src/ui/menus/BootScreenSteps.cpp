#include "ui/menus/BootScreenSteps.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Time.h"

namespace Vesko::UI::MenuSystem {

void TimedWaitStep::OnUpdate() { m_Elapsed += Engine::Time::unscaledDeltaTime(); }

std::string TimedWaitStep::ToString() const { return "TimedWaitStep(" + std::to_string(m_Seconds) + " s)"; }

void WaitForKeyOrClickStep::OnStart() { m_Finished = Engine::Screen::attachedWindow() == nullptr; }

void WaitForKeyOrClickStep::OnUpdate() {
  if (m_Finished) return;
  m_Finished = Engine::Input::anyKeyDown() || Engine::Input::GetMouseButtonDown(0) ||
               Engine::Input::GetMouseButtonDown(1) || Engine::Input::GetMouseButtonDown(2);
}

}  // namespace Vesko::UI::MenuSystem
