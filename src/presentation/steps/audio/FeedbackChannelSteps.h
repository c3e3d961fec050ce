#pragma once
// Steps on the audio system's volume channels. The two waiting fades hold
// the presentation until the audio system reports the fade done, then call
// onStop (when given); the asynchronous fade-out is finished at once and
// the fade runs on. FeedbackSetChannelLevel acts in its end, so its level
// holds also when the presentation is skipped.

#include <functional>
#include <memory>

#include "game/content/Audio.h"
#include "game/feedback/Feedback.h"

namespace Vesko::Feedback {

using EVolumeChannel = DataStore::Audio::EVolumeChannel;

// The shared part of the waiting fades: a finished flag the audio system's
// callback sets, which stays valid if the step is dropped before the fade
// ends.
class FeedbackWaitingChannelFade : public Feedback {
public:
  bool IsFinished() override { return m_State->finished; }

protected:
  explicit FeedbackWaitingChannelFade(std::function<void()> onStop);
  // Marks the step finished, then calls onStop.
  std::function<void()> _Callback() const;

private:
  struct State {
    bool finished = false;
    std::function<void()> onStop;
  };
  std::shared_ptr<State> m_State;
};

// The channel is set to 0 and faded to the final value over the duration.
class FeedbackFadeInChannel : public FeedbackWaitingChannelFade {
public:
  FeedbackFadeInChannel(EVolumeChannel channel, float fadeInDur, float finalValue, std::function<void()> onStop = {});
  void OnStart() override;

private:
  float m_FadeInDur;
  float m_FinalValue;
  EVolumeChannel m_Channel;
};

// The channel is set to the initial value and faded to 0 over the duration.
class FeedbackFadeOutChannel : public FeedbackWaitingChannelFade {
public:
  FeedbackFadeOutChannel(EVolumeChannel channel, float fadeOutDur, float initialValue,
                         std::function<void()> onStop = {});
  void OnStart() override;

private:
  float m_FadeInDur;  // the fade-out's duration
  EVolumeChannel m_Channel;
  float m_InitialValue;
};

class FeedbackFadeOutChannelAsync : public Feedback {
public:
  FeedbackFadeOutChannelAsync(EVolumeChannel channel, float fadeOutDur, float initialValue)
      : m_FadeInDur(fadeOutDur), m_Channel(channel), m_InitialValue(initialValue) {}
  void OnStart() override;

private:
  float m_FadeInDur;
  EVolumeChannel m_Channel;
  float m_InitialValue;
};

class FeedbackSetChannelLevel : public Feedback {
public:
  FeedbackSetChannelLevel(EVolumeChannel channel, float newChannelLevel)
      : m_Channel(channel), m_NewChannelLevel(newChannelLevel) {}
  void OnEnd() override;

private:
  EVolumeChannel m_Channel;
  float m_NewChannelLevel;
};

}  // namespace Vesko::Feedback
