/*
 * Runs a library tween as a step, keeping its id and looking the descriptor up again on each later
 * use. Completion arrives through a shared flag, which the tween's callback sets and IsFinished
 * reads. OnStart has to come first, since it resumes or creates the tween.
 */
#include "presentation/steps/common/FeedbackLT.h"

#include "engine/core/Log.h"
#include "engine/tween/Glidex.h"

namespace Vesko::Feedback {

using Engine::Tween::Glidex;
using Engine::Tween::GlidexDescr;

FeedbackLT::FeedbackLT(Creator delayedCreator, bool waitForTweenFinish)
    : m_Creator(std::move(delayedCreator)), m_WaitForTweenFinish(waitForTweenFinish) {}

FeedbackLT::FeedbackLT(GlidexDescr& tweenDescr, bool waitForTweenFinish)
    : m_WaitForTweenFinish(waitForTweenFinish), m_Ready(true) {
  _TakeOver(tweenDescr);
  tweenDescr.Pause();
}

void FeedbackLT::_TakeOver(GlidexDescr& tween) {
  m_TweenId = tween.Id();
  // Tested before the step installs its own callback, which would otherwise be taken for the
  // creator's.
  if (tween.HasOnComplete()) Engine::Log::Error(kOwnOnCompleteError);
  if (m_WaitForTweenFinish)
    tween.SetOnComplete([finished = std::weak_ptr<bool>(m_Finished)] {
      // The weak pointer makes a late callback do nothing once the step and its flag are gone.
      if (auto flag = finished.lock()) *flag = true;
    });
}

void FeedbackLT::OnStart() {
  if (m_Ready) {
    Glidex::Resume(m_TweenId);
  } else {
    GlidexDescr* tween = m_Creator ? m_Creator() : nullptr;
    if (!tween) {
      *m_Finished = true;
      return;
    }
    // Lets IsFinished tell a target that has gone from a tween that had none to begin with.
    m_StartedWithScenode = tween->HasTarget() && tween->Target() != nullptr;
    _TakeOver(*tween);
  }
  if (!m_WaitForTweenFinish) *m_Finished = true;
}

bool FeedbackLT::IsFinished() {
  if (*m_Finished) return true;
  if (m_TweenId == kNoTween) return true;
  const GlidexDescr* tween = Glidex::Descr(m_TweenId);
  if (!tween) return true;
  return m_StartedWithScenode && tween->Target() == nullptr;
}

void FeedbackLT::OnEnd() {
  if (!m_WaitForTweenFinish || m_TweenId == kNoTween) return;
  GlidexDescr* tween = Glidex::Descr(m_TweenId);
  if (!tween) return;
  const Engine::Tween::EGlidexLoop loop = tween->LoopType();
  if (loop != Engine::Tween::EGlidexLoop::NotUsed && loop != Engine::Tween::EGlidexLoop::Once) return;
  // The end value has to be applied while the tween still exists, hence before the cancel.
  tween->UpdateLast();
  Glidex::Cancel(m_TweenId);
}

// For example, id 0x00030005 has slot 5, which is out of bounds at a capacity of 5 but not of 6.
bool FeedbackLT::_TweenIdOutOfBounds(int tweenId) { return (tweenId & 0xFFFF) >= Glidex::Capacity(); }

}  // namespace Vesko::Feedback
