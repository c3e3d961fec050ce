#pragma once
// One tween of the tweening library as a step. Either a creator makes the
// tween when the step starts, or a ready tween is handed over (paused until
// the step starts). When the step waits for its tween it finishes on the
// tween's completion, or as soon as the tween can no longer complete: the
// library no longer knows it (cancelled, or its object destroyed), or the
// target recorded at the start is gone. A step that does not wait is
// finished right after its start and leaves the tween playing.
//
// Ended before its tween completed (skip mode, or an enclosing container
// ending it), a waiting step brings a tween that plays once to its end
// value and cancels it, so a skipped presentation lands where a played one
// would; a looping tween is left to run.
//
// The step owns the tween's completion callback: a creator that set one of
// its own is told so on the engine's error log (queue another step
// instead), and a waiting step replaces it.

#include <functional>
#include <memory>

#include "engine/tween/GlidexDescr.h"
#include "game/feedback/IFeedback.h"

namespace Vesko::Feedback {

class FeedbackLT : public IFeedback {
public:
  // Makes the tween when the step starts; null for none.
  using Creator = std::function<Engine::Tween::GlidexDescr*()>;

  // The id that stands for no tween.
  static constexpr int kNoTween = 2147483647;
  static constexpr const char* kOwnOnCompleteError =
      "You should not use Glidex onComplete, please queue another feedback instead";

  FeedbackLT(Creator delayedCreator, bool waitForTweenFinish);
  FeedbackLT(Engine::Tween::GlidexDescr& tweenDescr, bool waitForTweenFinish);

  void OnStart() override;
  void OnUpdate() override {}
  void OnEnd() override;
  bool IsFinished() override;

  int TweenId() const { return m_TweenId; }

  // Whether the slot of the id (its low 16 bits) lies beyond the slots the
  // library has made.
  static bool _TweenIdOutOfBounds(int tweenId);

private:
  void _TakeOver(Engine::Tween::GlidexDescr& tween);

  // Shared with the tween's completion callback, which may run after this
  // step is gone (a looping tween left playing).
  std::shared_ptr<bool> m_Finished = std::make_shared<bool>(false);
  Creator m_Creator;
  int m_TweenId = kNoTween;
  bool m_StartedWithScenode = false;
  bool m_WaitForTweenFinish;
  bool m_Ready = false;
};

}  // namespace Vesko::Feedback
