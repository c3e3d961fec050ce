// Graphics: custom meshes through VertexHelper, dirtying and the rebuild
// before drawing, the colours the drawer writes, and cross-fades.

#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/IMeshModifier.h"
#include "engine/ui/core/VertexHelper.h"
#include "support/TestSupport.h"

using namespace Engine;
using namespace Engine::UI;
using namespace UITesting;

namespace {

// A triangle over the rect, counting its rebuilds.
class Triangle : public Cloneable<Triangle, Graphic> {
public:
  // Rises by one per call of OnPopulateMesh, which lets a test tell a rebuild from a mesh that was
  // kept.
  int populated = 0;

protected:
  void OnPopulateMesh(VertexHelper& vh) override {
    ++populated;
    // Starts from an empty helper, so that indices 0 to 2 below mean the vertices added here:
    // bottom left, apex, bottom right. The tests rely on that order when they read vertex 1 or 2.
    vh.Clear();
    const Rect r = GetPixelAdjustedRect();
    vh.AddVert(Vector3(r.xMin(), r.yMin(), 0.0f), color(), Vector2(0.0f, 0.0f));
    vh.AddVert(Vector3(r.center().x, r.yMax(), 0.0f), color(), Vector2(0.5f, 1.0f));
    vh.AddVert(Vector3(r.xMax(), r.yMin(), 0.0f), color(), Vector2(1.0f, 0.0f));
    vh.AddTriangle(0, 1, 2);
  }
};

// Doubles every vertex's height.
class Stretch : public Cloneable<Stretch, UIBehaviour>, public IMeshModifier {
public:
  // Works on the vertices that OnPopulateMesh has already produced, and changes them in place.
  void ModifyMesh(VertexHelper& vh) override {
    for (UIVertex& v : vh.vertices()) v.position.y *= 2.0f;
  }
};

// An 800 x 600 screen puts the canvas centre at (400, 300). The triangle's rect is 100 x 50 around
// that point, so its local coordinates run from -50 to 50 and from -25 to 25.
class GraphicTest : public UITest {
protected:
  void SetUp() override {
    UITest::SetUp();
    Screen::SetHeadlessSize(800, 600);
    canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Triangle", canvas->rectTransform());
    rt->SetSizeDelta({100.0f, 50.0f});
    graphic = rt->sceneObject()->AddComponent<Triangle>();
  }
  Canvas* canvas = nullptr;
  Triangle* graphic = nullptr;
};

TEST_F(GraphicTest, DirtyGraphicsRebuildOnceBeforeDrawing) {
  int verticesDirtied = 0, materialDirtied = 0;
  // Registered after the component was added, so the counters leave out the dirtying that creation
  // caused.
  graphic->RegisterDirtyVerticesCallback([&] { ++verticesDirtied; });
  graphic->RegisterDirtyMaterialCallback([&] { ++materialDirtied; });
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(graphic->populated, 1);
  EXPECT_EQ(graphic->canvasRenderer()->vertexCount(), 3);

  // Unchanged: no rebuild.
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(graphic->populated, 1);

  // The second call sets the colour it already has and is ignored. Together with the explicit
  // SetVerticesDirty that makes two notifications, but the graphic is queued once and rebuilds
  // once.
  graphic->SetColor(Color::red());
  graphic->SetColor(Color::red());
  graphic->SetVerticesDirty();
  EXPECT_TRUE(CanvasUpdateRegistry::IsQueuedForGraphics(graphic));
  EXPECT_EQ(verticesDirtied, 2);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(graphic->populated, 2);
  EXPECT_EQ(graphic->canvasRenderer()->vertices()[0].color, Color32(255, 0, 0, 255));

  // A resize of the rect is a rebuild too.
  graphic->rectTransform()->SetSizeDelta({200.0f, 50.0f});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(graphic->populated, 3);
  // Vertex 2 is the bottom right corner, at half of the new width of 200.
  EXPECT_FLOAT_EQ(graphic->canvasRenderer()->vertices()[2].position.x, 100.0f);

  auto mat = std::make_shared<Material>(*Graphic::defaultGraphicMaterial());
  graphic->SetMaterial(mat);
  // A count of 1 also shows that the colour change and the resize above did not dirty the
  // material.
  EXPECT_EQ(materialDirtied, 1);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(graphic->canvasRenderer()->GetMaterial(0), mat);
  EXPECT_EQ(canvas->drawList().batches.at(0).sourceMaterial, mat.get());

  // Disabled graphics leave the queue and the draw list.
  graphic->SetVerticesDirty();
  graphic->SetEnabled(false);
  EXPECT_FALSE(CanvasUpdateRegistry::IsQueuedForGraphics(graphic));
  Canvas::ForceUpdateCanvases();
  EXPECT_TRUE(canvas->drawList().graphics.empty());
}

TEST_F(GraphicTest, MeshModifiersAndTheDrawnVertices) {
  graphic->sceneObject()->AddComponent<Stretch>();
  graphic->SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
  graphic->rectTransform()->SetAnchoredPosition({10.0f, 20.0f});
  auto* group = canvas->sceneObject()->AddComponent<CanvasGroup>();
  group->SetAlpha(0.5f);
  graphic->canvasRenderer()->SetColor(Color(0.0f, 1.0f, 1.0f, 1.0f));
  Canvas::ForceUpdateCanvases();

  // This mesh holds the vertices as drawn, in screen coordinates and with the final colours, while
  // the canvas renderer keeps them local to the graphic.
  const Mesh& mesh = *canvas->drawList().mesh;
  ASSERT_EQ(mesh.vertexCount(), 3);
  // The apex: (0, 25) locally, stretched to 50, moved by the anchored
  // position and the canvas's placement at the screen's centre.
  EXPECT_NEAR(mesh.vertices()[1].x, 400.0f + 10.0f, 1e-3f);
  EXPECT_NEAR(mesh.vertices()[1].y, 300.0f + 20.0f + 50.0f, 1e-3f);
  // Vertex colour x tint x group alpha.
  const Color c = mesh.colors()[1];
  EXPECT_NEAR(c.r, 0.0f, 1e-3f);
  EXPECT_NEAR(c.g, 1.0f, 1e-3f);
  // Vertex colours have 8 bits per channel, so 0.5 is stored as roughly 0.502; hence the wider
  // tolerance.
  EXPECT_NEAR(c.a, 0.5f * 0.5f, 0.01f);
  // Only the group's alpha counts as inherited, not the graphic's own colour or tint.
  EXPECT_FLOAT_EQ(graphic->canvasRenderer()->GetInheritedAlpha(), 0.5f);
}

TEST_F(GraphicTest, VertexHelperRefusesBadTrianglesAndFillsMeshes) {
  // The refused triangle shows up as a logged error and not as an exception, so the log has to be
  // captured.
  Testing::LogCapture log;
  VertexHelper vh;
  UIVertex quad[4];
  quad[0].position = {0, 0, 0};
  quad[1].position = {0, 1, 0};
  quad[2].position = {1, 1, 0};
  quad[3].position = {1, 0, 0};
  vh.AddUIVertexQuad(quad);
  vh.AddTriangle(0, 1, 9);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "refers past the 4 vertices"));
  // Six indices are the quad's two triangles; nothing of the refused one was added.
  EXPECT_EQ(vh.currentIndexCount(), 6);
  // Triangles added from here go to the second submesh. Vertices are shared between submeshes, so
  // the next triangle can combine two corners of the quad with the new vertex 4.
  vh.StartSubMesh();
  vh.AddVert(Vector3(2, 0, 0), Color32(1, 2, 3, 4), Vector2(0.25f, 0.75f));
  vh.AddTriangle(3, 2, 4);
  Mesh mesh;
  vh.FillMesh(mesh);
  EXPECT_EQ(mesh.vertexCount(), 5);
  EXPECT_EQ(mesh.subMeshCount(), 2);
  EXPECT_EQ(mesh.GetTriangles(1).size(), 3u);
  EXPECT_EQ(mesh.uv0()[4], Vector2(0.25f, 0.75f));
  // Reads the mesh back into a helper, to show that vertices and colours survive the round trip.
  VertexHelper back(mesh);
  EXPECT_EQ(back.currentVertCount(), 5);
  EXPECT_EQ(back.GetUIVertex(4).color, Color32(1, 2, 3, 4));
}

