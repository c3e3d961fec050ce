#pragma once
// Shader: one of the engine's built-in shaders, found by name, with the
// properties it reads and the render state it defaults to. The back-ends
// hold the program that goes with each name.
//
//   "Unlit/Color"     _Color x _MainColour (a token's highlight ring takes
//                     its suspect's colour there)
//   "Unlit/Texture"   _MainTex (x _Color)
//   "Lit/Simple"      _MainTex x _Color, Lambert with the ambient colour and
//                     one directional light
//   "Matcap"          _MatcapTex looked up by the view-space normal, x _Color
//                     (x _MainTex) x _Color1 (a second tint, its alpha a fade
//                     under the blend override) x _MainColour
//   "UI/Default"      _MainTex x vertex colour x _Color, clipped to _ClipRect
//                     (xMin, yMin, xMax, yMax in world units) when
//                     _UseClipRect is 1; _Greyscale (0..1) mixes towards grey
//
// "Unlit/Texture", "Lit/Simple" and "Matcap" dissolve from the top with
// _FadeVertical: 1 shows all, 0 nothing, in between the part of the mesh
// whose height (its bounds' y range, in the bind pose when skinned) lies
// below that fraction.
//   "Sprites/Default" _MainTex x vertex colour x _Color
//   "Particles/Alpha Blended" _MainTex x vertex colour (each particle's) x
//                     _TintColor, blended, both faces
//
// Each texture property T has a T_ST vector (scale xy, offset zw).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/RenderState.h"

namespace Engine {

enum class ShaderPropertyType { Float, Color, Vector, Texture };

// What a texture property shows when no texture is set.
enum class DefaultTexture { White, Black, Grey };

struct ShaderProperty {
  std::string name;
  int id = 0;
  ShaderPropertyType type = ShaderPropertyType::Float;
  Vector4 defaultValue{0.0f};  // a float in x, a colour as rgba
  DefaultTexture defaultTexture = DefaultTexture::White;
};

class Shader {
public:
  // The built-in shader of that name, or null with a logged error.
  static std::shared_ptr<Shader> Find(std::string_view name);
  // The names Find knows.
  static std::vector<std::string> BuiltinNames();

  // A stable id per property name for the whole run (never 0 for a name).
  static int PropertyToID(std::string_view name);
  static const std::string& IDToPropertyName(int id);

  const std::string& name() const { return m_Name; }
  int renderQueue() const { return m_RenderQueue; }
  BlendMode blendMode() const { return m_Blend; }
  bool zWrite() const { return m_ZWrite; }
  CullMode cullMode() const { return m_Cull; }

  int propertyCount() const { return static_cast<int>(m_Properties.size()); }
  const ShaderProperty& GetProperty(int index) const { return m_Properties[static_cast<std::size_t>(index)]; }
  // Index of the property, or -1.
  int FindPropertyIndex(int id) const;
  int FindPropertyIndex(std::string_view name) const { return FindPropertyIndex(PropertyToID(name)); }

  Shader(std::string name, int renderQueue, BlendMode blend, bool zWrite, CullMode cull,
         std::vector<ShaderProperty> properties);

private:
  std::string m_Name;
  int m_RenderQueue;
  BlendMode m_Blend;
  bool m_ZWrite;
  CullMode m_Cull;
  std::vector<ShaderProperty> m_Properties;
};

}  // namespace Engine
