// What the menu manager's canvas draws, frame by frame, with SDL's offscreen
// driver: a menu's prepare frame draws it at alpha 0 (the window shows what
// was behind it), and a popup draws above its root, invisible in its own
// prepare frame and on top once shown.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DrawOrderSupport.h"
#include "MenuTestSupport.h"
#include "MenuTraceSupport.h"
#include "engine/assets/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasRenderer.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "ui/menus/MenuBehaviour.h"

namespace MenuTesting {
namespace {

using Vesko::UI::MenuSystem::MenuBehaviour;
using Vesko::UI::MenuSystem::MenuOptions;
using Strings = std::vector<std::string>;

const Engine::Color32 kBehind(20, 20, 60, 255);
const Engine::Color32 kRootColour(200, 40, 40, 255);
const Engine::Color32 kPopupColour(40, 200, 40, 255);

// A menu with one image: over its whole rect, or a panel in the middle.
class PaintedMenu final : public TraceMenu {
public:
  PaintedMenu(Trace& trace, std::string label, Engine::Color32 colour, bool fullScreen)
      : TraceMenu(trace, std::move(label)), m_Colour(colour), m_FullScreen(fullScreen) {}
  void BuildView(Engine::SceneObject* root) override {
    auto* rect = Engine::SceneObject::Create("Paint", root)->AddComponent<Engine::UI::RectTransform>();
    if (m_FullScreen) {
      rect->SetAnchors(Engine::Vector2(0.0f), Engine::Vector2(1.0f));
      rect->SetSizeDelta(Engine::Vector2(0.0f));
    } else {
      rect->SetSizeDelta(Engine::Vector2(800.0f, 600.0f));
    }
    rect->sceneObject()->AddComponent<Engine::UI::Image>()->SetColor(m_Colour.ToColor());
  }

private:
  Engine::Color32 m_Colour;
  bool m_FullScreen;
};

class MenuDrawOrderTest : public Testing::RenderTest {
protected:
  void SetUp() override {
    RenderTest::SetUp();
    menus.emplace();
    menus->Register("A", [this] { return std::make_shared<PaintedMenu>(trace, "A", kRootColour, true); });
    menus->Register("P", [this] { return std::make_shared<PaintedMenu>(trace, "P", kPopupColour, false); });
    StartGraphics(Engine::RendererBackend::Auto, 160, 120);
    auto* camera = Engine::SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->SetBackgroundColor(kBehind.ToColor());
  }
  void TearDown() override {
    menus.reset();
    RenderTest::TearDown();
  }

  // One frame, then what the manager's canvas drew: each menu whose
  // graphics were drawn, in draw order, with the alpha they were drawn at;
  // and, with pixels, the colour at the window's centre.
  std::string DrawnFrame() {
    Frame();
    std::string drawn = DrawOrder(menus->manager);
    if (HasPixels()) {
      const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
      const Engine::Color32 c = Testing::PixelAt(*shot, 80, 60);
      drawn += Testing::Near(c, kBehind, 12)        ? " | behind"
               : Testing::Near(c, kRootColour, 12)  ? " | root"
               : Testing::Near(c, kPopupColour, 12) ? " | popup"
                                                    : " | other";
    }
    return drawn;
  }
  Strings Frames(int count) {
    Strings out;
    for (int i = 0; i < count; ++i) out.push_back(DrawnFrame());
    return out;
  }

  Trace trace;
  std::optional<MenuTestSystem> menus;
};

TEST_F(MenuDrawOrderTest, ThePrepareFrameDrawsTheMenuInvisiblyAndAPopupDrawsAboveItsRoot) {
  auto a = std::dynamic_pointer_cast<TraceMenu>(MenuFactory::CreateInstanceByName("A", "frontend"));
  auto p = std::dynamic_pointer_cast<TraceMenu>(MenuFactory::CreateInstanceByName("P", "frontend"));
  ASSERT_TRUE(a && p);
  menus->manager.Show(a);
  Strings frames = Frames(3);
  menus->manager.Show(p, MenuOptions::Overlay(a));
  for (const std::string& frame : Frames(3)) frames.push_back(frame);

  Strings expected = {"A@0", "A@1", "A@1", "A@1 P@0", "A@1 P@1", "A@1 P@1"};
  if (HasPixels()) {
    const char* centre[] = {" | behind", " | root", " | root", " | root", " | popup", " | popup"};
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] += centre[i];
  }
  EXPECT_EQ(frames, expected) << (HasPixels() ? "" : noPixelsReason());
}

}  // namespace
}  // namespace MenuTesting
