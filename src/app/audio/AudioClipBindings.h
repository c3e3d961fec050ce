#pragma once
// The clip bindings of the audio system as the content build lays them
// out: the clip of a record is "Audio/<File>" in the "audio" bundle. The
// root template fills AudioSystem::AudioFiles with these.

#include <string>
#include <vector>

#include "app/audio/AudioFile.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::Audio {

class AudioClipBindings {
public:
  static constexpr const char* kCollection = "audio";

  // One binding per record with a file whose clip loads; records whose clip
  // does not load are left out (Init names them).
  static std::vector<AudioFile> Load(const DataStore::VeskoDataStore& dataStore, const std::string& contextTag);
};

}  // namespace Vesko::Audio
