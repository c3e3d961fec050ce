/*
 * Translates between key codes, the control names used in binding paths and the labels shown to
 * players. Two parallel tables indexed by KeyCode serve the code-to-text direction, while the
 * reverse is a linear search of the name table, ignoring case. Mouse buttons have no table and are
 * compared one by one. Everything here is constant data and stateless lookups, so there is no call
 * order to respect.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <string>

#include "engine/input/CaseInsensitive.h"

namespace Engine {

namespace {

// The position in the list is the KeyCode value, so the order must follow the enum exactly: "a" is
// 1, "0" is 27, "f1" is 37. Too many entries fail to compile, but a missing one compiles and
// shifts the names after it.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "escape", "enter", "space", "tab", "backspace", "delete", "insert", "home", "end", "pageUp", "pageDown",
    "upArrow", "downArrow", "leftArrow", "rightArrow",
    "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt",
    "backquote", "minus", "equals", "leftBracket", "rightBracket", "backslash", "semicolon", "quote", "comma",
    "period", "slash",
    "capsLock", "printScreen", "scrollLock", "pause", "contextMenu", "leftMeta", "rightMeta",
    "numpad0", "numpad1", "numpad2", "numpad3", "numpad4", "numpad5", "numpad6", "numpad7", "numpad8", "numpad9",
    "numpadDivide", "numpadMultiply", "numpadMinus", "numpadPlus", "numpadEnter", "numpadPeriod",
};

constexpr std::array<std::string_view, kKeyCodeCount> kDisplayNames = {
    "",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Escape", "Enter", "Space", "Tab", "Backspace", "Delete", "Insert", "Home", "End", "Page Up", "Page Down",
    "Up Arrow", "Down Arrow", "Left Arrow", "Right Arrow",
    "Left Shift", "Right Shift", "Left Control", "Right Control", "Left Alt", "Right Alt",
    "`", "-", "=", "[", "]", "\\", ";", "'", ",", ".", "/",
    "Caps Lock", "Print Screen", "Scroll Lock", "Pause", "Context Menu", "Left System", "Right System",
    "Numpad 0", "Numpad 1", "Numpad 2", "Numpad 3", "Numpad 4", "Numpad 5", "Numpad 6", "Numpad 7", "Numpad 8",
    "Numpad 9", "Numpad /", "Numpad *", "Numpad -", "Numpad +", "Numpad Enter", "Numpad .",
};

using Detail::EqualsIgnoringCase;

}  // namespace

// An out-of-range value, Count included, gives an empty view instead of reading past the table.
std::string_view KeyControlName(KeyCode key) {
  auto i = static_cast<std::size_t>(key);
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::string_view KeyDisplayName(KeyCode key) {
  auto i = static_cast<std::size_t>(key);
  return i < kDisplayNames.size() ? kDisplayNames[i] : std::string_view{};
}

std::optional<KeyCode> KeyFromControlName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  if (EqualsIgnoringCase(name, "return")) return KeyCode::Return;
  // The length test limits the prefix to one following character: "digit7" becomes "7" and is
  // found at index 34, Alpha7, while "digit12" stays whole and matches nothing.
  if (name.size() == 6 && EqualsIgnoringCase(name.substr(0, 5), "digit")) name.remove_prefix(5);
  // Starts at 1 so that None is never a result; an unknown name ends in nullopt.
  for (std::size_t i = 1; i < kNames.size(); ++i)
    if (EqualsIgnoringCase(name, kNames[i])) return static_cast<KeyCode>(i);
  return std::nullopt;
}

std::optional<MouseButton> MouseButtonFromControlName(std::string_view name) {
  if (EqualsIgnoringCase(name, "leftButton")) return MouseButton::Left;
  if (EqualsIgnoringCase(name, "rightButton")) return MouseButton::Right;
  if (EqualsIgnoringCase(name, "middleButton")) return MouseButton::Middle;
  return std::nullopt;
}

}  // namespace Engine
