/*
 * Checks the wire codec on plain byte vectors, with no socket or server. The tests climb from
 * header numbers and strings to whole frames, then to property values, lenient field lookup and
 * the limits on nesting and on numbers. Expected bytes are mostly written as hex text and turned
 * into bytes by one helper, so an encoder and a decoder that share a mistake still fail against
 * the fixed form. Several tests reuse one frame and error string over many decodes, which also
 * shows whether a decode leaves old contents behind.
 */
#include "net/rellix/client/WireCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace Qzt::Network;
using namespace Qzt::Network::Rellix::Wire;
using nlohmann::json;

// Skips spaces between bytes and reads two digits at a time, so "cd 2c 01" gives 0xcd, 0x2c, 0x01.
// Each byte needs both digits, as the index moves on by two. Empty text gives an empty vector,
// which stands for an empty frame below.
Engine::Bytes Hex(const std::string& text) {
  Engine::Bytes bytes;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return bytes;
}

// Cases sit on both sides of each change of form: 127 is its own byte, 128 needs the cc prefix.
// Bytes after a prefix run from low to high, so 300 (0x012c) is cd 2c 01, the reverse of standard
// MessagePack order.
TEST(WireCodec, HeaderNumbersTakeTheirSmallestFormAndReadBack) {
  const std::vector<std::pair<std::int64_t, std::string>> cases = {
      {0, "00"},
      {127, "7f"},
      {128, "cc 80"},
      {255, "cc ff"},
      {256, "cd 00 01"},
      {300, "cd 2c 01"},
      {65535, "cd ff ff"},
      {65536, "ce 00 00 01 00"},
      {4294967295, "ce ff ff ff ff"},
      {4294967296, "cf 00 00 00 00 01 00 00 00"},
      {-1, "ff"},
      {-32, "e0"},
      {-33, "d0 df"},
      {-128, "d0 80"},
      {-129, "d1 7f ff"},
      {-32768, "d1 00 80"},
      {-32769, "d2 ff 7f ff ff"},
      {std::numeric_limits<std::int32_t>::min() - std::int64_t{1}, "d3 ff ff ff 7f ff ff ff ff"},
  };
  for (const auto& [value, hex] : cases) {
    SCOPED_TRACE(value);
    Engine::Bytes out;
    WriteNumber(out, value);
    EXPECT_EQ(out, Hex(hex));
    std::size_t offset = 0;
    const auto back = ReadNumber(out, offset);
    ASSERT_TRUE(back);
    // Compared as double, which holds every value in the table exactly.
    EXPECT_EQ(*back, static_cast<double>(value));
    EXPECT_EQ(offset, out.size());
  }
}

TEST(WireCodec, HeaderNumbersReadFloatsAndRefuseOtherPrefixes) {
  std::size_t offset = 0;
  // The four bytes are 0x3fc00000 read from the low end, which is 1.5 as a float 32.
  EXPECT_EQ(ReadNumber(Hex("ca 00 00 c0 3f"), offset), 1.5);
  offset = 0;
  Engine::Bytes written;
  // 0.25 is exact in both float widths, so equality holds whichever one is written.
  WriteFloat(written, 0.25);
  EXPECT_EQ(ReadNumber(written, offset), 0.25);
  written.clear();
  WriteFloat(written, 42.0);
  EXPECT_EQ(written, Hex("2a")) << "a whole value takes the integer form";
  // Three kinds of refusal: no bytes, prefixes of other types (a string, nil), and number prefixes
  // with too few bytes, such as cd with one of its two.
  for (const char* bad : {"", "a1", "c0", "cd 01", "ce 01 02 03", "cb 00"}) {
    SCOPED_TRACE(bad);
    offset = 0;
    EXPECT_FALSE(ReadNumber(Hex(bad), offset));
    EXPECT_EQ(offset, 0u) << "nothing consumed";
  }
}

