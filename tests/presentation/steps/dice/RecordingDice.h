/*
 * Answers the dice steps from plain public fields and simple formulas, so a test can set up a
 * throw by writing rolling and faces and can work out the glide's targets by hand. Commands such
 * as reset, skin, show and replay append a short text to calls in the order they arrive. Placing a
 * die leaves no text there: it overwrites positions or rotations, which the getters read back. The
 * size of positions is also the number of dice, so clearing it gives a controller without dice.
 */
#pragma once
// A dice controller on a scene object that records what the dice steps and
// the roll-dice view ask of it, with two dice whose places the glide moves.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/actions/DiceRollReplayData.h"
#include "game/content/VanityItem.h"
#include "game/host/IDiceController.h"

namespace DiceTesting {

class RecordingDice : public Engine::Cloneable<RecordingDice>, public Vesko::View::IDiceController {
public:
  Engine::Camera* DiceCamera() const override { return camera.get(); }
  int DieCount() const override { return static_cast<int>(positions.size()); }
  int GetValueForFaceIndex(int, int faceIndex) const override { return faceIndex + 1; }
  std::shared_ptr<Vesko::View::DiceRollReplayData> FetchSimulationRollReplayData() override { return nullptr; }
  void SetInputEnabled(bool enabled) override { calls.push_back(enabled ? "input on" : "input off"); }
  bool IsRolling() const override { return rolling; }
  std::vector<int> GetFaceIndices() const override { return faces; }
  void Replay(const Vesko::View::DiceRollReplayData&) override { calls.push_back("replay"); }
  void FEEDBACK_ResetDice(bool localPlayer) override { calls.push_back(localPlayer ? "reset local" : "reset passive"); }
  void FEEDBACK_LoadDiceSkin(const std::shared_ptr<const Vesko::Data::VanityItem>& skin) override {
    calls.push_back("skin " + (skin ? skin->UniqueId : std::string("none")));
  }
  void FEEDBACK_ShowDice(bool show) override { calls.push_back(show ? "show dice" : "hide dice"); }
  // at throws for a die that has no entry, so a step that places one die too many fails loudly
  // instead of writing out of bounds.
  void FEEDBACK_SetDiePosition(int die, const Engine::Vector3& position) override { positions.at(die) = position; }
  void FEEDBACK_SetDieRotation(int die, const Engine::Quaternion& rotation) override { rotations.at(die) = rotation; }
  Engine::Vector3 GetDiePosition(int die) const override { return positions.at(die); }
  Engine::Quaternion GetDieRotation(int die) const override { return rotations.at(die); }
  int GetDieFaceUpIndex(int die) const override { return faces.at(die); }
  // Face f of any die turns towards the camera by (f + 1) x 30 degrees about Y.
  Engine::Quaternion GetFaceShowRotationForCamera(int, int faceIndex, const Engine::Camera*) const override {
    // A unit quaternion takes half the angle, hence 15 degrees per face and not 30. Face 3 gives
    // half = 60 degrees.
    const float half = glm::radians(15.0f * static_cast<float>(faceIndex + 1));
    return Engine::Quaternion(std::cos(half), 0.0f, std::sin(half), 0.0f);
  }
  Engine::Vector2 GetReferencePointerPos(bool isRoll, bool localPlayer) const override {
    // The real point comes back just for a result shown to the passive player (both flags false).
    // With either flag wrong the dice would glide towards (-1, -1) and miss the expected targets.
    return isRoll || localPlayer ? Engine::Vector2(-1.0f) : Engine::Vector2(100.0f, 50.0f);
  }
  // Die d lands 10 d to the right of the point, at depth 5.
  Engine::Vector3 GetDiePositionForPointerPosition(int die, const Engine::Vector2& pointer,
                                                   bool isPresentResult) const override {
    return isPresentResult ? Engine::Vector3(pointer.x + 10.0f * static_cast<float>(die), pointer.y, 5.0f)
                           : Engine::Vector3(-1.0f);
  }

  Engine::Ref<Engine::Camera> camera;
  std::vector<std::string> calls;
  bool rolling = false;
  std::vector<int> faces = {0, 3};
  // Die 1 starts 100 deep and die 0 at the origin, so the glide has to change every coordinate of
  // die 1.
  std::vector<Engine::Vector3> positions = {Engine::Vector3(0.0f), Engine::Vector3(0.0f, 0.0f, 100.0f)};
  std::vector<Engine::Quaternion> rotations = {Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                                               Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)};
};

}  // namespace DiceTesting
