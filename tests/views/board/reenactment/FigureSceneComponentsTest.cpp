// The figure and weapon components as template files name them: the
// animator's inline controller, the skinned body's joints, and the fields
// and references that fail a load, naming what was wrong.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "views/board/reenactment/ModelSuspectView.h"
#include "views/board/scene/BoardSceneEngineComponents.h"

namespace {

using Engine::ComponentRegistry;
using Engine::SceneObject;

// Builds a small figure through the component registry, by class name, JSON fields and named
// references, and then feeds the same components input they must refuse. Registration comes first,
// since the registry is asked for these classes by name. The valid bindings are made before the
// refused ones, so the test can also see that a refusal leaves the earlier bindings alone. One
// error string is passed to each call and read when a call refuses.
TEST(FigureSceneComponents, BindsTheBodyTheAnimatorAndTheLocators) {
  Vesko::View::BoardSceneEngineComponents::Register();
  SceneObject* figure = SceneObject::Create("Figure");
  SceneObject* body = SceneObject::Create("Body", figure);
  SceneObject* hand = SceneObject::Create("Hand", figure);
  std::string error;
  auto* animator = dynamic_cast<Engine::Animator*>(figure->AddComponent(ComponentRegistry::Create("Animator")));
  ASSERT_NE(animator, nullptr);
  // About the smallest controller that is useful: one clip without curves, and one layer whose
  // single state refers to that clip by name.
  ASSERT_TRUE(ComponentRegistry::ReadFields("Animator", *animator, Engine::Json::Value::parse(R"({"m_Controller":
      {"clips": [{"name": "still", "length": 1, "curves": []}],
       "layers": [{"name": "Base Layer", "states": [{"name": "suspect_weapon_idle", "clip": "still"}]}]}})"),
                                            error))
      << error;
  ASSERT_NE(animator->controller(), nullptr);
  auto* renderer =
      dynamic_cast<Engine::SkinnedMeshRenderer*>(body->AddComponent(ComponentRegistry::Create("SkinnedMeshRenderer")));
  ASSERT_NE(renderer, nullptr);
  // Joint 1 is bound before joint 0 on purpose. The number in the field name decides the place,
  // not the order of the calls, so the list must grow to two and then have its first entry filled
  // in.
  ASSERT_TRUE(ComponentRegistry::BindReference("SkinnedMeshRenderer", *renderer, "m_Bones.1", hand, nullptr, error))
      << error;
  ASSERT_TRUE(ComponentRegistry::BindReference("SkinnedMeshRenderer", *renderer, "m_Bones.0", figure, nullptr, error))
      << error;
  ASSERT_EQ(renderer->bones().size(), 2u);
  EXPECT_EQ(renderer->bones()[0], figure->transform());
  EXPECT_EQ(renderer->bones()[1], hand->transform());
  // A mesh is an asset, so it goes in the last place before the error, with no object; the joints
  // are given as objects with no asset.
  ASSERT_TRUE(ComponentRegistry::BindReference("SkinnedMeshRenderer", *renderer, "m_Mesh", nullptr,
                                               std::make_shared<Engine::Mesh>("Body"), error))
      << error;
  EXPECT_NE(renderer->sharedMesh(), nullptr);

  auto* view = dynamic_cast<Vesko::View::ModelSuspectView*>(figure->AddComponent(ComponentRegistry::Create("ModelSuspectView")));
  ASSERT_NE(view, nullptr);
  // The reference names an object, and the view takes the renderer found on it, as the check on
  // ModelRenderer below shows.
  ASSERT_TRUE(ComponentRegistry::BindReference("ModelSuspectView", *view, "m_ModelRenderer", body, nullptr, error));
  ASSERT_TRUE(ComponentRegistry::BindReference("ModelSuspectView", *view, "m_WeaponParentLocator", hand, nullptr, error));
  EXPECT_EQ(view->ModelRenderer(), renderer);
  EXPECT_EQ(view->WeaponLocator(), hand->transform());
  EXPECT_EQ(view->GetAnimator(), animator) << "the animator on the view's own object";

  // One refused reference: the component it is tried on, the field and object given, and a piece
  // of text the error must contain. The pointers are borrowed from the scene.
  struct Broken {
    const char* cls;
    Engine::Component* component;
    const char* field;
    SceneObject* object;
    const char* reason;
  };
  // In order: an index that isn't a number, a negative one, one far too large, a good index
  // without an object, an object where a mesh is wanted, an unknown field, an object that has no
  // renderer, and an unknown field on the view.
  const Broken broken[] = {
      {"SkinnedMeshRenderer", renderer, "m_Bones.x", hand, "SkinnedMeshRenderer.m_Bones.x names no joint"},
      {"SkinnedMeshRenderer", renderer, "m_Bones.-1", hand, "names no joint"},
      {"SkinnedMeshRenderer", renderer, "m_Bones.100000", hand, "names no joint"},
      {"SkinnedMeshRenderer", renderer, "m_Bones.2", nullptr, "SkinnedMeshRenderer.m_Bones.2 names an object"},
      {"SkinnedMeshRenderer", renderer, "m_Mesh", hand, "SkinnedMeshRenderer.m_Mesh is a mesh"},
      {"SkinnedMeshRenderer", renderer, "m_Skin", hand, "SkinnedMeshRenderer takes no reference m_Skin"},
      {"ModelSuspectView", view, "m_ModelRenderer", hand, "names an object without a renderer"},
      {"ModelSuspectView", view, "m_Hat", hand, "ModelSuspectView takes no reference m_Hat"},
  };
  for (const Broken& b : broken) {
    EXPECT_FALSE(ComponentRegistry::BindReference(b.cls, *b.component, b.field, b.object, nullptr, error)) << b.field;
    EXPECT_NE(error.find(b.reason), std::string::npos) << b.field << " gave: " << error;
  }
  // The case of joint 2 without an object matters most here: its index is acceptable, so the list
  // would have grown to three if it were resized before the object was checked.
  EXPECT_EQ(renderer->bones().size(), 2u) << "a refused joint changes nothing";
  // A controller that is no object, layers that are no list, and a field the animator doesn't
  // know. Each error has to name the class, so that a failed load can be traced.
  for (const char* fields : {R"({"m_Controller": 3})", R"({"m_Controller": {"layers": 3}})", R"({"m_Speed": 1})"}) {
    EXPECT_FALSE(ComponentRegistry::ReadFields("Animator", *animator, Engine::Json::Value::parse(fields), error))
        << fields;
    EXPECT_NE(error.find("Animator"), std::string::npos) << fields << " gave: " << error;
  }
  // The body and the hand are children of the figure and go with it.
  Engine::Object::DestroyImmediate(figure);
}

}  // namespace
