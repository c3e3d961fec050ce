#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

using namespace Engine;
using namespace Testing;

namespace {

class SpriteAndTextureTest : public RenderTest {
protected:
  // An orthographic camera seeing x and y in -1..1.
  Camera* MakeCamera() {
    SceneObject* o = SceneObject::Create("Camera");
    o->transform()->SetPosition({0, 0, -5});
    Camera* c = o->AddComponent<Camera>();
    c->SetOrthographic(true);
    c->SetOrthographicSize(1.0f);
    c->SetBackgroundColor(Color::black());
    return c;
  }
  // The centre pixel of the next frame; under the null renderer the colour
  // it should be, so the checks of the other results still run.
  Color32 Centre(Color32 expected) {
    FrameLoop::Step(0.016f);
    if (!HasPixels()) return expected;
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    return PixelAt(*shot, shot->width() / 2, shot->height() / 2);
  }
};

std::shared_ptr<Texture2D> Solid(Color32 c, int w = 4, int h = 4) {
  auto t = std::make_shared<Texture2D>(w, h);
  t->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(w * h), c));
  t->Apply();
  return t;
}

}  // namespace

TEST_F(SpriteAndTextureTest, SpriteQuadFollowsPivotScaleAndFlip) {
  auto texture = Solid(Color32(255, 255, 255, 255), 64, 32);
  auto sprite = Sprite::Create(texture, Rect(0, 0, 64, 32), Vector2(0.25f, 0.5f), 32.0f);
  ASSERT_TRUE(sprite);
  SceneObject* o = SceneObject::Create("Sprite");
  auto* r = o->AddComponent<SpriteRenderer>();
  EXPECT_EQ(r->drawMesh(), nullptr);  // nothing to draw yet
  r->SetSprite(sprite);
  const Mesh* mesh = r->drawMesh();
  ASSERT_NE(mesh, nullptr);
  // 64 x 32 pixels at 32 per unit: 2 x 1 units, the pivot a quarter across.
  EXPECT_EQ(mesh->bounds().min(), Vector3(-0.5f, -0.5f, 0));
  EXPECT_EQ(mesh->bounds().max(), Vector3(1.5f, 0.5f, 0));
  r->SetFlipX(true);
  EXPECT_EQ(r->drawMesh()->bounds().min(), Vector3(-1.5f, -0.5f, 0));
  // The sprite's texture is bound for this renderer only; the shared
  // material stays untouched.
  ASSERT_NE(r->drawProperties(), nullptr);
  EXPECT_EQ(r->drawProperties()->GetTexture(Shader::PropertyToID("_MainTex")).texture2D(), texture);
  EXPECT_TRUE(r->sharedMaterial()->mainTexture().empty());
  EXPECT_EQ(r->sharedMaterial(), SpriteRenderer::DefaultMaterial());
}

TEST_F(SpriteAndTextureTest, SpritesDrawTintedAndBlended) {
  StartGraphics(RendererBackend::Auto, 64, 64);
  QualitySettings::SetAntiAliasing(0);
  Camera* cam = MakeCamera();
  auto sprite = Sprite::Create(Solid(Color32(255, 255, 255, 255)), Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), 2.0f);
  SceneObject* o = SceneObject::Create("Sprite");
  auto* r = o->AddComponent<SpriteRenderer>();
  r->SetSprite(sprite);
  r->SetColor(Color(0, 1, 0, 1));
  EXPECT_TRUE(Near(Centre(Color32(0, 255, 0, 255)), Color32(0, 255, 0, 255)));
  EXPECT_EQ(cam->lastDrawCount(), 1);
  r->SetColor(Color(1, 0, 0, 0.5f));  // half over black
  EXPECT_TRUE(Near(Centre(Color32(128, 0, 0, 255)), Color32(128, 0, 0, 255), 3));
  // A sprite in front by sorting order covers one behind.
  SceneObject* top = SceneObject::Create("Top");
  auto* tr = top->AddComponent<SpriteRenderer>();
  tr->SetSprite(sprite);
  tr->SetColor(Color(0, 0, 1, 1));
  tr->SetSortingOrder(-1);
  EXPECT_TRUE(Near(Centre(Color32(128, 0, 128, 255)), Color32(128, 0, 128, 255), 3)) << "red half over blue";
  EXPECT_EQ(cam->lastDrawCount(), 2);
}

