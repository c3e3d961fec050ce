#pragma once
// A small stage for pictures and benchmarks of the reenactments and the
// arrest: box figures (a body and an arm pivoting at the shoulder, the
// hand at the arm's end) whose animators hold every state the stages and
// the cutscenes play, each weapon kind's arm swing, thrust, aim, overhead
// blow or side turn driven by "MotionTime"; a stage and a cutscene view
// that place them; and the main camera, light, virtual cameras and rig.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/render/Material.h"
#include "engine/scene/IAnimator.h"
#include "engine/scene/Ref.h"
#include "game/host/IGameView.h"
#include "views/board/cutscene/BoardCutsceneView.h"
#include "views/board/reenactment/BoardReenactmentView.h"
#include "views/board/reenactment/SuspectView.h"
#include "views/board/reenactment/WeaponView.h"

namespace Engine {
class RecordingTimeline;
class SceneObject;
class Transform;
}  // namespace Engine
namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::View {
class BoardCameraOverMind;
class ModelSuspectView;
}  // namespace Vesko::View

namespace ReenactmentScene {

std::shared_ptr<Engine::Material> Coloured(const Engine::Color& colour);
Engine::SceneObject* Box(const std::string& name, Engine::SceneObject* parent, const Engine::Vector3& at,
                         const Engine::Vector3& size, const std::shared_ptr<Engine::Material>& material);
// A figure under parent, hidden.
Vesko::View::ModelSuspectView* Figure(const std::string& name, Engine::SceneObject* parent,
                                      const Engine::Color& colour);

// Figures for the victim and the suspect (a red one); a weapon is a yellow
// stick in the hand, named after its motion kind ("stick", "stab", "gun",
// "bigstick", "misc"), which its state is named after.
class Stage : public Engine::Cloneable<Stage, Vesko::View::BoardReenactmentView> {
public:
  void FEEDBACK_InstantiateVictim() override;
  void SetVictimActive(bool active) override;
  Engine::IAnimator* GetVictimAnimator() const override { return m_VictimAnimator.get(); }
  Vesko::View::SuspectView* FEEDBACK_InstantiateSuspect(const std::string& id) override;
  Vesko::View::SuspectView* FEEDBACK_InstantiateSuspectSilhouette() override;
  Vesko::View::WeaponView* FEEDBACK_InstantiateWeapon(const std::string& id, Engine::Transform* parent) override;
  Vesko::View::WeaponView* FEEDBACK_InstantiateWeaponSilhouette(Engine::Transform* parent) override;
  std::int32_t GetAnimationHashForWeaponId(const std::string& id) const override;

private:
  Engine::Ref<Engine::SceneObject> m_Victim;
  Engine::Ref<Engine::IAnimator> m_VictimAnimator;
};

// Every suspect a figure of its own colour ("Mora", "Tilde", "Vera" and
// "Pike" have one each), standing in its slot.
class Cutscenes : public Engine::Cloneable<Cutscenes, Vesko::View::BoardCutsceneView> {
public:
  Vesko::View::SuspectView* InstantiateSuspect(const std::string& id, Engine::Transform* container) override;
};

// The presenter as the stage and the photographer see it: its camera rig.
class RigView : public Vesko::View::IGameView {
public:
  Vesko::View::CameraOverMind* rig = nullptr;
  Vesko::Host::EAppType GetAppType() const override { return Vesko::Host::EAppType::MainBinary; }
  std::shared_ptr<Vesko::Feedback::IFeedback> OnLobbyCloseFeedback(Vesko::Logic::GameContext&) override {
    return nullptr;
  }
  Vesko::View::CameraOverMind* GetCameraOverMind() override { return rig; }
};

// The main camera (with its brain), a light and, under parent, the rig
// with a virtual camera of each name, started for the registry's match.
Vesko::View::BoardCameraOverMind* MakeCameras(Engine::SceneObject* parent,
                                              Vesko::Events::EventDispatcherRegistry& registry,
                                              const std::vector<std::string>& virtualCameras);

// The arrest's timeline under parent, hidden: its own camera standing back
// from the slots "Winner", "Arrested", "p1", "p2" and, at the end of the
// row, "ExtraWin" and "ExtraLoss", each facing the camera.
Engine::RecordingTimeline* MakeArrest(Engine::SceneObject* parent, double duration);

// The stage's containers under the room: the suspect facing the end
// camera, the victim lying beside it, the cameras standing back.
void PlaceContainers(Stage& stage, Engine::SceneObject* room);

}  // namespace ReenactmentScene
