#pragma once
// The body of the local-play notes message (wire code 5): the phone of the
// player who uses the platform account sends that player's local data to
// the main screen, which credits it at the end of the match. On the wire it
// is compact JSON without type names:
//   {"LocalGameData":{"m_LocalViriSheetNotes":...,"m_LocalPlayerId":"..."}}

#include <memory>

#include "engine/codec/Bytes.h"
#include "engine/json/JsonType.h"

namespace Vesko {
class LocalGameData;
}

namespace Vesko::Events {

class PlayerLocalGameDataMessage {
public:
  ENGINE_JSON_VALUE_TYPE("Vesko.Events.PlayerLocalGameDataMessage, Vesko")

  static constexpr const char* kLogChannel = "PlayerLocalGameDataMessage";

  PlayerLocalGameDataMessage() = default;
  // Holds the record itself, not a copy.
  explicit PlayerLocalGameDataMessage(std::shared_ptr<::Vesko::LocalGameData> localGameData);

  // The message's bytes: UTF-8 JSON with the serialiser's default settings.
  Engine::Bytes Serialize() const;
  // The message read from received bytes; malformed or empty input is logged
  // and gives null, never a half-read record.
  static std::shared_ptr<PlayerLocalGameDataMessage> Deserialize(Engine::ByteView bytes);

  void Reflect(Engine::Json::Archive& a);

  std::shared_ptr<::Vesko::LocalGameData> LocalGameData;
};

}  // namespace Vesko::Events