// Up to 31 the length sits in the prefix byte itself (0xa0 + 31 = 0xbf); from 32 it follows in
// one, two or four bytes, low byte first, so 256 is da 00 01.
TEST(WireCodec, HeaderStringsPrefixTheirLength) {
  const std::vector<std::pair<std::size_t, std::string>> cases = {
      {1, "a1"}, {31, "bf"}, {32, "d9 20"}, {255, "d9 ff"}, {256, "da 00 01"}, {65536, "db 00 00 01 00"}};
  for (const auto& [length, prefix] : cases) {
    SCOPED_TRACE(length);
    const std::string text(length, 'x');
    Engine::Bytes out;
    WriteString(out, text);
    const Engine::Bytes head = Hex(prefix);
    // Fatal on a mismatch, because the comparison below reads as many bytes from the output as the
    // prefix has.
    ASSERT_EQ(out.size(), head.size() + length);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), out.begin()));
    std::size_t offset = 0;
    EXPECT_EQ(ReadString(out, offset), text);
    EXPECT_EQ(offset, out.size());
  }
  std::size_t offset = 0;
  EXPECT_FALSE(ReadString(Hex("a5 65 76"), offset)) << "shorter than its prefix says";
  EXPECT_FALSE(ReadString(Hex("05"), offset)) << "a number is not a string";
}

TEST(WireCodec, EncodesTheDocumentedClientFrames) {
  // json::binary makes the data a MessagePack bin (c4, length 2, two bytes) and not an array of
  // numbers. The map's keys come out sorted, code before data, which is what makes a fixed byte
  // string possible.
  json event{{"code", 0}, {"data", json::binary(Engine::ToBytes("hi"))}};
  EXPECT_EQ(EncodeMessage("event", event), Hex("0d a5 65 76 65 6e 74 82 a4 63 6f 64 65 00 a4 64 61 74 61 c4 02 68 69"));
  EXPECT_EQ(EncodeRequest(5, "joinRoom", json{{"name", "nope"}}),
            Hex("15 05 a8 6a 6f 69 6e 52 6f 6f 6d 81 a4 6e 61 6d 65 a4 6e 6f 70 65"));
  const Engine::Bytes request300 = EncodeRequest(300, "time", json::object());
  EXPECT_EQ(Engine::Bytes(request300.begin(), request300.begin() + 4), Hex("15 cd 2c 01"));
  EXPECT_EQ(EncodeJoinAck(), Hex("0a"));
  EXPECT_EQ(EncodeLeaveRoom(), Hex("0c"));
  EXPECT_EQ(EncodePing(), Hex("12"));
  // A missing payload differs from a JSON null, which has a MessagePack byte of its own, c0.
  EXPECT_EQ(EncodeMessage("x", std::nullopt), Hex("0d a1 78")) << "no payload, no bytes";
}