struct FadeCase {
  const char* name;
  bool ignoreTimeScale;
  float timeScale;
  // Tint alpha after each of five 0.1 s frames of a 0.4 s fade from 1 to 0.
  float expected[5];
};

// At half time scale a 0.1 s frame advances a scaled fade by 0.05 s, an eighth of 0.4 s, so alpha
// falls by 0.125 a frame and is at 0.375 after five. A fade that ignores the time scale falls by
// 0.25 a frame, even when the game is paused.
TEST_F(GraphicTest, CrossFadeAlphaOverSteppedFrames) {
  const FadeCase cases[] = {
      {"scaled time", false, 1.0f, {0.75f, 0.5f, 0.25f, 0.0f, 0.0f}},
      {"half time scale", false, 0.5f, {0.875f, 0.75f, 0.625f, 0.5f, 0.375f}},
      {"unscaled time at half scale", true, 0.5f, {0.75f, 0.5f, 0.25f, 0.0f, 0.0f}},
      {"paused, unscaled", true, 0.0f, {0.75f, 0.5f, 0.25f, 0.0f, 0.0f}},
      {"paused, scaled", false, 0.0f, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f}},
  };
  for (const FadeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row has to start from alpha 1. Some rows end with their fade still running, and the
    // next CrossFadeAlpha replaces it.
    graphic->canvasRenderer()->SetColor(Color::white());
    Time::SetTimeScale(c.timeScale);
    graphic->CrossFadeAlpha(0.0f, 0.4f, c.ignoreTimeScale);
    EXPECT_TRUE(graphic->isFading());
    for (int frame = 0; frame < 5; ++frame) {
      Step(0.1f);
      EXPECT_NEAR(graphic->canvasRenderer()->GetAlpha(), c.expected[frame], 1e-4f) << "frame " << frame;
    }
    // Only alpha moves.
    EXPECT_EQ(graphic->canvasRenderer()->GetColor().r, 1.0f);
    graphic->canvasRenderer()->SetColor(Color::white());
  }
  // The time scale is global, so it is put back for whatever runs next.
  Time::SetTimeScale(1.0f);
}

