/*
 * Prepares the engine's global state for rendering tests and builds the meshes, textures and
 * objects they draw. SetUp chooses the video driver before anything can open a window and resets
 * the static services; the test then calls StartGraphics, builds its scene and steps frames.
 * TearDown resets the same services and the pool of temporary textures. The mesh builders share
 * one winding rule, the one RecalculateNormals relies on for outward normals.
 */
#include "RenderTestSupport.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include <glm/geometric.hpp>

#include "engine/platform/PlatformEvents.h"
#include "engine/platform/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "support/TestSupport.h"

namespace Testing {

using namespace Engine;

bool RealWindowRequested() {
  // Only the exact text "1" counts; "true", "0" or an unset variable all mean offscreen.
  const char* v = std::getenv("VESKO_TEST_REAL_WINDOW");
  return v != nullptr && std::strcmp(v, "1") == 0;
}

void UseOffscreenVideo() {
  // The final 0 tells setenv not to overwrite, so a driver already set in the environment wins.
  if (!RealWindowRequested()) setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

void RenderTest::SetUp() {
  UseOffscreenVideo();
  FrameLoop::ResetForTests();
  Graphics::ResetForTests();
  Screen::ResetForTests();
  QualitySettings::ResetForTests();
  RenderSettings::ResetForTests();
  PlatformEvents::ResetForTests();
}

void RenderTest::TearDown() {
  FrameLoop::ResetForTests();
  Graphics::ResetForTests();
  // The pool is static, so a temporary still in use here would otherwise show up in the next
  // test's counts.
  RenderTexture::ResetTemporariesForTests();
  Screen::ResetForTests();
  QualitySettings::ResetForTests();
  RenderSettings::ResetForTests();
  PlatformEvents::ResetForTests();
}

RendererBackend RenderTest::StartGraphics(RendererBackend backend, int width, int height) {
  GraphicsSettings s;
  // A direct request for the null renderer never counts as kept away, so it gets its own reason
  // below.
  const bool keptAway = backend != RendererBackend::Null && Testing::KeepGlAwayUnderSanitizer();
  s.backend = keptAway ? RendererBackend::Null : backend;
  s.window.title = "Vesko render test";
  s.window.width = width;
  s.window.height = height;
  s.window.hidden = !RealWindowRequested();
  s.window.resizable = false;
  // Must exist before Initialize, because the cause of a fallback is read from the lines logged
  // there.
  LogCapture log;
  Graphics::Initialize(s);
  m_NoPixelsReason.clear();
  // Looks at what came up, not at what was asked for, since a request for GL can end with the null
  // renderer.
  if (Graphics::backend() == RendererBackend::Null) {
    Screen::SetHeadlessSize(width, height);
    m_NoPixelsReason = "the null renderer was asked for";
    if (keptAway) {
      m_NoPixelsReason = "a sanitised build draws with the null renderer (VESKO_TEST_GL_UNDER_SANITIZER=1 draws with GL)";
    } else if (backend != RendererBackend::Null) {
      const char* driver = std::getenv("SDL_VIDEODRIVER");
      m_NoPixelsReason = "no OpenGL context with SDL's " + std::string(driver ? driver : "default") + " video driver";
      // Graphics says why: "Renderer: no OpenGL (<why>); using the null renderer".
      const std::string opening = "Renderer: no OpenGL (", closing = "); using the null renderer";
      for (const auto& line : log.Lines()) {
        const std::string& t = line.text;
        // The size test comes first so that the two fixed parts cannot overlap and the unsigned
        // subtraction below cannot wrap. "Renderer: no OpenGL (no display); using the null
        // renderer" adds ": no display" to the reason.
        if (t.size() > opening.size() + closing.size() && t.rfind(opening, 0) == 0 &&
            t.compare(t.size() - closing.size(), closing.size(), closing) == 0) {
          m_NoPixelsReason += ": " + t.substr(opening.size(), t.size() - opening.size() - closing.size());
        }
      }
    }
  }
  return Graphics::backend();
}

void RenderTest::Frame() { FrameLoop::Step(1.0f / 60.0f); }

std::shared_ptr<Mesh> MakeCube(float size) {
  const float h = size * 0.5f;
  // n points outward, and u and v are the edges along which the texture coordinates grow. In all
  // six rows the cross product of u and v is -n: the first has (1, 0, 0) x (0, 1, 0) = (0, 0, 1)
  // with n = (0, 0, -1). A row that broke this would turn its face inside out.
  struct Face {
    Vector3 n, u, v;
  };
  // u x v seen from outside runs counter-clockwise.
  const Face faces[] = {
      {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
  };
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<std::uint32_t> tris;
  for (const Face& f : faces) {
    // Read before the four corners are added, so it is the index of the face's first corner: 0, 4,
    // 8 up to 20. Faces share no vertices, because a shared corner could hold only one normal.
    const auto base = static_cast<std::uint32_t>(v.size());
    const Vector3 c = f.n * h;
    v.push_back(c - f.u * h - f.v * h);
    v.push_back(c + f.u * h - f.v * h);
    v.push_back(c + f.u * h + f.v * h);
    v.push_back(c - f.u * h + f.v * h);
    for (int i = 0; i < 4; ++i) n.push_back(f.n);
    uv.insert(uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  auto mesh = std::make_shared<Mesh>("Cube");
  mesh->SetVertices(std::move(v));
  mesh->SetNormals(std::move(n));
  mesh->SetUV0(std::move(uv));
  mesh->SetTriangles(std::move(tris));
  return mesh;
}

std::shared_ptr<Mesh> MakeQuad(float width, float height) {
  auto mesh = std::make_shared<Mesh>("Quad");
  mesh->SetVertices({{0, 0, 0}, {width, 0, 0}, {width, height, 0}, {0, height, 0}});
  mesh->SetUV0({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  mesh->RecalculateNormals();
  return mesh;
}

std::shared_ptr<Mesh> MakeLathe(const std::vector<Vector2>& profile, int segments) {
  std::vector<Vector3> v;
  std::vector<std::uint32_t> tris;
  const auto rows = static_cast<std::uint32_t>(profile.size());
  // Runs one column past the last segment. That column repeats the first position at the full
  // turn, so the final strip needs no wrap-around: 32 segments and 5 profile points make 33 * 5 =
  // 165 vertices. segments must be at least 1, as it divides the angle.
  for (int s = 0; s <= segments; ++s) {
    const float a = 6.2831853f * static_cast<float>(s) / static_cast<float>(segments);
    for (const Vector2& p : profile) v.emplace_back(p.x * std::cos(a), p.y, p.x * std::sin(a));
  }
  for (int s = 0; s < segments; ++s) {
    // Written as r + 1 < rows because rows is unsigned: rows - 1 would wrap to a huge number for
    // an empty profile.
    for (std::uint32_t r = 0; r + 1 < rows; ++r) {
      // Vertices are stored column by column, so a + 1 is the next profile point and a + rows the
      // same point one segment on. With 5 rows, s = 2 and r = 1 give a = 11 and b = 16.
      const std::uint32_t a = static_cast<std::uint32_t>(s) * rows + r, b = a + rows;
      // The profile runs bottom to top and a growing angle runs to the
      // right as seen from outside: a, b, a+1 winds counter-clockwise.
      tris.insert(tris.end(), {a, b, a + 1, b, b + 1, a + 1});
    }
  }
  auto mesh = std::make_shared<Mesh>("Lathe");
  mesh->SetVertices(std::move(v));
  mesh->SetTriangles(std::move(tris));
  mesh->RecalculateNormals();
  return mesh;
}

std::shared_ptr<Texture2D> MakeMatcap(Color32 light, Color32 dark, int size) {
  auto tex = std::make_shared<Texture2D>(size, size);
  std::vector<Color32> px(static_cast<std::size_t>(size * size));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float nx = (x + 0.5f) / size * 2.0f - 1.0f, ny = (y + 0.5f) / size * 2.0f - 1.0f;
      const float r2 = nx * nx + ny * ny;
      // Outside the unit disc the root would be of a negative number, so the depth is held at 0
      // there.
      const float nz = r2 < 1.0f ? std::sqrt(1.0f - r2) : 0.0f;
      // The light comes from the upper left in front. The clamp keeps the far side at the dark
      // colour and also caps the corners, whose vector is longer than 1: the top left one of a 64
      // pixel picture reaches about 1.1.
      const float l = std::clamp(glm::dot(Vector3(nx, ny, nz), glm::normalize(Vector3(-0.5f, 0.6f, 0.6f))), 0.0f, 1.0f);
      // The bytes widen to int before the subtraction, so a light channel below the dark one
      // works: 10 and 50 at l = 0.5 give 50 - 20 = 30.
      auto mix = [&](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(std::lround(b + (a - b) * l)); };
      px[static_cast<std::size_t>(y * size + x)] =
          Color32(mix(light.r, dark.r), mix(light.g, dark.g), mix(light.b, dark.b), 255);
    }
  }
  tex->SetPixels32(px);
  tex->Apply();
  return tex;
}

SceneObject* MakeMeshObject(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, int layer) {
  SceneObject* o = SceneObject::Create(name);
  o->SetLayer(layer);
  o->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
  o->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
  return o;
}

// Rows follow one another from the bottom, so (1, 2) in an image 32 wide is element 65. The
// coordinates must lie inside the image; they are not checked here.
Color32 PixelAt(const Texture2D& image, int x, int y) { return image.rawPixels()[static_cast<std::size_t>(y * image.width() + x)]; }

bool Near(Color32 a, Color32 b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

}  // namespace Testing
