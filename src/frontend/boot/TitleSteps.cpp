/*
 * Starts the title's intro music with its follow-up, unless the intro or the loop already plays or
 * there is no audio system.
 */
#include "frontend/boot/TitleSteps.h"

#include "app/AppController.h"
#include "app/audio/AudioSystem.h"
#include "engine/audio/AudioSource.h"

namespace Vesko::Feedback {

void FeedbackPlayTitleAudio::OnStart() {
  AppController* app = AppController::Instance();
  Audio::AudioSystem* audio = app ? app->AudioSystem() : nullptr;
  if (!audio || audio->IsAudioPlaying(kIntro) || audio->IsAudioPlaying(kLoop)) return;
  audio->PlayMusicWithFollowUp(kIntro, true);
}

}  // namespace Vesko::Feedback
