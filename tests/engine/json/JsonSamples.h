/*
 * Supplies sample records and sets of options that tests can pass through the JSON code.
 * Everything declares the members and names them in its Reflect, and Filled replaces some of its
 * defaults with awkward values such as NaN, control characters and a null child. AllOptions
 * returns option sets to repeat a check under. Each call to Filled builds a new record, but copies
 * of one record share the objects behind its shared_ptr members.
 */
#pragma once
// Records with a member of every kind the member tables use, filled with
// the values the JSON writer and reader find hardest, for the tests that
// hold the direct writer and reader to the tree ones.

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/Archive.h"

namespace JsonSamples {

using Engine::Json::Options;

enum class EColour { Red = 0, Green = 1 };
ENGINE_ENUM(EColour, ByName, "JsonSamples.EColour, Tests", Red, Green)

class Node : public Engine::Json::Polymorphic {
public:
  ENGINE_JSON_TYPE("JsonSamples.Node, Tests")
  std::string m_Label = "leaf";
  // Children must not lead back to an ancestor: a ring of shared_ptr would never be freed.
  std::vector<std::shared_ptr<Node>> m_Children;
  void Reflect(Engine::Json::Archive& a) override {
    a("m_Label", m_Label);
    a("m_Children", m_Children);
  }
};

struct Inner {
  ENGINE_JSON_VALUE_TYPE("JsonSamples.Inner, Tests")
  std::int32_t n = 0;
  void Reflect(Engine::Json::Archive& a) { a("n", n); }
};

// One member of every kind the member tables use.
struct Everything {
  ENGINE_JSON_VALUE_TYPE("JsonSamples.Everything, Tests")
  bool flag = true;
  std::int32_t i32 = std::numeric_limits<std::int32_t>::min();
  std::uint32_t u32 = std::numeric_limits<std::uint32_t>::max();
  // This is -2^63, whose magnitude does not fit a signed 64-bit integer, so its digits cannot be
  // read as a positive value and then negated.
  std::int64_t i64 = std::numeric_limits<std::int64_t>::min();
  std::uint64_t u64 = std::numeric_limits<std::uint64_t>::max();
  // On common platforms std::int8_t is a character type, so it could be mistaken for text; it has
  // to come out as the number -7.
  std::int8_t small = -7;
  float f = 0.1f;
  // Far beyond the range of float, so it survives only if handled as a double.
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
  // JSON keys are strings, so these numbers, like the enum keys of byColour, must be turned into
  // text and back.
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

// Every combination of the options that change what is written or read.
inline std::vector<Options> AllOptions() {
  std::vector<Options> all;
  // The inner flag sets both caseInsensitiveMembers and omitNull, so four sets come out: type
  // names off with that pair off, then on, and the same again with type names on.
  for (bool typeNames : {false, true})
    for (bool omitNull : {false, true})
      all.push_back({.typeNames = typeNames, .caseInsensitiveMembers = omitNull, .omitNull = omitNull});
  return all;
}

inline Everything Filled() {
  Everything e;
  // Covers negative zero, the smallest float above zero (1e-45f), the largest finite one and
  // values JSON has no number for. NaN is unequal even to itself, so comparing this list with ==
  // fails even against its own copy.
  e.floats = {0.0f, -0.0f, 1.0f, 0.3f, 1e-5f, 1e-45f, 3.4028235e38f, 16777217.0f, 123456.78f, 1e21f,
              std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
              -std::numeric_limits<float>::infinity()};
  // The length is given by hand and must match the literal: 38 characters up to the final "d". A
  // smaller number would cut the text, and a larger one would take in the terminating zero or read
  // past it.
  e.text = std::string("quote\" backslash\\ slash/ \b\f\n\r\t \x01\x1f\x7f end", 38);
  e.byText = {{"", 0}, {"with \"quotes\"", 1}, {"caf\xC3\xA9", 2}};
  // The second key is 2^53 + 1, which would change if it passed through a double.
  e.byNumber = {{-5, "minus"}, {9007199254740993LL, "big"}};
  e.byColour = {{EColour::Red, Inner{3}}};
  e.tree = std::make_shared<Node>();
  e.tree->m_Children = {std::make_shared<Node>(), nullptr};
  e.raw = Engine::Json::Parse(R"({"k":[1,2.5,"x",null,{"deep":true}],"e":{}})");
  return e;
}

}  // namespace JsonSamples
