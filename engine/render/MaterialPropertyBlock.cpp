/*
 * Stores shader values in a flat list keyed by property id, with a versioned block on top. The
 * block's setters find or append an entry and then bump the version; its getters never ask a
 * shader for a default.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>

namespace Engine {

const MaterialProperty* PropertySet::Find(int id) const {
  for (const MaterialProperty& p : m_Properties)
    if (p.id == id) return &p;
  return nullptr;
}

// Keeps one entry per id. An existing entry is retyped but keeps its old value and texture until
// the caller overwrites them. Use the reference at once: a later append or removal can invalidate
// it.
MaterialProperty& PropertySet::Set(int id, ShaderPropertyType type) {
  for (MaterialProperty& p : m_Properties) {
    if (p.id == id) {
      p.type = type;
      return p;
    }
  }
  MaterialProperty& p = m_Properties.emplace_back();
  p.id = id;
  p.type = type;
  return p;
}

bool PropertySet::Remove(int id) {
  return std::erase_if(m_Properties, [id](const MaterialProperty& p) { return p.id == id; }) > 0;
}

void MaterialPropertyBlock::SetFloat(int id, float value) {
  m_Set.Set(id, ShaderPropertyType::Float).value = Vector4(value, 0.0f, 0.0f, 0.0f);
  ++m_Version;
}

void MaterialPropertyBlock::SetColor(int id, const Color& c) {
  m_Set.Set(id, ShaderPropertyType::Color).value = Vector4(c.r, c.g, c.b, c.a);
  ++m_Version;
}

void MaterialPropertyBlock::SetVector(int id, const Vector4& v) {
  m_Set.Set(id, ShaderPropertyType::Vector).value = v;
  ++m_Version;
}

void MaterialPropertyBlock::SetTexture(int id, TextureRef texture) {
  m_Set.Set(id, ShaderPropertyType::Texture).texture = std::move(texture);
  ++m_Version;
}

float MaterialPropertyBlock::GetFloat(int id) const {
  const MaterialProperty* p = m_Set.Find(id);
  return p ? p->value.x : 0.0f;
}

Color MaterialPropertyBlock::GetColor(int id) const {
  const MaterialProperty* p = m_Set.Find(id);
  return p ? Color(p->value.x, p->value.y, p->value.z, p->value.w) : Color::clear();
}

Vector4 MaterialPropertyBlock::GetVector(int id) const {
  const MaterialProperty* p = m_Set.Find(id);
  return p ? p->value : Vector4(0.0f);
}

TextureRef MaterialPropertyBlock::GetTexture(int id) const {
  const MaterialProperty* p = m_Set.Find(id);
  return p ? p->texture : TextureRef();
}

void MaterialPropertyBlock::Clear() {
  // The version goes on instead of restarting, so a cache holding an old number cannot mistake the
  // emptied block for what it bound.
  m_Set.Clear();
  ++m_Version;
}

}  // namespace Engine
