/*
 * Compares the writer that produces JSON text directly with the one that builds a value tree and
 * dumps it; wherever the direct one answers, the bytes must be equal. It may decline by returning
 * no text, and then the ordinary Write has to give the tree writer's result. Samples, awkward
 * strings, random values and hand-driven archive walks are put through both.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <vector>

#include "engine/json/Archive.h"
#include "engine/json/DirectWriter.h"
#include "JsonSamples.h"

namespace DirectWriterTest {

using namespace JsonSamples;

// The reference result: builds the tree and then dumps it. The visitor takes an untyped, non-const
// pointer, which is why the const is cast away.
template <class T>
std::string ThroughTree(const T& value, const Options& options) {
  return Engine::Json::Dump(
      Engine::Json::ToValueWith(options, &Engine::Json::VisitThunk<T>, const_cast<T*>(&value)));
}

// Empty when the direct writer declines. Comparing the result with a plain string therefore also
// fails on a decline, so those checks need no separate has_value().
template <class T>
std::optional<std::string> Direct(const T& value, const Options& options) {
  return Engine::Json::WriteDirect(options, &Engine::Json::VisitThunk<T>, const_cast<T*>(&value));
}

TEST(DirectWriter, WritesTheTreeWritersBytesForEveryKindOfMember) {
  const Everything filled = Filled();
  const Everything defaults;
  for (const Options& options : AllOptions()) {
    for (const Everything* value : {&filled, &defaults}) {
      const auto direct = Direct(*value, options);
      ASSERT_TRUE(direct.has_value());
      EXPECT_EQ(*direct, ThroughTree(*value, options))
          << "typeNames " << options.typeNames << ", omitNull " << options.omitNull;
      // The public entry point must give the same text, whichever path it takes.
      EXPECT_EQ(Engine::Json::Write(*value, options), *direct);
    }
  }
}

// Text the library must treat itself: valid and invalid UTF-8, cut sequences,
// overlong forms and surrogates, each alone and between plain characters.
TEST(DirectWriter, NonAsciiTextIsWrittenAsTheLibraryWritesIt) {
  const std::vector<std::string> texts = {
      "\xC3\xA9",         "\xE2\x82\xAC",     "\xF0\x9F\x98\x80", "\xFF",     "\xC3",     "\xE2\x82",
      "\xC0\xAF",         "\xED\xA0\x80",     "a\x80z",           "\xF4\x90\x80\x80",      "ok\xC3\xA9\x01\"",
      std::string(300, '\xC3') + "tail"};
  for (const std::string& text : texts) {
    Everything e;
    e.text = text;
    // Puts the same text in a map key too, since keys have to be escaped as well as values.
    e.byText = {{text, 1}};
    for (const Options& options : AllOptions()) EXPECT_EQ(Direct(e, options), ThroughTree(e, options));
  }
}

// Text is checked eight bytes at a time: every byte value at every place of
// a word and of the bytes after the last whole word.
TEST(DirectWriter, EveryByteAtEveryPlaceOfAStringIsWrittenAsTheLibraryWritesIt) {
  // 8 is exactly one word, and 19 is two words with three bytes left over.
  for (int length : {8, 19}) {
    for (int at = 0; at < length; ++at) {
      for (int byte = 0; byte < 256; ++byte) {
        Everything e;
        e.text = std::string(static_cast<std::size_t>(length), 'a');
        e.text[static_cast<std::size_t>(at)] = static_cast<char>(byte);
        ASSERT_EQ(Direct(e, Options{}), ThroughTree(e, Options{})) << "byte " << byte << " at " << at;
      }
    }
  }
}

TEST(DirectWriter, RandomFloatsDoublesAndBytesMatchTheTreeWriter) {
  // A fixed seed, so a failing round can be repeated.
  std::mt19937_64 rng(20240518);
  for (int round = 0; round < 200; ++round) {
    Everything e;
    e.floats.clear();
    // Random bit patterns rather than random numbers, which also brings in NaN, infinities and
    // denormals. The cast keeps the low 32 bits, because bit_cast needs both sizes equal.
    for (int k = 0; k < 100; ++k) e.floats.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(rng())));
    e.d = std::bit_cast<double>(rng());
    e.i64 = static_cast<std::int64_t>(rng());
    e.text.clear();
    for (int k = 0; k < 40; ++k) e.text += static_cast<char>(rng() % 256);
    ASSERT_EQ(Direct(e, Options{.typeNames = true}), ThroughTree(e, Options{.typeNames = true}));
  }
}

// A member table that drives the archive by hand.
struct Walk {
  ENGINE_JSON_VALUE_TYPE("DirectWriterTest.Walk, Tests")
  std::function<void(Engine::Json::Archive&)> steps;
  // Hands the archive to whatever steps the test supplied, so it can make calls in an order that
  // an ordinary member table would not.
  void Reflect(Engine::Json::Archive& a) { steps(a); }
};

// Walks the text cannot follow in order are left to the tree writer, whose
// last write wins; walks it can follow (a member or element given no value,
// elements on an untouched node) are written directly.
TEST(DirectWriter, WalksOutOfOrderFallBackToTheTreeWriter) {
  using A = Engine::Json::Archive;
  struct Case {
    const char* name;
    std::function<void(A&)> steps;
    // Whether the direct writer is expected to produce the text itself.
    bool direct;
  };
  // The steps below capture these by reference, so they must live as long as the cases do.
  std::int32_t one = 1;
  std::int32_t two = 2;
  const std::vector<Case> cases = {
      {"member without a value", [](A& a) { a.BeginMember("m"), a.EndMember(); }, true},
      {"element on an untouched node",
       [&](A& a) {
         a.BeginMember("list");
         a.BeginElement(0), a.Value(one), a.EndElement();
         a.BeginElement(1), a.EndElement();
         a.EndMember();
       },
       true},
      {"a value written twice",
       [&](A& a) {
         a.BeginMember("m"), a.Value(one), a.Value(two), a.EndMember();
       },
       false},
      {"members added to a value",
       [&](A& a) {
         a.BeginMember("m"), a.Value(one);
         a("inner", two);
         a.EndMember();
       },
       false},
      {"an object over a written null",
       [&](A& a) {
         a.BeginMember("m"), a.WriteNull(), a.BeginObject("T"), a.EndObject(), a.EndMember();
       },
       false},
  };
  for (const Case& c : cases) {
    Walk walk{c.steps};
    for (const Options& options : AllOptions()) {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(Direct(walk, options).has_value(), c.direct);
      if (c.direct) {
        EXPECT_EQ(Direct(walk, options), ThroughTree(walk, options));
      }
      // Checked for declined walks too: falling back must not change the result.
      EXPECT_EQ(Engine::Json::Write(walk, options), ThroughTree(walk, options));
    }
  }
}

TEST(DirectWriter, NothingWrittenIsNull) {
  Walk walk{[](Engine::Json::Archive&) {}};
  // The visitor passed here makes no calls on the archive, and a root left without a value comes
  // out as null rather than as empty text.
  EXPECT_EQ(Engine::Json::WriteDirect({}, [](Engine::Json::Archive&, void*) {}, &walk), "null");
}

}  // namespace DirectWriterTest
