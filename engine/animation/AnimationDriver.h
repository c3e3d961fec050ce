#pragma once
// The base of components that animate their object's tree each frame
// (ClipPlayer, Animator). While active and enabled they are posed in the
// frame loop's Animation hooks, after the updates and tweens; then, in its
// AnimationApplied hooks, the components whose values they wrote (the
// renderers of material curves) get OnDidApplyAnimationProperties; then
// late update runs.

#include <vector>

#include "engine/animation/AnimationBinding.h"
#include "engine/scene/Component.h"

namespace Engine {

class AnimationDriver : public Component {
public:
  // Binds again on the next pose (after the tree below changed).
  void Rebind() {
    m_Binding.Clear();
    m_Bound = false;
  }

  // Runs one animation pass of every active driver now, as the frame loop
  // does (tools and tests that pose without a frame).
  static void AnimateAll(float deltaSeconds);

protected:
  AnimationDriver() = default;
  // A copy binds below its own object.
  AnimationDriver(const AnimationDriver& other) : Component(other) {}

  // Subclasses that override these call them.
  void OnEnable() override;
  void OnDisable() override;

  // Advances by that many scaled seconds and writes the pose.
  virtual void Animate(float deltaSeconds) = 0;

  // The binding below this object (bound on first use).
  AnimationBinding& binding();

private:
  friend class AnimationSystem;

  AnimationBinding m_Binding;
  bool m_Bound = false;
};

}  // namespace Engine
