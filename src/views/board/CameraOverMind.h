#pragma once
// The board's camera rig as the camera steps drive it: virtual cameras by
// name, of which the active one is live and the rig blends between them,
// what each follows and looks at, where it sits and how it is turned, the
// rig's shared follow point, and the main camera that draws what the live
// one sees. A virtual camera is a scene object: active while it may be
// live, named as the rig knows it. The board scene's rig implements it.
// Header only: the presentation steps hold it without linking the views.

#include <string>

#include "engine/math/MathTypes.h"
#include "game/host/EAppType.h"
#include "game/state/EGameType.h"

namespace Engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace Engine
namespace Vesko::Events {
class EventDispatcherRegistry;
class LocalEventDispatchers;
}  // namespace Vesko::Events

namespace Vesko::View {

class MarketingCameraVignette;

class CameraOverMind {
public:
  // The variant of a camera the rig prefers on 4:3 screens: its name and this.
  static constexpr const char* k43Suffix = " 4:3";

  virtual ~CameraOverMind() = default;

  // The match presenter's calls: once when a match is presented (the
  // match's event registry and this device's notes input, either may be
  // null) and once at its end. A rig with nothing to set up ignores them.
  virtual void Init(Data::EGameType /*gameType*/, Events::EventDispatcherRegistry* /*eventSystem*/,
                    Events::LocalEventDispatchers* /*localEventSystem*/,
                    Host::EAppType /*appType*/ = Host::EAppType::MainBinary) {}
  virtual void Cleanup(Events::EventDispatcherRegistry* /*eventSystem*/,
                       Events::LocalEventDispatchers* /*localEventSystem*/) {}
  // The darkened frame the game start shows and the first turn hides; null
  // when the rig has none.
  virtual MarketingCameraVignette* MarketingVignette() const { return nullptr; }

  // Null when no camera is active.
  virtual Engine::SceneObject* GetActiveCamera() const = 0;
  // The " 4:3" variant on 4:3 screens when there is one; null (logged) for
  // a name no camera has.
  virtual Engine::SceneObject* GetCameraByName(const std::string& name) const = 0;
  // Every camera off.
  virtual void Reset() = 0;
  // That camera is the active one now (the rig's follow cameras follow suit).
  virtual void FEEDBACK_SetActiveCameraName(const std::string& name) = 0;
  virtual void FEEDBACK_SetCameraFollowTarget(const std::string& name, Engine::Transform* target) = 0;
  virtual void FEEDBACK_SetCameraLookAt(const std::string& name, Engine::Transform* target) = 0;
  // The camera's world position.
  virtual void FEEDBACK_ChangeCameraPosition(const std::string& name, const Engine::Vector3& position) = 0;
  // Turns the camera once towards the target.
  virtual void FEEDBACK_CameraLookAt(const std::string& name, Engine::Transform* target) = 0;
  virtual void FEEDBACK_SetRotation(const std::string& name, const Engine::Quaternion& rotation) = 0;
  // The shared follow point goes under the new parent (a moving token, say).
  virtual void FEEDBACK_ChangeFollowTargetParent(Engine::Transform* parent) = 0;
  // Deactivates the camera and puts it back under the rig at its origin.
  virtual void FEEDBACK_ResetCamera(const std::string& name) = 0;
  // The camera that draws the board; null while there is none.
  virtual Engine::Camera* MainCamera() const = 0;
};

}  // namespace Vesko::View
