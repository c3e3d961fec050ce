#pragma once
// The fixture of the view tests that draw: the render test's graphics, the
// UI's process-wide state (tweens, canvases, sprite atlases, fonts) reset
// before and after, and DejaVuSans registered as the default face (the
// pictures never depend on the content's fonts). Art() reads a picture the
// art build rendered beside the content build.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasDrawer.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/SpriteAtlas.h"
#include "engine/ui/text/FontRegistry.h"
#include "engine/render/RenderTestSupport.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "views/support/ArtBuildPictures.h"

namespace Testing {

// The scene's camera, clearing to the background colour.
inline Engine::SceneObject* MainCamera(const Engine::Color& background) {
  Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
  cameraObject->AddComponent<Engine::Camera>()->SetBackgroundColor(background);
  return cameraObject;
}
// A screen-space canvas at the root of the scene.
inline Engine::SceneObject* ScreenCanvas() {
  Engine::SceneObject* canvasObject = Engine::SceneObject::Create("Canvas");
  canvasObject->AddComponent<Engine::UI::RectTransform>();
  canvasObject->AddComponent<Engine::UI::Canvas>();
  return canvasObject;
}

class UIRenderTest : public RenderTest {
protected:
  void SetUp() override {
    RenderTest::SetUp();
    ResetUI();
    m_Sans = DejaVu("DejaVuSans");
    ASSERT_TRUE(m_Sans);
    Engine::UI::FontRegistry::Register("DejaVuSans", m_Sans);
    Engine::UI::FontRegistry::SetDefaultFont(m_Sans);
  }
  void TearDown() override {
    ResetUI();
    RenderTest::TearDown();
  }
  // A picture of the art build by its path there ("Harrowmere/Avatar/
  // Harrowmere_Crane@half.png"), as a sprite of the whole picture; null when
  // it is missing or unreadable.
  static std::shared_ptr<Engine::Sprite> Art(const std::string& path) { return Testing::ArtBuildPicture(path); }
  static void ResetUI() {
    Engine::Tween::Glidex::ResetForTests();
    Engine::UI::CanvasUpdateRegistry::ResetForTests();
    Engine::UI::CanvasDrawer::ResetForTests();
    Engine::UI::SpriteAtlasManager::ResetForTests();
    Engine::UI::FontRegistry::Clear();
  }

  std::shared_ptr<Engine::UI::Font> m_Sans;
};

}  // namespace Testing
