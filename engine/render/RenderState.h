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

// What a fragment that passes the stencil and depth tests does to the
// stencil value.
enum class StencilOp { Keep, Zero, Replace, IncrementSaturate, DecrementSaturate, Invert };

// The stencil test and write of a draw: the fragment passes when
// (ref & readMask) compare (stored & readMask); a passing fragment applies
// passOp to the bits of writeMask. Off, the stencil is neither tested nor
// written.
struct StencilState {
  bool enabled = false;
  int reference = 0;
  CompareFunction compare = CompareFunction::Always;
  StencilOp passOp = StencilOp::Keep;
  int readMask = 0xFF;
  int writeMask = 0xFF;

  friend bool operator==(const StencilState&, const StencilState&) = default;
};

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
