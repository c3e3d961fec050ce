#pragma once
// Keyboard keys and mouse buttons, independent of any window back-end (the
// back-end maps its own codes onto these).

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

enum class KeyCode : std::uint16_t {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Escape, Return, Space, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  BackQuote, Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Comma, Period, Slash,
  CapsLock, PrintScreen, ScrollLock, Pause, Menu, LeftMeta, RightMeta,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, KeypadPeriod,
  Count
};

inline constexpr std::size_t kKeyCodeCount = static_cast<std::size_t>(KeyCode::Count);

enum class MouseButton : std::uint8_t { Left = 0, Right = 1, Middle = 2 };
inline constexpr std::size_t kMouseButtonCount = 3;

// Control names as written in binding paths ("<Keyboard>/escape"), matched
// ignoring case. Digits are "0".."9" (or "digit0".."digit9"); Return is "enter"
// (or "return").
std::string_view KeyControlName(KeyCode key);
std::optional<KeyCode> KeyFromControlName(std::string_view name);

// What a player reads on the key ("Escape", "Left Shift", "A").
std::string_view KeyDisplayName(KeyCode key);

// "leftButton", "rightButton", "middleButton".
std::optional<MouseButton> MouseButtonFromControlName(std::string_view name);

}  // namespace Engine
