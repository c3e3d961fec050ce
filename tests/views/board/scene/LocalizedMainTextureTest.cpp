// The board's name plates follow the chosen language: the renderer shows the
// picture named for the language's code while it is chosen, its own picture
// otherwise, and keeps what it shows when a picture cannot be had. Pictures
// come through the asset resolver the program installs for templates.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../../engine/localization/LocalizationTestSupport.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/localization/Localizer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "support/TestSupport.h"
#include "views/board/scene/LocalizedMainTexture.h"

namespace {

using Engine::Localization::Localizer;
using Vesko::View::LocalizedMainTexture;

// The program's resolver as far as pictures go: each reference it is asked
// for, and the pictures it has.
struct Pictures {
  // Keyed by the whole reference string, so a lookup succeeds only on an exact match with the path
  // given in the component's fields.
  std::map<std::string, std::shared_ptr<Engine::Texture2D>> pictures;
  // Holds the references in the order they came, failed ones included, which lets a test prove
  // that nothing was loaded or that one picture was asked for.
  std::vector<std::string> asked;
};

class LocalizedMainTextureTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Localizer keeps its state statically, so each test starts by clearing it. The languages are
    // added before Initialize, and en-GB is chosen last as a known start for which no test gives a
    // picture.
    Localizer::Reset();
    Localizer::SetSystemLanguageCode(std::string());
    Localizer::SetStorage(std::make_shared<Testing::NoLanguageStorage>());
    Localizer::AddLanguagesText(R"j([{"name": "English (UK)", "code": "en-GB"}, {"name": "German", "code": "de"},
                                     {"name": "French", "code": "fr"}, {"name": "Spanish", "code": "es"}])j");
    Localizer::Initialize();
    ASSERT_TRUE(Localizer::SetCurrentLanguageCode("en-GB"));
    resolver->pictures["b_3d/Plates/RoomNames_de.png"] = german;
    resolver->pictures["b_3d/Plates/RoomNames_fr.png"] = french;
    // The resolver is installed statically and could outlive the fixture. Holding only a weak
    // pointer keeps it from extending the life of the pictures, and it answers null once they are
    // gone.
    std::weak_ptr<Pictures> weak = resolver;
    Engine::TemplateAsset::SetAssetResolver(
        [weak](const std::string& reference, std::string& error) -> std::shared_ptr<Engine::Asset> {
          auto pictures = weak.lock();
          if (!pictures) return nullptr;
          // Noted before the lookup, so that a picture the bundle lacks still counts as asked for.
          pictures->asked.push_back(reference);
          const auto found = pictures->pictures.find(reference);
          if (found != pictures->pictures.end()) return found->second;
          error = "the bundle holds no such picture";
          return nullptr;
        });
    // Plates() and the refusal test create the component by name through the registry, which needs
    // this registration first.
    LocalizedMainTexture::Register();
  }
  void TearDown() override {
    // The object goes first, while the resolver and the localizer its component works with are
    // still set up. It is null in a test that never called Plates().
    if (object) Engine::Object::DestroyImmediate(object);
    Engine::TemplateAsset::SetAssetResolver({});
    Localizer::Reset();
  }

  // The plates as a template builds them: the renderer with its own picture,
  // then the component with its fields.
  LocalizedMainTexture* Plates(const std::string& fields) {
    object = Engine::SceneObject::Create("RoomNames");
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    const auto shader = Engine::Shader::Find("Lit/Simple");
    // Two separate materials, so that a change reaching only the first one shows up as a
    // difference in Shown().
    renderer->SetSharedMaterials({std::make_shared<Engine::Material>(shader), std::make_shared<Engine::Material>(shader)});
    for (const auto& m : renderer->sharedMaterials()) m->SetMainTexture(built);
    auto component = Engine::ComponentRegistry::Create("LocalizedMainTexture");
    std::string error;
    // The fields are read before the component joins the object, so it already has its pictures
    // when it is added. EXPECT is used because ASSERT cannot return from a function with a result;
    // callers check the returned pointer instead.
    EXPECT_TRUE(Engine::ComponentRegistry::ReadFields("LocalizedMainTexture", *component,
                                                      Engine::Json::Value::parse(fields), error))
        << error;
    return dynamic_cast<LocalizedMainTexture*>(object->AddComponent(std::move(component)));
  }

  // Gives one entry per material, in material order. The entries are compared as pointers, so
  // equality means the very same texture object and not merely equal pixels.
  std::vector<std::shared_ptr<Engine::Texture2D>> Shown() const {
    std::vector<std::shared_ptr<Engine::Texture2D>> shown;
    for (const auto& m : object->GetComponent<Engine::MeshRenderer>()->sharedMaterials())
      shown.push_back(m->mainTexture().texture2D());
    return shown;
  }

  std::shared_ptr<Pictures> resolver = std::make_shared<Pictures>();
  std::shared_ptr<Engine::Texture2D> built = std::make_shared<Engine::Texture2D>(4, 4);
  std::shared_ptr<Engine::Texture2D> german = std::make_shared<Engine::Texture2D>(4, 4);
  std::shared_ptr<Engine::Texture2D> french = std::make_shared<Engine::Texture2D>(4, 4);
  // A plain pointer to the object of the latest Plates() call. Whoever calls Plates() again must
  // destroy the earlier object first, since TearDown destroys only this one.
  Engine::SceneObject* object = nullptr;
};