TEST(WireCodec, DecodesTheDocumentedServerFrames) {
  // One frame serves all the decodes here, so a field left over from an earlier one would show:
  // the reply without a payload comes after a reply that had one.
  Frame frame;
  std::string error;
  // The join frame counts its texts with a bare length byte: 09 and nine token characters, 04 and
  // "none". The closing 00 is the length of an empty handshake.
  ASSERT_EQ(DecodeFrame(Hex("0a 09 30 38 47 31 57 35 67 71 73 04 6e 6f 6e 65 00"), frame, error), EDecodeResult::Ok);
  EXPECT_EQ(frame.Code, 0x0a);
  EXPECT_EQ(frame.Token, "08G1W5gqs");
  EXPECT_EQ(frame.Serializer, "none");
  // Optional sections after the handshake are skipped.
  ASSERT_EQ(DecodeFrame(Hex("0a 01 41 04 6e 6f 6e 65 02 aa bb 07 01 cc"), frame, error), EDecodeResult::Ok);
  EXPECT_EQ(frame.Token, "A");

  // The payload is standard MessagePack with the high byte first: de 00 03 is a map of three
  // entries.
  ASSERT_EQ(DecodeFrame(Hex("0d a5 65 76 65 6e 74 de 00 03 a4 63 6f 64 65 00 a4 64 61 74 61 c4 02 68 69 "
                            "b1 73 65 6e 64 65 72 41 63 74 6f 72 4e 75 6d 62 65 72 02"),
                        frame, error),
            EDecodeResult::Ok);
  EXPECT_EQ(frame.Text, "event");
  ASSERT_TRUE(frame.Payload);
  EXPECT_EQ(GetInt(*frame.Payload, "senderActorNumber"), 2);
  // The cast drops the binary subtype that the JSON library keeps beside the bytes, leaving a
  // plain vector comparison.
  EXPECT_EQ(static_cast<const std::vector<std::uint8_t>&>(frame.Payload->at("data").get_binary()), Engine::ToBytes("hi"));

  // After the code come request id 5 and status 1. Inside the payload cd 7f f6 is 0x7ff6 = 32758,
  // high byte first, while the header number in the next frame, cd 2c 01, is 300 with the low byte
  // first.
  ASSERT_EQ(DecodeFrame(Hex("16 05 01 de 00 02 a4 63 6f 64 65 cd 7f f6 a7 6d 65 73 73 61 67 65 ac "
                            "6e 6f 20 72 6f 6f 6d 20 6e 6f 70 65"),
                        frame, error),
            EDecodeResult::Ok);
  EXPECT_EQ(frame.Number, 5);
  EXPECT_EQ(frame.Status, EResponseStatus::Rejected);
  EXPECT_EQ(GetInt(*frame.Payload, "code"), 32758);
  EXPECT_EQ(GetString(*frame.Payload, "message"), "no room nope");

  ASSERT_EQ(DecodeFrame(Hex("16 cd 2c 01 00"), frame, error), EDecodeResult::Ok);
  EXPECT_EQ(frame.Number, 300);
  EXPECT_FALSE(frame.Payload) << "a reply may carry no payload";

  // The error code is a header number: 0c 02 is 0x020c = 524. The prefix b9 then announces 25
  // characters.
  ASSERT_EQ(DecodeFrame(Hex("0b cd 0c 02 b9 73 65 61 74 20 72 65 73 65 72 76 61 74 69 6f 6e 20 65 78 70 69 72 65 64 2e"),
                        frame, error),
            EDecodeResult::Ok);
  EXPECT_EQ(frame.Number, 524);
  EXPECT_EQ(frame.Text, "seat reservation expired.");

  // 0xed is 1110 1101 in binary; its low five bits leave 0x0d, the message code.
  ASSERT_EQ(DecodeFrame(Hex("ed a1 78"), frame, error), EDecodeResult::Ok) << "the top three bits are not the code";
  EXPECT_EQ(frame.Code, 0x0d);
  EXPECT_EQ(DecodeFrame(EncodeJoinRoom("tok"), frame, error), EDecodeResult::Ok);
  EXPECT_EQ(frame.Token, "tok");
  EXPECT_EQ(DecodeFrame(EncodeResponse(9, EResponseStatus::Ok, json{{"a", 1}}), frame, error), EDecodeResult::Ok);
  EXPECT_EQ(GetInt(*frame.Payload, "a"), 1);
}

TEST(WireCodec, BrokenAndUnknownFramesAreToldApart) {
  const std::vector<std::string> malformed = {
      "",                       // nothing at all
      "0a",                     // no token length
      "0a 09 30 38",            // a token cut short
      "0a 01 41 04 6e 6f",      // a serializer cut short
      "0a 01 41 04 6e 6f 6e 65 05",  // a handshake longer than the frame
      "0b",                     // no error code
      "0b cd 01",               // an error code cut short
      "0d",                     // no type
      "0d a5 65 76",            // a type cut short
      "0d a1 78 c1",            // c1 is never MessagePack
      "0d a1 78 82 a1 61",      // a map cut short
      "0d a1 78 01 02",         // bytes after the payload
      "16",                     // no request id
      "16 05",                  // no status
  };
  // A new frame and error each time, so a non-empty error must come from this very decode.
  for (const auto& hex : malformed) {
    SCOPED_TRACE(hex);
    Frame frame;
    std::string error;
    EXPECT_EQ(DecodeFrame(Hex(hex), frame, error), EDecodeResult::Malformed);
    EXPECT_FALSE(error.empty());
  }
  // Codes 0c and 15 are ones the client itself sends (leave and request), yet the decoder reports
  // them as unknown, whatever bytes follow.
  for (const auto& hex : {"0e", "10 01", "11", "13", "14", "1f", "0c", "15 00 a1 78"}) {
    SCOPED_TRACE(hex);
    Frame frame;
    std::string error;
    EXPECT_EQ(DecodeFrame(Hex(hex), frame, error), EDecodeResult::UnknownCode);
  }
}

