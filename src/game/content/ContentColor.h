#pragma once
// Colours in content files: written as {"r":..,"g":..,"b":..,"a":..}; read
// from that form or from a colour text ("#RRGGBB", "#RRGGBBAA", a colour
// name), as the content sheets write them.

#include <string_view>

#include "engine/json/JsonType.h"
#include "engine/math/Color.h"

namespace Vesko::DataStore {

void ReflectColor(Engine::Json::Archive& a, std::string_view name, Engine::Color& colour);

}  // namespace Vesko::DataStore
