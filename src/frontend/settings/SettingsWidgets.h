#pragma once
// The settings screen's controls, built in code in the popups' palette:
// a row (its name on the left, its control on the right), a volume slider,
// an on/off switch with its on or off text, a dropdown whose list opens
// below it, a stepper (previous, value, next) and a tab button. Positions
// are from the parent's centre, in the menus' 1920 x 1080 reference pixels.

#include "engine/math/Vectors.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class TextLabel;
}
namespace Vesko::UI {
class VeskoButton;
class VeskoDropdown;
class VeskoSlider;
class VeskoToggle;
}  // namespace Vesko::UI

namespace Vesko::SettingsWidgets {

constexpr float kRowWidth = 1500.0f;
constexpr float kRowHeight = 90.0f;
constexpr float kControlWidth = 600.0f;
constexpr float kControlHeight = 70.0f;

// A row at that height of its parent, named after its control; label gets
// the row's name label. The control goes at ControlCentre of the row.
Engine::SceneObject* Row(const char* name, Engine::SceneObject* parent, float y, Engine::UI::TextLabel** label);
Engine::Vector2 ControlCentre();

UI::VeskoSlider* Slider(const char* name, Engine::SceneObject* row);
UI::VeskoToggle* Toggle(const char* name, Engine::SceneObject* row);
UI::VeskoDropdown* Dropdown(const char* name, Engine::SceneObject* row);

struct Stepper {
  UI::VeskoButton* Previous = nullptr;
  UI::VeskoButton* Next = nullptr;
  Engine::UI::TextLabel* Value = nullptr;
};
// Its buttons are named previous and next.
Stepper MakeStepper(const char* name, const char* previous, const char* next, Engine::SceneObject* row);

}  // namespace Vesko::SettingsWidgets