TEST(WireCodec, PropertyValuesConvertEachWay) {
  struct Case {
    json wire;
    PropertyValue value;
  };
  // Integers take the narrowest type that holds them: 2147483647 stays 32-bit, one more becomes
  // 64-bit, and the same holds at the negative end.
  const std::vector<Case> cases = {
      {json(nullptr), PropertyValue{}},
      {json(true), PropertyValue{true}},
      {json("text"), PropertyValue{std::string("text")}},
      {json(-5), PropertyValue{std::int32_t{-5}}},
      {json(2147483647), PropertyValue{std::int32_t{2147483647}}},
      {json(std::uint64_t{2147483648}), PropertyValue{std::int64_t{2147483648}}},
      {json(-2147483649LL), PropertyValue{std::int64_t{-2147483649LL}}},
      {json(2.5), PropertyValue{2.5}},
      // Whole numbers beyond 32 bits come back from the server as float 64.
      {json(1099511627776.0), PropertyValue{std::int64_t{1} << 40}},
  };
  for (const auto& [wire, value] : cases) {
    SCOPED_TRACE(wire.dump());
    EXPECT_EQ(ToPropertyValue(wire), value);
    // What the client writes reads back as the same value after the trip.
    const auto packed = json::to_msgpack(FromPropertyValue(value));
    // Goes through packed bytes, not just JSON, since packing may change the number's form and the
    // type has to survive that.
    EXPECT_EQ(ToPropertyValue(json::from_msgpack(packed)), value);
  }
  // 64-bit integer forms are never written: the server refuses them.
  for (const std::int64_t big : {std::int64_t{1} << 40, -(std::int64_t{1} << 40)}) {
    const auto packed = json::to_msgpack(FromPropertyValue(PropertyValue{big}));
    // The first byte names the form: ca and cb are float 32 and float 64. Two to the power of 40
    // is exact in both, so either is accepted. The int conversion prints the byte as a number and
    // not as a character.
    EXPECT_TRUE(packed[0] == 0xca || packed[0] == 0xcb) << big << " took the form " << int{packed[0]};
  }
  for (const json& other : {json::array({1}), json::object({{"a", 1}}), json::binary({1, 2})})
    EXPECT_FALSE(ToPropertyValue(other)) << other.dump();
  const PropertyMap map = ToPropertyMap(json{{"a", 1}, {"b", json::array()}, {"c", "x"}}, "test");
  EXPECT_EQ(map, (PropertyMap{{"a", std::int32_t{1}}, {"c", std::string("x")}})) << "other types are left out";
  EXPECT_TRUE(ToPropertyMap(json::array(), "test").empty());
}

TEST(WireCodec, LenientFieldsReadAnyNumericTypeOrFallBack) {
  const json map{{"i", 3}, {"u", std::uint64_t{7}}, {"f", 2.0}, {"s", "x"}, {"b", true}, {"m", json::object()},
                 {"a", json::array()}};
  EXPECT_EQ(GetInt(map, "i"), 3);
  EXPECT_EQ(GetInt(map, "u"), 7);
  EXPECT_EQ(GetInt(map, "f"), 2);
  EXPECT_EQ(GetDouble(map, "i"), 3.0);
  // Text is not parsed as a number; a field of the wrong type gives the fallback just as a missing
  // one does.
  EXPECT_EQ(GetInt(map, "s", -1), -1);
  EXPECT_EQ(GetInt(map, "missing", -1), -1);
  EXPECT_EQ(GetString(map, "i", "no"), "no");
  EXPECT_TRUE(GetBool(map, "b"));
  EXPECT_TRUE(GetBool(map, "i", true));
  EXPECT_NE(GetMap(map, "m"), nullptr);
  EXPECT_EQ(GetMap(map, "a"), nullptr);
  EXPECT_NE(GetArray(map, "a"), nullptr);
  EXPECT_EQ(GetInt(json::array(), "i", 9), 9) << "not a map at all";
  // Floats no 64-bit whole number holds fall back rather than wrap.
  const json huge{{"big", 1e300}, {"low", -1e19}, {"edge", 9.2e18}};
  // A signed 64-bit integer ends near 9.22e18, so -1e19 is just outside and 9.2e18 just inside.
  // The latter is also exact as a double, which allows the equality below.
  EXPECT_EQ(GetInt(huge, "big", -1), -1);
  EXPECT_EQ(GetInt(huge, "low", -1), -1);
  EXPECT_EQ(GetInt(huge, "edge"), 9200000000000000000LL);
}

