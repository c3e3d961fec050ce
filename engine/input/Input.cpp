/*
 * Buffers keyboard and mouse input in two halves of one shared InputState. The Inject functions
 * write the live and pending half, and BeginFrame moves it to the published half that the getters
 * read. An injected change is therefore not visible to the getters before the next BeginFrame, and
 * reads within a frame agree. New presses, pointer moves and scrolls also report the current
 * device to InputSystem as actuated, unless injection is silent.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/runtime/FrameLoop.h"

namespace Engine {

namespace {

template <std::size_t N>
struct Buttons {
  std::bitset<N> live, pendingDown, pendingUp;  // as injected
  std::bitset<N> held, down, up;                // as published for this frame

  // True for a new press.
  bool Inject(std::size_t i, bool isDown) {
    // A repeat of the current state leaves no edge. Down, up, down between two frames sets both
    // pending bits, so the frame reads one press and one release with the key held.
    if (isDown == live[i]) return false;
    live[i] = isDown;
    (isDown ? pendingDown : pendingUp)[i] = true;
    return isDown;
  }
  void Publish() {
    // Held follows live, not the edges: a tap between two frames publishes down and up as true
    // with held false.
    held = live;
    down = pendingDown;
    up = pendingUp;
    pendingDown.reset();
    pendingUp.reset();
  }
  void ReleaseAll() {
    // Going through Inject leaves an up edge for each entry that was held, which the next Publish
    // shows; the others stay untouched.
    for (std::size_t i = 0; i < N; ++i) Inject(i, false);
  }
};

struct InputState {
  Buttons<kKeyCodeCount> keys;
  Buttons<kMouseButtonCount> mouse;
  glm::vec2 livePosition{0, 0}, position{0, 0}, positionDelta{0, 0};
  glm::vec2 pendingScroll{0, 0}, scroll{0, 0};
  std::string pendingText, text;
};

InputState& State() {
  static InputState state;
  return state;
}

// Guards the bitset indexing, which does not check its range. Code 0 is refused, and a negative
// code would wrap to a huge size_t and fail the upper bound.
bool ValidKey(KeyCode key) {
  auto i = static_cast<std::size_t>(key);
  return i > 0 && i < kKeyCodeCount;
}

void MouseActuated() {
  if (InputSystem::injectionIsSilent()) return;
  if (Mouse* mouse = Mouse::current()) InputSystem::NotifyActuated(*mouse);
}

bool ValidButton(int button) { return button >= 0 && static_cast<std::size_t>(button) < kMouseButtonCount; }

// The frame loop lives below the input module and cannot call it: every
// program that links the input state (each input source does) has the loop
// roll it over once a frame, after the back-ends' BeginFrame hooks.
[[maybe_unused]] const bool s_RolloverInstalled = (FrameLoop::SetInputRollover(&Input::BeginFrame), true);

}  // namespace

bool Input::GetKey(KeyCode key) { return ValidKey(key) && State().keys.held[static_cast<std::size_t>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && State().keys.down[static_cast<std::size_t>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && State().keys.up[static_cast<std::size_t>(key)]; }

bool Input::anyKey() { return State().keys.held.any() || State().mouse.held.any(); }
bool Input::anyKeyDown() { return State().keys.down.any() || State().mouse.down.any(); }

bool Input::GetMouseButton(MouseButton b) { return GetMouseButton(static_cast<int>(b)); }
bool Input::GetMouseButtonDown(MouseButton b) { return GetMouseButtonDown(static_cast<int>(b)); }
bool Input::GetMouseButtonUp(MouseButton b) { return GetMouseButtonUp(static_cast<int>(b)); }
bool Input::GetMouseButton(int b) { return ValidButton(b) && State().mouse.held[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && State().mouse.down[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && State().mouse.up[static_cast<std::size_t>(b)]; }

glm::vec2 Input::mousePosition() { return State().position; }
glm::vec2 Input::mousePositionDelta() { return State().positionDelta; }
glm::vec2 Input::mouseScrollDelta() { return State().scroll; }
const std::string& Input::inputString() { return State().text; }

void Input::BeginFrame() {
  InputState& s = State();
  s.keys.Publish();
  s.mouse.Publish();
  // The delta must be taken before position is overwritten. Going from (10, 10) to (14, 9) gives
  // (4, -1), however many moves were injected in between.
  s.positionDelta = s.livePosition - s.position;
  s.position = s.livePosition;
  s.scroll = s.pendingScroll;
  s.pendingScroll = {0, 0};
  // The swap hands the text over without copying; the clear then drops the previous frame's text,
  // which the swap left in pendingText.
  s.text.swap(s.pendingText);
  s.pendingText.clear();
  // These two run after the publishing above, so what they read through Input already belongs to
  // the new frame.
  InputSystem::Update();
  InputActionMap::UpdateEnabledMaps();
}

void Input::InjectKey(KeyCode key, bool down) {
  if (!ValidKey(key)) {
    Log::Error("Input::InjectKey: not a key code: " + std::to_string(static_cast<int>(key)));
    return;
  }
  // Inject stands first in the condition so that the state changes even while injection is silent.
  // Releases and repeats return false and notify nobody.
  if (State().keys.Inject(static_cast<std::size_t>(key), down) && !InputSystem::injectionIsSilent()) {
    if (Keyboard* keyboard = Keyboard::current()) InputSystem::NotifyActuated(*keyboard);
  }
}

void Input::InjectMouseButton(MouseButton button, bool down) {
  if (!ValidButton(static_cast<int>(button))) {
    Log::Error("Input::InjectMouseButton: not a mouse button: " + std::to_string(static_cast<int>(button)));
    return;
  }
  if (State().mouse.Inject(static_cast<std::size_t>(button), down)) MouseActuated();
}

void Input::InjectMousePosition(glm::vec2 position) {
  // A NaN let in here would spoil the position and the deltas of this frame and the next.
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
  if (position == State().livePosition) return;
  State().livePosition = position;
  MouseActuated();
}

void Input::InjectMouseScroll(glm::vec2 delta) {
  if (!std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
  // Scrolls add up until the next frame: two of (0, 1) read as (0, 2).
  State().pendingScroll += delta;
  if (delta.x != 0 || delta.y != 0) MouseActuated();
}

void Input::InjectText(std::string_view utf8) { State().pendingText.append(utf8); }

void Input::ReleaseAll() {
  State().keys.ReleaseAll();
  State().mouse.ReleaseAll();
}

void Input::ResetForTests() {
  State() = InputState{};
}

}  // namespace Engine
