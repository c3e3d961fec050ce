#pragma once
// The engine's value types for geometry. Single precision throughout: the
// game's replays and computer players depend on the same float results on
// every build, so no double intermediates and no fused multiply-add.
//
// Conventions: +Y is up, +Z is forward, +X is right; rotations follow the
// usual quaternion rule (q * v rotates v), and Euler angles are degrees
// applied Z first, then X, then Y.

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/ext/vector_int3.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

}  // namespace Engine
