/*
 * Checks each serializer by round trip, by the exact bytes or text where these matter, and by the
 * error given for bad input. The JSON form is tested first, with plain maps and with a polymorphic
 * drawing, and then serves as the yardstick for the two binary forms, whose results are compared
 * as JSON. The encrypting serializers wrap a JSON serializer, so their tests look only at the
 * outer layer: keys, signature and IV.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "TestRecords.h"
#include "core/storage/SaveData.h"
#include "core/storage/serializers/AesSerializer.h"
#include "core/storage/serializers/BinarySerializer.h"
#include "core/storage/serializers/BsonSerializer.h"
#include "core/storage/serializers/EncryptSerializer.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "support/TestSupport.h"

using namespace Qzt::Storage;
using namespace Qzt::Storage::Serializers;
using TestRecords::Drawing;

namespace {

std::string Text(const Engine::Bytes& b) { return Engine::ToString(b); }

// Settings for graphs with base pointers; the same object is also passed to Json::Write to get the
// expected text.
JsonSerializerSettings TypeNames() {
  JsonSerializerSettings s;
  s.typeNames = true;
  return s;
}

}  // namespace

TEST(JsonSerializerTest, SaveDataIsCompactWithItsThreeMaps) {
  JsonSerializer<SaveData> plain;
  EXPECT_EQ(Text(plain.Serialize(SaveData{})), R"({"Ints":{},"Floats":{},"Strings":{}})");

  JsonSerializerSettings indented;
  indented.indented = true;
  indented.ignoreReferenceLoops = true;
  SaveData d;
  d.Ints["a"] = -7;
  // 0.3f is not exactly 0.3 as a double, yet it is written as 0.3: text that reads back to the
  // same float is enough, without the extra digits.
  d.Floats["f"] = 0.3f;
  // The escaped bytes are the UTF-8 form of two characters, which are expected unescaped in the
  // output.
  d.Strings["s"] = "\xE6\x97\xA5\xE6\x9C\xAC \"q\"";
  Engine::Bytes bytes = JsonSerializer<SaveData>(indented).Serialize(d);
  // Indenting was asked for, yet the output must stay on one line.
  EXPECT_EQ(Text(bytes).find('\n'), std::string::npos);
  EXPECT_NE(bytes[0], 0xEF);  // no byte-order mark
  EXPECT_EQ(Text(bytes), R"({"Ints":{"a":-7},"Floats":{"f":0.3},"Strings":{"s":"日本 \"q\""}})");
  std::shared_ptr<SaveData> back = plain.Deserialize(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Ints, d.Ints);
  EXPECT_EQ(back->Floats, d.Floats);
  EXPECT_EQ(back->Strings, d.Strings);
}

// A stored float that would not read back as itself (NaN, a finite number
// past the float's range, one below any number's, such as 1e-400) is dropped
// with a warning, so the reader's default stands, and only that entry goes;
// every float kept is written as text that reads back to it.
TEST(JsonSerializerTest, FloatsThatDoNotReadBackAsThemselvesAreDropped) {
  JsonSerializer<SaveData> json;
  struct Case {
    const char* text;
    bool kept;
  };
  // 1e308 fits a double but not a float, while 3.4028234663852886e38 is the largest float. 1.4e-45
  // rounds to the smallest one above zero, but 1e-50 would become 0 and is dropped. "0.000e-400"
  // stays, because its digits really are zero.
  const Case cases[] = {{"0.3", true},         {"\"NaN\"", false},      {"1e308", false},
                        {"-1e39", false},      {"\"Infinity\"", true}, {"3.4028234663852886e38", true},
                        {"1.4e-45", true},     {"-0.0", true},          {"1e-50", false},
                        {"1e-400", false},     {"-2.5E-999", false},    {"0.000e-400", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Testing::LogCapture log;
    // The entries g and i surround the tested one, to show that dropping f leaves its neighbours
    // readable.
    const std::string text = std::string(R"({"Ints":{"i":2},"Floats":{"f":)") + c.text + R"(,"g":1.5},"Strings":{}})";
    const auto read = json.Deserialize(Engine::Bytes(text.begin(), text.end()));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Floats.count("f"), c.kept ? 1u : 0u);
    EXPECT_EQ(read->Floats.at("g"), 1.5f);
    EXPECT_EQ(read->Ints.at("i"), 2);
    EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, "no float that reads back as itself"), !c.kept);
    if (!c.kept) continue;
    const Engine::Bytes written = json.Serialize(*read);
    const auto again = json.Deserialize(written);
    ASSERT_TRUE(again);
    // Compares bits because == treats -0.0 and 0.0 as equal and would miss a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(again->Floats.at("f")), std::bit_cast<std::uint32_t>(read->Floats.at("f")));
    EXPECT_EQ(json.Serialize(*again), written);
  }
  // A value that is no number at all fails the read, as before.
  const std::string text = R"({"Ints":{},"Floats":{"f":"soon"},"Strings":{}})";
  EXPECT_ANY_THROW(json.Deserialize(Engine::Bytes(text.begin(), text.end())));
  // A key no program writes is refused with the reason.
  const std::string longKey = std::string(R"({"Ints":{")") + std::string(SaveData::kMaxKeyLength + 1, 'k') +
                              R"(":1},"Floats":{},"Strings":{}})";
  try {
    json.Deserialize(Engine::Bytes(longKey.begin(), longKey.end()));
    ADD_FAILURE() << "read";
  } catch (const std::exception& e) {
    // The key is one byte over kMaxKeyLength, so 1025 in the message means a limit of 1024.
    EXPECT_NE(std::string(e.what()).find("a key of 1025 bytes"), std::string::npos) << e.what();
  }
}

TEST(JsonSerializerTest, NoBytesOrNullTextIsNoRecord) {
  JsonSerializer<SaveData> plain;
  JsonSerializer<Drawing> typed(TypeNames());
  // Covers no bytes at all, null with white space around it, and null after a UTF-8 byte-order
  // mark.
  for (std::string text : {"", "null", "  null\n", "\xEF\xBB\xBFnull"}) {
    EXPECT_EQ(plain.Deserialize(Engine::ToBytes(text)), nullptr) << text;
    EXPECT_EQ(typed.Deserialize(Engine::ToBytes(text)), nullptr) << text;
  }
}

TEST(JsonSerializerTest, PolymorphicListRoundTripsWithTypeFirstOnEveryObject) {
  Drawing d = TestRecords::MakeDrawing();
  JsonSerializer<Drawing> typed(TypeNames());
  std::string json = Text(typed.Serialize(d));
  EXPECT_TRUE(TestRecords::TypeFirstOnEveryObject(json)) << json;
  // rfind with position 0 can match only at the start, so a result of 0 means the text begins with
  // this prefix.
  EXPECT_EQ(json.rfind(R"({"$type":"Tests.Drawing, Tests","Version":3,"Shapes":[{"$type":"Tests.Circle, Tests")", 0), 0u)
      << json;
  std::shared_ptr<Drawing> back = typed.Deserialize(Engine::ToBytes(json));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->Shapes.size(), 3u);
  EXPECT_NE(dynamic_cast<TestRecords::Circle*>(back->Shapes[0].get()), nullptr);
  auto* group = dynamic_cast<TestRecords::Group*>(back->Shapes[1].get());
  ASSERT_NE(group, nullptr);
  EXPECT_NE(dynamic_cast<TestRecords::Circle*>(group->m_Children[0].get()), nullptr);
  // A null entry keeps its place in the list rather than being dropped, so the indexes of the
  // other shapes stay valid.
  EXPECT_EQ(back->Shapes[2], nullptr);
  EXPECT_EQ(Text(typed.Serialize(*back)), json);

  // A polymorphic root is written as its own class.
  JsonSerializer<TestRecords::Shape> shapes(TypeNames());
  // The static type here is the base Shape, so the name Circle in the output must come from the
  // object itself.
  std::string circle = Text(shapes.Serialize(*d.Shapes[0]));
  EXPECT_EQ(circle.rfind(R"({"$type":"Tests.Circle, Tests")", 0), 0u) << circle;
  EXPECT_NE(dynamic_cast<TestRecords::Circle*>(shapes.Deserialize(Engine::ToBytes(circle)).get()), nullptr);
}

TEST(JsonSerializerTest, BadInputThrowsTheReadersError) {
  JsonSerializer<Drawing> typed(TypeNames());
  std::string good = Text(typed.Serialize(TestRecords::MakeDrawing()));
  const std::string cases[] = {
      good.substr(0, good.size() / 2),                                                        // truncated
      std::string(100000, '['),                                                               // hostile nesting
      R"({"$type":"Tests.Drawing, Tests","Shapes":[{"$type":"Tests.Unregistered, Tests"}]})",  // unknown type
      R"({"$type":"Tests.Drawing, Tests","Shapes":[{"$type":"Tests.Drawing, Tests"}]})",       // does not fit
      R"({"$type":"Tests.Circle, Tests","Version":1})",                                       // wrong root type
      R"({"$type":"Tests.Drawing, Tests","Version":"three"})",                                // wrong kind
      "\xFF\xFE{}",                                                                           // not JSON text
      "5",
  };
  // Syntax errors, unknown or unfitting types, and wrong kinds of value must all arrive as one
  // error type, so a caller needs a single catch. "5" is valid JSON but no object.
  for (const std::string& text : cases) {
    EXPECT_THROW(typed.Deserialize(Engine::ToBytes(text)), Engine::Json::Error) << text.substr(0, 80);
  }
  // A shape without "$type" is read as the declared (concrete) base class.
  auto d = typed.Deserialize(Engine::ToBytes(R"({"Shapes":[{"m_Label":"no type"}]})"));
  ASSERT_TRUE(d);
  // The root has no "$type" either, and it is read as a Drawing.
  EXPECT_STREQ(d->Shapes[0]->JsonTypeName(), "Tests.Shape, Tests");
}

TEST(BinarySerializersTest, RoundTripThePolymorphicGraph) {
  Drawing d = TestRecords::MakeDrawing();
  std::string expected = Engine::Json::Write(d, TypeNames());
  BinarySerializer<Drawing> msgpack;
  BsonSerializer<Drawing> bson;
  // The two serializers are different classes, so the list needs base pointers to run both through
  // the same checks.
  for (Serializer<Drawing>* s : std::initializer_list<Serializer<Drawing>*>{&msgpack, &bson}) {
    Engine::Bytes bytes = s->Serialize(d);
    std::shared_ptr<Drawing> back = s->Deserialize(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(Engine::Json::Write(*back, TypeNames()), expected);
    EXPECT_EQ(s->Deserialize(Engine::Bytes{}), nullptr);
    // Half the bytes must raise an error, unlike no bytes at all, which mean no record.
    Engine::Bytes truncated(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
    EXPECT_THROW(s->Deserialize(truncated), Engine::Json::Error);
  }
  // Deep nesting is refused before the recursive reader can exhaust the stack.
  Engine::Bytes deepArrays(200000, 0x91);  // MessagePack: arrays of one element
  // The closing nil makes the data complete, so it is the depth that is refused and not a missing
  // end.
  deepArrays.push_back(0xC0);
  EXPECT_THROW(msgpack.Deserialize(deepArrays), Engine::Json::Error);
}

TEST(EncryptingSerializersTest, RoundTripAndRejectForeignData) {
  auto json = std::make_shared<JsonSerializer<SaveData>>();
  SaveData d;
  d.Strings["k"] = "v";
  Engine::Bytes key(32, 0x11), iv(16, 0x22);
  AesSerializer<SaveData> aes(key, iv, json);
  Engine::Bytes sealed = aes.Serialize(d);
  // AES works in blocks of 16 bytes, so the sealed size is a whole number of them.
  EXPECT_EQ(sealed.size() % 16, 0u);
  EXPECT_EQ(aes.Deserialize(sealed)->Strings.at("k"), "v");
  AesSerializer<SaveData> otherKey(Engine::Bytes(32, 0x12), iv, json);
  EXPECT_THROW(otherKey.Deserialize(sealed), std::runtime_error);
  // AES keys are 16, 24 or 32 bytes long, so a 5-byte key is refused on construction, before any
  // data is touched.
  EXPECT_THROW(AesSerializer<SaveData>(Engine::Bytes(5), iv, json), std::invalid_argument);

  EncryptSerializer<SaveData> enc("QZT1", "secret", json);
  Engine::Bytes a = enc.Serialize(d), b = enc.Serialize(d);
  EXPECT_NE(a, b);  // fresh IV each time
  // The output starts with the 4-byte signature and the 16-byte IV; the encrypted data follows
  // from byte 20.
  ASSERT_GT(a.size(), 4u + 16u);
  EXPECT_EQ(std::string(a.begin(), a.begin() + 4), "QZT1");
  // Compares bytes 4 to 19, the IV alone, since differing outputs would not by themselves show
  // where they differ.
  EXPECT_NE(Engine::Bytes(a.begin() + 4, a.begin() + 20), Engine::Bytes(b.begin() + 4, b.begin() + 20));
  EXPECT_EQ(enc.Deserialize(a)->Strings.at("k"), "v");
  EXPECT_EQ(enc.Deserialize(Engine::Bytes{}), nullptr);

  Engine::Bytes wrongSignature = a;
  wrongSignature[0] = 'X';
  try {
    enc.Deserialize(wrongSignature);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Qzt.Storage.Serializers.EncryptSerializer: Signature mismatch!");
  }
  // The signature matches here, so the error has to come from a later step than the signature
  // check.
  EXPECT_THROW(EncryptSerializer<SaveData>("QZT1", "other", json).Deserialize(a), std::runtime_error);
  // Ten bytes hold the signature and only 6 of the 16 IV bytes.
  EXPECT_THROW(enc.Deserialize(Engine::Bytes(a.begin(), a.begin() + 10)), std::runtime_error);
}
