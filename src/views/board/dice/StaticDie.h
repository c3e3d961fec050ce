#pragma once
// StaticDie: a die whose six faces are the six axes of its model, in face
// order forward (+z), up (+y), right (+x), -right, -up, -forward. The face
// records of a die name are listed in that order.

#include <array>

#include "engine/scene/Ref.h"
#include "views/board/dice/Die.h"

namespace Engine {
class MeshFilter;
}

namespace Vesko::View {

class StaticDie : public Engine::Cloneable<StaticDie, Die> {
public:
  static const Engine::Vector3 WORLD_UP;
  // Per face, the die-local Euler rotation (degrees x, y, z) that turns the
  // face's normal onto -z.
  static const std::array<Engine::Vector3, kFaceCount> FACE_SHOW_ROTATIONS;

  StaticDie() = default;
  StaticDie(const StaticDie&) = default;

  // The die's model; else the first one among its children at Init.
  void SetMeshFilter(Engine::MeshFilter* meshFilter);

  int GetCurrentFaceUpIndex(std::vector<Engine::Vector3>* localFaceOrientations = nullptr) const override;
  bool IsValidRestingPosition() const override;
  Engine::Quaternion GetFaceShowRotationForCamera(int faceIndex, const Engine::Camera* lookAtCamera) const override;
  Engine::Quaternion GetFaceUpRotation(int faceIndex) const override;

protected:
  // Fits the box collider to the model's bounds.
  void _Init() override;

private:
  Engine::Ref<Engine::MeshFilter> m_MeshFilter;
};

}  // namespace Vesko::View
