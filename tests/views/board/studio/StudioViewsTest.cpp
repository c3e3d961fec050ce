// The studio model views: a model is loaded once per id, the floor and the
// particles take the suspect's colour, the token's highlight, and
// photographs taken at the end of the frame, each a texture of its own that
// lives as long as someone holds it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../game/board/BoardTestSupport.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "game/content/Suspect.h"
#include "game/content/Token.h"
#include "support/StubResourceLoadHandler.h"
#include "views/board/studio/StudioSuspectView.h"
#include "views/board/studio/StudioTokenView.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Vesko::View::StudioParticleEffect;
using Vesko::View::StudioSuspectView;
using Vesko::View::StudioTokenView;

// Registration, the builder entry in the template description and the removal in the destructor
// all use this one name, so the description can find its builder and no entry is left behind.
constexpr const char* kModelTemplate = "StudioViewsTestModel";

// Every template request gets a small model: a root whose first child holds
// a mesh with one material.
class ModelTemplates final : public Testing::StubResourceLoadHandler {
public:
  // Registers the builder first, then makes one asset that refers to it by name. The asset is made
  // once here and handed out for every request, so tests tell models apart by the requested path
  // and not by what comes back.
  ModelTemplates() {
    Engine::TemplateRegistry::Register(kModelTemplate, [] {
      SceneObject* root = SceneObject::Create("Model");
      // The mesh sits on a child and not on the root, so a test reaches it from the locator in two
      // steps: the model root, then this body.
      SceneObject* body = SceneObject::Create("Body", root);
      auto* mesh = body->AddComponent<Engine::MeshRenderer>();
      mesh->SetSharedMaterial(Engine::Material::Create("Unlit/Color"));
      return root;
    });
    std::string error;
    // The pieces join to {"builder": "StudioViewsTestModel"}. A parse that fails gives no
    // description, the asset then stays null, and the check below prints the reason from the
    // shared error string.
    auto description = Engine::TemplateAsset::Parse(std::string(R"({"builder": ")") + kModelTemplate + R"("})",
                                                    kModelTemplate, error);
    asset = description ? Engine::TemplateAsset::Create(description, error) : nullptr;
    EXPECT_NE(asset, nullptr) << error;
  }
  // The registry is reached through static calls and would otherwise keep the builder after this
  // handler has gone.
  ~ModelTemplates() override { Engine::TemplateRegistry::Unregister(kModelTemplate); }

  // Notes the request before looking at the type, so a request that is answered with null still
  // counts. That makes the size of the path list the number of load attempts.
  std::shared_ptr<Engine::Asset> LoadAsset(const std::string& path, const std::string&, const std::string& contextTag,
                                           const Engine::AssetType& type) override {
    paths.push_back(path);
    contexts.push_back(contextTag);
    return type.Matches(*asset) ? asset : nullptr;
  }

  std::shared_ptr<Engine::TemplateAsset> asset;
  // Filled together with the contexts, so the same index in both lists belongs to the same
  // request.
  std::vector<std::string> paths;
  std::vector<std::string> contexts;
};

// Builds one studio with a locator for models and a particle effect. The views are added by the
// tests themselves, since each needs its own wiring. The raw pointers are plain references into
// the scene and own nothing.
class StudioViewsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    templates = std::make_shared<ModelTemplates>();
    // The fixture keeps its own reference to the handler, because the tests read the recorded
    // paths and contexts from it afterwards.
    Qzt::ResourceSystem::ResourceSystem::Init(templates);
    studio = SceneObject::Create("Studio");
    locator = SceneObject::Create("Locator", studio)->transform();
    SceneObject* effectObject = SceneObject::Create("Particles", studio);
    // Height, scale, speed and alpha get distinct values, so a test can tell whether a view kept
    // them, changed them or put them back.
    effectObject->transform()->SetLocalPosition(Vector3(0.0f, 0.4f, 0.0f));
    effectObject->transform()->SetLocalScale(Vector3(0.5f));
    particles = effectObject->AddComponent<Engine::ParticleSystem>();
    particles->simulationSpeed = 2.0f;
    particles->startColor = Engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
    effectObject->AddComponent<Engine::ParticleSystemRenderer>()->SetSharedMaterial(
        Engine::Material::Create("Unlit/Color"));
  }
  void TearDown() override {
    // The resource system lets go of the handler before the fixture does. The template builder is
    // unregistered when the last holder drops the handler.
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    templates.reset();
    Engine::FrameLoop::ResetForTests();
  }

  static const Vesko::DataStore::VeskoDataStore& Store() { return BoardTesting::BuiltContent(); }
  // Gives null when the content has no suspects, so a test must assert on the result before using
  // it.
  static std::shared_ptr<Vesko::DataStore::Suspect> FirstSuspect() {
    const auto suspects = Store().GetAllSuspects();
    return suspects.empty() ? nullptr : suspects.front();
  }

  std::shared_ptr<ModelTemplates> templates;
  SceneObject* studio = nullptr;
  Engine::Transform* locator = nullptr;
  Engine::ParticleSystem* particles = nullptr;
};