TEST_F(LocalizedMainTextureTest, EveryMaterialShowsThePictureOfTheChosenLanguageAndItsOwnOtherwise) {
  LocalizedMainTexture* plates = Plates(R"({"m_Textures": {"de": "b_3d/Plates/RoomNames_de.png",
                                                           "fr": "b_3d/Plates/RoomNames_fr.png"}})");
  ASSERT_NE(plates, nullptr);
  using Pics = std::vector<std::shared_ptr<Engine::Texture2D>>;
  EXPECT_EQ(Shown(), (Pics{built, built}));
  EXPECT_TRUE(resolver->asked.empty()) << "the first language loads nothing";

  struct Step {
    const char* code;
    std::shared_ptr<Engine::Texture2D> shown;
    // The code of the entry in use, not of the chosen language: fr-CA is shown through "fr", and
    // the renderer's own picture gives an empty code.
    const char* shownCode;
  };
  // The order matters, as each step starts from the picture the last one left. Spanish is a listed
  // language without a picture, so it must bring back the built one after French; German comes
  // twice to show that a picture returns after its language was left.
  const std::vector<Step> steps = {{"de", german, "de"},  {"fr", french, "fr"},    {"es", built, ""},
                                   {"fr-CA", french, "fr"}, {"en-GB", built, ""}, {"de", german, "de"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.code);
    // The languages added in SetUp hold no fr-CA, so a refusal by code is accepted for that step
    // alone, and the language is then chosen by name together with its code.
    ASSERT_TRUE(Localizer::SetCurrentLanguageCode(step.code) || std::string(step.code) == "fr-CA");
    if (std::string(step.code) == "fr-CA") ASSERT_TRUE(Localizer::SetCurrentLanguage("French", "fr-CA"));
    EXPECT_EQ(Shown(), (Pics{step.shown, step.shown}));
    EXPECT_EQ(plates->ShownCode(), step.shownCode);
  }
}

// A picture that cannot be had (the bundle lacks it, or nothing resolves
// pictures) is logged and the renderer keeps its own.
TEST_F(LocalizedMainTextureTest, APictureThatCannotBeHadIsLoggedAndTheShownOneStays) {
  struct Case {
    const char* name;
    bool resolver;
    const char* picture;
    const char* logged;
  };
  for (const Case& c : {Case{"the bundle lacks it", true, "b_3d/Plates/Gone_de.png",
                             "no picture b_3d/Plates/Gone_de.png for the language de"},
                        Case{"no resolver", false, "b_3d/Plates/RoomNames_de.png", "no asset resolver is installed"}}) {
    SCOPED_TRACE(c.name);
    // The resolver is not put back within the loop, so this case has to stay last.
    if (!c.resolver) Engine::TemplateAsset::SetAssetResolver({});
    resolver->asked.clear();
    // German is chosen before the component exists, so its picture is wanted from the start and
    // the renderer has shown nothing but its own.
    ASSERT_TRUE(Localizer::SetCurrentLanguageCode("de"));
    Testing::LogCapture capture;
    // Clears away the object of the previous case, which Plates() would otherwise leave behind
    // when it overwrites the pointer.
    if (object) Engine::Object::DestroyImmediate(object);
    LocalizedMainTexture* plates = Plates(std::string(R"({"m_Textures": {"de": ")") + c.picture + "\"}}");
    ASSERT_NE(plates, nullptr);
    EXPECT_EQ(Shown().front(), built);
    EXPECT_EQ(plates->ShownCode(), "");
    EXPECT_TRUE(capture.Contains(c.logged));
    // With a resolver the missing picture is asked for exactly once; without one the request never
    // reaches the recorder.
    EXPECT_EQ(resolver->asked, c.resolver ? std::vector<std::string>{c.picture} : std::vector<std::string>{});
  }
}

TEST_F(LocalizedMainTextureTest, FieldsThatDoNotFitAreRefused) {
  // In turn: an unknown field name, a list where a map is needed, a number in place of a
  // reference, and an empty language code. Each must be refused with a message.
  for (const char* fields : {R"({"m_Pictures": {}})", R"({"m_Textures": ["de"]})", R"({"m_Textures": {"de": 3}})",
                             R"({"m_Textures": {"": "b/x.png"}})"}) {
    SCOPED_TRACE(fields);
    auto component = Engine::ComponentRegistry::Create("LocalizedMainTexture");
    std::string error;
    EXPECT_FALSE(Engine::ComponentRegistry::ReadFields("LocalizedMainTexture", *component,
                                                       Engine::Json::Value::parse(fields), error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
