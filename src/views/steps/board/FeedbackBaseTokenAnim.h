#pragma once
// A token animation step: lasts the length of the token's animation of
// that name plus addTime (a negative addTime lets the next step start that
// much before the animation ends), counted in frame time.
// FeedbackSimpleTokenAnim cross-fades the token into the state when it
// starts.

#include <string>

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"

namespace Vesko::View {
class PlayerView;
}

namespace Vesko::Feedback {

class FeedbackBaseTokenAnim : public Feedback {
public:
  static constexpr const char* kLogChannel = "FeedbackPlayerView";
  // The cross-fade into a token state, as a fraction of the state's length.
  static constexpr float kCrossFade = 0.2f;

  void OnUpdate() override;
  bool IsFinished() override { return m_Timer >= m_Duration; }

  const std::string& Anim() const { return m_Anim; }
  float Duration() const { return m_Duration; }

protected:
  virtual void _Init(View::PlayerView* playerView, std::string anim, float addTime);

  Engine::Ref<View::PlayerView> m_PlayerView;
  std::string m_Anim;
  float m_Timer = 0.0f;
  float m_Duration = 0.0f;
};

class FeedbackSimpleTokenAnim : public FeedbackBaseTokenAnim {
public:
  FeedbackSimpleTokenAnim(View::PlayerView* playerView, std::string anim, float addTime) {
    _Init(playerView, std::move(anim), addTime);
  }

  void OnStart() override;
  void OnEnd() override;
};

}  // namespace Vesko::Feedback