// Follows one suspect view through load, repeated load, empty and load again, checking the load
// count, the floor, the particles and the locator's children on the way.
TEST_F(StudioViewsTest, SuspectLoadsOnceTintsFloorAndParticlesAndEmptiesAgain) {
  const auto suspect = FirstSuspect();
  ASSERT_NE(suspect, nullptr);
  auto* view = studio->AddComponent<StudioSuspectView>();
  view->Stage().SetLocator(locator);
  view->Particles().SetParticleSystem(particles);
  auto* floor = SceneObject::Create("Floor", studio)->AddComponent<Engine::SpriteRenderer>();
  view->SetFloor(floor);
  // A mix of 0.5 takes each channel halfway to white, and the alpha is set apart from the
  // suspect's colour, so the expected floor colour depends on both settings.
  view->m_FloorColourPaleMix = 0.5f;
  view->m_FloorColourAlpha = 0.8f;
  view->Init();

  view->LoadModel(Store(), suspect->UniqueId);
  // Asking for the id already shown must neither load again nor add a second model under the
  // locator.
  view->LoadModel(Store(), suspect->UniqueId);
  EXPECT_EQ(view->ModelLoads(), 1);
  EXPECT_EQ(templates->paths.size(), 1u);
  EXPECT_EQ(templates->contexts.front(), "frontend");
  EXPECT_EQ(locator->childCount(), 1);
  const Engine::Color c = suspect->Colour;
  // A channel of 0.2 becomes 0.2 + 0.8 * 0.5 = 0.6, and a channel already at 1 stays at 1. The
  // alpha is the floor setting of 0.8, not the suspect's own.
  const Engine::Color expectedFloor(c.r + (1 - c.r) * 0.5f, c.g + (1 - c.g) * 0.5f, c.b + (1 - c.b) * 0.5f, 0.8f);
  EXPECT_EQ(floor->color(), expectedFloor);
  EXPECT_EQ(particles->startColor, Engine::Color(c.r, c.g, c.b, 0.6f));  // start alpha kept
  EXPECT_FLOAT_EQ(particles->simulationSpeed, 2.0f);                       // the remembered speed

  view->ShowEmpty();
  Engine::FrameLoop::Step(0.1f);  // destruction takes effect at the end of the frame
  EXPECT_TRUE(view->SuspectId().empty());
  EXPECT_EQ(locator->childCount(), 0);
  // The floor's whole object is switched off here, not just its renderer.
  EXPECT_FALSE(floor->sceneObject()->activeSelf());
  // The empty state has its own slow speed and small scale, against the 2.0 and 0.5 given in the
  // set-up.
  EXPECT_FLOAT_EQ(particles->simulationSpeed, 0.25f);
  EXPECT_FLOAT_EQ(particles->transform()->localScale().x, 0.075f);

  // After the empty state the same suspect loads again.
  view->LoadModel(Store(), suspect->UniqueId);
  // The counter runs on through the empty state, so the second real load makes it 2.
  EXPECT_EQ(view->ModelLoads(), 2);
}

// An id without a record must stop before the resource system is asked: no path is recorded, the
// view's id stays empty and the shared locator gets no child.
TEST_F(StudioViewsTest, UnknownIdsLogAndShowNoModel) {
  auto* suspectView = studio->AddComponent<StudioSuspectView>();
  suspectView->Stage().SetLocator(locator);
  suspectView->LoadModel(Store(), "no_such_suspect");
  EXPECT_TRUE(suspectView->SuspectId().empty());
  auto* tokenView = studio->AddComponent<StudioTokenView>();
  tokenView->Stage().SetLocator(locator);
  tokenView->LoadModel(Store(), "no_such_token");
  EXPECT_TRUE(tokenView->TokenId().empty());
  EXPECT_TRUE(templates->paths.empty());
  EXPECT_EQ(locator->childCount(), 0);
}

