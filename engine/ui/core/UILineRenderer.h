#pragma once
// UILineRenderer: lines through points in the graphic's local space (or,
// with relativeSize, in 0..1 of its rect), thickness in canvas units.
//
//   Segments  every two points make a separate segment (an odd last point
//             is ignored)
//   Polyline  one connected line, joints mitred; a mitre longer than
//             miterLimit times half the thickness falls back to a bevel
//
// Texture coordinates run 0..1 across the thickness (v) and along each
// segment (u), so a texture can draw dashes or soft edges.

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/TextureRef.h"
#include "engine/ui/core/MaskableGraphic.h"

namespace Engine::UI {

class UILineRenderer : public Cloneable<UILineRenderer, MaskableGraphic> {
public:
  enum class LineMode { Segments = 0, Polyline = 1 };

  UILineRenderer();
  UILineRenderer(const UILineRenderer& other) = default;

  const std::vector<Vector2>& points() const { return m_Points; }
  void SetPoints(std::vector<Vector2> points);
  float thickness() const { return m_Thickness; }
  void SetThickness(float thickness);
  LineMode lineMode() const { return m_LineMode; }
  void SetLineMode(LineMode mode);
  // A polyline closes back to its first point.
  bool loop() const { return m_Loop; }
  void SetLoop(bool loop);
  float miterLimit() const { return m_MiterLimit; }
  // At least 1.
  void SetMiterLimit(float limit);
  bool relativeSize() const { return m_RelativeSize; }
  void SetRelativeSize(bool relative);
  const TextureRef& texture() const { return m_Texture; }
  void SetTexture(TextureRef texture);

  TextureRef mainTexture() const override;

protected:
  void OnPopulateMesh(VertexHelper& vh) override;
  virtual void PopulateSegments(VertexHelper& vh, const std::vector<Vector2>& points);
  virtual void PopulatePolyline(VertexHelper& vh, const std::vector<Vector2>& points);

  std::vector<Vector2> m_Points;
  float m_Thickness = 2.0f;
  LineMode m_LineMode = LineMode::Polyline;
  bool m_Loop = false;
  float m_MiterLimit = 4.0f;
  bool m_RelativeSize = false;
  TextureRef m_Texture;
};

}  // namespace Engine::UI
