/*
 * Looks up names for button sounds and plays names through the presentation services, which are
 * fetched at each call and not kept.
 */
#include "ui/widgets/UISounds.h"

#include "game/host/IPresentationServices.h"
#include "game/utils/UButtonSounds.h"

namespace Vesko::UI {

std::string ButtonSoundName(EButtonSound sound) {
  // PlayUISound ignores the empty name, so callers can pass None's result straight on.
  return sound == EButtonSound::None ? std::string() : U::GetCorrespondingSound(sound);
}

bool CanPlayUISounds() { return Feedback::IPresentationServices::Get() != nullptr; }

void PlayUISound(const std::string& audioName) {
  if (audioName.empty()) return;
  Feedback::IPresentationServices* services = Feedback::IPresentationServices::Get();
  if (services == nullptr) return;
  services->PlayAudio(audioName, false, false, {}, false);
}

}  // namespace Vesko::UI
