/*
 * Resolves what a material draws with by layering: a value set on the material wins, then the
 * shader's own, then a fixed fallback. Setters store values by property id and bump the version so
 * that caches can tell something moved. Render state follows the same pattern, with optional
 * overrides over the shader's state. The queue and depth write also depend on the blend mode, so
 * changing that mode can shift both unless they were set explicitly.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// The getters dereference m_Shader without a check, so the constructor swaps null for a named
// shader here and SetShader refuses null. This relies on Shader::Find knowing that name.
std::shared_ptr<Shader> OrFallback(std::shared_ptr<Shader> shader) {
  if (shader) return shader;
  Log::Error("Material created without a shader; it draws with Unlit/Color");
  return Shader::Find("Unlit/Color");
}

// "_MainTex" becomes "_MainTex_ST", one vector with the scale in xy and the offset in zw.
int StId(std::string_view textureName) { return Shader::PropertyToID(std::string(textureName) + "_ST"); }

}  // namespace

// The base is initialised before m_Shader, so the name is read before the move empties the
// pointer.
Material::Material(std::shared_ptr<Shader> shader) : Asset(shader ? shader->name() : "Material"), m_Shader(OrFallback(std::move(shader))) {}

// m_Version is left out and starts at 1 again, so version numbers only compare within one
// material.
Material::Material(const Material& other)
    : Asset(other),
      m_Shader(other.m_Shader),
      m_Properties(other.m_Properties),
      m_RenderQueue(other.m_RenderQueue),
      m_Blend(other.m_Blend),
      m_Cull(other.m_Cull),
      m_ZWrite(other.m_ZWrite),
      m_ZTest(other.m_ZTest),
      m_Stencil(other.m_Stencil),
      m_ColorWrite(other.m_ColorWrite) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
  std::shared_ptr<Shader> shader = Shader::Find(shaderName);
  // Without this check the constructor would log and fall back instead of reporting an unknown
  // name to the caller.
  if (!shader) return nullptr;
  return std::make_shared<Material>(std::move(shader));
}

// Values set on the material are kept by id and survive the switch; properties not set take the
// new shader's defaults.
void Material::SetShader(std::shared_ptr<Shader> shader) {
  if (!shader) {
    Log::Error("Material '" + name() + "': a null shader was refused");
    return;
  }
  m_Shader = std::move(shader);
  Touch();
}

void Material::SetFloat(int id, float value) {
  m_Properties.Set(id, ShaderPropertyType::Float).value = Vector4(value, 0.0f, 0.0f, 0.0f);
  Touch();
}

void Material::SetColor(int id, const Color& c) {
  m_Properties.Set(id, ShaderPropertyType::Color).value = Vector4(c.r, c.g, c.b, c.a);
  Touch();
}

void Material::SetVector(int id, const Vector4& v) {
  m_Properties.Set(id, ShaderPropertyType::Vector).value = v;
  Touch();
}

void Material::SetTexture(int id, TextureRef texture) {
  m_Properties.Set(id, ShaderPropertyType::Texture).texture = std::move(texture);
  Touch();
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
  // Reads the effective vector first so that the scale is kept. With nothing set or declared, an
  // offset of (0.5, 0) is stored as (1, 1, 0.5, 0).
  Vector4 st = GetVector(StId(name));
  SetVector(StId(name), Vector4(st.x, st.y, offset.x, offset.y));
}

void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
  Vector4 st = GetVector(StId(name));
  SetVector(StId(name), Vector4(scale.x, scale.y, st.z, st.w));
}

const ShaderProperty* Material::ShaderDefault(int id) const {
  const int index = m_Shader->FindPropertyIndex(id);
  return index >= 0 ? &m_Shader->GetProperty(index) : nullptr;
}

float Material::GetFloat(int id) const {
  if (const MaterialProperty* p = m_Properties.Find(id)) return p->value.x;
  if (const ShaderProperty* d = ShaderDefault(id)) return d->defaultValue.x;
  return 0.0f;
}

// The stored type is not checked: a float of 0.5 read as a colour gives (0.5, 0, 0, 0).
Color Material::GetColor(int id) const {
  Vector4 v(0.0f);
  if (const MaterialProperty* p = m_Properties.Find(id)) {
    v = p->value;
  } else if (const ShaderProperty* d = ShaderDefault(id)) {
    v = d->defaultValue;
  } else {
    return Color::clear();
  }
  return Color(v.x, v.y, v.z, v.w);
}

Vector4 Material::GetVector(int id) const {
  if (const MaterialProperty* p = m_Properties.Find(id)) return p->value;
  if (const ShaderProperty* d = ShaderDefault(id)) return d->defaultValue;
  // Texture transforms default to no scaling or offset even for textures
  // the shader does not declare.
  const std::string& name = Shader::IDToPropertyName(id);
  // A zero scale would collapse the texture coordinates to a single point.
  if (name.size() > 3 && name.compare(name.size() - 3, 3, "_ST") == 0) return Vector4(1.0f, 1.0f, 0.0f, 0.0f);
  return Vector4(0.0f);
}

// Shader defaults are not consulted here, so HasProperty can be true while this returns an empty
// reference.
TextureRef Material::GetTexture(int id) const {
  const MaterialProperty* p = m_Properties.Find(id);
  return p ? p->texture : TextureRef();
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  const Vector4 st = GetVector(StId(name));
  return Vector2(st.z, st.w);
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  const Vector4 st = GetVector(StId(name));
  return Vector2(st.x, st.y);
}

bool Material::HasProperty(int id) const { return m_Properties.Find(id) != nullptr || ShaderDefault(id) != nullptr; }

TextureRef Material::mainTexture() const {
  // Looked up on the first call and then shared by every material, which needs the id of a name to
  // stay fixed.
  static const int id = Shader::PropertyToID("_MainTex");
  return GetTexture(id);
}

void Material::SetMainTexture(TextureRef texture) {
  static const int id = Shader::PropertyToID("_MainTex");
  SetTexture(id, std::move(texture));
}

Color Material::color() const {
  static const int id = Shader::PropertyToID("_Color");
  return GetColor(id);
}

void Material::SetColor(const Color& value) {
  static const int id = Shader::PropertyToID("_Color");
  SetColor(id, value);
}

// Replaces the whole set, so values the other material lacks are lost here; shader and render
// state stay.
void Material::CopyPropertiesFromMaterial(const Material& other) {
  m_Properties = other.m_Properties;
  Touch();
}

// An explicit queue wins outright and ignores the offset. Otherwise a blended material at or below
// GeometryLast moves to Transparent, and a "_QueueOffset" of 2.6 then adds 3.
int Material::renderQueue() const {
  if (m_RenderQueue >= 0) return m_RenderQueue;
  int queue = m_Shader->renderQueue();
  if (blendMode() != BlendMode::Opaque && queue <= RenderQueue::GeometryLast) queue = RenderQueue::Transparent;
  static const int offsetId = Shader::PropertyToID("_QueueOffset");
  if (const MaterialProperty* p = m_Properties.Find(offsetId)) queue += static_cast<int>(std::lround(p->value.x));
  return queue;
}

void Material::SetRenderQueue(int queue) {
  // Any negative value means "derived", 0 is a real queue, and 6000 is stored as 5000.
  m_RenderQueue = queue < 0 ? -1 : std::min(queue, 5000);
  Touch();
}

void Material::SetBlendMode(BlendMode mode) {
  m_Blend = mode;
  Touch();
}

void Material::SetCullMode(CullMode mode) {
  m_Cull = mode;
  Touch();
}

bool Material::zWrite() const {
  // Tests whether a value was set, not whether it is true, so an explicit false also overrides the
  // shader.
  if (m_ZWrite) return *m_ZWrite;
  return blendMode() == BlendMode::Opaque ? m_Shader->zWrite() : false;
}

void Material::SetZWrite(bool on) {
  m_ZWrite = on;
  Touch();
}

void Material::SetZTest(CompareFunction test) {
  m_ZTest = test;
  Touch();
}

void Material::SetStencil(const StencilState& stencil) {
  // An equal state leaves the version alone, so caches keyed on it stay valid.
  if (m_Stencil == stencil) return;
  m_Stencil = stencil;
  Touch();
}

void Material::SetColorWrite(bool on) {
  if (m_ColorWrite == on) return;
  m_ColorWrite = on;
  Touch();
}

}  // namespace Engine
