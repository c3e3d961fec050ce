#pragma once
// Transform: the position, rotation and scale of a scene object relative to
// its parent, with the world values derived from the chain of parents.
// Derived matrices are cached and recomputed only after a change above or
// at this object.
//
// Every object has exactly one transform, always its first component. A
// layout layer may replace it with a subclass (AddComponent<RectTransform>()
// on an object with a plain Transform swaps it, keeping the local values).
// The hierarchy itself lives in SceneObject; the hierarchy calls here are
// shorthands for it.

#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class Space { World, Self };

class Transform : public Cloneable<Transform> {
public:
  Transform() = default;
  Transform(const Transform& other);

  // --- local values ---
  const Vector3& localPosition() const { return m_LocalPosition; }
  const Quaternion& localRotation() const { return m_LocalRotation; }
  const Vector3& localScale() const { return m_LocalScale; }
  void SetLocalPosition(const Vector3& p);
  void SetLocalRotation(const Quaternion& r);
  void SetLocalScale(const Vector3& s);
  void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& r);
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);

  // --- world values ---
  Vector3 position() const;
  Quaternion rotation() const;
  // World scale as far as a scale can say it (exact without skew).
  Vector3 lossyScale() const;
  void SetPosition(const Vector3& p);
  void SetRotation(const Quaternion& r);
  void SetPositionAndRotation(const Vector3& p, const Quaternion& r);
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);

  const Matrix4x4& localToWorldMatrix() const;
  const Matrix4x4& worldToLocalMatrix() const;

  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;
  void SetForward(const Vector3& direction);
  void SetUp(const Vector3& direction);
  void SetRight(const Vector3& direction);

  // Points are moved, rotated and scaled; directions only rotated; vectors
  // rotated and scaled.
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const;
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformVector(const Vector3& v) const;

  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  // Turns forward towards the target, with up towards worldUp.
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3(0.0f, 1.0f, 0.0f));
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3(0.0f, 1.0f, 0.0f));

  // Set by every change of this transform or an ancestor; cleared by its readers.
  bool hasChanged() const { return m_HasChanged; }
  void SetHasChanged(bool changed) { m_HasChanged = changed; }

  // --- hierarchy shorthands ---
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;
  // "A/B/C" below this transform, through inactive children too.
  Transform* Find(std::string_view path) const;

protected:
  bool canBeDisabled() const override { return false; }
  // Marks the caches of this transform and everything below it stale.
  void MarkDirty();

private:
  friend class SceneObject;
  friend class Cloner;

  void EnsureWorld() const;
  // After a re-parent: local values that give the saved world pose again.
  void RestoreWorld(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

  Vector3 m_LocalPosition{0.0f};
  Quaternion m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 m_LocalScale{1.0f};

  mutable Matrix4x4 m_LocalToWorld{1.0f};
  mutable Matrix4x4 m_WorldToLocal{1.0f};
  mutable Quaternion m_WorldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  mutable Vector3 m_LossyScale{1.0f};
  mutable bool m_WorldDirty = true;
  mutable bool m_InverseDirty = true;
  bool m_HasChanged = true;
};

}  // namespace Engine
