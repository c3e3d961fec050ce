// A room's stage as a board scene names it: its fields and its six
// containers, and the loads that a wrong field or value fails.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <iterator>
#include <utility>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "views/board/reenactment/BoardReenactmentView.h"
#include "views/board/reenactment/ReenactmentSceneComponents.h"
#include "views/board/reenactment/SuspectView.h"
#include "views/board/reenactment/WeaponView.h"

namespace {

using Engine::ComponentRegistry;
using Engine::SceneObject;
using Stage = Vesko::View::BoardReenactmentView;
using Mode = Stage::EReenactmentCameraMode;

// One stage is carried through the whole test, and later checks rely on the fields and bindings
// set earlier, so the order of the sections matters.
TEST(ReenactmentSceneComponent, ReadsItsFieldsAndBindsEachContainerInItsOwnPlace) {
  // Comes first because the component is then created from its registered type name.
  Vesko::View::ReenactmentSceneComponents::Register();
  SceneObject* room = SceneObject::Create("Stage_Library");
  Stage* stage = dynamic_cast<Stage*>(room->AddComponent(ComponentRegistry::Create("ReenactmentView")));
  ASSERT_NE(stage, nullptr);
  // Has to be checked before the fields are read, since "m_RoomName" replaces this fallback.
  EXPECT_EQ(stage->RoomName(), "Stage_Library") << "without a name, the object's";

  std::string error;
  // The two camera-change flags get opposite values, so a reader that swapped them would fail.
  // False for the category flag also differs from its default of true, which shows that the value
  // was really read.
  ASSERT_TRUE(ComponentRegistry::ReadFields("ReenactmentView", *stage, Engine::Json::Value::parse(R"({
      "m_RoomName": "Library", "m_DefaultReenactmentCameraMode": "ReenactmentEnd",
      "m_ChangeCameraOnCategorySelection": false, "m_ChangeCameraOnCardSelection": true,
      "OrbitalFollow": true, "Dolly": true})"), error))
      << error;
  EXPECT_EQ(stage->RoomName(), "Library");
  EXPECT_EQ(stage->DefaultCameraMode(), Mode::ReenactmentEnd);
  EXPECT_FALSE(stage->ChangeCameraOnCategorySelection());
  EXPECT_TRUE(stage->ChangeCameraOnCardSelection());
  EXPECT_TRUE(stage->OrbitalFollow());
  EXPECT_TRUE(stage->Dolly());

  // The fields spell "Closeup" where the accessors say "CloseUp"; these strings must match the
  // registered names exactly.
  const char* fields[] = {"m_SuspectContainer",       "m_VictimContainer",       "m_OverviewContainer",
                          "m_SuspectCloseupContainer", "m_WeaponCloseupContainer", "m_ReenactmentContainer"};
  for (const char* field : fields) {
    // Naming the container after its field lets the later check tell which binding reached which
    // accessor.
    SceneObject* container = SceneObject::Create(field, room);
    ASSERT_TRUE(ComponentRegistry::BindReference("ReenactmentView", *stage, field, container, nullptr, error))
        << error;
  }
  // Must list the accessors in the same order as the field names above, as the loop pairs them by
  // index.
  const Engine::Transform* bound[] = {stage->SuspectContainer(),        stage->VictimContainer(),
                                      stage->OverviewContainer(),       stage->SuspectCloseUpContainer(),
                                      stage->WeaponCloseUpContainer(),  stage->ReenactmentContainer()};
  // Runs after the six bindings are done, so a binding that overwrote another's place is noticed
  // too.
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    ASSERT_NE(bound[i], nullptr) << fields[i];
    EXPECT_EQ(bound[i]->sceneObject()->name(), fields[i]);
  }

  // The reason is searched for inside the error, so a row may quote just the start of a message,
  // as the one ending in "None, Suspect" does.
  struct Broken {
    const char* fields;
    const char* reason;
  };
  // The rows cover an unknown field, a wrong JSON type for the name, an unknown mode name, a mode
  // given as a number, and a string where a flag belongs.
  const Broken broken[] = {
      {R"({"m_Room": "Library"})", "ReenactmentView has no field m_Room"},
      {R"({"m_RoomName": 3})", "m_RoomName is a room's name"},
      {R"({"m_DefaultReenactmentCameraMode": "Close"})", "m_DefaultReenactmentCameraMode is one of None, Suspect"},
      {R"({"m_DefaultReenactmentCameraMode": 3})", "m_DefaultReenactmentCameraMode is one of"},
      {R"({"Dolly": "yes"})", "Dolly is true or false"},
  };
  for (const Broken& b : broken) {
    EXPECT_FALSE(ComponentRegistry::ReadFields("ReenactmentView", *stage, Engine::Json::Value::parse(b.fields), error))
        << b.fields;
    EXPECT_NE(error.find(b.reason), std::string::npos) << b.fields << " gave: " << error;
  }
  // Here the object is valid and the field unknown; the next call has a known field and a null
  // object. Each refusal thus has a single cause.
  EXPECT_FALSE(ComponentRegistry::BindReference("ReenactmentView", *stage, "m_Lens", room, nullptr, error));
  EXPECT_NE(error.find("ReenactmentView takes no reference m_Lens"), std::string::npos) << error;
  EXPECT_FALSE(ComponentRegistry::BindReference("ReenactmentView", *stage, "m_VictimContainer", nullptr, nullptr, error));
  EXPECT_NE(error.find("names an object"), std::string::npos) << error;
  EXPECT_EQ(stage->VictimContainer()->sceneObject()->name(), "m_VictimContainer") << "a refused binding keeps the old";
  Engine::Object::DestroyImmediate(room);
}

// As a board scene carries it: each copy's stage keeps its set-up and its
// containers are the copy's own objects.
TEST(ReenactmentSceneComponent, AStageOfATemplateHoldsItsOwnContainersInEachCopy) {
  // Registering again lets this test run alone or after the other one, so Register has to tolerate
  // a second call in the same process.
  Vesko::View::ReenactmentSceneComponents::Register();
  // Each "$object" names a child in the same template. The camera-change flags are left out so
  // that their defaults can be checked, and "Dolly" is set so that a copied value can be.
  const std::string text = R"({"name": "StageOfTheLibrary", "root": {
      "components": [{"type": "ReenactmentView", "fields": {"m_RoomName": "Library",
          "m_DefaultReenactmentCameraMode": "Suspect", "Dolly": true,
          "m_SuspectContainer": {"$object": "Suspect"}, "m_VictimContainer": {"$object": "Victim"},
          "m_OverviewContainer": {"$object": "Overview"}, "m_SuspectCloseupContainer": {"$object": "SuspectCloseUp"},
          "m_WeaponCloseupContainer": {"$object": "WeaponCloseUp"},
          "m_ReenactmentContainer": {"$object": "Reenactment"}}}],
      "children": [{"name": "Suspect"}, {"name": "Victim"}, {"name": "Overview"}, {"name": "SuspectCloseUp"},
                   {"name": "WeaponCloseUp"}, {"name": "Reenactment"}]}})";
  std::string error;
  // Loading has two steps that can fail separately, parsing the text and building the asset, and
  // each reports through the same error string.
  auto description = Engine::TemplateAsset::Parse(text, "stage", error);
  ASSERT_TRUE(description) << error;
  auto asset = Engine::TemplateAsset::Create(description, error);
  ASSERT_TRUE(asset) << error;
  SceneObject* copy = asset->Instantiate();
  ASSERT_NE(copy, nullptr);
  auto* stage = copy->GetComponent<Stage>();
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->RoomName(), "Library");
  EXPECT_EQ(stage->DefaultCameraMode(), Mode::Suspect);
  EXPECT_TRUE(stage->Dolly());
  EXPECT_TRUE(stage->ChangeCameraOnCategorySelection()) << "an absent field keeps its default";
  // Pairs each accessor with the child its field names in the JSON, so both lists must change
  // together.
  const std::pair<const Engine::Transform*, const char*> containers[] = {
      {stage->SuspectContainer(), "Suspect"},
      {stage->VictimContainer(), "Victim"},
      {stage->OverviewContainer(), "Overview"},
      {stage->SuspectCloseUpContainer(), "SuspectCloseUp"},
      {stage->WeaponCloseUpContainer(), "WeaponCloseUp"},
      {stage->ReenactmentContainer(), "Reenactment"}};
  for (const auto& [container, name] : containers) {
    ASSERT_NE(container, nullptr) << name;
    // Compares objects and not names: a stage still pointing at the template's own "Suspect" would
    // pass a comparison of names but fails this one.
    EXPECT_EQ(container->sceneObject(), copy->FindChild(name)) << name;
  }
  // The copy is removed before the asset it was made from.
  Engine::Object::DestroyImmediate(copy);
  asset->Destroy();
}

}  // namespace
