#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "JsonSamples.h"
#include "engine/json/Archive.h"
#include "engine/json/DirectReader.h"
#include "engine/json/TypeRegistry.h"

namespace DirectReaderTest {

using namespace JsonSamples;

// What reading text into a fresh record gives: the record written again,
// or the error's message.
using Outcome = std::string;

template <class Read>
Outcome Into(Read read) {
  Everything e;
  try {
    read(e);
  } catch (const Engine::Json::Error& error) {
    return std::string("error: ") + error.what();
  }
  return Engine::Json::Write(e, Options{.typeNames = true});
}

Outcome ThroughTree(std::string_view text, const Options& options) {
  return Into([&](Everything& e) {
    const Engine::Json::Value root = Engine::Json::Parse(text);
    Engine::Json::FromValueWith(root, options, &Engine::Json::VisitThunk<Everything>, &e);
  });
}

// Every read goes through here: the direct reader, or the tree when it declines.
Outcome Read(std::string_view text, const Options& options) {
  return Into([&](Everything& e) { Engine::Json::Read(text, e, options); });
}

// Whether the direct reader leaves the text to the tree reader (then
// without touching the record); a text it reads may still be refused.
bool Declines(std::string_view text, const Options& options) {
  Everything e;
  const std::string before = Engine::Json::Write(e);
  bool read = true;
  try {
    read = Engine::Json::ReadDirect(text, options, &Engine::Json::VisitThunk<Everything>, &e);
  } catch (const Engine::Json::Error&) {
    return false;
  }
  EXPECT_TRUE(read || Engine::Json::Write(e) == before) << "a declined text changed the record: " << text;
  return !read;
}

class DirectReader : public ::testing::Test {
protected:
  void SetUp() override { Engine::Json::TypeRegistry::Instance().Register<Node>(); }
};

TEST_F(DirectReader, ReadsWhatTheTreeReaderReadsOfEveryKindOfMember) {
  const Everything filled = Filled();
  for (const Options& options : AllOptions()) {
    for (const Options& written : AllOptions()) {
      const std::string text = Engine::Json::Write(filled, written);
      EXPECT_FALSE(Declines(text, options));
      EXPECT_EQ(Read(text, options), ThroughTree(text, options)) << text;
    }
  }
}

// Text every reader reads alike, or refuses with the same message: the
// direct reader reads all of it, the tree reader only when it is refused.
TEST_F(DirectReader, AgreesWithTheTreeReaderOnEdgeCases) {
  struct Case {
    std::string text;
    bool declined;
  };
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  const std::vector<Case> cases = {
      // Read directly: spaces, a byte-order mark, escapes, numbers of every kind, kinds that do not fit.
      {" \n{ \"i32\" : 5 ,\t\"text\" :\"a\\u00e9\\ud83d\\ude00\\/\\n\\\"\\\\\" }\r\n", false},
      {"\xEF\xBB\xBF{\"i32\":-0}", false},
      {"{\"text\":\"caf\xC3\xA9 \xF0\x9F\x98\x80 \xE2\x82\xAC \\u0000 end\"}", false},
      {"{\"d\":1e300,\"f\":-1e-3}", false},
      {"{\"u64\":18446744073709551615,\"i64\":-9223372036854775808}", false},
      {"{\"u64\":18446744073709551616}", false},
      {"{\"i64\":-9223372036854775809}", false},
      {"{\"i32\":2147483648}", false},
      {"{\"u32\":-1}", false},
      {"{\"u64\":-1}", false},
      {"{\"u64\":1.5}", false},
      {"{\"i32\":3.0,\"small\":-129}", false},
      {"{\"i32\":3.5}", false},
      {"{\"i32\":true}", false},
      {"{\"f\":\"NaN\",\"d\":\"-Infinity\"}", false},
      {"{\"f\":\"nan\"}", false},
      {"{\"text\":null,\"some\":null}", false},
      {"{\"text\":5}", false},
      {"{\"flag\":\"true\"}", false},
      {"{\"I32\":4,\"Text\":\"x\",\"i32\":7}", false},
      {"{\"colour\":\"Blue\"}", false},
      {"{\"colour\":1}", false},
      {"{\"record\":{\"$type\":\"Other, Tests\",\"n\":1}}", false},
      {"{\"record\":{\"$type\":5}}", false},
      {"{\"record\":[]}", false},
      {"{\"tree\":{\"$type\":\"Nope\"}}", false},
      {"{\"tree\":{\"$type\":\"JsonSamples.Node, Tests\",\"m_Children\":[null,{\"m_Label\":\"x\"}]}}", false},
      {"{\"floats\":{}}", false},
      {"{\"bits\":[1]}", false},
      {"{\"pairOfRecords\":[{\"n\":1}]}", false},
      {"{\"emptyList\":null,\"floats\":[1,2.5,\"Infinity\"]}", false},
      {"{\"byNumber\":{\"x\":\"a\"}}", false},
      {"{\"byNumber\":{\"-3\":\"a\",\"7\":null}}", false},
      {"{\"byColour\":{\"Blue\":{\"n\":1}}}", false},
      {"{\"byText\":{\"$type\":\"whatever\",\"a\":1,\"\\u0062\":2}}", false},
      {"{\"tuple\":{\"Item1\":\"b\",\"Item2\":9}}", false},
      {"{\"raw\":[1,{\"a\":\"\\u00e9\"},-0,1.5e3,true,null]}", false},
      {"{\"raw\":\"text\",\"d\":-0.0}", false},
      {"{\"unknown\":{\"deep\":[1,2,{\"x\":null}]},\"i32\":1}", false},
      {"null", false},
      {"[]", false},
      {"7", false},
      {nested(200), false},
      // Left to the tree reader: not JSON, a key twice, nested too deep, a number too small to keep.
      {"{\"d\":1e300,\"f\":-1e-400}", true},
      {"", true},
      {"   ", true},
      {"{", true},
      {"{\"i32\":1,}", true},
      {"[1 2]", true},
      {"{\"i32\" 1}", true},
      {"{\"i32\":01}", true},
      {"{\"i32\":1.}", true},
      {"{\"i32\":.5}", true},
      {"{\"i32\":+1}", true},
      {"{\"i32\":1e}", true},
      {"{\"i32\":-}", true},
      {"{\"f\":NaN}", true},
      {"{\"d\":1e400}", true},
      {"{\"d\":-1e400}", true},
      {"tru", true},
      {"nul", true},
      {"{} x", true},
      {"{\"text\":\"\\x\"}", true},
      {"{\"text\":\"a\x01\"}", true},
      {"{\"text\":\"\xC3\"}", true},
      {"{\"text\":\"\xC0\xAF\"}", true},
      {"{\"text\":\"\xED\xA0\x80\"}", true},
      {"{\"text\":\"\xF4\x90\x80\x80\"}", true},
      {"{\"text\":\"\\ud800\"}", true},
      {"{\"text\":\"\\udc00\"}", true},
      {"{\"text\":\"\\ud800\\u0041\"}", true},
      {"{\"text\":\"\\u12\"}", true},
      {"{\"i32\":1,\"i32\":2}", true},
      {"{\"i32\":1,\"\\u0069\\u0033\\u0032\":2}", true},
      // The tree reader reads the first and refuses the second.
      {nested(300), true},
      {nested(600), true},
  };
  for (const Case& c : cases) {
    for (const Options& options : AllOptions()) {
      SCOPED_TRACE(c.text.substr(0, 80));
      EXPECT_EQ(Declines(c.text, options), c.declined);
      EXPECT_EQ(Read(c.text, options), ThroughTree(c.text, options));
    }
  }
}

// Strings are scanned eight bytes at a time: every byte value at every
// place of a word and of the bytes after the last whole word.
TEST_F(DirectReader, EveryByteAtEveryPlaceOfAStringReadsAsTheTreeReaderReadsIt) {
  for (int length : {8, 19}) {
    for (int at = 0; at < length; ++at) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string value(static_cast<std::size_t>(length), 'a');
        value[static_cast<std::size_t>(at)] = static_cast<char>(byte);
        const std::string text = "{\"text\":\"" + value + "\"}";
        ASSERT_EQ(Read(text, Options{}), ThroughTree(text, Options{})) << "byte " << byte << " at " << at;
      }
    }
  }
}

// Damaged texts: whatever a byte more, less or different does, every
// reader gives the same record or the same message.
TEST_F(DirectReader, DamagedTextReadsAsTheTreeReaderReadsIt) {
  const std::string text = Engine::Json::Write(Filled(), Options{.typeNames = true});
  const std::string bytes = "{}[]\":,\\0123456789.-+eEtrufalsn \x01\x80\xC3\xFF";
  std::mt19937 rng(4711);
  int read = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string damaged = text;
    for (int k = 1 + static_cast<int>(rng() % 3); k > 0; --k) {
      const std::size_t at = rng() % damaged.size();
      switch (rng() % 3) {
        case 0: damaged[at] = bytes[rng() % bytes.size()]; break;
        case 1: damaged.erase(at, 1); break;
        default: damaged.insert(at, 1, bytes[rng() % bytes.size()]); break;
      }
    }
    const Options options = AllOptions()[rng() % AllOptions().size()];
    const Outcome direct = Read(damaged, options);
    ASSERT_EQ(direct, ThroughTree(damaged, options)) << damaged;
    read += direct.rfind("error: ", 0) != 0;
  }
  // Enough of them still read, so both paths were compared.
  EXPECT_GT(read, 300);
}

}  // namespace DirectReaderTest
