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

namespace DirectWriterTest {

using Engine::Json::Options;

enum class EColour { Red = 0, Green = 1 };
ENGINE_ENUM(EColour, ByName, "DirectWriterTest.EColour, Tests", Red, Green)

class Node : public Engine::Json::Polymorphic {
public:
  ENGINE_JSON_TYPE("DirectWriterTest.Node, Tests")
  std::string m_Label = "leaf";
  std::vector<std::shared_ptr<Node>> m_Children;
  void Reflect(Engine::Json::Archive& a) override {
    a("m_Label", m_Label);
    a("m_Children", m_Children);
  }
};

struct Inner {
  ENGINE_JSON_VALUE_TYPE("DirectWriterTest.Inner, Tests")
  std::int32_t n = 0;
  void Reflect(Engine::Json::Archive& a) { a("n", n); }
};

// One member of every kind the member tables use.
struct Everything {
  ENGINE_JSON_VALUE_TYPE("DirectWriterTest.Everything, Tests")
  bool flag = true;
  std::int32_t i32 = std::numeric_limits<std::int32_t>::min();
  std::uint32_t u32 = std::numeric_limits<std::uint32_t>::max();
  std::int64_t i64 = std::numeric_limits<std::int64_t>::min();
  std::uint64_t u64 = std::numeric_limits<std::uint64_t>::max();
  std::int8_t small = -7;
  float f = 0.1f;
  double d = 1e300;
  std::string text = "plain";
  EColour colour = EColour::Green;
  std::optional<std::int32_t> none;
  std::optional<std::int32_t> some = 4;
  std::shared_ptr<Inner> nullRecord;
  std::shared_ptr<Inner> record = std::make_shared<Inner>();
  std::shared_ptr<Node> tree;
  std::vector<std::int32_t> emptyList;
  std::vector<float> floats;
  std::vector<bool> bits = {true, false};
  std::array<Inner, 2> pairOfRecords;
  std::map<std::string, std::int32_t> byText;
  std::map<std::int64_t, std::string> byNumber;
  std::map<EColour, Inner> byColour;
  std::pair<std::string, std::int32_t> tuple = {"a", 1};
  Engine::Json::Value raw;
  void Reflect(Engine::Json::Archive& a) {
    a("flag", flag);
    a("i32", i32);
    a("u32", u32);
    a("i64", i64);
    a("u64", u64);
    a("small", small);
    a("f", f);
    a("d", d);
    a("text", text);
    a("colour", colour);
    a("none", none);
    a("some", some);
    a("nullRecord", nullRecord);
    a("record", record);
    a("tree", tree);
    a("emptyList", emptyList);
    a("floats", floats);
    a("bits", bits);
    a("pairOfRecords", pairOfRecords);
    a("byText", byText);
    a("byNumber", byNumber);
    a("byColour", byColour);
    a("tuple", tuple);
    a("raw", raw);
  }
};

template <class T>
std::string ThroughTree(const T& value, const Options& options) {
  return Engine::Json::Dump(
      Engine::Json::ToValueWith(options, &Engine::Json::VisitThunk<T>, const_cast<T*>(&value)));
}

template <class T>
std::optional<std::string> Direct(const T& value, const Options& options) {
  return Engine::Json::WriteDirect(options, &Engine::Json::VisitThunk<T>, const_cast<T*>(&value));
}

std::vector<Options> AllOptions() {
  std::vector<Options> all;
  for (bool typeNames : {false, true})
    for (bool omitNull : {false, true}) all.push_back({.typeNames = typeNames, .omitNull = omitNull});
  return all;
}

Everything Filled() {
  Everything e;
  e.floats = {0.0f, -0.0f, 1.0f, 0.3f, 1e-5f, 1e-45f, 3.4028235e38f, 16777217.0f, 123456.78f, 1e21f,
              std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
              -std::numeric_limits<float>::infinity()};
  e.text = std::string("quote\" backslash\\ slash/ \b\f\n\r\t \x01\x1f\x7f end", 38);
  e.byText = {{"", 0}, {"with \"quotes\"", 1}, {"caf\xC3\xA9", 2}};
  e.byNumber = {{-5, "minus"}, {9007199254740993LL, "big"}};
  e.byColour = {{EColour::Red, Inner{3}}};
  e.tree = std::make_shared<Node>();
  e.tree->m_Children = {std::make_shared<Node>(), nullptr};
  e.raw = Engine::Json::Parse(R"({"k":[1,2.5,"x",null,{"deep":true}],"e":{}})");
  return e;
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
    e.byText = {{text, 1}};
    for (const Options& options : AllOptions()) EXPECT_EQ(Direct(e, options), ThroughTree(e, options));
  }
}

TEST(DirectWriter, RandomFloatsDoublesAndBytesMatchTheTreeWriter) {
  std::mt19937_64 rng(20240518);
  for (int round = 0; round < 200; ++round) {
    Everything e;
    e.floats.clear();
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
    bool direct;
  };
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
      EXPECT_EQ(Engine::Json::Write(walk, options), ThroughTree(walk, options));
    }
  }
}

TEST(DirectWriter, NothingWrittenIsNull) {
  Walk walk{[](Engine::Json::Archive&) {}};
  EXPECT_EQ(Engine::Json::WriteDirect({}, [](Engine::Json::Archive&, void*) {}, &walk), "null");
}

}  // namespace DirectWriterTest