TEST_F(GraphicTest, CrossFadeColorModesReplacementAndInactiveObjects) {
  CanvasRenderer& cr = *graphic->canvasRenderer();
  // RGB only: alpha stays where it was.
  cr.SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
  // The last three arguments are: ignore the time scale, fade alpha, fade RGB. Halfway through the
  // 0.2 s red is at 0.5, and the target's alpha of 1 is not used.
  graphic->CrossFadeColor(Color(0.0f, 0.0f, 0.0f, 1.0f), 0.2f, false, false, true);
  Step(0.1f);
  EXPECT_NEAR(cr.GetColor().r, 0.5f, 1e-4f);
  EXPECT_EQ(cr.GetColor().a, 0.5f);
  // A new fade replaces the running one from where it is.
  graphic->CrossFadeColor(Color(1.0f, 0.0f, 0.0f, 0.5f), 0.1f, false, true);
  Step(0.1f);
  EXPECT_EQ(cr.GetColor(), Color(1.0f, 0.0f, 0.0f, 0.5f));
  EXPECT_FALSE(graphic->isFading());
  // The replaced fade had 0.1 s left. Had it survived, this step would pull the colour towards
  // black.
  Step(0.1f);
  EXPECT_EQ(cr.GetColor(), Color(1.0f, 0.0f, 0.0f, 0.5f));

  // Zero duration, or an inactive object, jumps to the end.
  graphic->CrossFadeColor(Color::blue(), 0.0f, true, true);
  // Checked without a step in between, as the colour must already be set when the call returns.
  EXPECT_EQ(cr.GetColor(), Color::blue());
  graphic->sceneObject()->SetActive(false);
  graphic->CrossFadeColor(Color::green(), 1.0f, true, true);
  EXPECT_EQ(cr.GetColor(), Color::green());

  // Deactivated while fading: the fade stops where it is.
  graphic->sceneObject()->SetActive(true);
  graphic->CrossFadeAlpha(0.0f, 1.0f, true);
  Step(0.25f);
  const float partway = cr.GetAlpha();
  EXPECT_NEAR(partway, 0.75f, 1e-4f);
  graphic->sceneObject()->SetActive(false);
  Step(0.25f);
  graphic->sceneObject()->SetActive(true);
  Step(0.25f);
  // Compared exactly: the fade neither went on while the object was inactive nor resumed when it
  // came back.
  EXPECT_EQ(cr.GetAlpha(), partway);
}

