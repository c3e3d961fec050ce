#pragma once
// GLSL 3.30 sources of the built-in shaders, by shader name.

#include <string_view>

namespace Engine::Gl {

struct ShaderSource {
  const char* vertex;
  const char* fragment;
};

// Null fields for an unknown name.
ShaderSource FindShaderSource(std::string_view shaderName);

}  // namespace Engine::Gl
