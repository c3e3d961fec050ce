/*
 * Moves vectors and ease kinds between tuning assets and JSON, in the direction the archive is
 * working. The three ReflectVector overloads share one template that differs only in the number of
 * components, and ReflectEase goes through a name table indexed by the enum's number. Both open
 * the member first, and a null read from the file leaves the value untouched.
 */
#include "presentation/settings/SettingsFields.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/json/Archive.h"

namespace Vesko::Feedback::Settings {

namespace {

using Engine::Tween::EGlidexEase;

// The library's kinds in declaration order (their numbers).
constexpr std::array<const char*, 18> kEaseNames = {
    "Linear",         "EaseInQuad",    "EaseOutQuad",  "EaseInOutQuad", "EaseInCubic",  "EaseOutCubic",
    "EaseInOutCubic", "EaseInQuart",   "EaseOutQuart", "EaseInQuint",   "EaseOutQuint", "EaseInSine",
    "EaseOutSine",    "EaseInOutSine", "EaseInCirc",   "EaseOutCirc",   "EaseInBack",   "EaseOutBack"};
// Ties the table's length to the enum: EaseOutBack must be number 17, so a kind inserted before it
// without a name here stops the build.
static_assert(static_cast<std::size_t>(EGlidexEase::EaseOutBack) + 1 == kEaseNames.size());

constexpr const char* kAxes[] = {"x", "y", "z", "w"};

template <int N, class V>
void ReflectComponents(Engine::Json::Archive& a, std::string_view name, V& value) {
  // EndMember pairs only with a BeginMember that returned true, hence the plain return.
  if (!a.BeginMember(name)) return;
  if (!(a.IsReading() && a.IsNull())) {
    a.BeginObject(nullptr);
    // Reading {"y": 50} over (0, 45, 72) gives (0, 50, 72).
    for (int i = 0; i < N; ++i) a(kAxes[i], value[i]);
    a.EndObject();
  }
  a.EndMember();
}

}  // namespace

void ReflectVector(Engine::Json::Archive& a, std::string_view name, Engine::Vector2& value) {
  ReflectComponents<2>(a, name, value);
}
void ReflectVector(Engine::Json::Archive& a, std::string_view name, Engine::Vector3& value) {
  ReflectComponents<3>(a, name, value);
}
void ReflectVector(Engine::Json::Archive& a, std::string_view name, Engine::Vector4& value) {
  ReflectComponents<4>(a, name, value);
}

void ReflectEase(Engine::Json::Archive& a, std::string_view name, EGlidexEase& value) {
  if (!a.BeginMember(name)) return;
  if (!a.IsReading()) {
    // Indexes the table unchecked, so the value must be a declared kind.
    std::string text = kEaseNames[static_cast<std::size_t>(value)];
    a.Value(text);
  } else if (a.IsString()) {
    std::string text;
    a.Value(text);
    bool found = false;
    for (std::size_t i = 0; i < kEaseNames.size(); ++i) {
      // The match is exact, including case: "EaseOutCubic" is found at index 5 and becomes kind 5,
      // while "easeoutcubic" is not found.
      if (text == kEaseNames[i]) {
        value = static_cast<EGlidexEase>(i);
        found = true;
        break;
      }
    }
    if (!found) a.Fail("'" + text + "' is not an ease kind of the tweening library");
  } else if (!a.IsNull()) {
    std::int32_t number = 0;
    a.Value(number);
    if (number < 0 || number >= static_cast<std::int32_t>(kEaseNames.size()))
      a.Fail("ease kind " + std::to_string(number) + " is out of range");
    value = static_cast<EGlidexEase>(number);
  }
  a.EndMember();
}

}  // namespace Vesko::Feedback::Settings
