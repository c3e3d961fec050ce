/*
 * Keeps the list of enabled lights, which lights join in OnEnable and leave in OnDisable or on
 * destruction, and the global ambient colour.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace Engine {

namespace {

std::vector<Light*>& Lights() {
  static std::vector<Light*> all;
  return all;
}

const Color kDefaultAmbient(0.2f, 0.2f, 0.2f, 1.0f);
Color g_Ambient = kDefaultAmbient;

}  // namespace

Light::~Light() { std::erase(Lights(), this); }

const std::vector<Light*>& Light::all() { return Lights(); }

void Light::OnEnable() {
  auto& l = Lights();
  // Guards against a double entry; list order is enabling order, which settles equal strengths in
  // CollectLighting.
  if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
}

void Light::OnDisable() { std::erase(Lights(), this); }

Color RenderSettings::ambientLight() { return g_Ambient; }
void RenderSettings::SetAmbientLight(const Color& color) { g_Ambient = color; }
void RenderSettings::ResetForTests() { g_Ambient = kDefaultAmbient; }

}  // namespace Engine
