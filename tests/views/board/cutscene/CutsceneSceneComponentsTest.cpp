// The cutscenes, the foyer, the photographer and their timelines as a
// board scene names them, and the loads that a wrong field or reference
// fails (naming it) instead of leaving a half-wired view.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/TimelineDirector.h"
#include "views/board/cutscene/AccusationView.h"
#include "views/board/cutscene/BoardCutsceneView.h"
#include "views/board/cutscene/CutsceneSceneComponents.h"
#include "views/board/reenactment/ArrestPhotographer.h"
#include "views/board/reenactment/SuspectView.h"

namespace {

using Engine::ComponentRegistry;
using Engine::Json::Value;
using Engine::SceneObject;

// Creates a component by its registered name, as a scene would, and attaches it. The cast gives
// null when the name stands for another type, so callers check the result before using it.
template <class T>
T* Made(SceneObject* object, const char* type) {
  return dynamic_cast<T*>(object->AddComponent(ComponentRegistry::Create(type)));
}

TEST(CutsceneSceneComponents, BindTheTimelinesSeatsAndLensAndRefuseWhatDoesNotFit) {
  // The type names have to be registered before the first component is created by name.
  Vesko::View::CutsceneSceneComponents::Register();
  std::string error;
  SceneObject* root = SceneObject::Create("Cutscenes");

  // A timeline is its fields; a text that is no timeline fails.
  SceneObject* intro = SceneObject::Create("Intro", root);
  auto* director = Made<Engine::TimelineDirector>(intro, "TimelineDirector");
  ASSERT_NE(director, nullptr);
  ASSERT_TRUE(ComponentRegistry::ReadFields(
      "TimelineDirector", *director,
      Value::parse(R"({"duration": 2.5, "tracks": [{"kind": "camera", "clips": [{"start": 0, "end": 2.5, "camera": "Cam"}]}]})"),
      error))
      << error;
  EXPECT_DOUBLE_EQ(director->Duration(), 2.5);
  // A text where a number belongs makes the read fail.
  EXPECT_FALSE(ComponentRegistry::ReadFields("TimelineDirector", *director, Value::parse(R"({"duration": "long"})"), error));

  auto* cutscenes = Made<Vesko::View::BoardCutsceneView>(root, "CutsceneView");
  ASSERT_NE(cutscenes, nullptr);
  // The reference names a scene object, and the binding looks up the timeline component on it:
  // intro goes in and its director comes out of GetTimeline.
  ASSERT_TRUE(ComponentRegistry::BindReference("CutsceneView", *cutscenes, "m_IntroCutscene", intro, nullptr, error))
      << error;
  EXPECT_EQ(cutscenes->GetTimeline(Vesko::View::ECutscene::Intro), director);
  EXPECT_EQ(cutscenes->GetTimeline(Vesko::View::ECutscene::Arrest), nullptr);
  // Root has a TimelineDirector on its child but none of its own, and that is not enough.
  EXPECT_FALSE(ComponentRegistry::BindReference("CutsceneView", *cutscenes, "m_ArrestCutscene", root, nullptr, error));
  EXPECT_NE(error.find("without a TimelineDirector"), std::string::npos) << error;
  // The object is a valid timeline here, so the unknown field name alone causes the refusal.
  EXPECT_FALSE(ComponentRegistry::BindReference("CutsceneView", *cutscenes, "m_Outro", intro, nullptr, error));
  EXPECT_NE(error.find("CutsceneView takes no reference m_Outro"), std::string::npos) << error;
  EXPECT_NE(Made<Vesko::View::CutsceneViewLink>(root, "CutsceneViewLink"), nullptr);

  // Seats by their index, in any order; a name of another shape fails.
  SceneObject* hall = SceneObject::Create("Foyer");
  auto* foyer = Made<Vesko::View::AccusationView>(hall, "AccusationView");
  ASSERT_NE(foyer, nullptr);
  SceneObject* second = SceneObject::Create("Seat_2", hall);
  SceneObject* first = SceneObject::Create("Seat_1", hall);
  // Index 1 is bound before index 0, so the list has to make room for a seat that has not been
  // given yet. Once both are bound the order follows the indices, not the order of the calls.
  ASSERT_TRUE(ComponentRegistry::BindReference("AccusationView", *foyer, "m_Locators[1]", second, nullptr, error));
  ASSERT_TRUE(ComponentRegistry::BindReference("AccusationView", *foyer, "m_Locators[0]", first, nullptr, error));
  ASSERT_EQ(foyer->LocatorCount(), 2u);
  EXPECT_EQ(foyer->Locator(0), first->transform());
  EXPECT_EQ(foyer->Locator(1), second->transform());
  // The object passed is valid each time, so the name is what fails: no index, an empty one, a
  // letter, a negative number, one too large, a missing bracket and an unknown field.
  for (const char* field : {"m_Locators", "m_Locators[]", "m_Locators[x]", "m_Locators[-1]", "m_Locators[999]",
                            "m_Locators[1", "m_Seats[0]"}) {
    EXPECT_FALSE(ComponentRegistry::BindReference("AccusationView", *foyer, field, first, nullptr, error)) << field;
    EXPECT_NE(error.find("AccusationView takes no reference"), std::string::npos) << field << ": " << error;
  }
  // The refused names must not have grown the list; index 999 in particular is turned down before
  // any room is made for it.
  EXPECT_EQ(foyer->LocatorCount(), 2u);

  // The photograph's share of the screen, within (0, 1].
  auto* photographer = Made<Vesko::View::ArrestPhotographer>(SceneObject::Create("Photographer"), "ArrestPhotographer");
  ASSERT_NE(photographer, nullptr);
  // A valid value other than 0 or 1 goes in first, so the loop below can tell whether a refused
  // read changed it.
  ASSERT_TRUE(ComponentRegistry::ReadFields("ArrestPhotographer", *photographer, Value::parse(R"({"m_ScaleFactor": 0.25})"),
                                            error));
  EXPECT_FLOAT_EQ(photographer->ScaleFactor(), 0.25f);
  // Zero lies outside the range, as does 1.5; a text and an unknown field name are refused as
  // well.
  for (const char* fields : {R"({"m_ScaleFactor": 0})", R"({"m_ScaleFactor": 1.5})", R"({"m_ScaleFactor": "half"})",
                             R"({"m_Scale": 0.5})"}) {
    EXPECT_FALSE(ComponentRegistry::ReadFields("ArrestPhotographer", *photographer, Value::parse(fields), error))
        << fields;
    // A failed read leaves the earlier value in place.
    EXPECT_FLOAT_EQ(photographer->ScaleFactor(), 0.25f) << fields;
  }

  // This test has no fixture to clear the scene, so it destroys the three objects it created
  // without a parent.
  Engine::Object::DestroyImmediate(root);
  Engine::Object::DestroyImmediate(hall);
  Engine::Object::DestroyImmediate(photographer->sceneObject());
}

}  // namespace
