/*
 * Creates a virtual joystick inside SDL that looks like a standard game controller and lets code
 * press its buttons and move its axes. Attach sets up the device and returns the object that owns
 * it; SetButton and SetAxis then change its state through SDL, and the destructor detaches it.
 * ButtonNamed and AxisNamed turn text into the numbers those setters take.
 */
#include "engine/input/sdl/SdlVirtualGamepad.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/input/CaseInsensitive.h"

namespace Engine {

namespace {

// Several names may share one number, as "a" and "south" do, so the tables work from name to
// number and not back.
struct Named {
  const char* name;
  int number;
};

constexpr Named kButtons[] = {
    {"a", SDL_CONTROLLER_BUTTON_A},
    {"south", SDL_CONTROLLER_BUTTON_A},
    {"b", SDL_CONTROLLER_BUTTON_B},
    {"east", SDL_CONTROLLER_BUTTON_B},
    {"x", SDL_CONTROLLER_BUTTON_X},
    {"west", SDL_CONTROLLER_BUTTON_X},
    {"y", SDL_CONTROLLER_BUTTON_Y},
    {"north", SDL_CONTROLLER_BUTTON_Y},
    {"back", SDL_CONTROLLER_BUTTON_BACK},
    {"select", SDL_CONTROLLER_BUTTON_BACK},
    {"guide", SDL_CONTROLLER_BUTTON_GUIDE},
    {"start", SDL_CONTROLLER_BUTTON_START},
    {"leftstick", SDL_CONTROLLER_BUTTON_LEFTSTICK},
    {"rightstick", SDL_CONTROLLER_BUTTON_RIGHTSTICK},
    {"leftshoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {"rightshoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {"dpup", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"dpadup", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"dpdown", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"dpaddown", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"dpleft", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"dpadleft", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"dpright", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {"dpadright", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};

constexpr Named kAxes[] = {
    {"leftx", SDL_CONTROLLER_AXIS_LEFTX},
    {"lefty", SDL_CONTROLLER_AXIS_LEFTY},
    {"rightx", SDL_CONTROLLER_AXIS_RIGHTX},
    {"righty", SDL_CONTROLLER_AXIS_RIGHTY},
    {"lefttrigger", SDL_CONTROLLER_AXIS_TRIGGERLEFT},
    {"righttrigger", SDL_CONTROLLER_AXIS_TRIGGERRIGHT},
};

// The buttons of a standard pad, in SDL's order (A up to the d-pad's right).
constexpr int kButtonCount = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
// Here SDL's MAX is the number of axes, not the last one, so no 1 is added as for the buttons.
constexpr int kAxisCount = SDL_CONTROLLER_AXIS_MAX;

// N is deduced from the table, so entries can be added without keeping a count. The scan ignores
// case, and an unknown name gives nullopt.
template <std::size_t N>
std::optional<int> Find(const Named (&table)[N], std::string_view name) {
  for (const Named& entry : table)
    if (Detail::EqualsIgnoringCase(name, entry.name)) return entry.number;
  return std::nullopt;
}

}  // namespace

std::optional<int> SdlVirtualGamepad::ButtonNamed(std::string_view name) { return Find(kButtons, name); }
std::optional<int> SdlVirtualGamepad::AxisNamed(std::string_view name) { return Find(kAxes, name); }
bool SdlVirtualGamepad::IsTrigger(int axis) {
  return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

// Returns null and fills error on failure; on success error is left as it was.
std::unique_ptr<SdlVirtualGamepad> SdlVirtualGamepad::Attach(std::string& error) {
  bool ownsSubsystem = false;
  if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
      error = std::string("SDL's joysticks cannot start: ") + SDL_GetError();
      return nullptr;
    }
    ownsSubsystem = true;
  }
  SDL_VirtualJoystickDesc desc;
  // Leaves the optional callbacks null. The version must be set after this, since SDL refuses a
  // description whose version it does not know.
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = kAxisCount;
  desc.nbuttons = kButtonCount;
  // Every button and axis of a standard pad, so that button i is SDL's
  // controller button i and axis i its axis i.
  desc.button_mask = (1u << kButtonCount) - 1u;
  // One bit for each axis: with 6 axes, (1 << 6) - 1 = 63 sets the lowest six.
  desc.axis_mask = (1u << kAxisCount) - 1u;
  desc.name = kName;
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  SDL_Joystick* joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  if (joystick == nullptr) {
    // Read before the clean-up below, whose SDL calls could replace the message.
    error = std::string("SDL cannot attach a virtual joystick: ") + SDL_GetError();
    // The device was attached but could not be opened; left there, it would stay in SDL's list
    // with no owner.
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    return nullptr;
  }
  // A trigger at rest reads the lowest value; zero would be half pulled.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
  // From here the object owns the open joystick and, if Attach started the subsystem, the duty to
  // quit it.
  return std::unique_ptr<SdlVirtualGamepad>(new SdlVirtualGamepad(joystick, ownsSubsystem));
}

SdlVirtualGamepad::SdlVirtualGamepad(SDL_Joystick* joystick, bool ownsSubsystem)
    : m_Joystick(joystick), m_OwnsSubsystem(ownsSubsystem) {}

SdlVirtualGamepad::~SdlVirtualGamepad() {
  // The device index moves as joysticks come and go: find ours by its id.
  const SDL_JoystickID id = SDL_JoystickInstanceID(m_Joystick);
  // The id had to be read before this, because the handle is no longer valid once closed.
  SDL_JoystickClose(m_Joystick);
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == id && SDL_JoystickIsVirtual(i)) {
      SDL_JoystickDetachVirtual(i);
      // Detaching shifts the device indices, so the loop must not go on.
      break;
    }
  }
  if (m_OwnsSubsystem) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

// SDL applies the new state at its next joystick update, so the event does not appear at once. The
// error pointer may be null when the caller needs only the result.
bool SdlVirtualGamepad::SetButton(int button, bool down, std::string* error) {
  if (SDL_JoystickSetVirtualButton(m_Joystick, button, down ? SDL_PRESSED : SDL_RELEASED) == 0) return true;
  if (error) *error = SDL_GetError();
  return false;
}

bool SdlVirtualGamepad::SetAxis(int axis, float value, std::string* error) {
  // NaN and infinity become 0, a centred stick or a released trigger; std::clamp would let NaN
  // through to the integer conversion.
  if (!std::isfinite(value)) value = 0.0f;
  // Sticks span the whole range; a trigger's 0..1 maps onto it too.
  const float unit = IsTrigger(axis) ? std::clamp(value, 0.0f, 1.0f) * 2.0f - 1.0f : std::clamp(value, -1.0f, 1.0f);
  // Each side has its own scale because the range is lopsided: -1 gives -32768 and 1 gives 32767,
  // both within Sint16. A trigger at 0.25 becomes -0.5 and so -16384; at 0 it becomes -1, the same
  // rest value that Attach sets.
  const float scaled = unit < 0.0f ? -unit * static_cast<float>(SDL_JOYSTICK_AXIS_MIN)
                                   : unit * static_cast<float>(SDL_JOYSTICK_AXIS_MAX);
  if (SDL_JoystickSetVirtualAxis(m_Joystick, axis, static_cast<Sint16>(std::lround(scaled))) == 0) return true;
  if (error) *error = SDL_GetError();
  return false;
}

}  // namespace Engine
