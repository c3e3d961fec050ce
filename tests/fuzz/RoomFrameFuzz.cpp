// The room server's frames as the room client reads them: any bytes decode
// to Ok, UnknownCode or Malformed (with a reason) without a fault, and
// every field the client then reads from a decoded payload (property
// tables, lenient numbers, nested maps and arrays) reads without one. A
// decoded payload packed again decodes to the same value. A response read as
// a player report's answer is taken only when its status is Ok and it says
// accepted true, and a refusal always carries a reason.

#include <cstdint>

#include "net/rellix/client/WireCodec.h"
#include "support/FuzzSupport.h"

namespace Wire = Qzt::Network::Rellix::Wire;
using nlohmann::json;

namespace {

// The reads the client makes of a reply or a room message, over every key
// the payload has and one it lacks.
void ReadLikeTheClient(const json& payload) {
  (void)Wire::ToPropertyMap(payload, "fuzz");
  if (!payload.is_object()) {
    (void)Wire::GetInt(payload, "x");
    return;
  }
  for (const auto& [key, value] : payload.items()) {
    (void)Wire::GetInt(payload, key.c_str(), -1);
    (void)Wire::GetDouble(payload, key.c_str());
    (void)Wire::GetBool(payload, key.c_str());
    (void)Wire::GetString(payload, key.c_str());
    (void)Wire::ToPropertyValue(value);
    if (const json* map = Wire::GetMap(payload, key.c_str())) (void)Wire::ToPropertyMap(*map, "fuzz");
    if (const json* array = Wire::GetArray(payload, key.c_str()))
      for (const json& item : *array) (void)Wire::ToPropertyMap(item, "fuzz");
  }
  (void)Wire::GetInt(payload, "\x01missing", 7);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Init();
  const Engine::ByteView bytes(data, size);
  Wire::Frame frame;
  std::string error;
  const Wire::EDecodeResult result = Wire::DecodeFrame(bytes, frame, error);
  if (result != Wire::EDecodeResult::Ok) {
    if (error.empty()) Fuzz::Fail("a refused frame says nothing about why");
    return 0;
  }
  if (frame.Code == static_cast<std::uint8_t>(Wire::EFrameCode::RoomResponse)) {
    const nlohmann::json payload = frame.Payload.value_or(nlohmann::json());
    const Wire::ReportReply reply = Wire::ReadReportReply(static_cast<int>(frame.Status), payload);
    const bool taken = frame.Status == Wire::EResponseStatus::Ok && payload.is_object() &&
                       payload.contains("accepted") && payload["accepted"].is_boolean() &&
                       payload["accepted"].get<bool>();
    if (reply.Accepted != taken) Fuzz::Fail("a report's answer was read the wrong way round");
    if (!reply.Accepted && reply.Reason.empty()) Fuzz::Fail("a refused report gives no reason");
  }
  if (!frame.Payload) return 0;
  ReadLikeTheClient(*frame.Payload);
  // The client's own encoder writes what it decoded: that must read back whole.
  const Engine::Bytes again = Wire::EncodeMessage(frame.Text, frame.Payload);
  Wire::Frame reread;
  if (Wire::DecodeFrame(again, reread, error) != Wire::EDecodeResult::Ok)
    Fuzz::Fail("a decoded payload packed again is refused: " + error);
  // Compared as packed bytes: a NaN is never equal to itself as a value.
  if (reread.Text != frame.Text || !reread.Payload || json::to_msgpack(*reread.Payload) != json::to_msgpack(*frame.Payload))
    Fuzz::Fail("a decoded payload packed again reads differently");
  return 0;
}
