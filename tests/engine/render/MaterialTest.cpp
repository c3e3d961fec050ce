/*
 * Checks how a material answers for its properties, queue and render state, and how renderers and
 * mesh filters hand out shared objects or copies of their own. The shader and material tests work
 * on plain objects without starting graphics. The renderer tests add scene objects, and just the
 * submesh test starts a backend, the null one, and steps frames to read the camera's draw count.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/TestSupport.h"

using namespace Engine;
using namespace Testing;

TEST(ShaderTest, BuiltinsAreFoundByName) {
  for (const char* name : {"Unlit/Color", "Unlit/Texture", "Lit/Simple", "Matcap", "UI/Default", "Sprites/Default",
                           "Particles/Alpha Blended"}) {
    EXPECT_NE(Shader::Find(name), nullptr) << name;
  }
  // The capture has to exist before the failed lookup below, or the error would be logged unseen.
  LogCapture log;
  EXPECT_EQ(Shader::Find("Standard"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Shader 'Standard' not found"));
  // An id stands for a name: the same name gives the same id each time, and the id leads back to
  // the name.
  EXPECT_EQ(Shader::PropertyToID("_MatcapTex"), Shader::PropertyToID("_MatcapTex"));
  EXPECT_NE(Shader::PropertyToID("_MatcapTex"), Shader::PropertyToID("_MainTex"));
  EXPECT_EQ(Shader::IDToPropertyName(Shader::PropertyToID("_Greyscale")), "_Greyscale");
}

// A value set on the material comes first, then the shader's default, then a neutral value for the
// type. So the declared _FadeVertical reads 1 while an undeclared float reads 0.
TEST(MaterialTest, PropertiesFallBackToTheShader) {
  auto m = Material::Create("Matcap");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->color(), Color::white());                                 // shader default
  EXPECT_EQ(m->GetTextureScale("_MatcapTex"), Vector2(1, 1));
  EXPECT_EQ(m->GetTextureScale("_Undeclared"), Vector2(1, 1));           // any texture: no scaling
  EXPECT_EQ(m->GetFloat("_UndeclaredFloat"), 0.0f);
  EXPECT_EQ(m->GetFloat("_FadeVertical"), 1.0f);  // declared: whole until faded
  EXPECT_TRUE(m->HasProperty("_MatcapTex"));
  EXPECT_TRUE(m->HasProperty("_MainColour"));
  EXPECT_FALSE(m->HasProperty("_UndeclaredColour"));
  // A token's highlight ring is unlit: its suspect's colour goes to "_MainColour".
  EXPECT_TRUE(Material::Create("Unlit/Color")->HasProperty("_MainColour"));
  // Names the shader does not read are kept all the same.
  m->SetColor("_UndeclaredColour", Color(0.5f, 0.25f, 1, 1));
  // Set as a float and read back below as an integer: both accessors reach the same property.
  m->SetFloat("_Greyscale", 1.0f);
  EXPECT_TRUE(m->HasProperty("_UndeclaredColour"));
  EXPECT_EQ(m->GetColor("_UndeclaredColour"), Color(0.5f, 0.25f, 1, 1));
  EXPECT_EQ(m->GetInt("_Greyscale"), 1);
  // Offset and scale share one vector, with the scale in x and y and the offset in z and w.
  // Setting the scale afterwards must leave the offset as it was.
  m->SetTextureOffset("_MainTex", {0.25f, 0.5f});
  m->SetTextureScale("_MainTex", {2, 3});
  EXPECT_EQ(m->GetVector("_MainTex_ST"), Vector4(2, 3, 0.25f, 0.5f));
  auto rt = std::make_shared<RenderTexture>(8, 8, 0);
  m->SetMainTexture(rt);
  EXPECT_EQ(m->mainTexture().renderTexture(), rt);
  EXPECT_EQ(m->mainTexture().width(), 8);
}

// The queue follows from the blend mode plus _QueueOffset until one is set by hand.
TEST(MaterialTest, RenderQueueAndState) {
  auto m = Material::Create("Lit/Simple");
  EXPECT_EQ(m->renderQueue(), RenderQueue::Geometry);
  EXPECT_TRUE(m->zWrite());
  EXPECT_FALSE(m->isTransparent());
  m->SetBlendMode(BlendMode::AlphaBlend);
  EXPECT_EQ(m->renderQueue(), RenderQueue::Transparent);  // blended: drawn with the transparent queues
  EXPECT_FALSE(m->zWrite());
  // A depth-write setting made by hand wins over the one the blend mode implies.
  m->SetZWrite(true);
  EXPECT_TRUE(m->zWrite());
  m->SetFloat("_QueueOffset", 5.0f);
  EXPECT_EQ(m->renderQueue(), RenderQueue::Transparent + 5);
  // A queue set by hand is taken as it is: the offset of 5 is not added to it.
  m->SetRenderQueue(RenderQueue::Overlay);
  EXPECT_EQ(m->renderQueue(), RenderQueue::Overlay);
  // -1 removes the queue set by hand, and the derived one returns with its offset still in place.
  m->SetRenderQueue(-1);
  EXPECT_EQ(m->renderQueue(), RenderQueue::Transparent + 5);
  auto sprite = Material::Create("Sprites/Default");
  EXPECT_EQ(sprite->blendMode(), BlendMode::AlphaBlend);
  EXPECT_EQ(sprite->cullMode(), CullMode::Off);
  // The version must grow when state changes, so that a holder of the old number can tell the
  // material is no longer the same.
  const auto v = sprite->version();
  sprite->SetCullMode(CullMode::Back);
  EXPECT_GT(sprite->version(), v);
}

class RendererMaterialTest : public RenderTest {};

TEST_F(RendererMaterialTest, SharedAndInstanceMaterials) {
  auto shared = Material::Create("Unlit/Color");
  shared->SetName("Token");
  SceneObject* a = MakeMeshObject("A", MakeCube(), shared);
  SceneObject* b = MakeMeshObject("B", MakeCube(), shared);
  auto* ra = a->GetComponent<MeshRenderer>();
  auto* rb = b->GetComponent<MeshRenderer>();

  // The first call to material() makes a copy and puts it on this renderer; later calls return
  // that copy. sharedMaterial() copies nothing, which is why B still shows the original.
  std::shared_ptr<Material> own = ra->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name(), "Token (Instance)");
  EXPECT_EQ(ra->material(), own);  // made once
  own->SetColor(Color::red());
  EXPECT_EQ(shared->color(), Color::white());
  EXPECT_EQ(rb->sharedMaterial(), shared);

  // A clone shares what the original shows, and makes its own copy on
  // first use rather than writing into the original's.
  SceneObject* clone = Instantiate(a);
  auto* rc = clone->GetComponent<MeshRenderer>();
  // A's own copy is now what A shows, so that is what the clone shares, not the material both
  // boxes began with.
  EXPECT_EQ(rc->sharedMaterial(), own);
  std::shared_ptr<Material> cloneOwn = rc->material();
  EXPECT_NE(cloneOwn, own);
  cloneOwn->SetColor(Color::blue());
  EXPECT_EQ(own->color(), Color::red());

  // Meshes behave alike.
  auto* filter = a->GetComponent<MeshFilter>();
  // Read before mesh() is called, since that call gives the filter a copy of its own.
  auto sharedMesh = filter->sharedMesh();
  auto ownMesh = filter->mesh();
  EXPECT_NE(ownMesh, sharedMesh);
  EXPECT_EQ(filter->mesh(), ownMesh);
  EXPECT_EQ(b->GetComponent<MeshFilter>()->sharedMesh(), b->GetComponent<MeshFilter>()->sharedMesh());
}

TEST_F(RendererMaterialTest, MaterialsBySubmesh) {
  StartGraphics(RendererBackend::Null);
  auto mesh = MakeCube();
  // The 36 indices are taken out before submesh 0 is overwritten. The first 6, two triangles, go
  // back to submesh 0, and the other 30 become submesh 1.
  std::vector<std::uint32_t> all = mesh->GetTriangles(0);
  mesh->SetTriangles(std::vector<std::uint32_t>(all.begin(), all.begin() + 6), 0);
  mesh->SetTriangles(std::vector<std::uint32_t>(all.begin() + 6, all.end()), 1);
  SceneObject* camObj = SceneObject::Create("Cam");
  camObj->transform()->SetPosition({0, 0, -5});
  auto* cam = camObj->AddComponent<Camera>();
  SceneObject* o = MakeMeshObject("Two", mesh, Material::Create("Unlit/Color"));
  auto* r = o->GetComponent<MeshRenderer>();
  FrameLoop::Step(0.016f);
  EXPECT_EQ(cam->lastDrawCount(), 1);  // one material: the second submesh is not drawn
  // Materials and submeshes are paired by index, and a draw needs both. One material with two
  // submeshes gave one draw; three materials with two submeshes give two.
  r->SetSharedMaterials({Material::Create("Unlit/Color"), Material::Create("Lit/Simple"), Material::Create("Matcap")});
  FrameLoop::Step(0.016f);
  EXPECT_EQ(cam->lastDrawCount(), 2);  // the extra material has no submesh
  // The third material stays in the list although nothing is drawn with it.
  EXPECT_EQ(r->materials().size(), 3u);
  EXPECT_TRUE(r->isVisible());
}
