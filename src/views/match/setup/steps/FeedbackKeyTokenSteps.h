#pragma once
// The key tokens of the Variant mode: spread onto the slots of a curve
// layout, then each travels to its seat's avatar frame, where the frame's
// own token pops in.

#include <vector>

#include "engine/scene/Ref.h"
#include "game/feedback/ParallelFeedback.h"

namespace Engine {
class Transform;
}
namespace Vesko::View {
class AvatarFrameView;
class ICurveLayout;
}  // namespace Vesko::View

namespace Vesko::Feedback {

// At its start: token i is switched on, then moves and turns onto slot i of
// the layout over the duration; "SFX_KeyQuestion" beside.
class FeedbackKeyTokenSpread : public ParallelFeedback {
public:
  static constexpr const char* kSpreadSound = "SFX_KeyQuestion";

  FeedbackKeyTokenSpread(const std::vector<Engine::Transform*>& transforms, View::ICurveLayout* curveLayout,
                         float duration);
  void OnStart() override;

private:
  std::vector<Engine::Ref<Engine::Transform>> m_Tokens;
  Engine::Ref<View::ICurveLayout> m_CurveLayout;
  float m_Duration;
};

// At its start, token i after delay x i: flies to frame i's key-question
// location shrinking to a third over the duration; then the frame's
// key-question transform is set to scale 0, its token made visible, the
// travelling token switched off, "SFX_KeySpent", and the frame's token pops
// from 0 to 1 over 0.2 s EaseOutBack.
class FeedbackKeyTokenTravelToAvatarFrame : public ParallelFeedback {
public:
  static constexpr const char* kSpentSound = "SFX_KeySpent";
  static constexpr float kPopDuration = 0.2f;

  FeedbackKeyTokenTravelToAvatarFrame(const std::vector<Engine::Transform*>& transforms,
                                      const std::vector<View::AvatarFrameView*>& avatarFrameViews, float duration,
                                      float delay);
  void OnStart() override;

private:
  std::vector<Engine::Ref<Engine::Transform>> m_Tokens;
  std::vector<Engine::Ref<View::AvatarFrameView>> m_AvatarFrames;
  float m_Duration;
  float m_Delay;
};

}  // namespace Vesko::Feedback
