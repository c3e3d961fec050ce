/*
 * Turns local position, rotation and scale into world values and back. Setters write the local
 * fields and mark this transform and its descendants stale; world getters rebuild the cached
 * matrix, rotation and scale on demand, parents first. World setters convert their input through
 * the parent and end in the local setters, so the local fields are the only stored truth. The
 * inverse matrix has its own stale flag and is built only when asked for. Hierarchy calls pass
 * through to the owning scene object.
 */
#include "engine/scene/Transform.h"

#include <cmath>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

// Scaling the columns of the rotation matrix applies scale first, then rotation; the last column
// adds the translation.
Matrix4x4 TRS(const Vector3& p, const Quaternion& r, const Vector3& s) {
  Matrix4x4 m = glm::mat4_cast(r);
  m[0] *= s.x;
  m[1] *= s.y;
  m[2] *= s.z;
  m[3] = Vector4(p, 1.0f);
  return m;
}

float SafeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }

// The inverse of TRS(p, r, s): S^-1 * R^-1 * T^-1. A zero scale axis maps
// to zero rather than to infinities.
Matrix4x4 InverseTRS(const Vector3& p, const Quaternion& r, const Vector3& s) {
  const Vector3 inv(SafeInverse(s.x), SafeInverse(s.y), SafeInverse(s.z));
  const Quaternion ri = Quat::Inverse(r);
  Matrix4x4 m = glm::mat4_cast(ri);
  // Scale the rows: element (row i) of each column times inv[i].
  for (int c = 0; c < 3; ++c) {
    m[c].x *= inv.x;
    m[c].y *= inv.y;
    m[c].z *= inv.z;
  }
  // The translation is undone after rotating and scaling, so it has to be turned by the inverse
  // rotation and scaled as well.
  const Vector3 t = -(ri * p);
  m[3] = Vector4(t * inv, 1.0f);
  return m;
}

}  // namespace

// Copies the local values alone. The caches keep their defaults and start stale, since the copy
// may sit under another parent.
Transform::Transform(const Transform& other)
    : Cloneable<Transform>(other),
      m_LocalPosition(other.m_LocalPosition),
      m_LocalRotation(other.m_LocalRotation),
      m_LocalScale(other.m_LocalScale) {}

// ---------------------------------------------------------------------------
// [SECTION] Caches

void Transform::MarkDirty() {
  // Set before the early return, so a change to an already stale transform is still recorded on
  // it.
  m_HasChanged = true;
  // A stale transform has only stale descendants (a clean one needs clean
  // ancestors), so the walk can stop there.
  if (m_WorldDirty) return;
  m_WorldDirty = true;
  m_InverseDirty = true;
  if (SceneObject* o = sceneObject()) {
    for (SceneObject* child : o->children()) {
      if (Transform* t = child->transform()) t->MarkDirty();
    }
  }
}

// Brings this transform and its ancestors up to date. Refreshing the parent first keeps the rule
// MarkDirty relies on: a clean transform has clean ancestors.
void Transform::EnsureWorld() const {
  if (!m_WorldDirty) return;
  const Transform* p = parent();
  const Matrix4x4 local = TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
  if (p != nullptr) {
    p->EnsureWorld();
    m_LocalToWorld = p->m_LocalToWorld * local;
    // Multiplied from the parent's rotation rather than read out of the matrix, where scale is
    // mixed in. Normalizing keeps rounding errors from growing down a deep chain.
    m_WorldRotation = Quat::Normalize(p->m_WorldRotation * m_LocalRotation);
    m_LossyScale = p->m_LossyScale * m_LocalScale;
  } else {
    m_LocalToWorld = local;
    m_WorldRotation = m_LocalRotation;
    m_LossyScale = m_LocalScale;
  }
  m_WorldDirty = false;
  m_InverseDirty = true;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  EnsureWorld();
  return m_LocalToWorld;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
  // Needed even though the inverse is made from local values: it clears the world flag here and
  // above, and MarkDirty stops at a transform whose world flag is still set. Without it, a later
  // change could leave this inverse out of date.
  EnsureWorld();
  if (m_InverseDirty) {
    const Matrix4x4 localInverse = InverseTRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    const Transform* p = parent();
    // The world matrix is parent * local, so the inverse is the local inverse * the parent's
    // inverse, in swapped order.
    m_WorldToLocal = p ? localInverse * p->worldToLocalMatrix() : localInverse;
    m_InverseDirty = false;
  }
  return m_WorldToLocal;
}