// A payload of n nested containers, each holding the next: arrays (0x91) or
// maps (0x81 with a one-letter key).
Engine::Bytes NestedPayloadFrame(std::size_t depth, bool maps) {
  // Only the header is encoded; the payload is appended by hand. Depth 2 gives 91 91 c0 for arrays
  // and 81 a1 6b 81 a1 6b c0 for maps.
  Engine::Bytes out = EncodeMessage("x", std::nullopt);
  for (std::size_t i = 0; i < depth; ++i) {
    if (maps) {
      out.insert(out.end(), {0x81, 0xa1, 'k'});
    } else {
      out.push_back(0x91);
    }
  }
  // The innermost container needs a value, or the payload would be cut short and refused for that
  // reason instead of its depth.
  out.push_back(0xc0);
  return out;
}

TEST(WireCodec, PayloadNestingIsBoundedWithAClearError) {
  for (const bool maps : {false, true}) {
    SCOPED_TRACE(maps ? "maps" : "arrays");
    Frame frame;
    std::string error;
    ASSERT_EQ(DecodeFrame(NestedPayloadFrame(kMaxPayloadDepth, maps), frame, error), EDecodeResult::Ok) << error;
    const json* inner = &*frame.Payload;
    // Takes one step per container, so it ends on the nil inside the deepest one.
    for (int i = 0; i < kMaxPayloadDepth; ++i) inner = maps ? &inner->at("k") : &inner->at(0);
    EXPECT_TRUE(inner->is_null()) << "the deepest allowed value reads whole";

    // Deep enough to overflow the stack of a reader without a limit.
    for (const std::size_t depth : {std::size_t(kMaxPayloadDepth) + 1, std::size_t{200000}}) {
      SCOPED_TRACE(depth);
      EXPECT_EQ(DecodeFrame(NestedPayloadFrame(depth, maps), frame, error), EDecodeResult::Malformed);
      // Tells this refusal from other malformed payloads. The number is part of the text, so
      // changing the depth limit means changing it here too.
      EXPECT_NE(error.find("nesting deeper than 512"), std::string::npos) << error;
      EXPECT_FALSE(frame.Payload);
    }
  }
  // The limit is on nesting, not on size: many siblings are fine.
  Engine::Bytes wide = EncodeMessage("x", std::nullopt);
  wide.insert(wide.end(), {0xdc, 0x10, 0x00});  // an array of 4096
  // Each sibling is [[1]], so nesting reaches three while the containers number 8193. A counter
  // that did not drop when a container closes would hit the limit.
  for (int i = 0; i < 4096; ++i) wide.insert(wide.end(), {0x91, 0x91, 0x01});
  Frame frame;
  std::string error;
  ASSERT_EQ(DecodeFrame(wide, frame, error), EDecodeResult::Ok) << error;
  EXPECT_EQ(frame.Payload->size(), 4096u);
}

TEST(WireCodec, HeaderNumbersBeyondAWholeNumberAreRefused) {
  // An error code or request id given as a float 64 that no whole number holds.
  for (const char* bits : {"00 00 00 00 00 00 f8 7f",   // NaN
                           "00 00 00 00 00 00 f0 7f",   // infinity
                           "00 00 00 00 00 00 f0 ff",   // minus infinity
                           "9c 75 00 88 3c e4 37 7e"}) {  // 1e300
    // An error needs nothing after its code; a reply needs its status byte.
    for (const std::string hex : {std::string("0b cb ") + bits, std::string("16 cb ") + bits + " 00"}) {
      SCOPED_TRACE(hex);
      Frame frame;
      std::string error;
      EXPECT_EQ(DecodeFrame(Hex(hex), frame, error), EDecodeResult::Malformed);
      EXPECT_FALSE(error.empty());
    }
  }
  Frame frame;
  std::string error;
  // The same cb form with a whole value is accepted, so the refusals above depend on the value and
  // not on the prefix.
  ASSERT_EQ(DecodeFrame(Hex("0b cb 00 00 00 00 00 40 8f 40"), frame, error), EDecodeResult::Ok) << "1000.0";
  EXPECT_EQ(frame.Number, 1000);
}

}  // namespace
