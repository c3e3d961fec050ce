// Parse builds the document from the parser's events with its own depth
// limit. Every document the library's callback parser read, it reads the
// same, with the same error texts; only a key repeated in one object, which
// that parser let the last one win, is now refused.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/json/Archive.h"

namespace {

using Engine::Json::Value;

std::string Nested(int depth, std::string_view open, std::string_view inner, std::string_view close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

// What Parse did before: the library's parser with a depth callback.
std::string ParsedTheOldWay(std::string_view text) {
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  Value::parser_callback_t limitDepth = [](int depth, nlohmann::json::parse_event_t, Value&) {
    if (depth > 512) throw Engine::Json::Error("JSON error: nesting deeper than 512");
    return true;
  };
  try {
    return Engine::Json::Dump(Value::parse(text.begin(), text.end(), limitDepth));
  } catch (const nlohmann::json::exception& e) {
    return std::string("malformed JSON: ") + e.what();
  } catch (const Engine::Json::Error& e) {
    return e.what();
  }
}

std::string ParsedNow(std::string_view text) {
  try {
    return Engine::Json::Dump(Engine::Json::Parse(text));
  } catch (const Engine::Json::Error& e) {
    return e.what();
  }
}

TEST(JsonParse, ReadsEveryDocumentAndRefusesEveryTextAsBefore) {
  const std::string cases[] = {
      // documents
      "null", " true ", "-0", "12345678901234567890", "-9223372036854775808", "1e400", "0.1",
      R"("caf\u00e9 \ud83d\ude00")",
      "\xEF\xBB\xBF{\"a\":[1,{},[]]}", R"({"b":1,"a":{"c":[null,false]},"A":2})", "[]", "{}", "[[],[{}],{\"x\":[]}]",
      "\n\t[1 ,\r\n 2]\n",
      // malformed text, its errors naming line and column
      "", "   ", "[1,2", "{\"a\" 1}", "{\"a\":1,}", "[1,]", "nul", "01", "1.", "[1] [2]", "{\"a\":1}}",
      "\"\xFF\"", "\"\x01\"", "\"\\ud800\"", "{1:2}", "[\n  1,\n  @\n]", "\x01\x02garbage", "\xEF\xBB\xBF",
      // the depth limit: more than 512 containers around a value, key or container
      Nested(512, "[", "", "]"), Nested(513, "[", "", "]"), Nested(514, "[", "", "]"),
      Nested(512, "[", "1", "]"), Nested(513, "[", "1", "]"), Nested(512, "[", "{}", "]"),
      Nested(512, "[", "{\"k\":1}", "]"), Nested(511, "[", "{\"k\":1}", "]"), Nested(512, "{\"k\":", "[]", "}"),
      Nested(513, "{\"k\":", "{}", "}"), Nested(600, "[", "", ""),
      // the limit is met before a later syntax error, a syntax error before a later limit
      Nested(600, "[", "", "") + "}", "[}" + Nested(600, "[", "", ""),
  };
  for (const std::string& text : cases) EXPECT_EQ(ParsedNow(text), ParsedTheOldWay(text)) << text.substr(0, 80);
  EXPECT_EQ(ParsedNow(Nested(514, "[", "", "]")), "JSON error: nesting deeper than 512");
  EXPECT_EQ(ParsedNow("[1,2").rfind("malformed JSON: [json.exception.parse_error.101] parse error at line 1, column 5",
                                    0),
            0u);
}

TEST(JsonParse, AKeyTwiceInOneObjectIsRefusedWithItsPathAndPlace) {
  std::string wide = "{";
  for (int i = 0; i < 40; ++i) wide += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  const std::string longKey(100, 'x');
  struct Case {
    std::string text;
    const char* error;
  } cases[] = {
      {R"({"a":1,"a":2})", R"(JSON error at $.a: duplicate key "a" (line 1, column 10))"},
      {R"({"Ints":{"count":4},"Floats":{},"Ints":{}})",
       R"(JSON error at $.Ints: duplicate key "Ints" (line 1, column 38))"},
      {R"([{"x":{}},{"x":1,"y":2,"x":3}])", R"(JSON error at $[1].x: duplicate key "x" (line 1, column 26))"},
      {"{\n  \"GameData\": {\"m\": [0, {\"id\": 1}]},\n  \"GameData\": null\n}",
       R"(JSON error at $.GameData: duplicate key "GameData" (line 3, column 12))"},
      {R"({"a":{"b":[[],{"c":0,"c":0}]}})", R"(JSON error at $.a.b[1].c: duplicate key "c" (line 1, column 24))"},
      // escapes are read before keys are compared
      {R"({"a\"b":1,"a\u0022b":2})", R"(JSON error at $.a"b: duplicate key "a\"b" (line 1, column 20))"},
      // an object large enough to be indexed, the repeat first and last
      {wide + "\"k0\":0}", "JSON error at $.k0: duplicate key \"k0\""},
      {wide + "\"k39\":0}", "JSON error at $.k39: duplicate key \"k39\""},
      {"{\"" + longKey + "\":1,\"" + longKey + "\":2}",
       "JSON error at $.xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...: duplicate key "
       "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" (line 1, column 208)"},
  };
  for (const Case& c : cases) {
    const std::string got = ParsedNow(c.text);
    EXPECT_EQ(got.substr(0, std::string_view(c.error).size()), c.error) << c.text.substr(0, 80);
  }

  // Alike but not the same key, or the same key in another object, is no repeat.
  for (const std::string& text : {std::string(R"({"a":1,"A":2,"a ":3})"),
                                  std::string(R"({"a":{"a":{"a":1}},"b":[{"a":1},{"a":2}]})"),
                                  wide + "\"k40\":{\"k0\":1}}"}) {
    EXPECT_EQ(ParsedNow(text), ParsedTheOldWay(text)) << text;
  }
}

}  // namespace
