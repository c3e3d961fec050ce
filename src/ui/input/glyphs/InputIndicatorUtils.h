#pragma once
// Names for the gamepad glyphs: the glyph layout a gamepad uses, the control
// names an action's glyph may be found under, and the short text of a
// control for labels. Sprite assets are named by layout and their sprites by
// layout + "_" + control name ("XBoxOne_buttonSouth").

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Gamepad;
class InputAction;
}  // namespace Engine

namespace Vesko::UI::Input {

class InputIndicatorUtils {
public:
  // The folder of the sprite assets, one per layout, in the collection below.
  static constexpr const char* INDICATORS_ASSET_LOAD_DIR = "Input/InputIndicators";
  static constexpr const char* INDICATORS_ASSET_COLLECTION = "ui_inputindicators";
  static constexpr const char* kLogChannel = "InputIndicatorUtils";

  // "XBoxOne" on every platform.
  static std::string GetDefaultLayoutNameForCurrentPlatform();
  // Every gamepad is logged as unsupported and takes the default layout.
  static std::string GetLayoutNameForGamepad(const Engine::Gamepad& gamepad);

  // From the action's first control: its name, its parent's name (when it
  // has a parent) and its aliases, in that order; none when the action has
  // no control. Blank names are passed on as they are.
  static std::optional<std::vector<std::string>> GetControlNameCandidatesForInputAction(
      const Engine::InputAction* inputAction);
  // The candidates of the action's first control on that gamepad (its first
  // control of all when none is on the gamepad); none when there are none.
  static std::optional<std::vector<std::string>> GetControlNamesForInputActionOnGamepad(
      const Engine::InputAction* inputAction, const Engine::Gamepad* gamepad);
  // The short display name of the gamepad's control at the place of the
  // action's first control ("A", "LB"); none without a control or a gamepad,
  // or when the gamepad has no such control.
  static std::optional<std::string> GetControlDisplayNameForInputActionOnGamepad(
      const Engine::InputAction* inputAction, const Engine::Gamepad* gamepad);
  // One word is returned as it is; several give their first letters in
  // upper case ("Left Bumper" -> "LB").
  static std::string GetShortDisplayName(const std::string& name);
};

}  // namespace Vesko::UI::Input