// ---------------------------------------------------------------------------
// [SECTION] Local and world values

void Transform::SetLocalPosition(const Vector3& p) {
  m_LocalPosition = p;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& r) {
  m_LocalRotation = Quat::Normalize(r);
  MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
  m_LocalScale = s;
  MarkDirty();
}

// Writes both values before marking, so the subtree is walked once.
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& r) {
  m_LocalPosition = p;
  m_LocalRotation = Quat::Normalize(r);
  MarkDirty();
}

Vector3 Transform::localEulerAngles() const { return Quat::EulerAngles(m_LocalRotation); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quat::Euler(degrees)); }

Vector3 Transform::position() const {
  EnsureWorld();
  return Vector3(m_LocalToWorld[3]);
}

Quaternion Transform::rotation() const {
  EnsureWorld();
  return m_WorldRotation;
}

Vector3 Transform::lossyScale() const {
  EnsureWorld();
  return m_LossyScale;
}

// Example: under an unrotated parent at (10,0,0) with scale 2, the world position (14,0,0) is
// stored as local (2,0,0). On an axis where the parent's own scale is zero, with no rotation
// involved, the local value becomes 0.
void Transform::SetPosition(const Vector3& p) {
  const Transform* parentTransform = parent();
  SetLocalPosition(parentTransform ? parentTransform->InverseTransformPoint(p) : p);
}

// World rotation is parent * local, so the parent's inverse goes on the left.
void Transform::SetRotation(const Quaternion& r) {
  const Transform* parentTransform = parent();
  SetLocalRotation(parentTransform ? Quat::Inverse(parentTransform->rotation()) * r : r);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& r) {
  const Transform* parentTransform = parent();
  if (parentTransform) {
    SetLocalPositionAndRotation(parentTransform->InverseTransformPoint(p),
                                Quat::Inverse(parentTransform->rotation()) * r);
  } else {
    SetLocalPositionAndRotation(p, r);
  }
}

Vector3 Transform::eulerAngles() const { return Quat::EulerAngles(rotation()); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Quat::Euler(degrees)); }

Vector3 Transform::forward() const { return rotation() * Vector3(0.0f, 0.0f, 1.0f); }
Vector3 Transform::right() const { return rotation() * Vector3(1.0f, 0.0f, 0.0f); }
Vector3 Transform::up() const { return rotation() * Vector3(0.0f, 1.0f, 0.0f); }
void Transform::SetForward(const Vector3& d) { SetRotation(Quat::LookRotation(d)); }
// Starts from the world axis, not from the current rotation, so any earlier twist about d is lost.
// SetRight works the same way.
void Transform::SetUp(const Vector3& d) { SetRotation(Quat::FromToRotation(Vector3(0.0f, 1.0f, 0.0f), d)); }
void Transform::SetRight(const Vector3& d) { SetRotation(Quat::FromToRotation(Vector3(1.0f, 0.0f, 0.0f), d)); }

// The fourth component decides whether the translation applies: 1 for points, 0 for the vector
// versions below.
Vector3 Transform::TransformPoint(const Vector3& p) const {
  return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quat::Inverse(rotation()) * d; }

