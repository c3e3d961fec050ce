/*
 * Builds the list that ties sound record ids to loaded clips, walking the audio records once and
 * sharing one clip among records that name the same file.
 */
#include "app/audio/AudioClipBindings.h"

#include <map>

#include "core/resources/ResourceSystem.h"
#include "engine/assets/AudioClip.h"
#include "game/content/Audio.h"
#include "game/content/EVeskoDataType.h"
#include "game/content/VeskoDataStore.h"

namespace Vesko::Audio {

std::vector<AudioFile> AudioClipBindings::Load(const DataStore::VeskoDataStore& dataStore,
                                               const std::string& contextTag) {
  std::vector<AudioFile> bindings;
  if (!dataStore.HasMetadataOfType(DataStore::EVeskoDataType::Audio)) return bindings;
  // Records may share a file; each clip loads once.
  std::map<std::string, std::shared_ptr<Engine::AudioClip>> clips;
  for (const auto& record :
       dataStore.GetMetadataCollectionArray<DataStore::Audio>(DataStore::EVeskoDataType::Audio)) {
    if (record->File.empty()) continue;
    // try_emplace adds an empty entry the first time a file name appears. A failed load leaves
    // that entry null, so three records naming the same missing file cost one load attempt and
    // yield no bindings.
    auto [it, added] = clips.try_emplace(record->File);
    if (added)
      it->second =
          Qzt::ResourceSystem::ResourceSystem::Load<Engine::AudioClip>("Audio/" + record->File, kCollection, contextTag);
    if (it->second) bindings.push_back({record->UniqueId, it->second});
  }
  return bindings;
}

}  // namespace Vesko::Audio
