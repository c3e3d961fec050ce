/*
 * Maps button sounds to the audio names of the shared vocabulary and switches hover sounds on
 * unconditionally.
 */
#include "game/utils/UButtonSounds.h"

#include "vocabulary/AudioFiles.h"

namespace Vesko::U {

bool IsHoverSoundActive() { return true; }

std::string GetCorrespondingSound(EButtonSound buttonSound) {
  switch (buttonSound) {
    case EButtonSound::ButtonPress: return Audio::AudioFiles::SFX_BUTTON_PRESS;
    case EButtonSound::ButtonBack: return Audio::AudioFiles::SFX_BUTTON_BACK;
    case EButtonSound::Play: return Audio::AudioFiles::SFX_PRESS_PLAY;
    case EButtonSound::Accuse: return Audio::AudioFiles::SFX_ACCUSE;
    case EButtonSound::Tick: return Audio::AudioFiles::SFX_TICK;
    case EButtonSound::StartGame: return Audio::AudioFiles::SFX_START_GAME;
    case EButtonSound::ButtonHover: return Audio::AudioFiles::SFX_HOVER;
    // Takes None and any member without a case above. A newly added sound therefore compiles
    // without one and yields its enum name instead of an audio name.
    default: return Engine::Json::EnumToString(buttonSound);
  }
}

}  // namespace Vesko::U
