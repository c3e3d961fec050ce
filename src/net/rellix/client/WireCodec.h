#pragma once
// The room server's frames: a code byte, "header" numbers and strings in the
// framework's little-endian form, and MessagePack payloads. Pure functions,
// no I/O: the connections hand whole WebSocket messages in and out.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/codec/Bytes.h"
#include "game/host/room/IMultiplayerController.h"

namespace Qzt::Network::Rellix::Wire {

enum class EFrameCode : std::uint8_t {
  JoinRoom = 0x0a,
  Error = 0x0b,
  LeaveRoom = 0x0c,
  RoomData = 0x0d,
  Ping = 0x12,
  RoomRequest = 0x15,
  RoomResponse = 0x16,
};

enum class EResponseStatus : std::uint8_t { Ok = 0, Rejected = 1, Error = 2 };

// Payload arrays and maps nest at most this deep, as documents do for the
// engine's JSON reader: far beyond anything the server sends, and a hostile
// frame of nested arrays is refused as Malformed before it can exhaust the
// stack of the recursive reader.
inline constexpr int kMaxPayloadDepth = 512;

// [SECTION] Header numbers and strings

// Appends the smallest form of the value.
void WriteNumber(Engine::Bytes& out, std::int64_t value);
// Non-whole values take the float 64 form.
void WriteFloat(Engine::Bytes& out, double value);
// Appends a length prefix and the bytes; an empty text would read back as a
// number on the server, so callers never send one.
void WriteString(Engine::Bytes& out, std::string_view text);

// Reads at `offset` and advances it; none when the bytes end early or the
// prefix is not a number (string) prefix.
std::optional<double> ReadNumber(Engine::ByteView bytes, std::size_t& offset);
std::optional<std::string> ReadString(Engine::ByteView bytes, std::size_t& offset);

// [SECTION] Frames

// One decoded server frame. Fields not used by a code keep their defaults.
struct Frame {
  std::uint8_t Code = 0;
  // JOIN_ROOM
  std::string Token;
  std::string Serializer;
  // ERROR: the error code; ROOM_RESPONSE: the request id.
  std::int64_t Number = 0;
  EResponseStatus Status = EResponseStatus::Ok;
  // ROOM_DATA: the message type; ERROR: the message.
  std::string Text;
  // ROOM_DATA / ROOM_RESPONSE: the payload when there is one.
  std::optional<nlohmann::json> Payload;
};

enum class EDecodeResult {
  Ok,
  // A code this client does not speak: dropped with a log line.
  UnknownCode,
  // Cut short, a bad prefix or a broken MessagePack value.
  Malformed,
};

// `error` says what was wrong when the result is not Ok.
EDecodeResult DecodeFrame(Engine::ByteView bytes, Frame& frame, std::string& error);

Engine::Bytes EncodeJoinAck();
Engine::Bytes EncodeLeaveRoom();
Engine::Bytes EncodePing();
Engine::Bytes EncodeMessage(std::string_view type, const std::optional<nlohmann::json>& payload);
Engine::Bytes EncodeRequest(std::uint32_t requestId, std::string_view type, const nlohmann::json& payload);
// The server side of a few frames, for tests and tools that stand in for it.
Engine::Bytes EncodeJoinRoom(std::string_view token);
Engine::Bytes EncodeResponse(std::uint32_t requestId, EResponseStatus status,
                             const std::optional<nlohmann::json>& payload);
Engine::Bytes EncodeError(std::int64_t code, std::string_view message);

// [SECTION] Replies

// A player report's answer: a reply of status Ok with "accepted" true takes
// it; anything else refuses it with the service's reason (or a reason of
// its own for a reply that says nothing).
struct ReportReply {
  bool Accepted = false;
  std::string Reason;
};
ReportReply ReadReportReply(int status, const nlohmann::json& payload);

// [SECTION] Property tables

// Strings, whole numbers (int32 when they fit, else int64), floats, booleans
// and nil; none for anything else (an array, a map, binary).
std::optional<PropertyValue> ToPropertyValue(const nlohmann::json& value);
nlohmann::json FromPropertyValue(const PropertyValue& value);
// Entries of another type are left out, each with a log line naming `what`.
PropertyMap ToPropertyMap(const nlohmann::json& map, std::string_view what);
nlohmann::json FromPropertyMap(const PropertyMap& properties);

// [SECTION] Reading payload fields leniently (a missing or mistyped field
// reads as the fallback; numbers of any numeric type).
std::int64_t GetInt(const nlohmann::json& map, const char* key, std::int64_t fallback = 0);
double GetDouble(const nlohmann::json& map, const char* key, double fallback = 0.0);
bool GetBool(const nlohmann::json& map, const char* key, bool fallback = false);
std::string GetString(const nlohmann::json& map, const char* key, const std::string& fallback = {});
// Null when absent or not of that kind.
const nlohmann::json* GetMap(const nlohmann::json& map, const char* key);
const nlohmann::json* GetArray(const nlohmann::json& map, const char* key);

}  // namespace Qzt::Network::Rellix::Wire
