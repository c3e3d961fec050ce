#pragma once
// Fixture and small builders for rendering tests.
//
// Tests draw offscreen: SDL's offscreen video driver (EGL on llvmpipe)
// unless VESKO_TEST_REAL_WINDOW=1, which keeps the environment's driver and
// shows the window (the Xvfb run). With no GL at all the renderer falls
// back to null and pixel checks are left out, nothing else; the golden
// tests then skip with noPixelsReason() (see support/GoldenImage.h).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/render/Graphics.h"

namespace Engine {
class Mesh;
class Material;
class SceneObject;
}  // namespace Engine

namespace Testing {

bool RealWindowRequested();
// SDL_VIDEODRIVER=offscreen unless a real window is asked for or a driver
// is already chosen.
void UseOffscreenVideo();

class RenderTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // Starts the renderer with a window of that size (hidden unless a real
  // window is asked for). Returns the backend that came up.
  Engine::RendererBackend StartGraphics(Engine::RendererBackend backend = Engine::RendererBackend::Auto,
                                        int width = 160, int height = 120);
  bool HasPixels() const { return Engine::Graphics::backend() == Engine::RendererBackend::OpenGL; }
  // Why the last StartGraphics drew without GL, for a skipped comparison.
  const std::string& noPixelsReason() const { return m_NoPixelsReason; }
  // One frame through the frame loop.
  void Frame();

private:
  std::string m_NoPixelsReason;
};

// A unit cube centred on the origin: 24 vertices, per-face normals and uvs.
std::shared_ptr<Engine::Mesh> MakeCube(float size = 1.0f);
// A quad in the XY plane from (0, 0) to (w, h), facing -Z, uvs 0..1.
std::shared_ptr<Engine::Mesh> MakeQuad(float width, float height);
// A token: a profile of (radius, height) points revolved around Y.
std::shared_ptr<Engine::Mesh> MakeLathe(const std::vector<Engine::Vector2>& profile, int segments);
// A matcap picture: a lit sphere of the given colours.
std::shared_ptr<Engine::Texture2D> MakeMatcap(Engine::Color32 light, Engine::Color32 dark, int size = 64);

// An object with a MeshFilter and MeshRenderer.
Engine::SceneObject* MakeMeshObject(const char* name, std::shared_ptr<Engine::Mesh> mesh,
                                    std::shared_ptr<Engine::Material> material, int layer = 0);

// The pixel at (x, y) from the bottom-left corner.
Engine::Color32 PixelAt(const Engine::Texture2D& image, int x, int y);
// True when every channel is within tolerance.
bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 6);

}  // namespace Testing
