#include "engine/input/KeyCode.h"

#include <array>
#include <string>

#include "engine/input/CaseInsensitive.h"

namespace Engine {

namespace {

constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "escape", "enter", "space", "tab", "backspace", "delete", "insert", "home", "end", "pageUp", "pageDown",
    "upArrow", "downArrow", "leftArrow", "rightArrow",
    "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt",
};

using Detail::EqualsIgnoringCase;

}  // namespace

std::string_view KeyControlName(KeyCode key) {
  auto i = static_cast<std::size_t>(key);
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<KeyCode> KeyFromControlName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  if (EqualsIgnoringCase(name, "return")) return KeyCode::Return;
  if (name.size() == 6 && EqualsIgnoringCase(name.substr(0, 5), "digit")) name.remove_prefix(5);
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
