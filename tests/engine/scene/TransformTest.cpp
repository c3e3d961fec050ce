/*
 * Checks the transform's geometry and its place in the scene object: conversion between local and
 * world space, reparenting, rotation helpers, and replacement by a subclass. Poses are set on
 * small parent and child pairs and compared with hand-computed values within a tolerance. The
 * expected numbers follow from a frame in which +Z is forward, +Y is up, and a positive quarter
 * turn about Y carries +Z to +X.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/math/Quat.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "support/TestSupport.h"

namespace {

using namespace Engine;

class TransformTest : public SceneTesting::SceneTest {};

// The tolerance applies to each component, not to the distance between the points.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Measures the angle between the two instead of comparing components, since q and -q describe the
// same rotation.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) { EXPECT_LT(Quat::Angle(a, b), 0.01f); }

TEST_F(TransformTest, WorldAndLocalRoundTrip) {
  SceneObject* parent = SceneObject::Create("P");
  Transform* pt = parent->transform();
  pt->SetLocalPosition({10.0f, 0.0f, 0.0f});
  pt->SetLocalRotation(Quat::Euler(0.0f, 90.0f, 0.0f));
  pt->SetLocalScale({2.0f, 2.0f, 2.0f});
  Transform* ct = SceneObject::Create("C", parent)->transform();
  ct->SetLocalPosition({0.0f, 0.0f, 1.0f});

  // Parent turned a quarter about Y: its forward (+Z) points along +X.
  ExpectNear(pt->forward(), {1.0f, 0.0f, 0.0f});
  // The child's local (0, 0, 1) is scaled by 2, turned from +Z to +X, then added to the parent's
  // 10: 10 + 2 = 12.
  ExpectNear(ct->position(), {12.0f, 0.0f, 0.0f});
  ExpectNear(ct->lossyScale(), {2.0f, 2.0f, 2.0f});

  const Vector3 samples[] = {{0, 0, 0}, {1, 2, 3}, {-4.5f, 0.25f, 8}};
  for (const Vector3& p : samples) {
    ExpectNear(ct->InverseTransformPoint(ct->TransformPoint(p)), p);
    ExpectNear(ct->TransformDirection(ct->InverseTransformDirection(p)), p);
  }
  // Going to local space and back must cancel out. The w of 1 makes the vector a point, so the
  // translation parts of both matrices take part.
  ExpectNear(Vector3(ct->localToWorldMatrix() * ct->worldToLocalMatrix() * Vector4(3, 4, 5, 1)), {3, 4, 5});

  // Setting a world position under a moved, turned and scaled parent has to store the matching
  // local one, which the inverse transform of the parent confirms.
  ct->SetPosition({0.0f, 5.0f, 0.0f});
  ExpectNear(ct->position(), {0.0f, 5.0f, 0.0f});
  ExpectNear(ct->localPosition(), pt->InverseTransformPoint({0.0f, 5.0f, 0.0f}));
  const Quaternion world = Quat::Euler(10.0f, 20.0f, 30.0f);
  ct->SetRotation(world);
  ExpectSameRotation(ct->rotation(), world);

  // Moving the parent moves the cached child.
  const Vector3 before = ct->position();
  pt->Translate({0.0f, 0.0f, 3.0f}, Space::World);
  ExpectNear(ct->position(), before + Vector3(0.0f, 0.0f, 3.0f));
}

TEST_F(TransformTest, ReparentKeepsWorldOrLocalPose) {
  SceneObject* parent = SceneObject::Create("P");
  parent->transform()->SetPositionAndRotation({5.0f, 1.0f, 0.0f}, Quat::Euler(0.0f, 0.0f, 45.0f));
  parent->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
  SceneObject* child = SceneObject::Create("C");
  Transform* t = child->transform();
  t->SetPositionAndRotation({1.0f, 2.0f, 3.0f}, Quat::Euler(0.0f, 30.0f, 0.0f));

  // Passing true keeps the world pose. The parent is turned and unevenly scaled, which can skew a
  // child in a way no local scale expresses, so only position and rotation are compared until the
  // child is detached again.
  child->SetParent(parent, true);
  ExpectNear(t->position(), {1.0f, 2.0f, 3.0f});
  ExpectSameRotation(t->rotation(), Quat::Euler(0.0f, 30.0f, 0.0f));

  child->SetParent(nullptr, true);
  ExpectNear(t->position(), {1.0f, 2.0f, 3.0f});
  ExpectNear(t->lossyScale(), {1.0f, 1.0f, 1.0f});

  // Passing false keeps the local numbers instead: (1, 2, 3) is now read in the parent's space, so
  // the world position changes.
  child->SetParent(parent, false);
  ExpectNear(t->localPosition(), {1.0f, 2.0f, 3.0f});
  ExpectNear(t->position(), parent->transform()->TransformPoint({1.0f, 2.0f, 3.0f}));
}

TEST_F(TransformTest, RotationHelpers) {
  Transform* t = SceneObject::Create("T")->transform();
  t->SetPosition({0.0f, 0.0f, 0.0f});
  t->LookAt(Vector3(0.0f, 0.0f, -5.0f));
  ExpectNear(t->forward(), {0.0f, 0.0f, -1.0f});
  ExpectNear(t->up(), {0.0f, 1.0f, 0.0f});

  t->SetRotation(Quat::Identity());
  t->Rotate({0.0f, 90.0f, 0.0f});
  ExpectNear(t->forward(), {1.0f, 0.0f, 0.0f});
  // Self: about the object's own (turned) X axis; World: about world X.
  t->Rotate({90.0f, 0.0f, 0.0f}, Space::Self);
  ExpectNear(t->forward(), {0.0f, -1.0f, 0.0f});
  t->SetRotation(Quat::Euler(0.0f, 90.0f, 0.0f));
  // Forward already lies along world X, so turning about that axis leaves it alone and tips up
  // from +Y to +Z. The same turn about the object's own X axis pointed forward down instead.
  t->Rotate({90.0f, 0.0f, 0.0f}, Space::World);
  ExpectNear(t->forward(), {1.0f, 0.0f, 0.0f});
  ExpectNear(t->up(), {0.0f, 0.0f, 1.0f});

  t->SetPositionAndRotation({2.0f, 0.0f, 0.0f}, Quat::Identity());
  // A quarter turn about Y carries +X to -Z, so the point two units out on +X ends at z = -2.
  t->RotateAround({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 90.0f);
  ExpectNear(t->position(), {0.0f, 0.0f, -2.0f});

  // Euler angles come back as set, in [0, 360).
  const Vector3 cases[] = {{30, 45, 60}, {350, 10, 200}, {0, 0, 0}, {89, 270, 0}};
  // The X angles stay within a quarter turn of level (350 is -10). Beyond that, the same rotation
  // has another set of angles and the values could not be expected back unchanged.
  for (const Vector3& e : cases) {
    t->SetLocalEulerAngles(e);
    ExpectNear(t->localEulerAngles(), e, 0.01f);
  }
  ExpectNear(Quat::EulerAngles(Quat::Euler(-30.0f, 0.0f, 0.0f)), {330.0f, 0.0f, 0.0f}, 0.01f);
  // Straight up: the turn about Z folds into Y.
  ExpectSameRotation(Quat::Euler(Quat::EulerAngles(Quat::Euler(90.0f, 20.0f, 30.0f))), Quat::Euler(90.0f, 20.0f, 30.0f));
}

// A layout layer's transform: replaces the plain one and keeps its pose.
class RectLike : public Cloneable<RectLike, Transform> {
public:
  Vector2 size{100.0f, 50.0f};
};

TEST_F(TransformTest, SubclassReplacesThePlainTransform) {
  SceneObject* parent = SceneObject::Create("P");
  SceneObject* o = SceneObject::Create("O", parent);
  o->transform()->SetLocalPosition({4.0f, 5.0f, 6.0f});
  // Shows that the swap ends the old transform. A Transform pointer fetched before adding the
  // subclass has to be fetched again.
  Ref<Transform> old = o->transform();

  RectLike* rect = o->AddComponent<RectLike>();
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(o->transform(), rect);
  // The subclass takes over the first slot, so the count stays at 1 instead of growing to 2.
  EXPECT_EQ(o->GetComponentAt(0), rect);
  EXPECT_EQ(o->componentCount(), 1);
  EXPECT_FALSE(old);
  EXPECT_EQ(rect->localPosition(), Vector3(4.0f, 5.0f, 6.0f));
  EXPECT_EQ(rect->parent(), parent->transform());
  EXPECT_EQ(o->GetComponent<RectLike>(), rect);

  Testing::LogCapture log;
  // Once the subclass is in place, adding it again or adding the plain base is refused: each call
  // returns null, logs one warning and leaves the current transform alone.
  EXPECT_EQ(o->AddComponent<RectLike>(), nullptr);
  EXPECT_EQ(o->AddComponent<Transform>(), nullptr);
  EXPECT_EQ(o->transform(), rect);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);

  // Copies keep the subclass and its fields.
  rect->size = {7.0f, 8.0f};
  // The cast gives null if the copy has only a plain Transform. The size differs from the default
  // 100 by 50, so a match proves that the field was copied.
  auto* copy = dynamic_cast<RectLike*>(Instantiate(o)->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->size, Vector2(7.0f, 8.0f));

  // A transform can't be disabled: the call leaves it enabled.
  rect->SetEnabled(false);
  EXPECT_TRUE(rect->enabled());
}

}  // namespace
