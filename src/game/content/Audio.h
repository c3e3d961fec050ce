#pragma once
// One sound of the game, looked up by name without regard to case.

#include <cstdint>
#include <string>
#include <vector>

#include "core/datastore/Metadata.h"
#include "engine/json/EnumInfo.h"

namespace Vesko::DataStore {

class Audio : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.Audio, Vesko")

  enum class EType { SFX = 0, Music = 1 };
  // Flags.
  enum class EMuteChannel : std::uint32_t { General = 1, Ambient = 2, Music = 4, Cinematic = 8 };
  enum class EVolumeChannel { None = 0, SFX = 1, Music = 2, AnimationSounds = 3, Ambient = 4, Count = 5 };

  std::string Name;
  // The sound file.
  std::string File;
  EType Type = EType::SFX;
  float VolumeScale = 1.0f;
  // Started when this sound reaches FollowUpTrigger; empty for none.
  std::string FollowUpAudio;
  float FollowUpTrigger = 0.0f;
  // Channels that silence this sound while they are muted.
  EMuteChannel MuteChannels = static_cast<EMuteChannel>(0);
  // Channels whose levels multiply into this sound's volume.
  std::vector<EVolumeChannel> VolumeChannels;
  // Channels this sound mutes while it plays.
  EMuteChannel Mutes = static_cast<EMuteChannel>(0);

  void Reflect(Engine::Json::Archive& a) override;
};

constexpr Audio::EMuteChannel operator|(Audio::EMuteChannel a, Audio::EMuteChannel b) {
  return static_cast<Audio::EMuteChannel>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr Audio::EMuteChannel operator&(Audio::EMuteChannel a, Audio::EMuteChannel b) {
  return static_cast<Audio::EMuteChannel>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

ENGINE_ENUM(Audio::EType, ByNumber, "Vesko.DataStore.Audio+EType, Vesko", SFX, Music)
ENGINE_ENUM(Audio::EMuteChannel, ByNumber, "Vesko.DataStore.Audio+EMuteChannel, Vesko", General, Ambient, Music,
            Cinematic)
ENGINE_ENUM(Audio::EVolumeChannel, ByNumber, "Vesko.DataStore.Audio+EVolumeChannel, Vesko", None, SFX, Music,
            AnimationSounds, Ambient, Count)

// After the enums' name tables, so the tables are seen where the record is read.
inline void Audio::Reflect(Engine::Json::Archive& a) {
  Metadata::Reflect(a);
  a("Name", Name);
  a("File", File);
  a("Type", Type);
  a("VolumeScale", VolumeScale);
  a("FollowUpAudio", FollowUpAudio);
  a("FollowUpTrigger", FollowUpTrigger);
  a("MuteChannels", MuteChannels);
  a("VolumeChannels", VolumeChannels);
  a("Mutes", Mutes);
}

}  // namespace Vesko::DataStore
