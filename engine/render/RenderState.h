#pragma once
// The render state a material sets: blending, culling and depth.

namespace Engine {

enum class BlendMode {
  Opaque,      // no blending
  AlphaBlend,  // src * a + dst * (1 - a)
  Additive,    // src * a + dst
};

enum class CullMode { Off, Front, Back };

enum class CompareFunction { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

// Render queues: opaque geometry first, front to back; from Transparent on,
// back to front.
namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int GeometryLast = 2500;  // the last queue drawn as opaque
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
}  // namespace RenderQueue

}  // namespace Engine
