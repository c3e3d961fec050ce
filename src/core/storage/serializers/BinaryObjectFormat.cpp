/*
 * Turns objects into MessagePack or BSON bytes and back, with a JSON value tree as the middle
 * step. Writing visits the object into a tree and encodes that; reading parses the bytes into a
 * tree through a depth-counting handler, and then visits the object from it. ParseWith holds the
 * error handling that both readers share.
 */
#include "core/storage/serializers/BinaryObjectFormat.h"

#include <nlohmann/json.hpp>

namespace Qzt::Storage::Serializers {

namespace {

using Value = Engine::Json::Value;
constexpr std::size_t kMaxDepth = 512;

// The library's binary readers recurse once per nesting level; hostile input
// could nest deep enough to exhaust the stack, so the depth is capped while
// parsing (the same cap as the JSON text reader).
class DepthLimitedSax : public nlohmann::json_sax<Value> {
public:
  // The parser fills root in place through a reference, so root must outlive this handler.
  explicit DepthLimitedSax(Value& root) : m_Dom(root, true) {}

  bool null() override { return m_Dom.null(); }
  bool boolean(bool v) override { return m_Dom.boolean(v); }
  bool number_integer(number_integer_t v) override { return m_Dom.number_integer(v); }
  bool number_unsigned(number_unsigned_t v) override { return m_Dom.number_unsigned(v); }
  bool number_float(number_float_t v, const string_t& s) override { return m_Dom.number_float(v, s); }
  bool string(string_t& v) override { return m_Dom.string(v); }
  bool binary(binary_t& v) override { return m_Dom.binary(v); }
  // Enter runs first, so a container that is too deep throws before the tree grows.
  bool start_object(std::size_t n) override { return Enter() && m_Dom.start_object(n); }
  bool key(string_t& v) override { return m_Dom.key(v); }
  bool end_object() override {
    --m_Depth;
    return m_Dom.end_object();
  }
  bool start_array(std::size_t n) override { return Enter() && m_Dom.start_array(n); }
  bool end_array() override {
    --m_Depth;
    return m_Dom.end_array();
  }
  // Throws instead of returning false, so the byte position and token reach the message.
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& ex) override {
    throw Engine::Json::Error("damaged binary document at byte " + std::to_string(position) + " (" + token +
                              "): " + ex.what());
  }

private:
  // Counts open containers, not all containers: [[],[]] reaches depth 2, since each end lowers the
  // count. The outermost one counts as 1, so the 513th nested level throws.
  bool Enter() {
    if (++m_Depth > kMaxDepth)
      throw Engine::Json::Error("binary document nests deeper than " + std::to_string(kMaxDepth));
    return true;
  }
  nlohmann::detail::json_sax_dom_parser<Value> m_Dom;
  std::size_t m_Depth = 0;
};

template <class Parse>
Value ParseWith(Parse parse) {
  Value root;
  DepthLimitedSax sax(root);
  // The tree builder can throw the library's own exceptions, for instance on an impossible array
  // size; they are rethrown as Engine::Json::Error, so callers meet one error type for damaged
  // input.
  try {
    if (!parse(sax)) throw Engine::Json::Error("damaged binary document");
  } catch (const nlohmann::json::exception& e) {
    throw Engine::Json::Error(std::string("damaged binary document: ") + e.what());
  }
  return root;
}

}  // namespace

Engine::Bytes BinaryObjectFormat::WriteMessagePack(const Engine::Json::Options& options, Visit visit, void* object) {
  return Value::to_msgpack(Engine::Json::ToValueWith(options, visit, object));
}

void BinaryObjectFormat::ReadMessagePack(Engine::ByteView data, const Engine::Json::Options& options, Visit visit,
                                         void* object) {
  Value root = ParseWith([&](DepthLimitedSax& sax) {
    // The final true demands that the input ends with the document, so trailing bytes are an
    // error.
    return Value::sax_parse(data.begin(), data.end(), &sax, nlohmann::json::input_format_t::msgpack, true);
  });
  // Reached only once the whole document has parsed, so damaged bytes leave the object untouched.
  Engine::Json::FromValueWith(root, options, visit, object);
}

Engine::Bytes BinaryObjectFormat::WriteBson(const Engine::Json::Options& options, Visit visit, void* object) {
  Value value = Engine::Json::ToValueWith(options, visit, object);
  // BSON has no form for a bare array, number or null at the top level, and to_bson would throw
  // the library's own exception for one.
  if (!value.is_object()) throw Engine::Json::Error("BSON: only records written as objects can be stored");
  return Value::to_bson(value);
}

void BinaryObjectFormat::ReadBson(Engine::ByteView data, const Engine::Json::Options& options, Visit visit,
                                  void* object) {
  Value root = ParseWith([&](DepthLimitedSax& sax) {
    return Value::sax_parse(data.begin(), data.end(), &sax, nlohmann::json::input_format_t::bson, true);
  });
  Engine::Json::FromValueWith(root, options, visit, object);
}

}  // namespace Qzt::Storage::Serializers