TEST_F(GraphicTest, TweenRunnerCallsBackAndSurvivesItsOwnersDestruction) {
  TweenRunner runner;
  runner.Init(graphic);
  float value = -1.0f;
  bool finished = false;
  FloatTween tween;
  tween.startValue = 10.0f;
  tween.targetValue = 20.0f;
  tween.tweenDuration = 0.2f;
  tween.onValueChange = [&](float v) { value = v; };
  tween.onFinish = [&] { finished = true; };
  runner.StartTween(tween);
  Step(0.1f);
  // Half of the 0.2 s has passed, so the value is halfway from 10 to 20. The last callback then
  // delivers exactly the target.
  EXPECT_NEAR(value, 15.0f, 1e-4f);
  Step(0.1f);
  EXPECT_EQ(value, 20.0f);
  EXPECT_TRUE(finished);

  // The owner destroyed mid-tween: nothing more is set.
  runner.StartTween(tween);
  Step(0.05f);
  const float before = value;
  // The runner itself lives on, but its owner is gone. The fixture's graphic pointer is dangling
  // from here on and must not be used.
  Object::DestroyImmediate(graphic->sceneObject());
  Step(0.05f);
  Step(0.05f);
  EXPECT_EQ(value, before);
  EXPECT_EQ(TweenRunner::runningCount(), 0);
}

}  // namespace

TEST_F(GraphicTest, AGraphicWithNoOpacityKeepsItsPlaceButDrawsNoPixels) {
  // Adds up the indices over all batches; the single triangle gives 3 when it is drawn and 0 when
  // it is skipped.
  const auto drawnIndices = [&] {
    int total = 0;
    for (const UIBatch& b : canvas->drawList().batches) total += b.indexCount;
    return total;
  };
  Canvas::ForceUpdateCanvases();
  ASSERT_EQ(drawnIndices(), 3);

  struct Case {
    const char* name;
    float graphicAlpha;
    float groupAlpha;
    bool opaqueMaterial;
    int indices;
  };
  // Skipping depends on the combined alpha being zero, whether that comes from the colour or from
  // the group. An alpha of 0.01 still draws. An opaque material does not blend by alpha, so its
  // pixels would show even at zero and it has to be drawn.
  const Case cases[] = {
      {"transparent colour", 0.0f, 1.0f, false, 0},
      {"faded out by its group", 1.0f, 0.0f, false, 0},
      {"nearly transparent", 0.01f, 1.0f, false, 3},
      {"transparent colour, opaque material", 0.0f, 1.0f, true, 3},
  };
  auto* group = canvas->sceneObject()->AddComponent<CanvasGroup>();
  // A copy, so that changing the blend mode leaves the shared default material alone.
  auto opaque = std::make_shared<Material>(*Graphic::defaultGraphicMaterial());
  opaque->SetBlendMode(BlendMode::Opaque);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    graphic->SetColor(Color(1.0f, 1.0f, 1.0f, c.graphicAlpha));
    group->SetAlpha(c.groupAlpha);
    graphic->SetMaterial(c.opaqueMaterial ? opaque : nullptr);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(drawnIndices(), c.indices);
    // Still placed: the pointer finds it where it is.
    ASSERT_EQ(canvas->drawList().graphics.size(), 1u);
    // A graphic that is not drawn at all has a depth of -1, so a depth of 0 or more means it kept
    // its place in the order.
    EXPECT_GE(graphic->canvasRenderer()->absoluteDepth(), 0);
  }
}
