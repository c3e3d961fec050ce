/*
 * Shapes the volume and pitch of the movement sound from the mover's events, then closes with a
 * stop sound. OnStart loads the settings and hooks the events: those near the origin raise the
 * sound, those of the final stretch lower it, and a node change silences it and readies the next
 * descent. Nearing the destination fades the sound out and leaves a delayed sound for OnUpdate to
 * play, whose end finishes the step. The flags m_Finished and m_SoundReset are shared with audio
 * callbacks, which may run later than the step.
 */
#include "views/steps/board/FeedbackTokenMovementAudio.h"

#include <cmath>
#include <cstdio>

#include "core/logging/M.h"
#include "engine/runtime/Time.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/TokenMovementFeedbackSettings.h"
#include "views/steps/board/BoardStepSupport.h"
#include "views/board/PlayerView.h"

namespace Vesko::Feedback {

using M = QztLogger::M;
using Settings::FeedbackAnimationSettings;
using Settings::TokenMovementFeedbackSettings;
using View::NavMeshAgentMover;

namespace {

constexpr float kHalfPi = 1.57079632679f;

std::string Num(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

}  // namespace

FeedbackTokenMovementAudio::FeedbackTokenMovementAudio(View::PlayerView* playerView) : m_PlayerView(playerView) {}

FeedbackTokenMovementAudio::~FeedbackTokenMovementAudio() = default;

bool FeedbackTokenMovementAudio::_IsOwn(const std::string& playerId) const {
  return playerId == PlayerIdOf(m_PlayerView.get());
}

void FeedbackTokenMovementAudio::OnStart() {
  // Read before any listener is added, because the handlers use m_Settings without a null check.
  // Without a mover nothing is hooked, and the first OnUpdate ends the step.
  m_Settings = FeedbackAnimationSettings::GetSettingsOrDefaults<TokenMovementFeedbackSettings>();
  View::PlayerView* view = m_PlayerView.get();
  if (NavMeshAgentMover* mover = view ? view->AgentMover() : nullptr) {
    m_Listeners.Add(*mover, &NavMeshAgentMover::OnNearOriginPoint,
                    [this](const std::string& id) { _TokenOnInitialStretch(id); });
    m_Listeners.Add(*mover, &NavMeshAgentMover::OnFinalStretch,
                    [this](const std::string& id, float factor) { _TokenOnNodeApproach(id, factor); });
    m_Listeners.Add(*mover, &NavMeshAgentMover::OnNearDestination,
                    [this](const std::string& id) { _TokenFinishedMoving(id); });
    m_Listeners.Add(*mover, &NavMeshAgentMover::OnNodeChanged, [this](const std::string& id) { ResetFlag(id); });
  }
  M::Log(kLogChannel, "on start movement audio");
}

void FeedbackTokenMovementAudio::_TokenOnInitialStretch(const std::string& playerId) {
  if (!_IsOwn(playerId)) return;
  ITokenAudio& audio = ITokenAudio::Current();
  audio.ChangeAudioVolume(kMovementSound, m_Settings->VolumeIncreaseStep, m_Settings->VolumeMinimum,
                          audio.GetSfxVolume(), m_SourceToChange, m_VolumeScale);
  audio.ChangeAudioPitch(kMovementSound, m_Settings->PitchIncreaseStep, m_Settings->PitchMinimum,
                         m_Settings->PitchMaximum, m_SourceToChange);
}

void FeedbackTokenMovementAudio::_TokenOnNodeApproach(const std::string& playerId, float distanceFactor) {
  if (!_IsOwn(playerId)) return;
  ITokenAudio& audio = ITokenAudio::Current();
  // The starting levels are taken once per approach. Read afresh on each event, they would already
  // be lowered and the drop would compound.
  if (!m_MinimumSet) {
    m_InitialVolumeOnDecreaseStart = audio.GetAudioVolume(kMovementSound, m_SourceToChange);
    m_InitalPitchOnDecreaseStart = audio.GetAudioPitch(kMovementSound, m_SourceToChange);
    m_MinimumSet = true;
  }
  // The sine makes the drop fast at first and gentle at the end. From volume 0.8, a factor of 0.5
  // gives eased 0.707 and a volume of about 0.23; a factor of 1 gives 0 and PitchMinimum.
  const float eased = std::sin(distanceFactor * kHalfPi);
  const float volume = m_InitialVolumeOnDecreaseStart + (0.0f - m_InitialVolumeOnDecreaseStart) * eased;
  const float pitch =
      m_InitalPitchOnDecreaseStart + (m_Settings->PitchMinimum - m_InitalPitchOnDecreaseStart) * eased;
  audio.SetAudioVolume(kMovementSound, volume, m_SourceToChange.get());
  audio.SetAudioPitch(kMovementSound, pitch, m_SourceToChange.get());
}

void FeedbackTokenMovementAudio::ResetFlag(const std::string& playerId) {
  if (!_IsOwn(playerId)) return;
  ITokenAudio& audio = ITokenAudio::Current();
  audio.SetAudioVolume(kMovementSound, 0.0f, nullptr);
  audio.SetAudioPitch(kMovementSound, m_Settings->PitchMinimum, nullptr);
  M::Log(kLogChannel, "Resetting flags");
  // Lets the next approach take new starting levels.
  m_MinimumSet = false;
}

void FeedbackTokenMovementAudio::_TokenFinishedMoving(const std::string& playerId) {
  // m_Closing lets only the first arrival through; a second would restart the fade and the delay.
  if (!_IsOwn(playerId) || m_Closing) return;
  m_Closing = true;
  ITokenAudio& audio = ITokenAudio::Current();
  // The fade's end may come after the step is gone: it resets by name.
  audio.FadeOutAudio(kMovementSound, m_Settings->AudioFadeMovementEndDuration, [reset = m_SoundReset] {
    ITokenAudio& current = ITokenAudio::Current();
    current.SetAudioPitch(kMovementSound, 1.0f, nullptr);
    current.Stop(kMovementSound);
    *reset = true;
  });
  View::PlayerView* view = m_PlayerView.get();
  const NavMeshAgentMover* mover = view ? view->AgentMover() : nullptr;
  const int distance = mover ? mover->NextMovementDistance() : 0;
  if (distance > kMovementStopDistance && !audio.IsAudioPlaying(kMovementStopSound))
    audio.Play(kMovementStopSound, false, false, {});
  m_NextAudioToPlay = kStopSound;
  m_AudioDelay = kStopSoundDelay;
  // Holds the shared flag and not this, as the audio system may call it after the step is gone. It
  // does not run here: OnUpdate hands it to Play.
  m_DelayedAudioAction = [finished = m_Finished] {
    M::Log(kLogChannel, "FINISHING MOVEMENT AUDIO");
    *finished = true;
  };
  M::Log(kLogChannel, "_TokenFinishedMoving - next audio: " + *m_NextAudioToPlay + " delay: " + Num(m_AudioDelay) +
                          " dist: " + std::to_string(distance));
}

void FeedbackTokenMovementAudio::OnUpdate() {
  if (*m_Finished) return;
  const float delta = Engine::Time::deltaTime();
  // First phase after arrival: the delay runs down. With 0.05 s left, a 0.02 s frame leaves 0.03
  // and waits; the frame that reaches 0 or less plays the sound.
  if (m_NextAudioToPlay) {
    m_AudioDelay -= delta;
    if (m_AudioDelay > 0.0f) return;
    // Copied, because the reset destroys the string it comes from.
    const std::string name = *m_NextAudioToPlay;
    m_NextAudioToPlay.reset();
    M::Log(kLogChannel, "on update movement audio: " + name);
    ITokenAudio& audio = ITokenAudio::Current();
    if (!audio.Play(name, false, false, m_DelayedAudioAction)) {
      M::Log(kLogChannel, "Could not play " + name + ": the movement audio ends now");
      *m_Finished = true;
      return;
    }
    m_StopSoundLeft = audio.GetClipLength(name);
    return;
  }
  // Tests whether a length is held, not its size: a length of 0 still gets in and finishes the
  // step.
  if (m_StopSoundLeft) {
    // The audio system tells when the sound has played; should it not, the
    // sound's length is the longest to wait.
    *m_StopSoundLeft -= delta;
    if (*m_StopSoundLeft <= 0.0f) *m_Finished = true;
    return;
  }
  if (m_Closing) return;
  // Still before the destination: a mover that no longer moves will not near it.
  View::PlayerView* view = m_PlayerView.get();
  const NavMeshAgentMover* mover = view ? view->AgentMover() : nullptr;
  if (!mover || !mover->Moving()) {
    M::Log(kLogChannel, "The token does not walk: the movement audio ends");
    ResetAudioSource();
    *m_Finished = true;
  }
}

void FeedbackTokenMovementAudio::ResetAudioSource() {
  // Does its work once: the fade's end sets the same flag, so after a completed fade this does
  // nothing.
  if (*m_SoundReset) return;
  ITokenAudio& audio = ITokenAudio::Current();
  audio.SetAudioPitch(kMovementSound, 1.0f, m_SourceToChange.get());
  audio.Stop(kMovementSound);
  *m_SoundReset = true;
}

void FeedbackTokenMovementAudio::OnEnd() {
  // When the step ends before the fade does, this stops the sound at once.
  ResetAudioSource();
  m_Listeners.Clear();
  M::Log(kLogChannel, "on end movement audio");
}

}  // namespace Vesko::Feedback
