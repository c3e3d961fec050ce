// Line graphics: mitred and bevelled polyline joints, closed loops, separate
// segments, relative points and input the mesh must not take.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include <glm/geometric.hpp>

#include "UITestSupport.h"
#include "engine/ui/core/UILineRenderer.h"
#include "engine/ui/core/VertexHelper.h"

using namespace Engine;
using namespace Engine::UI;
using namespace UITesting;

namespace {

class UILineRendererTest : public UITest {
protected:
  void SetUp() override {
    UITest::SetUp();
    Screen::SetHeadlessSize(800, 600);
    canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Line", canvas->rectTransform());
    rt->SetSizeDelta({200.0f, 100.0f});
    line = rt->sceneObject()->AddComponent<UILineRenderer>();
    line->SetThickness(10.0f);
  }

  const std::vector<UIVertex>& Built() {
    Canvas::ForceUpdateCanvases();
    return line->canvasRenderer()->vertices();
  }

  bool HasVertexAt(Vector2 p) {
    for (const UIVertex& v : Built())
      if (glm::length(Vector2(v.position) - p) < 1e-3f) return true;
    return false;
  }

  // Twice the covered area of every triangle, summed.
  float Area() {
    Canvas::ForceUpdateCanvases();
    const CanvasRenderer& cr = *line->canvasRenderer();
    const auto& idx = cr.GetIndices(0);
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
      const Vector2 a(cr.vertices()[idx[i]].position), b(cr.vertices()[idx[i + 1]].position),
          c(cr.vertices()[idx[i + 2]].position);
      area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
  }

  Canvas* canvas = nullptr;
  UILineRenderer* line = nullptr;
};

TEST_F(UILineRendererTest, JointsAreMitredUpToTheLimitThenBevelled) {
  struct Case {
    const char* name;
    Vector2 end;   // the second segment runs from (0, 0) to here
    bool mitred;
  };
  // The first segment comes in along +x to (0, 0). A mitre's length over
  // half the thickness is 1 / cos(half the turn): sqrt(2) at 90 degrees,
  // about 3.9 at 150, 11.5 at 170 (over the default limit of 4).
  const Case cases[] = {
      {"right angle", {0.0f, 40.0f}, true},
      {"150 degrees", {-40.0f * std::cos(glm::radians(30.0f)), 40.0f * std::sin(glm::radians(30.0f))}, true},
      {"170 degrees", {-40.0f * std::cos(glm::radians(10.0f)), 40.0f * std::sin(glm::radians(10.0f))}, false},
      {"straight back", {-40.0f, 0.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    line->SetPoints({{-40.0f, 0.0f}, {0.0f, 0.0f}, c.end});
    const auto& verts = Built();
    // Two quads, and a fill triangle where the joint is bevelled.
    EXPECT_EQ(verts.size(), c.mitred ? 8u : 11u);
    for (const UIVertex& v : verts) {
      EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
    }
  }
  // The right angle's outer point sits on the diagonal, half the thickness
  // out on both axes; the inner one mirrors it.
  line->SetPoints({{-40.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 40.0f}});
  EXPECT_TRUE(HasVertexAt({5.0f, -5.0f}));
  EXPECT_TRUE(HasVertexAt({-5.0f, 5.0f}));
  // A stricter limit bevels the same joint.
  line->SetMiterLimit(1.2f);
  EXPECT_EQ(Built().size(), 11u);
  EXPECT_FALSE(HasVertexAt({5.0f, -5.0f}));
}

TEST_F(UILineRendererTest, ALoopClosesWithEveryCornerMitred) {
  line->SetLoop(true);
  // The last point repeats the first: it is not a fifth corner.
  line->SetPoints({{-20.0f, -20.0f}, {20.0f, -20.0f}, {20.0f, 20.0f}, {-20.0f, 20.0f}, {-20.0f, -20.0f}});
  EXPECT_EQ(Built().size(), 16u);
  for (const Vector2 corner : {Vector2(-25.0f, -25.0f), Vector2(25.0f, -25.0f), Vector2(25.0f, 25.0f),
                               Vector2(-25.0f, 25.0f), Vector2(-15.0f, -15.0f), Vector2(15.0f, 15.0f)}) {
    EXPECT_TRUE(HasVertexAt(corner)) << corner.x << ", " << corner.y;
  }
  // A 50-square frame less its 30-square hole.
  EXPECT_NEAR(Area(), 50.0f * 50.0f - 30.0f * 30.0f, 0.5f);
  // Open again, the repeated point is an end: both ends are square at the
  // first corner and the corners between stay mitred.
  line->SetLoop(false);
  EXPECT_EQ(Built().size(), 16u);
  EXPECT_TRUE(HasVertexAt({-20.0f, -25.0f}));
  EXPECT_TRUE(HasVertexAt({-25.0f, -20.0f}));
  EXPECT_FALSE(HasVertexAt({-25.0f, -25.0f}));
  EXPECT_TRUE(HasVertexAt({25.0f, 25.0f}));
}

TEST_F(UILineRendererTest, SegmentsRelativePointsAndBadInput) {
  line->SetLineMode(UILineRenderer::LineMode::Segments);
  // Two strokes; a zero-length pair and a lone last point draw nothing.
  line->SetPoints({{0.0f, 0.0f}, {40.0f, 0.0f}, {0.0f, 10.0f}, {0.0f, 50.0f}, {5.0f, 5.0f}, {5.0f, 5.0f}, {9.0f, 9.0f}});
  EXPECT_EQ(Built().size(), 8u);
  EXPECT_NEAR(Area(), 2.0f * 40.0f * 10.0f, 0.5f);

  // Relative points run over the rect (200 x 100, centred).
  line->SetRelativeSize(true);
  line->SetPoints({{0.0f, 0.5f}, {1.0f, 0.5f}});
  EXPECT_TRUE(HasVertexAt({-100.0f, 5.0f}));
  EXPECT_TRUE(HasVertexAt({100.0f, -5.0f}));
  line->SetRelativeSize(false);

  // Points that are not numbers are dropped, not drawn to infinity.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  line->SetLineMode(UILineRenderer::LineMode::Polyline);
  line->SetPoints({{0.0f, 0.0f}, {nan, 1.0f}, {30.0f, 0.0f}, {inf, 0.0f}});
  EXPECT_EQ(Built().size(), 4u);
  for (const UIVertex& v : Built()) EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));

  // No thickness, one point, or a thickness that is not a number: no mesh.
  line->SetThickness(nan);
  EXPECT_EQ(line->thickness(), 0.0f);
  EXPECT_TRUE(Built().empty());
  line->SetThickness(4.0f);
  line->SetPoints({{3.0f, 3.0f}});
  EXPECT_TRUE(Built().empty());
}

}  // namespace
