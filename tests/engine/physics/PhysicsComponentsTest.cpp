// The physics components as scene templates name them: each class by its
// name, its fields applied, and fields that do not fit failing the template
// with the reason.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PhysicsTestSupport.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"

namespace {

using namespace Engine;

class PhysicsComponentsTest : public PhysicsTesting::PhysicsTest {
protected:
  // The component names have to be registered before a template is created, as the templates here
  // refer to their types by string.
  void SetUp() override {
    PhysicsTest::SetUp();
    RegisterPhysicsComponents();
  }
  // Both registries are static, so without these resets the names registered here would still be
  // there for the next test.
  void TearDown() override {
    PhysicsTest::TearDown();
    TemplateRegistry::ResetForTests();
    ComponentRegistry::ResetForTests();
  }
};

TEST_F(PhysicsComponentsTest, SceneTemplatesNameThemWithTheirFields) {
  std::string error;
  // Covers the kinds of field value a template can set here: booleans, numbers, three-number
  // vectors and enum names, on the root as well as on a child.
  const std::string text = R"({"name": "Door", "root": {"name": "Door", "components": [
      {"type": "BoxCollider", "fields": {"isTrigger": true, "center": [0, 1, 0], "size": [2, 3, 4]}},
      {"type": "Rigidbody", "fields": {"bodyType": "Kinematic", "mass": 2.5, "useGravity": false}}],
    "children": [{"name": "Post", "components": [
      {"type": "CapsuleCollider", "fields": {"radius": 0.25, "height": 2, "direction": "X"}}]}]}})";
  // Parsing yields a description and Create turns it into an asset that can be instantiated. Both
  // report failure by an empty result and put the reason in error.
  auto description = TemplateAsset::Parse(text, "door", error);
  ASSERT_TRUE(description) << error;
  auto asset = TemplateAsset::Create(description, error);
  ASSERT_TRUE(asset) << error;
  SceneObject* door = asset->Instantiate();
  ASSERT_NE(door, nullptr);
  auto* box = door->GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger());
  EXPECT_EQ(box->center(), Vector3(0, 1, 0));
  EXPECT_EQ(box->size(), Vector3(2, 3, 4));
  auto* body = door->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->bodyType(), RigidbodyType::Kinematic);
  EXPECT_FLOAT_EQ(body->mass(), 2.5f);
  EXPECT_FALSE(body->useGravity());
  // "Post" is the only child in the template, so it is child 0.
  auto* post = door->GetChild(0)->GetComponent<CapsuleCollider>();
  ASSERT_NE(post, nullptr);
  EXPECT_FLOAT_EQ(post->radius(), 0.25f);
  EXPECT_EQ(post->direction(), CapsuleAxis::X);

  // Fields that do not fit fail the template with the reason.
  const struct {
    const char* fields;
    const char* reason;
  } bad[] = {{R"({"sise": [1, 1, 1]})", "unknown field \"sise\""},
             {R"({"size": [1, 1]})", "\"size\" is not three numbers"},
             {R"({"isTrigger": 1})", "\"isTrigger\" is not true or false"}};
  for (const auto& b : bad) {
    // The fields are spliced into a template that is otherwise valid, and the tail closes the
    // component, the list, the root and the template. Only the fields can be at fault.
    const std::string broken = std::string(R"({"name": "Bad", "root": {"name": "Bad", "components": [
        {"type": "BoxCollider", "fields": )") +
                               b.fields + "}]}}";
    auto parsed = TemplateAsset::Parse(broken, "bad", error);
    // Either step may refuse the template, and the test does not care which. The error string is
    // shared by all three cases, but their reasons differ, so a message left from the previous
    // case would not pass.
    std::shared_ptr<TemplateAsset> made = parsed ? TemplateAsset::Create(parsed, error) : nullptr;
    EXPECT_EQ(made, nullptr) << b.fields;
    EXPECT_NE(error.find(b.reason), std::string::npos) << error;
  }
}

}  // namespace
