#pragma once
// The fixture of UI scenes drawn offscreen and compared with stored
// pictures: a clean UI state per test, a camera that clears to kBackground
// with a root overlay canvas over it, elements placed from the canvas's
// centre, and the comparison against the pictures in the golden/ folder
// next to the test's source.
//
//   Canvas* canvas = BuildStage(200, 140);
//   RectTransform* panel = Element("Panel", canvas->sceneObject(), {0, 0}, {160, 100});
//   ...
//   Frame();
//   if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
//   const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
//   ExpectGolden(*shot, __FILE__, "panel.png");

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasDrawer.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/SpriteAtlas.h"
#include "engine/ui/text/FontRegistry.h"
#include "support/GoldenImage.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace Testing {

class UIGoldenTest : public RenderTest {
protected:
  static inline const Engine::Color32 kBackground{24, 28, 40, 255};

  void SetUp() override {
    RenderTest::SetUp();
    Reset();
  }
  void TearDown() override {
    Reset();
    RenderTest::TearDown();
  }
  static void Reset() {
    Engine::UI::CanvasUpdateRegistry::ResetForTests();
    Engine::UI::CanvasDrawer::ResetForTests();
    Engine::UI::SpriteAtlasManager::ResetForTests();
    Engine::UI::FontRegistry::Clear();
  }

  // A camera that clears to the background and a root overlay canvas.
  Engine::UI::Canvas* BuildStage(int width, int height) {
    StartGraphics(Engine::RendererBackend::Auto, width, height);
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
    cameraObject->AddComponent<Engine::Camera>()->SetBackgroundColor(kBackground.ToColor());
    Engine::SceneObject* canvasObject = Engine::SceneObject::Create("Canvas");
    canvasObject->AddComponent<Engine::UI::RectTransform>();
    return canvasObject->AddComponent<Engine::UI::Canvas>();
  }

  // An element of size at position (its centre, from the parent's centre).
  static Engine::UI::RectTransform* Element(const char* name, Engine::SceneObject* parent, Engine::Vector2 position,
                                            Engine::Vector2 size) {
    auto* rt = Engine::SceneObject::Create(name, parent)->AddComponent<Engine::UI::RectTransform>();
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
  }

  // Compares with golden/<name> beside sourceFile (pass __FILE__).
  static void ExpectGolden(const Engine::Texture2D& shot, const char* sourceFile, const std::string& name) {
    const GoldenResult result = CompareWithGolden(shot, GoldenPath(sourceFile, name));
    EXPECT_TRUE(result.ok) << name << ": " << result.message;
  }

  // The screen pixel under a point of an element's local space.
  static Engine::Color32 PixelUnder(const Engine::Texture2D& shot, const Engine::Transform& t, Engine::Vector2 local) {
    const Engine::Vector3 p = t.TransformPoint(Engine::Vector3(local, 0.0f));
    return PixelAt(shot, static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
  }
};

}  // namespace Testing
