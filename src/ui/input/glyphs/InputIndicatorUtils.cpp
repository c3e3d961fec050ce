/*
 * Finds the control that stands for an input action and turns it into glyph names or a short
 * label. The lookups by action go through FirstControl, so they agree on which control represents
 * an action, and report a missing one as nullopt. Glyph names come from the control itself, while
 * the label is read from the control at the same path on the gamepad. Nothing is kept between
 * calls.
 */
#include "ui/input/glyphs/InputIndicatorUtils.h"

#include <cctype>
#include <sstream>

#include "core/logging/M.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputControl.h"

namespace Vesko::UI::Input {

namespace {

// The order is a priority, because the sprite provider tries the names from front to back. A
// control "up" with the parent "dpad" and the alias "north" gives "up", "dpad", "north".
// Duplicates are kept.
std::vector<std::string> CandidatesOf(const Engine::InputControl& control) {
  std::vector<std::string> names{control.name()};
  if (const Engine::InputControl* parent = control.parent()) names.push_back(parent->name());
  for (const std::string& alias : control.aliases()) names.push_back(alias);
  return names;
}

// The action's first control on the gamepad, else its first control; null
// when it has none.
const Engine::InputControl* FirstControl(const Engine::InputAction* inputAction, const Engine::Gamepad* gamepad) {
  if (inputAction == nullptr) return nullptr;
  const std::vector<Engine::InputControl*> controls = inputAction->controls();
  if (controls.empty()) return nullptr;
  if (gamepad != nullptr) {
    for (const Engine::InputControl* control : controls) {
      // Devices are compared by address, so two gamepads of the same model still count as
      // different.
      if (control != nullptr && &control->device() == gamepad) return control;
    }
  }
  // This control may belong to another device, and the entry itself may be null, so callers test
  // the result.
  return controls.front();
}

// "dpad/up": the control's place below its device.
std::string PathBelowDevice(const Engine::InputControl& control) {
  std::string path = control.name();
  for (const Engine::InputControl* p = control.parent(); p != nullptr; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

}  // namespace

std::string InputIndicatorUtils::GetDefaultLayoutNameForCurrentPlatform() { return "XBoxOne"; }

std::string InputIndicatorUtils::GetLayoutNameForGamepad(const Engine::Gamepad& gamepad) {
  QztLogger::M::LogWarning(kLogChannel, "Unsupported controller: " + gamepad.displayName() + " using fallback.");
  const std::string layout = GetDefaultLayoutNameForCurrentPlatform();
  QztLogger::M::Log(kLogChannel, "Chosen indicator layout: " + layout);
  return layout;
}

std::optional<std::vector<std::string>> InputIndicatorUtils::GetControlNameCandidatesForInputAction(
    const Engine::InputAction* inputAction) {
  const Engine::InputControl* control = FirstControl(inputAction, nullptr);
  if (control == nullptr) return std::nullopt;
  return CandidatesOf(*control);
}

std::optional<std::vector<std::string>> InputIndicatorUtils::GetControlNamesForInputActionOnGamepad(
    const Engine::InputAction* inputAction, const Engine::Gamepad* gamepad) {
  const Engine::InputControl* control = FirstControl(inputAction, gamepad);
  if (control == nullptr) return std::nullopt;
  std::vector<std::string> names = CandidatesOf(*control);
  if (names.empty()) return std::nullopt;
  return names;
}

std::optional<std::string> InputIndicatorUtils::GetControlDisplayNameForInputActionOnGamepad(
    const Engine::InputAction* inputAction, const Engine::Gamepad* gamepad) {
  if (gamepad == nullptr) return std::nullopt;
  const Engine::InputControl* control = FirstControl(inputAction, gamepad);
  if (control == nullptr) return std::nullopt;
  // The control may come from another device through the fallback in FirstControl, so its path is
  // looked up again on this gamepad to get the gamepad's own label.
  const Engine::InputControl* onGamepad = gamepad->TryGetChildControl(PathBelowDevice(*control));
  if (onGamepad == nullptr) return std::nullopt;
  if (!onGamepad->shortDisplayName().empty()) return onGamepad->shortDisplayName();
  return GetShortDisplayName(onGamepad->displayName());
}

std::string InputIndicatorUtils::GetShortDisplayName(const std::string& name) {
  std::istringstream words(name);
  std::vector<std::string> parts;
  // Extraction skips runs of whitespace and never yields an empty word, so front() below has a
  // character to read.
  for (std::string word; words >> word;) parts.push_back(word);
  if (parts.size() < 2) return name;
  std::string initials;
  // "Left Stick Press" becomes "LSP". The cast to unsigned char is needed because toupper is
  // undefined for negative values other than EOF.
  for (const std::string& word : parts)
    initials += static_cast<char>(std::toupper(static_cast<unsigned char>(word.front())));
  return initials;
}

}  // namespace Vesko::UI::Input