TEST_F(SpriteAndTextureTest, TexturesReuploadWhenTheirVersionMoves) {
  if (StartGraphics(RendererBackend::Auto, 32, 32) != RendererBackend::OpenGL) GTEST_SKIP() << "only pixels to see";
  QualitySettings::SetAntiAliasing(0);
  MakeCamera();
  auto texture = Solid(Color32(255, 0, 0, 255));
  texture->SetFilterMode(FilterMode::Point);
  auto material = Material::Create("Unlit/Texture");
  material->SetMainTexture(texture);
  MakeMeshObject("Quad", MakeQuad(2, 2), material)->transform()->SetPosition({-1, -1, 0});
  EXPECT_TRUE(Near(Centre({}), Color32(255, 0, 0, 255)));
  texture->SetPixels32(std::vector<Color32>(16, Color32(0, 0, 255, 255)));
  texture->Apply();
  EXPECT_TRUE(Near(Centre({}), Color32(0, 0, 255, 255)));
  // A texture whose pixels were released shows white, not garbage.
  texture->Destroy();
  EXPECT_TRUE(Near(Centre({}), Color32(255, 255, 255, 255)));
  // A matcap with no texture set shows its grey default.
  auto matcap = Material::Create("Matcap");
  SceneObject::Find("Quad")->GetComponent<MeshRenderer>()->SetSharedMaterial(matcap);
  EXPECT_TRUE(Near(Centre({}), Color32(128, 128, 128, 255)));
}

// The renderer names the pictures it holds, the largest first, with a
// mipmapped one's smaller levels counted; one gone or destroyed is no longer
// named.
TEST_F(SpriteAndTextureTest, TheRendererListsThePicturesItHoldsLargestFirst) {
  if (StartGraphics(RendererBackend::Auto, 32, 32) != RendererBackend::OpenGL) {
    EXPECT_TRUE(Graphics::device().heldTextures().empty());
    GTEST_SKIP() << "the null device holds nothing";
  }
  QualitySettings::SetAntiAliasing(0);
  MakeCamera();
  struct Shown {
    const char* name;
    int width, height;
    FilterMode filter;
  };
  const Shown shown[] = {{"Small", 8, 4, FilterMode::Bilinear},
                         {"Large", 32, 16, FilterMode::Bilinear},
                         {"Mipmapped", 16, 16, FilterMode::Trilinear}};
  std::vector<std::shared_ptr<Texture2D>> textures;
  for (const Shown& s : shown) {
    auto texture = Solid(Color32(255, 0, 0, 255), s.width, s.height);
    texture->SetName(s.name);
    texture->SetFilterMode(s.filter);
    auto material = Material::Create("Unlit/Texture");
    material->SetMainTexture(texture);
    MakeMeshObject(s.name, MakeQuad(2, 2), material)->transform()->SetPosition({-1, -1, 0});
    textures.push_back(texture);
  }
  FrameLoop::Step(0.016f);
  auto names = [] {
    std::vector<std::string> out;
    for (const HeldTexture& t : Graphics::device().heldTextures())
      if (t.name == "Small" || t.name == "Large" || t.name == "Mipmapped") out.push_back(t.name);
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"Large", "Mipmapped", "Small"}));
  for (const HeldTexture& t : Graphics::device().heldTextures()) {
    if (t.name == "Large") EXPECT_EQ(t.bytes, 32 * 16 * 4);
    if (t.name == "Mipmapped") EXPECT_EQ(t.bytes, 16 * 16 * 4 + 16 * 16 * 4 / 3);
    if (t.name == "Small") EXPECT_TRUE(t.width == 8 && t.height == 4) << t.width << "x" << t.height;
  }
  Object::DestroyImmediate(SceneObject::Find("Large"));
  textures[1].reset();
  FrameLoop::Step(0.016f);
  EXPECT_EQ(names(), (std::vector<std::string>{"Mipmapped", "Small"}));
  // One destroyed while its material and a caller still hold it gives its
  // storage back at the renderer's next sweep (every 10 frames).
  textures[0]->Destroy();
  for (int i = 0; i < 11; ++i) FrameLoop::Step(0.016f);
  EXPECT_EQ(names(), (std::vector<std::string>{"Mipmapped"}));
}

