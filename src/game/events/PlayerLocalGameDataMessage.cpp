/*
 * Turns a message around one shared record into JSON bytes and back. Serialize and Deserialize use
 * the same serialiser type, with Reflect naming the single field. Deserialize turns both a thrown
 * std::exception and a null result into a log entry and a null return, so callers test the
 * pointer.
 */
#include "game/events/PlayerLocalGameDataMessage.h"

#include <exception>
#include <string>

#include "core/logging/M.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "game/state/LocalGameData.h"

namespace Vesko::Events {

PlayerLocalGameDataMessage::PlayerLocalGameDataMessage(std::shared_ptr<::Vesko::LocalGameData> localGameData)
    : LocalGameData(std::move(localGameData)) {}

// The quoted key is the name on the wire, so sender and receiver must agree on it.
void PlayerLocalGameDataMessage::Reflect(Engine::Json::Archive& a) { a("LocalGameData", LocalGameData); }

Engine::Bytes PlayerLocalGameDataMessage::Serialize() const {
  Qzt::Storage::Serializers::JsonSerializer<PlayerLocalGameDataMessage> serializer;
  return serializer.Serialize(*this);
}

std::shared_ptr<PlayerLocalGameDataMessage> PlayerLocalGameDataMessage::Deserialize(Engine::ByteView bytes) {
  Qzt::Storage::Serializers::JsonSerializer<PlayerLocalGameDataMessage> serializer;
  std::shared_ptr<PlayerLocalGameDataMessage> message;
  try {
    message = serializer.Deserialize(bytes);
  } catch (const std::exception& e) {
    QztLogger::M::LogError(kLogChannel, std::string("Dropped an unreadable local game data message: ") + e.what());
    return nullptr;
  }
  if (!message) {
    QztLogger::M::LogError(kLogChannel, "Dropped an empty local game data message");
    return nullptr;
  }
  return message;
}

}  // namespace Vesko::Events
