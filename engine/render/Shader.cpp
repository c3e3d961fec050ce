/*
 * Keeps two tables for the whole run: property names with their integer ids, and the built-in
 * shaders by name. Building the shaders registers their property names on the way, so the first
 * Find or BuiltinNames also fills part of the id table. Property lookups then compare ids instead
 * of strings. The id table grows at run time and is guarded by a mutex; the shader map stays as
 * first built and is read without one.
 */
#include "engine/render/Shader.h"

#include <deque>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// A two-way table: ids leads from name to id, and names[id] leads back. Slot 0 is taken from the
// start, so the first registered name gets id 1. Both members change together under the mutex.
struct PropertyNames {
  std::mutex mutex;
  std::unordered_map<std::string, int> ids;
  // A deque: references to its strings stay valid as it grows.
  std::deque<std::string> names{""};
};

// Built on the first call, so a static initialiser elsewhere can ask for an id before this file's
// own globals are set up.
PropertyNames& Names() {
  static PropertyNames names;
  return names;
}

ShaderProperty Prop(std::string name, ShaderPropertyType type, Vector4 value = Vector4(0.0f),
                    DefaultTexture texture = DefaultTexture::White) {
  ShaderProperty p;
  // The id must be taken first, because the next line moves the string away.
  p.id = Shader::PropertyToID(name);
  p.name = std::move(name);
  p.type = type;
  p.defaultValue = value;
  p.defaultTexture = texture;
  return p;
}

const Vector4 kWhite(1.0f);

// std::less<> lets Find search with a string_view without making a std::string. The map is sorted,
// so BuiltinNames comes out in alphabetical order.
std::map<std::string, std::shared_ptr<Shader>, std::less<>> MakeBuiltins() {
  using T = ShaderPropertyType;
  std::map<std::string, std::shared_ptr<Shader>, std::less<>> all;
  auto add = [&](std::string name, int queue, BlendMode blend, bool zWrite, CullMode cull,
                 std::vector<ShaderProperty> props) {
    // The shader gets a copy of the name, since the next line still needs it as the key.
    auto shader = std::make_shared<Shader>(name, queue, blend, zWrite, cull, std::move(props));
    all.emplace(std::move(name), std::move(shader));
  };
  // Scale 1 and offset 0, which leave the texture coordinates as they are.
  const Vector4 st(1.0f, 1.0f, 0.0f, 0.0f);
  add("Unlit/Color", RenderQueue::Geometry, BlendMode::Opaque, true, CullMode::Back, {Prop("_Color", T::Color, kWhite), Prop("_MainColour", T::Color, kWhite)});
  // 1: the whole mesh shows; lower values dissolve it from the top down.
  const ShaderProperty fade = Prop("_FadeVertical", T::Float, Vector4(1.0f));
  add("Unlit/Texture", RenderQueue::Geometry, BlendMode::Opaque, true, CullMode::Back,
      {Prop("_MainTex", T::Texture), Prop("_MainTex_ST", T::Vector, st), Prop("_Color", T::Color, kWhite), fade});
  add("Lit/Simple", RenderQueue::Geometry, BlendMode::Opaque, true, CullMode::Back,
      {Prop("_MainTex", T::Texture), Prop("_MainTex_ST", T::Vector, st), Prop("_Color", T::Color, kWhite), fade});
  // An unset _MainTex shows white and so leaves the product unchanged, while an unset _MatcapTex
  // shows grey.
  add("Matcap", RenderQueue::Geometry, BlendMode::Opaque, true, CullMode::Back,
      {Prop("_MatcapTex", T::Texture, Vector4(0.0f), DefaultTexture::Grey), Prop("_MatcapTex_ST", T::Vector, st),
       Prop("_MainTex", T::Texture), Prop("_MainTex_ST", T::Vector, st), Prop("_Color", T::Color, kWhite),
       Prop("_Color1", T::Color, kWhite), Prop("_MainColour", T::Color, kWhite), fade});
  add("UI/Default", RenderQueue::Transparent, BlendMode::AlphaBlend, false, CullMode::Off,
      {Prop("_MainTex", T::Texture), Prop("_MainTex_ST", T::Vector, st), Prop("_Color", T::Color, kWhite),
       Prop("_ClipRect", T::Vector, Vector4(-32767.0f, -32767.0f, 32767.0f, 32767.0f)),
       Prop("_UseClipRect", T::Float, Vector4(0.0f)), Prop("_Greyscale", T::Float, Vector4(0.0f))});
  add("Particles/Alpha Blended", RenderQueue::Transparent, BlendMode::AlphaBlend, false, CullMode::Off,
      {Prop("_MainTex", T::Texture), Prop("_MainTex_ST", T::Vector, st), Prop("_TintColor", T::Color, kWhite)});
  add("Sprites/Default", RenderQueue::Transparent, BlendMode::AlphaBlend, false, CullMode::Off,
      {Prop("_MainTex", T::Texture), Prop("_MainTex_ST", T::Vector, st), Prop("_Color", T::Color, kWhite)});
  return all;
}

const std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Builtins() {
  static const auto builtins = MakeBuiltins();
  return builtins;
}

}  // namespace

Shader::Shader(std::string name, int renderQueue, BlendMode blend, bool zWrite, CullMode cull,
               std::vector<ShaderProperty> properties)
    : m_Name(std::move(name)),
      m_RenderQueue(renderQueue),
      m_Blend(blend),
      m_ZWrite(zWrite),
      m_Cull(cull),
      m_Properties(std::move(properties)) {}

// Hands out the one shared instance of a built-in, so two calls with the same name return the same
// object.
std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  const auto& all = Builtins();
  auto it = all.find(name);
  if (it == all.end()) {
    Log::Error("Shader '" + std::string(name) + "' not found");
    return nullptr;
  }
  return it->second;
}

std::vector<std::string> Shader::BuiltinNames() {
  std::vector<std::string> names;
  for (const auto& [name, shader] : Builtins()) names.push_back(name);
  return names;
}

// Registers a name it has not seen, so having an id does not mean that some shader has the
// property. The new id is the deque's size before the append: with slot 0 and five names stored,
// the next name gets 6.
int Shader::PropertyToID(std::string_view name) {
  PropertyNames& n = Names();
  std::lock_guard lock(n.mutex);
  auto it = n.ids.find(std::string(name));
  if (it != n.ids.end()) return it->second;
  const int id = static_cast<int>(n.names.size());
  n.names.emplace_back(name);
  n.ids.emplace(std::string(name), id);
  return id;
}

// An id out of range gets slot 0. The reference is used after the lock is gone, which works
// because entries are only ever appended, never changed or removed.
const std::string& Shader::IDToPropertyName(int id) {
  PropertyNames& n = Names();
  std::lock_guard lock(n.mutex);
  if (id <= 0 || id >= static_cast<int>(n.names.size())) return n.names[0];
  return n.names[static_cast<std::size_t>(id)];
}

// Goes through the list in order, so the first match wins. Test for -1 before passing the result
// to GetProperty, which does not check its index.
int Shader::FindPropertyIndex(int id) const {
  for (std::size_t i = 0; i < m_Properties.size(); ++i)
    if (m_Properties[i].id == id) return static_cast<int>(i);
  return -1;
}

}  // namespace Engine
