/*
 * Holds the GLSL text of the built-in shaders and finds it by shader name. Every table entry is
 * paired with the one shared vertex stage, so whatever a fragment stage reads with "in" must match
 * an output of that stage in name and type, or the program will not link. The sources are string
 * literals: the pointers handed out stay good for the whole run and are not to be freed.
 */
#include "engine/render/gl/GlShaderSources.h"

#include <cstring>

namespace Engine::Gl {

namespace {

// One vertex stage for all: world position and normal, the view-space
// normal (matcaps), the main texture's transformed uvs and vertex colour.
// With u_JointCount > 0 the vertex is first skinned: the joint palette's
// matrices blended by its four weights (indices past the palette clamp to
// its last entry, and a vertex without weight stays as stored, as Skinning
// does on the CPU).
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec2 a_UV0;
layout(location = 6) in uvec4 a_Joints;
layout(location = 7) in vec4 a_Weights;
uniform int u_JointCount;
uniform mat4 u_Joints[64];
uniform vec2 u_HeightRange;
uniform mat4 u_Model;
uniform mat4 u_View;
uniform mat4 u_Proj;
uniform mat3 u_NormalMatrix;
uniform vec4 _MainTex_ST;
out vec3 v_WorldPos;
out vec3 v_WorldNormal;
out vec3 v_ViewNormal;
out vec2 v_UV;
out vec4 v_Color;
out float v_Height;
void main() {
  v_Height = (a_Position.y - u_HeightRange.x) / max(u_HeightRange.y - u_HeightRange.x, 1e-6);
  vec4 position = vec4(a_Position, 1.0);
  vec3 normal = a_Normal;
  if (u_JointCount > 0 && dot(a_Weights, vec4(1.0)) > 0.0) {
    uvec4 j = min(a_Joints, uvec4(uint(u_JointCount - 1)));
    mat4 skin = a_Weights.x * u_Joints[j.x] + a_Weights.y * u_Joints[j.y] +
                a_Weights.z * u_Joints[j.z] + a_Weights.w * u_Joints[j.w];
    position = skin * position;
    normal = mat3(skin) * normal;
  }
  vec4 world = u_Model * position;
  v_WorldPos = world.xyz;
  v_WorldNormal = u_NormalMatrix * normal;
  v_ViewNormal = mat3(u_View) * v_WorldNormal;
  v_UV = a_UV0 * _MainTex_ST.xy + _MainTex_ST.zw;
  v_Color = a_Color;
  gl_Position = u_Proj * (u_View * world);
}
)";

// Takes no input from the vertex stage, so texture and vertex colour have no effect. The two
// colours multiply: 0.5 and 0.5 give 0.25, and a uniform never set is zero in GL and turns the
// result to transparent black.
const char* kUnlitColor = R"(#version 330 core
uniform vec4 _Color;
uniform vec4 _MainColour;
out vec4 o_Color;
void main() { o_Color = _Color * _MainColour; }
)";

// The vertical dissolve of the shaders that read _FadeVertical.
#define FADE_VERTICAL \
  "in float v_Height;\n" \
  "uniform float _FadeVertical;\n" \
  "void FadeVertical() { if (_FadeVertical <= 0.0 || (_FadeVertical < 1.0 && v_Height > _FadeVertical)) discard; }\n"

const char* kUnlitTexture = "#version 330 core\n" FADE_VERTICAL R"(
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 o_Color;
void main() {
  FadeVertical();
  o_Color = texture(_MainTex, v_UV) * _Color;
}
)";

// Interpolation shortens normals, hence the normalize. u_LightDir points the way the light
// travels, so it is negated, and it must arrive with unit length. Ambient 0.2 and light 0.8 at a
// cosine of 0.5 give 0.2 + 0.4 = 0.6. Alpha stays unlit.
const char* kLitSimple = "#version 330 core\n" FADE_VERTICAL R"(
in vec3 v_WorldNormal;
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec3 u_LightDir;
uniform vec4 u_LightColor;
uniform vec4 u_Ambient;
out vec4 o_Color;
void main() {
  FadeVertical();
  vec4 albedo = texture(_MainTex, v_UV) * _Color;
  vec3 n = normalize(v_WorldNormal);
  float lambert = max(dot(n, -u_LightDir), 0.0);
  vec3 light = u_Ambient.rgb + u_LightColor.rgb * lambert;
  o_Color = vec4(albedo.rgb * light, albedo.a);
}
)";

