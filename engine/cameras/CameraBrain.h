#pragma once
// CameraBrain: put on the object of a real Camera; each late update it
// places that camera on the live VirtualCamera: its object's position and
// rotation and the camera's field of view. When the live camera changes it
// blends from where the camera is to the new live camera's pose (which it
// follows as it moves) over the blend for that pair: the first of
// customBlends whose from/to names match ("" matches any camera), else
// defaultBlend. A change during a blend starts from the pose reached. The
// first live camera is cut to. It sets only the field of view, never the
// projection matrix (a custom projection stays the projection's owner's).
//
// It runs as a LateUpdate hook of the frame loop at LateUpdateOrder::
// CameraBrain while enabled: after animation has posed the targets, before
// the projection shift and overlays and before every component's
// LateUpdate, so whatever reads the camera's pose or field of view later in
// the frame reads this frame's.

#include <string>
#include <vector>

#include "engine/cameras/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {

enum class CameraBlendStyle { Cut, Linear, EaseInOut };

struct CameraBlend {
  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
  // Seconds; a blend of no length is a cut.
  float duration = 2.0f;

  // The share of the new pose at t in [0, 1] of the blend.
  float Weight(float t) const;
};

struct CameraPairBlend {
  std::string from;  // "" for any camera
  std::string to;    // "" for any camera
  CameraBlend blend;
};

class Camera;

class CameraBrain : public Cloneable<CameraBrain> {
public:
  CameraBrain() = default;
  // A copy has the blends, not the live camera or a blend under way.
  CameraBrain(const CameraBrain& other);

  CameraBlend defaultBlend;
  std::vector<CameraPairBlend> customBlends;

  // The blend used from one camera to another.
  CameraBlend BlendBetween(const std::string& from, const std::string& to) const;

  // The live camera's name as of the last late update; "" for none.
  const std::string& liveCameraName() const { return m_LiveName; }
  VirtualCamera* liveCamera() const { return m_Live.get(); }
  bool isBlending() const { return m_Blending; }

  // Places the camera now for a frame of dt seconds (its frame hook calls
  // it with the frame's scaled time).
  void ManualUpdate(float dt);

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  void Apply(const CameraPose& pose);
  CameraPose CurrentPose() const;

  Ref<VirtualCamera> m_Live;
  std::string m_LiveName;
  bool m_HasLive = false;
  bool m_Blending = false;
  CameraPose m_From;
  CameraBlend m_Blend;
  float m_Elapsed = 0.0f;
  int m_HookId = 0;
};

}  // namespace Engine
