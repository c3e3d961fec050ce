/*
 * Starts channel fades through the presentation services and lets the waiting ones learn of their
 * end by callback. Each waiting step shares a small state object with its callback, which sets the
 * finished flag that IsFinished reads. The asynchronous fade passes no callback, and the level
 * step does its work in OnEnd instead of OnStart.
 */
#include "presentation/steps/audio/FeedbackChannelSteps.h"

#include "game/host/IPresentationServices.h"

namespace Vesko::Feedback {

FeedbackWaitingChannelFade::FeedbackWaitingChannelFade(std::function<void()> onStop)
    : m_State(std::make_shared<State>()) {
  m_State->onStop = std::move(onStop);
}

std::function<void()> FeedbackWaitingChannelFade::_Callback() const {
  // Captures the shared state rather than this, so a late call never touches a destroyed step.
  return [state = m_State] {
    // A second report of the same fade is ignored, so onStop runs at most once.
    if (state->finished) return;
    // Set before onStop runs, so code called from there already sees the step as finished.
    state->finished = true;
    if (state->onStop) state->onStop();
  };
}

FeedbackFadeInChannel::FeedbackFadeInChannel(EVolumeChannel channel, float fadeInDur, float finalValue,
                                             std::function<void()> onStop)
    : FeedbackWaitingChannelFade(std::move(onStop)), m_FadeInDur(fadeInDur), m_FinalValue(finalValue),
      m_Channel(channel) {}

void FeedbackFadeInChannel::OnStart() {
  IPresentationServices::Current().FadeInChannel(m_Channel, m_FadeInDur, m_FinalValue, _Callback());
}

FeedbackFadeOutChannel::FeedbackFadeOutChannel(EVolumeChannel channel, float fadeOutDur, float initialValue,
                                               std::function<void()> onStop)
    : FeedbackWaitingChannelFade(std::move(onStop)), m_FadeInDur(fadeOutDur), m_Channel(channel),
      m_InitialValue(initialValue) {}

void FeedbackFadeOutChannel::OnStart() {
  IPresentationServices::Current().FadeOutChannel(m_Channel, m_FadeInDur, _Callback(), m_InitialValue);
}

void FeedbackFadeOutChannelAsync::OnStart() {
  // The empty function stands where the waiting fade passes _Callback().
  IPresentationServices::Current().FadeOutChannel(m_Channel, m_FadeInDur, {}, m_InitialValue);
}

void FeedbackSetChannelLevel::OnEnd() { IPresentationServices::Current().SetChannelVolume(m_Channel, m_NewChannelLevel); }

}  // namespace Vesko::Feedback
