#pragma once
// Named shader property values: what a Material holds, and what a renderer
// can lay over its materials for itself alone (MaterialPropertyBlock) so
// that many renderers share one material with, say, their own texture.

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureRef.h"

namespace Engine {

struct MaterialProperty {
  int id = 0;
  ShaderPropertyType type = ShaderPropertyType::Float;
  Vector4 value{0.0f};  // a float in x; a colour as rgba
  TextureRef texture;
};

// A flat list of properties; lookups are linear, which beats a map for the
// handful a material has.
class PropertySet {
public:
  const MaterialProperty* Find(int id) const;
  MaterialProperty& Set(int id, ShaderPropertyType type);
  bool Remove(int id);
  void Clear() { m_Properties.clear(); }
  bool empty() const { return m_Properties.empty(); }
  const std::vector<MaterialProperty>& properties() const { return m_Properties; }

private:
  std::vector<MaterialProperty> m_Properties;
};

class MaterialPropertyBlock {
public:
  void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  void SetFloat(int id, float value);
  void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
  void SetColor(int id, const Color& value);
  void SetVector(std::string_view name, const Vector4& value) { SetVector(Shader::PropertyToID(name), value); }
  void SetVector(int id, const Vector4& value);
  void SetTexture(std::string_view name, TextureRef texture) { SetTexture(Shader::PropertyToID(name), std::move(texture)); }
  void SetTexture(int id, TextureRef texture);

  // Zero, clear, zero and empty for properties the block does not hold.
  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  float GetFloat(int id) const;
  Color GetColor(int id) const;
  Vector4 GetVector(int id) const;
  TextureRef GetTexture(int id) const;
  bool HasProperty(int id) const { return m_Set.Find(id) != nullptr; }

  bool isEmpty() const { return m_Set.empty(); }
  void Clear();
  const PropertySet& set() const { return m_Set; }
  // Moves on with every change, for caches of what was last bound.
  std::uint64_t version() const { return m_Version; }

private:
  PropertySet m_Set;
  std::uint64_t m_Version = 1;
};

}  // namespace Engine