TEST_F(StudioViewsTest, TokenLoadsOnceInItsVariantAndHighlightsInItsSuspectsColour) {
  const auto suspect = FirstSuspect();
  ASSERT_NE(suspect, nullptr);
  // The token is picked through the suspect, so the suspect's colour is the right one to expect
  // from the token view below.
  const auto tokens = Store().GetTokensForSuspectId(suspect->UniqueId);
  ASSERT_FALSE(tokens.empty());
  auto* view = studio->AddComponent<StudioTokenView>();
  view->Stage().SetLocator(locator);
  view->Particles().SetParticleSystem(particles);
  view->LoadModel(Store(), tokens.front()->UniqueId);
  view->LoadModel(Store(), tokens.front()->UniqueId);
  EXPECT_EQ(view->ModelLoads(), 1);
  ASSERT_EQ(templates->paths.size(), 1u);
  // Only the variant's name has to occur somewhere in the path, so the rest of the path may change
  // without breaking this test.
  EXPECT_NE(templates->paths.front().find(tokens.front()->GetTokenVariant()), std::string::npos)
      << templates->paths.front();
  EXPECT_EQ(view->TokenColour(), suspect->Colour);
  EXPECT_EQ(particles->startColor, Engine::Color(suspect->Colour.r, suspect->Colour.g, suspect->Colour.b, 0.6f));
  EXPECT_FLOAT_EQ(particles->transform()->localPosition().y, 0.4f);  // the effect keeps its place

  view->TokenHighlight(true);
  // The first step leads from the locator to the model root, the second to its body. It relies on
  // the view hanging the root directly under the locator.
  auto* mesh = locator->GetChild(0)->GetChild(0)->GetComponent<Engine::MeshRenderer>();
  ASSERT_NE(mesh, nullptr);
  EXPECT_TRUE(mesh->enabled());
  EXPECT_EQ(mesh->material()->GetColor("_MainColour"), suspect->Colour);
  // The shift is carried by the material's offset property alone, while the render queue itself
  // stays at 0.
  EXPECT_FLOAT_EQ(mesh->material()->GetFloat("_QueueOffset"), -50.0f);
  EXPECT_EQ(mesh->material()->renderQueue(), 0);
  view->TokenHighlight(false);
  // Ending the highlight turns the renderer off and leaves the model in place, so the pointer
  // fetched above can still be used.
  EXPECT_FALSE(mesh->enabled());
}

TEST_F(StudioViewsTest, EachPhotographIsANewTextureTakenAtTheEndOfTheFrame) {
  auto* view = studio->AddComponent<StudioTokenView>();
  SceneObject* cameraObject = SceneObject::Create("PhotoCamera", studio);
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  // The camera starts switched off, so the later check can tell that the view returned it to that
  // state after the picture.
  camera->SetEnabled(false);
  view->SetRenderCamera(camera);
  std::vector<Engine::TextureRef> received;
  view->OnTextureReady().Add([&](Engine::TextureRef picture) { received.push_back(picture); });

  // Halves go to the even neighbour: 960.5 becomes 960 here and 961.5 becomes 962 below. Cutting
  // off would give 961 for the second, and always rounding up would give 961 for the first.
  view->GetPhotograph(960.5f, 540.0f);
  EXPECT_TRUE(received.empty());  // not before the end of the frame
  Engine::FrameLoop::Step(0.1f);
  ASSERT_EQ(received.size(), 1u);
  const std::shared_ptr<Engine::RenderTexture> first = received[0].renderTexture();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->width(), 960);
  EXPECT_EQ(first->height(), 540);
  EXPECT_EQ(first->depth(), 32);
  // One request must cost exactly one render into its texture.
  EXPECT_EQ(first->renderCount(), 1u);
  EXPECT_EQ(camera->targetTexture(), nullptr);  // detached
  EXPECT_FALSE(camera->enabled());              // and off again
  EXPECT_EQ(view->RenderTarget(), first);

  view->GetPhotograph(961.5f, 540.0f);
  Engine::FrameLoop::Step(0.1f);
  ASSERT_EQ(received.size(), 2u);
  // A second picture may not reuse the first texture, since someone may still be showing it.
  EXPECT_NE(received[1].renderTexture(), first);
  EXPECT_EQ(received[1].renderTexture()->width(), 962);
  // The first is now held by this test alone; the view holds the second
  // until it goes, and the texture lives on with whoever still shows it.
  std::weak_ptr<Engine::RenderTexture> firstWatch = first;
  // Weak references let the test watch both textures without keeping them alive.
  std::weak_ptr<Engine::RenderTexture> secondWatch = received[1].renderTexture();
  received.clear();
  EXPECT_FALSE(firstWatch.expired());
  // Takes a strong hold while the view still has the texture. Once the studio is destroyed, this
  // is what keeps it alive.
  const std::shared_ptr<Engine::RenderTexture> shown = secondWatch.lock();
  // Takes the view and camera along with the studio. The fixture's pointers into it are dead from
  // here on, and the tear-down does not touch them.
  Engine::Object::DestroyImmediate(studio);
  EXPECT_FALSE(secondWatch.expired());
  EXPECT_TRUE(shown->IsCreated());
}

}  // namespace
