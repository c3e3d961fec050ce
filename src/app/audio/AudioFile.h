#pragma once
// One clip binding of the audio system: the id of a sound record and the
// clip that plays it.

#include <memory>
#include <string>

namespace Engine {
class AudioClip;
}

namespace Vesko::Audio {

struct AudioFile {
  std::string UniqueId;
  std::shared_ptr<Engine::AudioClip> Clip;
};

}  // namespace Vesko::Audio
