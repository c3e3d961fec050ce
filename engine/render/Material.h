#pragma once
// Material: a shader with values for its properties and the render state
// to draw with. Shared by every renderer that names it; a renderer's
// `material` is its own copy (see Renderer).
//
//   auto mat = Material::Create("Matcap");
//   mat->SetTexture("_MatcapTex", matcap);
//   mat->SetColor("_Color", Color(1, 0.8f, 0.8f));
//
// Any property name may be set, whether the shader reads it or not.
// Getters fall back to the shader's default, then to zero.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderState.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureRef.h"

namespace Engine {

class Material : public Asset {
public:
  // A null shader is an error; the material then draws with "Unlit/Color".
  explicit Material(std::shared_ptr<Shader> shader);
  // A copy of another material's shader, values and state, named alike.
  Material(const Material& other);
  Material& operator=(const Material&) = delete;
  const char* kindName() const override { return "Material"; }

  // A material of the built-in shader of that name (null when there is none).
  static std::shared_ptr<Material> Create(std::string_view shaderName);

  const std::shared_ptr<Shader>& shader() const { return m_Shader; }
  void SetShader(std::shared_ptr<Shader> shader);

  // --- properties ---
  void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  void SetFloat(int id, float value);
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
  void SetColor(int id, const Color& value);
  void SetVector(std::string_view name, const Vector4& value) { SetVector(Shader::PropertyToID(name), value); }
  void SetVector(int id, const Vector4& value);
  void SetTexture(std::string_view name, TextureRef texture) { SetTexture(Shader::PropertyToID(name), std::move(texture)); }
  void SetTexture(int id, TextureRef texture);
  void SetTextureOffset(std::string_view name, const Vector2& offset);
  void SetTextureScale(std::string_view name, const Vector2& scale);

  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  float GetFloat(int id) const;
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
  Color GetColor(int id) const;
  Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
  Vector4 GetVector(int id) const;
  TextureRef GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
  TextureRef GetTexture(int id) const;
  Vector2 GetTextureOffset(std::string_view name) const;
  Vector2 GetTextureScale(std::string_view name) const;

  // Set on the material or declared by its shader.
  bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
  bool HasProperty(int id) const;

  // "_MainTex" and "_Color".
  TextureRef mainTexture() const;
  void SetMainTexture(TextureRef texture);
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void SetMainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }
  Color color() const;
  void SetColor(const Color& value);

  void CopyPropertiesFromMaterial(const Material& other);

  // --- render state ---
  // Unless set, the shader's queue: Transparent for blended materials of
  // an opaque shader; plus a "_QueueOffset" float when one is set.
  int renderQueue() const;
  // -1 goes back to the derived queue.
  void SetRenderQueue(int queue);
  BlendMode blendMode() const { return m_Blend.value_or(m_Shader->blendMode()); }
  void SetBlendMode(BlendMode mode);
  CullMode cullMode() const { return m_Cull.value_or(m_Shader->cullMode()); }
  void SetCullMode(CullMode mode);
  // Unless set: the shader's, and off for blended materials.
  bool zWrite() const;
  void SetZWrite(bool on);
  CompareFunction zTest() const { return m_ZTest; }
  void SetZTest(CompareFunction test);
  bool isTransparent() const { return renderQueue() > RenderQueue::GeometryLast; }
  const StencilState& stencil() const { return m_Stencil; }
  void SetStencil(const StencilState& stencil);
  // Off: the draw writes no colour (a stencil-only pass).
  bool colorWrite() const { return m_ColorWrite; }
  void SetColorWrite(bool on);

  // Moves on with every change, for back-ends' caches.
  std::uint64_t version() const { return m_Version; }
  const PropertySet& properties() const { return m_Properties; }

private:
  void Touch() { ++m_Version; }
  const ShaderProperty* ShaderDefault(int id) const;

  std::shared_ptr<Shader> m_Shader;
  PropertySet m_Properties;
  int m_RenderQueue = -1;
  std::optional<BlendMode> m_Blend;
  std::optional<CullMode> m_Cull;
  std::optional<bool> m_ZWrite;
  CompareFunction m_ZTest = CompareFunction::LessEqual;
  StencilState m_Stencil;
  bool m_ColorWrite = true;
  std::uint64_t m_Version = 1;
};

}  // namespace Engine
