/*
 * Works out which face of a die is up from the world directions of its model's six axes, and
 * derives from that whether a rest counts and how to turn a face up or towards a camera. The axis
 * list in GetCurrentFaceUpIndex and the table FACE_SHOW_ROTATIONS share one face order, so a
 * change to either must be made in both. The two rotation methods build on that table alone and
 * leave the die's pose untouched.
 */
#include "views/board/dice/StaticDie.h"

#include <cmath>

#include "core/logging/M.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Transform.h"

namespace Vesko::View {

namespace {
constexpr const char* kLogChannel = "StaticDie";

float Dot(const Engine::Vector3& a, const Engine::Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

const Engine::Vector3 StaticDie::WORLD_UP(0.0f, 1.0f, 0.0f);

const std::array<Engine::Vector3, Die::kFaceCount> StaticDie::FACE_SHOW_ROTATIONS = {
    Engine::Vector3(0.0f, 180.0f, 0.0f), Engine::Vector3(-90.0f, 0.0f, 0.0f), Engine::Vector3(0.0f, 90.0f, 0.0f),
    Engine::Vector3(0.0f, -90.0f, 0.0f), Engine::Vector3(90.0f, 0.0f, 0.0f),  Engine::Vector3(0.0f, 0.0f, 90.0f)};

void StaticDie::SetMeshFilter(Engine::MeshFilter* meshFilter) { m_MeshFilter = meshFilter; }

// Without a model or mesh the collider keeps the size it had. The x scale is applied to all three
// axes, so the model is taken to be scaled uniformly: bounds of 2 at scale 0.5 give a size of 1.
void StaticDie::_Init() {
  Engine::MeshFilter* filter = m_MeshFilter.get();
  if (filter == nullptr) filter = GetComponentInChildren<Engine::MeshFilter>(true);
  if (filter == nullptr || !filter->sharedMesh()) return;
  m_MeshFilter = filter;
  Engine::BoxCollider* collider = DieCollider();
  if (collider == nullptr) return;
  const float scale = filter->transform()->localScale().x;
  collider->SetSize(filter->sharedMesh()->bounds().size() * scale);
}

int StaticDie::GetCurrentFaceUpIndex(std::vector<Engine::Vector3>* localFaceOrientations) const {
  const Engine::Transform* t = transform();
  const Engine::Vector3 forward = t->forward();
  const Engine::Vector3 up = t->up();
  const Engine::Vector3 right = t->right();
  const std::array<Engine::Vector3, kFaceCount> faces = {forward, up, right, -right, -up, -forward};
  int best = -1;
  float bestDot = -1.0f;
  for (int i = 0; i < kFaceCount; ++i) {
    const float dot = Dot(faces[static_cast<std::size_t>(i)], WORLD_UP);
    // The strict comparison lets the lower index win a tie. Unit axes that come in opposite pairs
    // always give some dot above 0, so -1 survives only when the directions are not usable
    // numbers.
    if (dot > bestDot) {
      bestDot = dot;
      best = i;
    }
  }
  if (localFaceOrientations != nullptr) localFaceOrientations->assign(faces.begin(), faces.end());
  QztLogger::M::LogF(kLogChannel, "Upmost face idx: {0}", best);
  return best;
}

bool StaticDie::IsValidRestingPosition() const {
  std::vector<Engine::Vector3> faces;
  const int up = GetCurrentFaceUpIndex(&faces);
  if (up < 0) return false;
  // At the default threshold of 0.05 the dot must exceed 0.95, which allows a tilt of roughly 18
  // degrees.
  if (1.0f - Dot(faces[static_cast<std::size_t>(up)], WORLD_UP) >= m_InvalidThreshold) return false;
  const Engine::BoxCollider* collider = DieCollider();
  const float scaleY = transform()->localScale().y;
  if (collider == nullptr || scaleY == 0.0f) return false;
  // Standing on the tray, not on the other die.
  return Position().y / scaleY < collider->size().y;
}

Engine::Quaternion StaticDie::GetFaceUpRotation(int faceIndex) const {
  const int up = GetCurrentFaceUpIndex();
  if (up < 0 || faceIndex < 0 || faceIndex >= kFaceCount) {
    QztLogger::M::LogError(kLogChannel, "No up rotation for face " + std::to_string(faceIndex) + " of '" + name() +
                                            "' (face up: " + std::to_string(up) + ")");
    return Engine::Quat::Identity();
  }
  // The right factor takes the wanted face to -z and the inverse takes -z to the face now up.
  // Asking for the face already up gives the identity.
  return Engine::Quat::Inverse(Engine::Quat::Euler(FACE_SHOW_ROTATIONS[static_cast<std::size_t>(up)])) *
         Engine::Quat::Euler(FACE_SHOW_ROTATIONS[static_cast<std::size_t>(faceIndex)]);
}

Engine::Quaternion StaticDie::GetFaceShowRotationForCamera(int faceIndex, const Engine::Camera* lookAtCamera) const {
  if (faceIndex < 0 || faceIndex >= kFaceCount) {
    QztLogger::M::LogError(kLogChannel, "No face " + std::to_string(faceIndex) + " to show");
    return Rotation();
  }
  const Engine::Quaternion face = Engine::Quat::Euler(FACE_SHOW_ROTATIONS[static_cast<std::size_t>(faceIndex)]);
  // Without a camera the face is left pointing along world -z.
  if (lookAtCamera == nullptr) return face;
  const Engine::Transform* camera = lookAtCamera->transform();
  // The look rotation carries -z to the reverse of the camera's forward, so the face looks back at
  // the viewer.
  return Engine::Quat::LookRotation(camera->forward(), camera->up()) * face;
}

}  // namespace Vesko::View
