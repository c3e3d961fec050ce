#pragma once
// Members of the tuning assets that the JSON layer has no form for: vectors,
// written as {"x": .., "y": .., "z": .., "w": ..}, and the tweening library's
// ease kinds, written by name ("EaseOutCubic"; a number is read too). A
// component or member the file leaves out keeps the asset's default.

#include <string_view>

#include "engine/json/JsonType.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/GlidexEase.h"

namespace Vesko::Feedback::Settings {

void ReflectVector(Engine::Json::Archive& a, std::string_view name, Engine::Vector2& value);
void ReflectVector(Engine::Json::Archive& a, std::string_view name, Engine::Vector3& value);
void ReflectVector(Engine::Json::Archive& a, std::string_view name, Engine::Vector4& value);
void ReflectEase(Engine::Json::Archive& a, std::string_view name, Engine::Tween::EGlidexEase& value);

}  // namespace Vesko::Feedback::Settings
