#pragma once
// Shapes the looping "SFX_TokenMovement" along the legs of a token's walk
// and plays the stop sounds. In the first half of a leg the sound swells
// (volume and pitch stepped up each frame, the volume capped by the SFX
// setting), in its last quarter it dies away on an ease-out sine, and at
// the next point it starts from silence again. Near the destination the
// sound fades out, "SFX_TokenMovementStop" plays for a walk longer than 5
// squares, and 0.5 s later "SFX_TokenStop"; the step lasts until that has
// played.
//
// It does not wait for what cannot come: it finishes when the mover stops
// (or never moves) before nearing its destination, when "SFX_TokenStop"
// does not play (no record or clip), and at the latest the stop sound's
// length after it started.

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "views/steps/board/ITokenAudio.h"
#include "views/steps/board/MoverListeners.h"

namespace Vesko::Feedback::Settings {
class TokenMovementFeedbackSettings;
}
namespace Vesko::View {
class PlayerView;
}

namespace Vesko::Feedback {

class FeedbackTokenMovementAudio : public IFeedback {
public:
  static constexpr const char* kLogChannel = "FeedbackAudio";
  static constexpr const char* kMovementSound = "SFX_TokenMovement";
  static constexpr const char* kMovementStopSound = "SFX_TokenMovementStop";
  static constexpr const char* kStopSound = "SFX_TokenStop";
  // Squares a walk must be longer than for the movement's stop sound.
  static constexpr int kMovementStopDistance = 5;
  // Seconds from nearing the destination to the stop sound.
  static constexpr float kStopSoundDelay = 0.5f;

  explicit FeedbackTokenMovementAudio(View::PlayerView* playerView);
  ~FeedbackTokenMovementAudio() override;

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override { return *m_Finished; }

private:
  void _TokenOnInitialStretch(const std::string& playerId);
  void _TokenOnNodeApproach(const std::string& playerId, float distanceFactor);
  void _TokenFinishedMoving(const std::string& playerId);
  void ResetFlag(const std::string& playerId);
  void ResetAudioSource();
  bool _IsOwn(const std::string& playerId) const;

  // Shared with the audio system's callbacks, which may outlive the step.
  std::shared_ptr<bool> m_Finished = std::make_shared<bool>(false);
  // Set once the movement sound's fade-out has reset and stopped it.
  std::shared_ptr<bool> m_SoundReset = std::make_shared<bool>(false);
  Engine::Ref<View::PlayerView> m_PlayerView;
  float m_AudioDelay = 0.0f;
  std::optional<std::string> m_NextAudioToPlay;
  ITokenAudio::Callback m_DelayedAudioAction;
  std::shared_ptr<const Settings::TokenMovementFeedbackSettings> m_Settings;
  ITokenAudio::Source m_SourceToChange;
  float m_VolumeScale = 1.0f;
  float m_InitialVolumeOnDecreaseStart = 0.0f;
  float m_InitalPitchOnDecreaseStart = 0.0f;
  bool m_MinimumSet = false;
  // The closing phase: the destination is near and the stop sound is due.
  bool m_Closing = false;
  // Seconds the playing stop sound may still take.
  std::optional<float> m_StopSoundLeft;
  MoverListeners m_Listeners;
};

}  // namespace Vesko::Feedback
