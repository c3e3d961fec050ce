#pragma once
// A game controller with no hardware behind it: SDL's virtual joystick,
// attached as a standard game controller (its buttons and axes in SDL's
// controller order, so SDL maps it as a controller and announces it as one).
// What is set on it reaches the game through SDL's own queue at the next
// event pump, so the installed back-end (SdlInputBackend) hears it as it
// hears a plugged-in pad. For developers and tests that drive the program
// from outside; see Vesko's development option -virtualGamepad.
//
//   std::string error;
//   auto pad = SdlVirtualGamepad::Attach(error);   // after SDL's video or events start
//   pad->SetButton(*SdlVirtualGamepad::ButtonNamed("a"), true);
//   pad->SetAxis(*SdlVirtualGamepad::AxisNamed("leftx"), -1.0f);
//
// Buttons by SDL's controller names ("a", "b", "x", "y", "back", "guide",
// "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder",
// "dpup", "dpdown", "dpleft", "dpright"; "dpadup" and the like, "south",
// "east", "west" and "north" too). Axes: "leftx", "lefty", "rightx",
// "righty" from -1 to 1 (y: 1 is down, as SDL reads sticks), and
// "lefttrigger", "righttrigger" from 0 (at rest) to 1.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct _SDL_Joystick;

namespace Engine {

class SdlVirtualGamepad {
public:
  static constexpr const char* kName = "Vesko virtual gamepad";

  // SDL's controller button or axis number of a name (any case); none for a
  // name it does not know.
  static std::optional<int> ButtonNamed(std::string_view name);
  static std::optional<int> AxisNamed(std::string_view name);
  static bool IsTrigger(int axis);

  // Starts SDL's joystick support when needed and attaches the controller;
  // null, with SDL's reason in error, when it cannot.
  static std::unique_ptr<SdlVirtualGamepad> Attach(std::string& error);
  // Detaches it (SDL announces the controller removed).
  ~SdlVirtualGamepad();
  SdlVirtualGamepad(const SdlVirtualGamepad&) = delete;
  SdlVirtualGamepad& operator=(const SdlVirtualGamepad&) = delete;

  // False, with SDL's reason in error, for a number out of range.
  bool SetButton(int button, bool down, std::string* error = nullptr);
  // Clamped to the axis's range.
  bool SetAxis(int axis, float value, std::string* error = nullptr);

private:
  SdlVirtualGamepad(_SDL_Joystick* joystick, bool ownsSubsystem);

  _SDL_Joystick* m_Joystick;
  bool m_OwnsSubsystem;
};

}  // namespace Engine
