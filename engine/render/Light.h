#pragma once
// Light: a directional light shining along its object's forward axis. The
// lit shader takes the brightest active one (colour x intensity) together
// with RenderSettings' ambient colour.

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class LightType { Directional };

class Light : public Cloneable<Light> {
public:
  Light() = default;
  Light(const Light& other)
      : Cloneable(other), m_Type(other.m_Type), m_Color(other.m_Color), m_Intensity(other.m_Intensity) {}
  ~Light() override;

  LightType type() const { return m_Type; }
  void SetType(LightType type) { m_Type = type; }
  const Color& color() const { return m_Color; }
  void SetColor(const Color& color) { m_Color = color; }
  float intensity() const { return m_Intensity; }
  // Negative intensities count as 0.
  void SetIntensity(float intensity) { m_Intensity = intensity < 0.0f ? 0.0f : intensity; }

  // Every enabled light on an object active in the hierarchy.
  static const std::vector<Light*>& all();

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  LightType m_Type = LightType::Directional;
  Color m_Color = Color::white();
  float m_Intensity = 1.0f;
};

class RenderSettings {
public:
  static Color ambientLight();
  static void SetAmbientLight(const Color& color);
  static void ResetForTests();
};

}  // namespace Engine