// A picture left to the renderer, in a process that allows it, keeps
// drawing from the renderer's copy once its own pixels are gone, and new
// pixels come back with a new image; other pictures keep theirs.
TEST_F(SpriteAndTextureTest, APictureLeftToTheRendererDrawsFromTheRenderersCopy) {
  if (StartGraphics(RendererBackend::Auto, 32, 32) != RendererBackend::OpenGL) GTEST_SKIP() << "only pixels to see";
  struct Restore {
    ~Restore() { Texture2D::SetRenderersKeepPixels(false); }
  } restore;
  QualitySettings::SetAntiAliasing(0);
  MakeCamera();
  auto texture = Solid(Color32(255, 0, 0, 255));
  texture->SetFilterMode(FilterMode::Point);
  texture->SetPixelsLeftToRenderer(true);
  auto material = Material::Create("Unlit/Texture");
  material->SetMainTexture(texture);
  MakeMeshObject("Quad", MakeQuad(2, 2), material)->transform()->SetPosition({-1, -1, 0});
  Texture2D::SetRenderersKeepPixels(true);

  EXPECT_TRUE(Near(Centre({}), Color32(255, 0, 0, 255)));
  EXPECT_TRUE(texture->pixelsHandedToRenderer());
  EXPECT_TRUE(texture->rawPixels().empty());
  EXPECT_FALSE(texture->isReadable());
  EXPECT_EQ(texture->width(), 4);
  // Drawn again, and with another filter, from the renderer's copy alone.
  EXPECT_TRUE(Near(Centre({}), Color32(255, 0, 0, 255)));
  texture->SetFilterMode(FilterMode::Trilinear);
  EXPECT_TRUE(Near(Centre({}), Color32(255, 0, 0, 255)));

  texture->Reinitialize(4, 4);
  EXPECT_TRUE(texture->isReadable());
  ASSERT_TRUE(texture->SetPixels32(std::vector<Color32>(16, Color32(0, 0, 255, 255))));
  texture->Apply();
  EXPECT_TRUE(Near(Centre({}), Color32(0, 0, 255, 255)));
  EXPECT_TRUE(texture->pixelsHandedToRenderer());

  auto own = Solid(Color32(0, 255, 0, 255));
  material->SetMainTexture(own);
  EXPECT_TRUE(Near(Centre({}), Color32(0, 255, 0, 255)));
  EXPECT_EQ(own->rawPixels().size(), 16u) << "not left to the renderer";
  Texture2D::SetRenderersKeepPixels(false);
  auto unallowed = Solid(Color32(255, 255, 0, 255));
  unallowed->SetPixelsLeftToRenderer(true);
  material->SetMainTexture(unallowed);
  EXPECT_TRUE(Near(Centre({}), Color32(255, 255, 0, 255)));
  EXPECT_EQ(unallowed->rawPixels().size(), 16u) << "the process did not allow it";
}

TEST_F(SpriteAndTextureTest, UiShaderClipsAndAdditiveBlendAdds) {
  if (StartGraphics(RendererBackend::Auto, 64, 64) != RendererBackend::OpenGL) GTEST_SKIP() << "only pixels to see";
  QualitySettings::SetAntiAliasing(0);
  Camera* cam = MakeCamera();
  cam->SetBackgroundColor(Color(0.25f, 0.25f, 0.25f, 1));
  // A full-view quad clipped to the left half of the view (world x < 0).
  auto ui = Material::Create("UI/Default");
  ui->SetColor(Color(1, 1, 1, 1));
  ui->SetVector("_ClipRect", Vector4(-1, -1, 0, 1));
  ui->SetFloat("_UseClipRect", 1.0f);
  SceneObject* panel = MakeMeshObject("Panel", MakeQuad(2, 2), ui);
  panel->transform()->SetPosition({-1, -1, 0});
  FrameLoop::Step(0.016f);
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  EXPECT_TRUE(Near(PixelAt(*shot, 16, 32), Color32(255, 255, 255, 255)));
  EXPECT_TRUE(Near(PixelAt(*shot, 48, 32), Color32(64, 64, 64, 255)));

  // Additive: the background plus the colour.
  auto add = Material::Create("Unlit/Color");
  add->SetColor(Color(0.5f, 0.0f, 0.25f, 1.0f));
  add->SetBlendMode(BlendMode::Additive);
  panel->GetComponent<MeshRenderer>()->SetSharedMaterial(add);
  FrameLoop::Step(0.016f);
  shot = ScreenCapture::CaptureScreenshotAsTexture();
  EXPECT_TRUE(Near(PixelAt(*shot, 48, 32), Color32(191, 64, 128, 255), 3));
}
