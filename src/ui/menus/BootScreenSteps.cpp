/*
 * Runs the two waits that hold a boot screen. The timed one adds up frame time until its limit is
 * reached; the input one decides in OnStart whether there is anything to wait for, then polls
 * keyboard, mouse and gamepads on each update until a press sets m_Finished. OnStart has to come
 * before the updates, since it resets either wait.
 */
#include "ui/menus/BootScreenSteps.h"

#include "core/logging/M.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputControl.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Time.h"

namespace Vesko::UI::MenuSystem {

// Unscaled time lets the wait run on at its own pace when the game's time scale is changed or
// zero.
void TimedWaitStep::OnUpdate() { m_Elapsed += Engine::Time::unscaledDeltaTime(); }

std::string TimedWaitStep::ToString() const { return "TimedWaitStep(" + std::to_string(m_Seconds) + " s)"; }

void WaitForKeyOrClickStep::OnStart() {
  m_Finished = Engine::Screen::attachedWindow() == nullptr;
  if (!m_Finished) QztLogger::M::Log("VQA", "[VQA: PROMPT Title] " + m_PromptWords);
}

namespace {

// A button of any connected gamepad went down this frame: a face button,
// a shoulder, start or select, a stick's press or an arm of the d-pad.
bool AnyGamepadButtonDown() {
  for (const Engine::Gamepad* pad : Engine::Gamepad::all()) {
    for (const Engine::InputControl* button :
         {&pad->buttonSouth(), &pad->buttonEast(), &pad->buttonWest(), &pad->buttonNorth(), &pad->leftShoulder(),
          &pad->rightShoulder(), &pad->startButton(), &pad->selectButton(), &pad->leftStickButton(),
          &pad->rightStickButton()})
      if (button->WasPressedThisFrame()) return true;
    // A child of the d-pad that is not a button is passed over.
    for (const auto& arm : pad->dpad().children())
      if (arm->isButton() && arm->WasPressedThisFrame()) return true;
  }
  return false;
}

}  // namespace

void WaitForKeyOrClickStep::OnUpdate() {
  if (m_Finished) return;
  m_Finished = Engine::Input::anyKeyDown() || Engine::Input::GetMouseButtonDown(0) ||
               Engine::Input::GetMouseButtonDown(1) || Engine::Input::GetMouseButtonDown(2) || AnyGamepadButtonDown();
}

}  // namespace Vesko::UI::MenuSystem