// The view-space normal picks the matcap texel: x and y go from -1..1 to 0..1, so a normal facing
// the camera (0, 0) reads the centre (0.5, 0.5).
const char* kMatcap = "#version 330 core\n" FADE_VERTICAL R"(
in vec3 v_ViewNormal;
in vec2 v_UV;
uniform sampler2D _MatcapTex;
uniform vec4 _MatcapTex_ST;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _Color1;
uniform vec4 _MainColour;
out vec4 o_Color;
void main() {
  FadeVertical();
  vec3 n = normalize(v_ViewNormal);
  vec2 uv = (n.xy * 0.5 + 0.5) * _MatcapTex_ST.xy + _MatcapTex_ST.zw;
  o_Color = texture(_MatcapTex, uv) * texture(_MainTex, v_UV) * _Color * _Color1 * _MainColour;
}
)";

// _ClipRect holds minimum x, y and maximum x, y in the space of v_WorldPos. The maximum edge is
// exclusive, so adjoining rects share no fragment. For x from 0 to 100 with softness 10, a
// fragment at x = 4 fades to 0.4; the fades of both axes multiply. The alpha test comes last
// because it must see the faded alpha.
const char* kUIDefault = R"(#version 330 core
in vec3 v_WorldPos;
in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ClipRect;
uniform float _UseClipRect;
uniform vec4 _ClipSoftness;
uniform float _UIAlphaClip;
uniform float _Greyscale;
out vec4 o_Color;
void main() {
  float fade = 1.0;
  if (_UseClipRect > 0.5) {
    if (v_WorldPos.x < _ClipRect.x || v_WorldPos.y < _ClipRect.y ||
        v_WorldPos.x >= _ClipRect.z || v_WorldPos.y >= _ClipRect.w) discard;
    // Soft edges fade in over the softness from the clip rect's border.
    if (_ClipSoftness.x > 0.0)
      fade *= clamp(min(v_WorldPos.x - _ClipRect.x, _ClipRect.z - v_WorldPos.x) / _ClipSoftness.x, 0.0, 1.0);
    if (_ClipSoftness.y > 0.0)
      fade *= clamp(min(v_WorldPos.y - _ClipRect.y, _ClipRect.w - v_WorldPos.y) / _ClipSoftness.y, 0.0, 1.0);
  }
  o_Color = texture(_MainTex, v_UV) * v_Color * _Color;
  o_Color.rgb = mix(o_Color.rgb, vec3(dot(o_Color.rgb, vec3(0.299, 0.587, 0.114))), clamp(_Greyscale, 0.0, 1.0));
  o_Color.a *= fade;
  // A mask's stencil pass keeps only the fragments the graphic covers.
  if (_UIAlphaClip > 0.5 && o_Color.a < 0.001) discard;
}
)";

const char* kSpritesDefault = R"(#version 330 core
in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 o_Color;
void main() { o_Color = texture(_MainTex, v_UV) * v_Color * _Color; }
)";

// The tint comes from _TintColor, so setting _Color does nothing here.
const char* kParticlesAlphaBlended = R"(#version 330 core
in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform vec4 _TintColor;
out vec4 o_Color;
void main() { o_Color = texture(_MainTex, v_UV) * v_Color * _TintColor; }
)";

struct Entry {
  const char* name;
  const char* fragment;
};

// The first match wins, so a repeated name would hide the later entry.
const Entry kShaders[] = {
    {"Unlit/Color", kUnlitColor}, {"Unlit/Texture", kUnlitTexture}, {"Lit/Simple", kLitSimple},
    {"Matcap", kMatcap},          {"UI/Default", kUIDefault},       {"Sprites/Default", kSpritesDefault},
    {"Particles/Alpha Blended", kParticlesAlphaBlended},
};

}  // namespace

// Names compare whole and case-sensitively: "Unlit" does not find "Unlit/Color".
ShaderSource FindShaderSource(std::string_view shaderName) {
  for (const Entry& e : kShaders)
    if (shaderName == e.name) return ShaderSource{kVertex, e.fragment};
  return ShaderSource{nullptr, nullptr};
}

}  // namespace Engine::Gl
