/*
 * Turns one whole binary message into a Frame and builds outgoing messages byte by byte, then
 * converts their JSON payloads to and from typed properties. DecodeFrame picks a branch by the
 * code byte and passes one running offset through the readers, so each field must be read in the
 * order the matching encoder wrote it. A reader that fails returns no value, and a broken payload
 * throws inside DecodeFrame, which turns both into Malformed. The property and field helpers work
 * afterwards on the decoded JSON. Nothing is kept between calls; results go into the return value
 * or the caller's buffers.
 */
#include "net/rellix/client/WireCodec.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"

namespace Qzt::Network::Rellix::Wire {

namespace {

using nlohmann::json;

// A double has 53 significant bits, so every whole number up to this magnitude is held exactly;
// beyond it neighbours start to merge.
constexpr std::int64_t s_LargestExactWhole = std::int64_t{1} << 53;

// Emits the lowest byte first: 300 (0x012c) in two bytes becomes 2c 01. Higher bytes are cut off,
// which is also how a negative value, cast to 64 bits, shrinks to its shorter two's complement
// form.
void PutLittle(Engine::Bytes& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Checks the length before reading, so on failure neither the offset nor the value has changed.
// The count must not exceed 8, the width of the result.
bool GetLittle(Engine::ByteView bytes, std::size_t& offset, int count, std::uint64_t& value) {
  if (offset + static_cast<std::size_t>(count) > bytes.size()) return false;
  value = 0;
  for (int i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(bytes[offset + i]) << (8 * i);
  offset += static_cast<std::size_t>(count);
  return true;
}

// Narrows to the width that was on the wire before reading the sign; otherwise the one-byte 0xff
// would come out as 255 instead of -1. A 64-bit value beyond 2^53 is rounded by the final step to
// double.
template <class Signed>
double AsSigned(std::uint64_t raw) {
  using Unsigned = std::make_unsigned_t<Signed>;
  return static_cast<double>(static_cast<Signed>(static_cast<Unsigned>(raw)));
}

// The library's tree builder, refusing arrays and maps beyond the depth
// limit as they open: the reader asks before it descends, so a refusal stops
// the recursion there.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<json> {
public:
  // The second argument lets the base class throw on a parse error, which ReadPayload relies on
  // for its error text.
  explicit DepthLimitedBuilder(json& result) : json_sax_dom_parser(result, true) {}

  // Hides the base method rather than overriding it. This works because sax_parse is a template on
  // the handler type and so calls this class's version directly.
  bool start_object(std::size_t elements) {
    return _Enter() && json_sax_dom_parser::start_object(elements);
  }
  // Each end call gives back the level its start call took, so siblings do not add up and only
  // true nesting counts.
  bool end_object() {
    --m_Depth;
    return json_sax_dom_parser::end_object();
  }
  bool start_array(std::size_t elements) {
    return _Enter() && json_sax_dom_parser::start_array(elements);
  }
  bool end_array() {
    --m_Depth;
    return json_sax_dom_parser::end_array();
  }

  bool TooDeep() const { return m_TooDeep; }

private:
  // Level 512 is still accepted and level 513 refused. The flag is needed because the refusal
  // makes the parser return false without an exception, which alone would look like any other
  // stop.
  bool _Enter() {
    if (++m_Depth <= kMaxPayloadDepth) return true;
    m_TooDeep = true;
    return false;
  }

  int m_Depth = 0;
  bool m_TooDeep = false;
};

// A payload is optional: an offset at the end gives none and no error. Otherwise exactly one value
// must fill the rest of the message, since the strict flag makes bytes left over after it an
// error. On failure the error text is set first and the exception passed on to DecodeFrame.
std::optional<json> ReadPayload(Engine::ByteView bytes, std::size_t offset, std::string& error) {
  if (offset >= bytes.size()) return std::nullopt;
  json result;
  DepthLimitedBuilder builder(result);
  try {
    const bool complete = json::sax_parse(bytes.begin() + static_cast<std::ptrdiff_t>(offset), bytes.end(), &builder,
                                          json::input_format_t::msgpack, true);
    // Tested before completeness, because a refused depth also leaves the parse incomplete and
    // would get the vaguer message.
    if (builder.TooDeep()) throw std::runtime_error("nesting deeper than " + std::to_string(kMaxPayloadDepth));
    if (!complete) throw std::runtime_error("incomplete value");
  } catch (const std::exception& e) {
    error = std::string("broken payload: ") + e.what();
    throw;
  }
  return result;
}

// A header number as a whole number (truncated toward zero, as the server's
// numbers are whole); none for NaN, infinities and values beyond 64 bits.
std::optional<std::int64_t> ToWhole(double value) {
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  // Written as a negated range test so that NaN, which fails every comparison, is refused too. The
  // cast below is undefined outside the range of int64. For example 3.9 gives 3 and -3.9 gives -3.
  if (!(value > -kLimit && value < kLimit)) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

// The library appends to the buffer and writes standard MessagePack, whose multi-byte numbers are
// big-endian, unlike the header numbers from PutLittle. The two writers cannot be swapped.
void AppendPayload(Engine::Bytes& out, const json& payload) { json::to_msgpack(payload, out); }

}  // namespace

// [SECTION] Header numbers and strings

void WriteNumber(Engine::Bytes& out, std::int64_t value) {
  // Non-negative values use the unsigned forms, tested from the shortest up: 5 is the single byte
  // 05, 200 is cc c8 and 300 is cd 2c 01.
  if (value >= 0) {
    const auto v = static_cast<std::uint64_t>(value);
    if (v < 0x80) {
      out.push_back(static_cast<std::uint8_t>(v));
    } else if (v <= 0xff) {
      out.push_back(0xcc);
      PutLittle(out, v, 1);
    } else if (v <= 0xffff) {
      out.push_back(0xcd);
      PutLittle(out, v, 2);
    } else if (v <= 0xffffffffull) {
      out.push_back(0xce);
      PutLittle(out, v, 4);
    } else {
      out.push_back(0xcf);
      PutLittle(out, v, 8);
    }
    return;
  }
  // From -32 to -1 the prefix is itself the value: -1 becomes ff and -32 becomes e0. -33 needs a
  // prefix and a byte, d0 df.
  if (value >= -32) {
    out.push_back(static_cast<std::uint8_t>(0x100 + value));
  } else if (value >= std::numeric_limits<std::int8_t>::min()) {
    out.push_back(0xd0);
    PutLittle(out, static_cast<std::uint64_t>(value), 1);
  } else if (value >= std::numeric_limits<std::int16_t>::min()) {
    out.push_back(0xd1);
    PutLittle(out, static_cast<std::uint64_t>(value), 2);
  } else if (value >= std::numeric_limits<std::int32_t>::min()) {
    out.push_back(0xd2);
    PutLittle(out, static_cast<std::uint64_t>(value), 4);
  } else {
    out.push_back(0xd3);
    PutLittle(out, static_cast<std::uint64_t>(value), 8);
  }
}

// Whole values take the shorter integer form, so 2.0 is sent as the byte 02 and negative zero
// loses its sign. The limit of 9.0e18 stays below 2^63 to keep the cast in range; NaN and
// infinities go out as float 64.
void WriteFloat(Engine::Bytes& out, double value) {
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.0e18) {
    WriteNumber(out, static_cast<std::int64_t>(value));
    return;
  }
  out.push_back(0xcb);
  PutLittle(out, std::bit_cast<std::uint64_t>(value), 8);
}

// The length counts bytes, not characters. Up to 31 it sits in the low five bits of the prefix, so
// "none" starts with a4; longer texts put a little-endian length after the prefix.
void WriteString(Engine::Bytes& out, std::string_view text) {
  const std::size_t n = text.size();
  if (n < 0x20) {
    out.push_back(static_cast<std::uint8_t>(0xa0 | n));
  } else if (n <= 0xff) {
    out.push_back(0xd9);
    PutLittle(out, n, 1);
  } else if (n <= 0xffff) {
    out.push_back(0xda);
    PutLittle(out, n, 2);
  } else {
    out.push_back(0xdb);
    PutLittle(out, n, 4);
  }
  out.insert(out.end(), text.begin(), text.end());
}

std::optional<double> ReadNumber(Engine::ByteView bytes, std::size_t& offset) {
  if (offset >= bytes.size()) return std::nullopt;
  // Works on a copy of the offset and stores it back only after success, so a failed read leaves
  // the caller's position where it was.
  std::size_t at = offset;
  const std::uint8_t prefix = bytes[at++];
  std::uint64_t raw = 0;
  double value = 0;
  if (prefix < 0x80) {
    value = prefix;
  } else if (prefix >= 0xe0) {
    // Undoes the one-byte negative form of WriteNumber: 0xff is 255 - 256 = -1 and 0xe0 is -32.
    value = static_cast<double>(static_cast<int>(prefix) - 0x100);
  } else {
    // Only 0x80 to 0xdf gets here, and prefixes of strings, arrays, maps and the like fall to the
    // default. All forms end up in a double, so 64-bit integers beyond 2^53 lose their lowest
    // digits.
    switch (prefix) {
      case 0xcc: if (!GetLittle(bytes, at, 1, raw)) return std::nullopt; value = static_cast<double>(raw); break;
      case 0xcd: if (!GetLittle(bytes, at, 2, raw)) return std::nullopt; value = static_cast<double>(raw); break;
      case 0xce: if (!GetLittle(bytes, at, 4, raw)) return std::nullopt; value = static_cast<double>(raw); break;
      case 0xcf: if (!GetLittle(bytes, at, 8, raw)) return std::nullopt; value = static_cast<double>(raw); break;
      case 0xd0: if (!GetLittle(bytes, at, 1, raw)) return std::nullopt; value = AsSigned<std::int8_t>(raw); break;
      case 0xd1: if (!GetLittle(bytes, at, 2, raw)) return std::nullopt; value = AsSigned<std::int16_t>(raw); break;
      case 0xd2: if (!GetLittle(bytes, at, 4, raw)) return std::nullopt; value = AsSigned<std::int32_t>(raw); break;
      case 0xd3: if (!GetLittle(bytes, at, 8, raw)) return std::nullopt; value = AsSigned<std::int64_t>(raw); break;
      case 0xca:
        if (!GetLittle(bytes, at, 4, raw)) return std::nullopt;
        value = std::bit_cast<float>(static_cast<std::uint32_t>(raw));
        break;
      case 0xcb: if (!GetLittle(bytes, at, 8, raw)) return std::nullopt; value = std::bit_cast<double>(raw); break;
      default: return std::nullopt;
    }
  }
  offset = at;
  return value;
}

std::optional<std::string> ReadString(Engine::ByteView bytes, std::size_t& offset) {
  if (offset >= bytes.size()) return std::nullopt;
  std::size_t at = offset;
  const std::uint8_t prefix = bytes[at++];
  std::uint64_t length = 0;
  // The top three bits 101 mark a short string and the low five are its length: a4 means four
  // bytes follow.
  if ((prefix & 0xe0) == 0xa0) {
    length = prefix & 0x1f;
  } else if (prefix == 0xd9) {
    if (!GetLittle(bytes, at, 1, length)) return std::nullopt;
  } else if (prefix == 0xda) {
    if (!GetLittle(bytes, at, 2, length)) return std::nullopt;
  } else if (prefix == 0xdb) {
    if (!GetLittle(bytes, at, 4, length)) return std::nullopt;
  } else {
    return std::nullopt;
  }
  // Compares with what is left instead of adding the length to the position, so a huge length
  // cannot wrap around. It also comes before the string is built, so nothing is allocated for
  // bytes that are not there.
  if (length > bytes.size() - at) return std::nullopt;
  std::string text(reinterpret_cast<const char*>(bytes.data() + at), static_cast<std::size_t>(length));
  offset = at + static_cast<std::size_t>(length);
  return text;
}

// [SECTION] Frames

EDecodeResult DecodeFrame(Engine::ByteView bytes, Frame& frame, std::string& error) {
  // Clears whatever an earlier decode left, so fields the branch does not set hold their defaults.
  frame = Frame{};
  if (bytes.empty()) {
    error = "empty frame";
    return EDecodeResult::Malformed;
  }
  // Only the low five bits count, so 2a is read as 0a. The code is stored before anything else can
  // fail, as the error texts name it.
  frame.Code = bytes[0] & 0x1f;
  std::size_t at = 1;
  auto cut = [&](const char* what) {
    error = std::string("frame ") + std::to_string(frame.Code) + ": " + what;
    return EDecodeResult::Malformed;
  };
  try {
    switch (static_cast<EFrameCode>(frame.Code)) {
      case EFrameCode::JoinRoom: {
        // These two strings have a plain length byte in front, not the prefix ReadString expects.
        // A message 0a 03 "abc" 04 "none" 00 gives the token "abc", the serializer "none" and a
        // handshake length of 0.
        for (std::string* field : {&frame.Token, &frame.Serializer}) {
          if (at >= bytes.size()) return cut("cut short");
          const std::size_t length = bytes[at++];
          if (length > bytes.size() - at) return cut("cut short");
          field->assign(reinterpret_cast<const char*>(bytes.data() + at), length);
          at += length;
        }
        const auto handshake = ReadNumber(bytes, at);
        if (!handshake || *handshake < 0 || *handshake > static_cast<double>(bytes.size() - at))
          return cut("bad handshake length");
        // The handshake and any optional sections are not used here.
        return EDecodeResult::Ok;
      }
      case EFrameCode::Error: {
        const auto number = ReadNumber(bytes, at);
        const auto code = number ? ToWhole(*number) : std::nullopt;
        if (!code) return cut("bad error code");
        frame.Number = *code;
        // Some errors come without a message.
        if (at < bytes.size()) {
          const auto message = ReadString(bytes, at);
          if (!message) return cut("bad error message");
          frame.Text = *message;
        }
        return EDecodeResult::Ok;
      }
      case EFrameCode::RoomData: {
        const auto type = ReadString(bytes, at);
        if (!type) return cut("bad message type");
        frame.Text = *type;
        // A message without a payload is valid and leaves Payload unset, which differs from a
        // payload holding null.
        frame.Payload = ReadPayload(bytes, at, error);
        return EDecodeResult::Ok;
      }
      case EFrameCode::RoomResponse: {
        const auto number = ReadNumber(bytes, at);
        const auto id = number ? ToWhole(*number) : std::nullopt;
        // A status byte must follow the id, while the payload after it may be missing.
        if (!id || at >= bytes.size()) return cut("bad request id");
        frame.Number = *id;
        // The byte is stored without a range check, so Status can hold a value with no enumerator;
        // readers should not assume one of the three.
        frame.Status = static_cast<EResponseStatus>(bytes[at++]);
        frame.Payload = ReadPayload(bytes, at, error);
        return EDecodeResult::Ok;
      }
      case EFrameCode::Ping:
        return EDecodeResult::Ok;
      // These codes are named but not decoded, so what EncodeLeaveRoom and EncodeRequest build
      // comes back from here as UnknownCode.
      case EFrameCode::LeaveRoom:
      case EFrameCode::RoomRequest:
        break;
    }
  } catch (const std::exception&) {
    // ReadPayload normally supplies the text already; this covers an exception that left it empty.
    if (error.empty()) error = "broken payload";
    return EDecodeResult::Malformed;
  }
  error = "frame code " + std::to_string(frame.Code) + " is not spoken here";
  return EDecodeResult::UnknownCode;
}

// The acknowledgement is the join code alone. It is not a short EncodeJoinRoom: DecodeFrame would
// call this single byte cut short.
Engine::Bytes EncodeJoinAck() { return {static_cast<std::uint8_t>(EFrameCode::JoinRoom)}; }
Engine::Bytes EncodeLeaveRoom() { return {static_cast<std::uint8_t>(EFrameCode::LeaveRoom)}; }
Engine::Bytes EncodePing() { return {static_cast<std::uint8_t>(EFrameCode::Ping)}; }

// No payload appends nothing, while a JSON null appends the byte c0. Type "hi" without a payload
// is 0d a2 68 69.
Engine::Bytes EncodeMessage(std::string_view type, const std::optional<json>& payload) {
  Engine::Bytes out{static_cast<std::uint8_t>(EFrameCode::RoomData)};
  WriteString(out, type);
  if (payload) AppendPayload(out, *payload);
  return out;
}

// The payload is always written, null included: id 7, type "hi" and null give 15 07 a2 68 69 c0.
// The id is the number to match against Frame::Number of the response.
Engine::Bytes EncodeRequest(std::uint32_t requestId, std::string_view type, const json& payload) {
  Engine::Bytes out{static_cast<std::uint8_t>(EFrameCode::RoomRequest)};
  WriteNumber(out, requestId);
  WriteString(out, type);
  AppendPayload(out, payload);
  return out;
}

// The token's length takes one byte, so the token must not exceed 255 bytes. The closing 0 is the
// length of an empty handshake, which DecodeFrame requires.
Engine::Bytes EncodeJoinRoom(std::string_view token) {
  Engine::Bytes out{static_cast<std::uint8_t>(EFrameCode::JoinRoom), static_cast<std::uint8_t>(token.size())};
  out.insert(out.end(), token.begin(), token.end());
  const std::string_view serializer = "none";
  out.push_back(static_cast<std::uint8_t>(serializer.size()));
  out.insert(out.end(), serializer.begin(), serializer.end());
  WriteNumber(out, 0);
  return out;
}

Engine::Bytes EncodeResponse(std::uint32_t requestId, EResponseStatus status, const std::optional<json>& payload) {
  Engine::Bytes out{static_cast<std::uint8_t>(EFrameCode::RoomResponse)};
  WriteNumber(out, requestId);
  // A raw byte, not a header number, because DecodeFrame takes the status straight from the
  // buffer.
  out.push_back(static_cast<std::uint8_t>(status));
  if (payload) AppendPayload(out, *payload);
  return out;
}

Engine::Bytes EncodeError(std::int64_t code, std::string_view message) {
  Engine::Bytes out{static_cast<std::uint8_t>(EFrameCode::Error)};
  WriteNumber(out, code);
  WriteString(out, message);
  return out;
}

// [SECTION] Property tables

std::optional<PropertyValue> ToPropertyValue(const json& value) {
  switch (value.type()) {
    case json::value_t::null: return PropertyValue{};
    case json::value_t::boolean: return PropertyValue{value.get<bool>()};
    case json::value_t::string: return PropertyValue{value.get<std::string>()};
    case json::value_t::number_float: {
      // Whole numbers beyond 32 bits come as float 64 (see FromPropertyValue).
      const double d = value.get<double>();
      // Only whole values outside the int32 range are turned back into integers: 5000000000.0
      // becomes an int64, while 5.0 stays a floating-point value. Past 2^53 the original whole
      // number can no longer be known, so the double is kept.
      if (d == std::trunc(d) && std::fabs(d) <= static_cast<double>(s_LargestExactWhole) &&
          (d < std::numeric_limits<std::int32_t>::min() || d > std::numeric_limits<std::int32_t>::max()))
        return PropertyValue{static_cast<std::int64_t>(d)};
      return PropertyValue{d};
    }
    case json::value_t::number_integer: {
      const auto v = value.get<std::int64_t>();
      if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
        return PropertyValue{static_cast<std::int32_t>(v)};
      return PropertyValue{v};
    }
    case json::value_t::number_unsigned: {
      const auto v = value.get<std::uint64_t>();
      if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        return PropertyValue{static_cast<std::int32_t>(v)};
      // The library keeps unsigned numbers as their own kind, so they need their own narrowing: 5
      // becomes int32, 4294967295 becomes int64, and anything above the int64 maximum has no
      // property type.
      if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return PropertyValue{static_cast<std::int64_t>(v)};
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

// The width of an integer is not preserved on a round trip: an int64 holding 5 is sent as 5 and
// ToPropertyValue returns it as int32. 5000000000 travels as a float and comes back as int64.
json FromPropertyValue(const PropertyValue& value) {
  return std::visit(
      [](const auto& v) -> json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          // The server takes whole numbers up to 2^53 but refuses the 64-bit
          // integer forms: beyond 32 bits they travel as float 64, which
          // holds them exactly (and the server sends them back as integers).
          if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::uint32_t>::max())
            return v;
          // Warns but still sends the value: 9007199254740993 goes out as 9007199254740992.
          if (v > s_LargestExactWhole || v < -s_LargestExactWhole)
            Engine::Log::Warning("Room service: the property value " + std::to_string(v) +
                                 " is beyond 2^53 and is rounded");
          return static_cast<double>(v);
        } else {
          return v;
        }
      },
      value);
}

// A value that is not a map gives an empty table without a log line. One unsupported entry costs
// only itself; the others are kept.
PropertyMap ToPropertyMap(const json& map, std::string_view what) {
  PropertyMap properties;
  if (!map.is_object()) return properties;
  for (const auto& [key, value] : map.items()) {
    if (auto converted = ToPropertyValue(value)) {
      properties[key] = std::move(*converted);
    } else {
      Engine::Log::Warning(std::string("Room service: ") + std::string(what) + " property \"" + key +
                           "\" has a value of an unsupported type; left out");
    }
  }
  return properties;
}

json FromPropertyMap(const PropertyMap& properties) {
  // Starts as an object because a default JSON value is null, and an empty table must still be
  // sent as a map.
  json map = json::object();
  for (const auto& [key, value] : properties) map[key] = FromPropertyValue(value);
  return map;
}

// [SECTION] Lenient fields

std::int64_t GetInt(const json& map, const char* key, std::int64_t fallback) {
  if (!map.is_object()) return fallback;
  const auto it = map.find(key);
  if (it == map.end() || !it->is_number()) return fallback;
  // Floats go through ToWhole, so 7.9 reads as 7, and NaN or an out-of-range value gives the
  // fallback instead of an undefined cast.
  if (it->is_number_float()) {
    return ToWhole(it->get<double>()).value_or(fallback);
  }
  if (it->is_number_unsigned()) {
    const auto u = it->get<std::uint64_t>();
    // A direct cast of a value above the int64 maximum would turn it negative, so it gives the
    // fallback.
    return u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) ? fallback
                                                                                    : static_cast<std::int64_t>(u);
  }
  return it->get<std::int64_t>();
}

double GetDouble(const json& map, const char* key, double fallback) {
  if (!map.is_object()) return fallback;
  const auto it = map.find(key);
  if (it == map.end() || !it->is_number()) return fallback;
  return it->get<double>();
}

// Numbers do not count as booleans: a field holding 1 gives the fallback.
bool GetBool(const json& map, const char* key, bool fallback) {
  if (!map.is_object()) return fallback;
  const auto it = map.find(key);
  return it == map.end() || !it->is_boolean() ? fallback : it->get<bool>();
}

std::string GetString(const json& map, const char* key, const std::string& fallback) {
  if (!map.is_object()) return fallback;
  const auto it = map.find(key);
  return it == map.end() || !it->is_string() ? fallback : it->get<std::string>();
}

// The pointer leads into the caller's JSON, so it must not outlive that value or be used after the
// entry is removed.
const json* GetMap(const json& map, const char* key) {
  if (!map.is_object()) return nullptr;
  const auto it = map.find(key);
  return it == map.end() || !it->is_object() ? nullptr : &*it;
}

const json* GetArray(const json& map, const char* key) {
  if (!map.is_object()) return nullptr;
  const auto it = map.find(key);
  return it == map.end() || !it->is_array() ? nullptr : &*it;
}

ReportReply ReadReportReply(int status, const nlohmann::json& payload) {
  ReportReply reply;
  if (status != static_cast<int>(EResponseStatus::Ok)) {
    // The name stands in only when the message is missing or not a string. A message that is
    // present but empty skips the name and ends at the general text below.
    reply.Reason = GetString(payload, "message", GetString(payload, "name"));
    if (reply.Reason.empty()) reply.Reason = "the service refused the request";
    return reply;
  }
  // Status Ok alone is not enough: a missing field, a non-boolean one or a payload that is not a
  // map all count as refused. Reason stays empty only when the report is accepted.
  reply.Accepted = GetBool(payload, "accepted", false);
  if (!reply.Accepted) {
    reply.Reason = GetString(payload, "reason");
    if (reply.Reason.empty()) reply.Reason = "the service did not take the report";
  }
  return reply;
}

}  // namespace Qzt::Network::Rellix::Wire