Vector3 Transform::TransformVector(const Vector3& v) const {
  return Vector3(localToWorldMatrix() * Vector4(v, 0.0f));
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  return Vector3(worldToLocalMatrix() * Vector4(v, 0.0f));
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
  if (relativeTo == Space::Self) {
    // Moves along the object's own axes but in world units: TransformDirection leaves scale out,
    // so a step of 1 is 1 world unit even on a scaled object.
    SetPosition(position() + TransformDirection(translation));
  } else {
    SetPosition(position() + translation);
  }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  const Quaternion q = Quat::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes; on the left, as in the world
    // branch, about the world's axes.
    SetLocalRotation(m_LocalRotation * q);
  } else {
    SetRotation(q * rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
  if (relativeTo == Space::Self) {
    SetLocalRotation(m_LocalRotation * Quat::AngleAxis(degrees, axis));
  } else {
    SetRotation(Quat::AngleAxis(degrees, axis) * rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion q = Quat::AngleAxis(degrees, axis);
  // Turns the offset from the pivot, then adds the pivot back. With point (1,0,0), position
  // (3,0,0) and 180 degrees about y, the offset 2 becomes -2 and the result is (-1,0,0).
  const Vector3 p = point + q * (position() - point);
  SetPositionAndRotation(p, q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  const Vector3 d = worldPosition - position();
  // With the target exactly at this position there is no direction to face, so the rotation is
  // kept.
  if (d.x == 0.0f && d.y == 0.0f && d.z == 0.0f) return;
  SetRotation(Quat::LookRotation(d, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.position(), worldUp); }

// Reads the new parent through parent(), so the hierarchy must already be changed when this runs,
// and the pose passed in must have been taken before that change. A saved scale of 6 under a
// parent whose lossy scale is 3 gives a local scale of 2.
void Transform::RestoreWorld(const Vector3& p, const Quaternion& r, const Vector3& s) {
  const Transform* parentTransform = parent();
  if (parentTransform == nullptr) {
    m_LocalPosition = p;
    m_LocalRotation = r;
    m_LocalScale = s;
  } else {
    m_LocalPosition = parentTransform->InverseTransformPoint(p);
    m_LocalRotation = Quat::Normalize(Quat::Inverse(parentTransform->rotation()) * r);
    const Vector3 ps = parentTransform->lossyScale();
    // Under a parent scaled to zero on an axis any local scale looks the
    // same; keep the one it had.
    m_LocalScale = Vector3(ps.x != 0.0f ? s.x / ps.x : m_LocalScale.x, ps.y != 0.0f ? s.y / ps.y : m_LocalScale.y,
                           ps.z != 0.0f ? s.z / ps.z : m_LocalScale.z);
  }
  MarkDirty();
}

// ---------------------------------------------------------------------------
// [SECTION] Hierarchy shorthands

Transform* Transform::parent() const {
  const SceneObject* o = sceneObject();
  return (o && o->parent()) ? o->parent()->transform() : nullptr;
}

// A null newParent passes null on as the parent. Without an owning object the call does nothing.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (SceneObject* o = sceneObject()) o->SetParent(newParent ? newParent->sceneObject() : nullptr, worldPositionStays);
}

Transform* Transform::root() const {
  const SceneObject* o = sceneObject();
  return o ? o->root()->transform() : nullptr;
}

int Transform::childCount() const { return sceneObject() ? sceneObject()->childCount() : 0; }

Transform* Transform::GetChild(int index) const {
  SceneObject* child = sceneObject() ? sceneObject()->GetChild(index) : nullptr;
  return child ? child->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return sceneObject() ? sceneObject()->GetSiblingIndex() : 0; }
void Transform::SetSiblingIndex(int index) {
  if (sceneObject()) sceneObject()->SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() {
  if (sceneObject()) sceneObject()->SetAsFirstSibling();
}
void Transform::SetAsLastSibling() {
  if (sceneObject()) sceneObject()->SetAsLastSibling();
}

// False for a null ancestor or when this transform has no object.
bool Transform::IsChildOf(const Transform* ancestor) const {
  return ancestor && sceneObject() && sceneObject()->IsChildOf(ancestor->sceneObject());
}

Transform* Transform::Find(std::string_view path) const {
  SceneObject* found = sceneObject() ? sceneObject()->FindChild(path) : nullptr;
  return found ? found->transform() : nullptr;
}

}  // namespace Engine
