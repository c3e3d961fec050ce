/*
 * Turns objects into JSON and back by handing a visitor an Archive, which the visitor walks member
 * by member. Writing tries the direct text writer first and otherwise builds a tree with Writer
 * and dumps it; reading tries the direct reader first and otherwise parses a tree and walks it
 * with Reader. Both tree walkers keep a stack of pointers into the tree whose top is the current
 * node, so a Begin call that enters a member or element needs its matching End. The type registry
 * behind Archive::Create and the name tables of enumerations are implemented here too.
 */
#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Text.h"
#include "engine/json/Archive.h"
#include "engine/json/DirectReader.h"
#include "engine/json/DirectWriter.h"
#include "engine/json/NumberText.h"
#include "engine/json/TypeRegistry.h"

namespace Engine::Json {

namespace {

std::string DescribeKind(const Value& v) {
  switch (v.type()) {
    case Value::value_t::null: return "null";
    case Value::value_t::object: return "an object";
    case Value::value_t::array: return "an array";
    case Value::value_t::string: return "a string";
    case Value::value_t::boolean: return "a boolean";
    case Value::value_t::number_integer:
    case Value::value_t::number_unsigned: return "an integer";
    case Value::value_t::number_float: return "a number";
    default: return "an unsupported value";
  }
}

// A float written as the shortest decimal that reads back as the same float,
// held as the double of that decimal (0.3f is written 0.3, not 0.30000001).
double FloatToJsonDouble(float f) {
  char buf[64];
  // to_chars writes no terminator, and strtod below needs one. The shortest form of a float is far
  // shorter than the buffer, so there is room for it.
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  *r.ptr = '\0';
  return std::strtod(buf, nullptr);
}

// ---------------------------------------------------------------------------
class Writer final : public Archive {
public:
  // The root starts as null and is the bottom of the stack, so a visit that writes nothing yields
  // null.
  explicit Writer(const Options& o) : Archive(o) { m_Stack.push_back(&m_Root); }
  Json::Value& Root() { return m_Root; }

  bool IsReading() const override { return false; }

  bool BeginMember(std::string_view name) override {
    Json::Value& obj = *m_Stack.back();
    // A node that already holds some other value is replaced by an empty object, which is how the
    // last write wins here.
    if (!obj.is_object()) obj = Json::Value::object();
    // Member names of one object are unique (a class's table, a dictionary's
    // keys), so append without the ordered map's linear search.
    auto& members = static_cast<Json::Value::object_t::Container&>(obj.get_ref<Json::Value::object_t&>());
    // Growing the container may move earlier siblings, but their pointers have already been
    // popped. The object itself sits in its parent's storage, which does not grow while this
    // member is open. The new entry stays null unless a value is written before EndMember.
    members.emplace_back(std::string(name), nullptr);
    m_Stack.push_back(&members.back().second);
    return true;
  }
  void EndMember() override { m_Stack.pop_back(); }

  void Value(bool& v) override { Top() = v; }
  void Value(std::int32_t& v) override { Top() = v; }
  void Value(std::uint32_t& v) override { Top() = v; }
  void Value(std::int64_t& v) override { Top() = v; }
  void Value(std::uint64_t& v) override { Top() = v; }
  void Value(float& v) override {
    if (std::isfinite(v)) {
      Top() = FloatToJsonDouble(v);
    } else {
      // JSON has no literal for these, so they are written as strings; Reader::ReadNumber takes
      // strings back through NonFiniteNumberOf.
      Top() = std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity");
    }
  }
  void Value(double& v) override {
    if (std::isfinite(v)) {
      Top() = v;
    } else {
      Top() = std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity");
    }
  }
  void Value(std::string& v) override { Top() = v; }
  void RawValue(Json::Value& v) override { Top() = v; }

  bool IsNull() override { return false; }
  void WriteNull() override { Top() = nullptr; }
  bool IsString() override { return false; }

  void BeginObject(const char* typeName) override {
    Top() = Json::Value::object();
    // The object is new at this point, so "$type" becomes its first entry, ahead of all members.
    if (GetOptions().typeNames && typeName) Top()["$type"] = typeName;
  }
  void EndObject() override {}
  std::string ReadTypeName() override { return {}; }

  std::size_t BeginArray(std::size_t size) override {
    Top() = Json::Value::array();
    Top().get_ref<Json::Value::array_t&>().reserve(size);
    return size;
  }
  void BeginElement(std::size_t) override {
    Json::Value& arr = Top();
    // On a null node push_back makes an array first, so elements work even without BeginArray. The
    // null is a placeholder that the element's value overwrites through the pointer pushed next.
    arr.push_back(nullptr);
    m_Stack.push_back(&arr.back());
  }
  void EndElement() override { m_Stack.pop_back(); }
  void EndArray() override {}

  std::vector<std::string> BeginDictionary(const char* typeName, const std::vector<std::string>&) override {
    BeginObject(typeName);
    return {};
  }
  void EndDictionary() override {}

  [[noreturn]] void Fail(const std::string& message) override { throw Error("JSON write: " + message); }

private:
  Json::Value& Top() { return *m_Stack.back(); }
  Json::Value m_Root;
  // Points into m_Root and owns nothing. The root may be moved out only once the walk is over, as
  // ToValueWith does.
  std::vector<Json::Value*> m_Stack;
};

// ---------------------------------------------------------------------------
class Reader final : public Archive {
public:
  // Keeps a pointer to the root, not a copy, so the tree must outlive the reader. "$" starts the
  // path shown in error messages.
  Reader(const Json::Value& root, const Options& o) : Archive(o) { Push(&root, "$"); }

  bool IsReading() const override { return true; }

  // Returns false for an absent member and pushes nothing, so EndMember may follow only a true
  // result; an extra call would pop the parent.
  bool BeginMember(std::string_view name) override {
    const Json::Value& obj = Top();
    if (!obj.is_object()) Fail("expected an object, found " + DescribeKind(obj));
    auto it = obj.find(std::string(name));
    // The exact name is tried first, so it beats a differently cased one that stands earlier.
    // Among names that differ only in case, the first in the object's order is taken.
    if (it == obj.end() && GetOptions().caseInsensitiveMembers) {
      for (auto i = obj.begin(); i != obj.end(); ++i) {
        if (Text::EqualsIgnoreCase(i.key(), name)) {
          it = i;
          break;
        }
      }
    }
    if (it == obj.end()) return false;
    // The path shows the name that was asked for, which may differ in case from the one in the
    // text.
    Push(&*it, std::string(".") + std::string(name));
    return true;
  }
  void EndMember() override { Pop(); }

  void Value(bool& v) override {
    if (!Top().is_boolean()) Expected("a boolean");
    v = Top().get<bool>();
  }
  void Value(std::int32_t& v) override { v = static_cast<std::int32_t>(ReadInteger(INT32_MIN, INT32_MAX)); }
  void Value(std::uint32_t& v) override { v = static_cast<std::uint32_t>(ReadInteger(0, UINT32_MAX)); }
  void Value(std::int64_t& v) override { v = static_cast<std::int64_t>(ReadInteger(INT64_MIN, INT64_MAX)); }
  void Value(std::uint64_t& v) override {
    const Json::Value& n = Top();
    // The unsigned test must come first, because is_number_integer is also true for unsigned
    // numbers. Read as signed, 18446744073709551615 would come out as -1 and be refused.
    if (n.is_number_unsigned()) {
      v = n.get<std::uint64_t>();
    } else if (n.is_number_integer()) {
      std::int64_t s = n.get<std::int64_t>();
      if (s < 0) Fail("integer out of range");
      v = static_cast<std::uint64_t>(s);
    } else if (n.is_number_float()) {
      double d = n.get<double>();
      // The upper bound is 2^64, the first value that no longer fits. 3.0 passes as 3 and 3.5
      // fails; NaN fails too, since it differs from its own floor.
      if (d != std::floor(d) || d < 0 || d >= 18446744073709551616.0) Fail("expected an integer");
      v = static_cast<std::uint64_t>(d);
    } else {
      Expected("an integer");
    }
  }
  void Value(float& v) override {
    double d = ReadNumber();
    v = static_cast<float>(d);
  }
  void Value(double& v) override { v = ReadNumber(); }
  void Value(std::string& v) override {
    const Json::Value& n = Top();
    // Null reads as an empty string, so the two cannot be told apart afterwards.
    if (n.is_null()) {
      v.clear();
      return;
    }
    if (!n.is_string()) Expected("a string");
    v = n.get_ref<const std::string&>();
  }
  void RawValue(Json::Value& v) override { v = Top(); }

  bool IsNull() override { return Top().is_null(); }
  void WriteNull() override {}
  bool IsString() override { return Top().is_string(); }

  void BeginObject(const char* expectedTypeName) override {
    const Json::Value& n = Top();
    if (!n.is_object()) Expected("an object");
    // The type is checked only when the caller names one, the option is on and "$type" is present;
    // an object without "$type" is accepted.
    if (expectedTypeName && GetOptions().typeNames) {
      auto it = n.find("$type");
      if (it != n.end()) {
        if (!it->is_string()) Fail("\"$type\" must be a string");
        if (it->get_ref<const std::string&>() != expectedTypeName)
          Fail("type '" + it->get<std::string>() + "' does not fit a member of type " + expectedTypeName);
      }
    }
  }
  void EndObject() override {}
  // Looks at the current object without entering it, whatever the typeNames option says. An empty
  // result means there is no "$type".
  std::string ReadTypeName() override {
    const Json::Value& n = Top();
    if (!n.is_object()) Expected("an object");
    auto it = n.find("$type");
    if (it == n.end()) return {};
    if (!it->is_string()) Fail("\"$type\" must be a string");
    return it->get<std::string>();
  }

  // The argument is ignored when reading; the result is the number of elements in the document,
  // which the caller loops over.
  std::size_t BeginArray(std::size_t) override {
    if (!Top().is_array()) Expected("an array");
    return Top().size();
  }
  void BeginElement(std::size_t index) override {
    const Json::Value& arr = Top();
    // The index is not checked here, so it must be below the count BeginArray returned.
    Push(&arr[index], "[" + std::to_string(index) + "]");
  }
  void EndElement() override { Pop(); }
  void EndArray() override {}

  std::vector<std::string> BeginDictionary(const char*, const std::vector<std::string>&) override {
    const Json::Value& n = Top();
    if (!n.is_object()) Expected("an object");
    std::vector<std::string> keys;
    keys.reserve(n.size());
    for (auto it = n.begin(); it != n.end(); ++it) {
      // "$type" describes the dictionary itself and must not turn up as an entry.
      if (it.key() != "$type") keys.push_back(it.key());
    }
    return keys;
  }
  void EndDictionary() override {}

  [[noreturn]] void Fail(const std::string& message) override {
    std::string path;
    // The segments carry their own punctuation, so "$", ".items" and "[2]" join to "$.items[2]".
    for (const auto& p : m_Path) path += p;
    throw Error("JSON error at " + path + ": " + message);
  }

private:
  const Json::Value& Top() const { return *m_Stack.back(); }
  void Push(const Json::Value* v, std::string segment) {
    // The root counts as one level. The check comes before either push, so the path in the message
    // ends at the parent of the node that was too deep.
    if (m_Stack.size() >= kMaxDepth) Fail("nesting deeper than " + std::to_string(kMaxDepth));
    m_Stack.push_back(v);
    m_Path.push_back(std::move(segment));
  }
  void Pop() {
    m_Stack.pop_back();
    m_Path.pop_back();
  }
  [[noreturn]] void Expected(const char* what) { Fail(std::string("expected ") + what + ", found " + DescribeKind(Top())); }

  // Shared by the signed types and the 32-bit unsigned one; each caller passes its own inclusive
  // limits and casts the result. For std::uint32_t, 4294967295 passes while 4294967296 and -1
  // fail.
  long double ReadInteger(long double lo, long double hi) {
    const Json::Value& n = Top();
    long double v;
    if (n.is_number_unsigned()) {
      v = static_cast<long double>(n.get<std::uint64_t>());
    } else if (n.is_number_integer()) {
      v = static_cast<long double>(n.get<std::int64_t>());
    } else if (n.is_number_float()) {
      double d = n.get<double>();
      // Whole numbers written as decimals are accepted: 4e2 reads as 400, 4.5 fails. Infinity
      // equals its own floor, hence the separate finite test.
      if (!std::isfinite(d) || d != std::floor(d)) Expected("an integer");
      v = d;
    } else {
      Expected("an integer");
    }
    if (v < lo || v > hi) Fail("integer out of range");
    return v;
  }
  double ReadNumber() {
    const Json::Value& n = Top();
    // Writer stores non-finite values as strings, so NaN held as a number is taken to mark a
    // number too small to keep. It has to be caught before the plain number case below, which
    // would return it.
    if (n.is_number_float() && std::isnan(n.get<double>()))
      Fail("a number too small to keep (it would read as 0)");
    if (n.is_number()) return n.get<double>();
    if (n.is_string())
      if (const std::optional<double> d = NonFiniteNumberOf(n.get_ref<const std::string&>())) return *d;
    Expected("a number");
  }

  std::vector<const Json::Value*> m_Stack;
  // Kept in step with m_Stack, one segment for each node; Push and Pop change both.
  std::vector<std::string> m_Path;
};

}  // namespace

// ---------------------------------------------------------------------------
std::unique_ptr<Polymorphic> Archive::Create(const std::string& typeName, const char* expectedBase) {
  (void)expectedBase;
  std::unique_ptr<Polymorphic> made = TypeRegistry::Instance().Create(typeName);
  // The registry gives null for an unknown name. Failing through the archive lets a Reader add the
  // path, and callers never get null back from here.
  if (!made) Fail("unknown type '" + typeName + "'");
  return made;
}

void Serialize(Archive& a, Value& v) { a.RawValue(v); }

// std::vector<bool> packs its elements as bits, so none can bind to the bool& that Value takes;
// each goes through a local bool. When reading, null gives an empty vector and old contents are
// replaced.
void Serialize(Archive& a, std::vector<bool>& v) {
  if (a.IsReading()) {
    if (a.IsNull()) {
      v.clear();
      return;
    }
    std::size_t n = a.BeginArray(0);
    v.assign(n, false);
    for (std::size_t i = 0; i < n; ++i) {
      bool b = false;
      a.BeginElement(i);
      a.Value(b);
      a.EndElement();
      v[i] = b;
    }
    a.EndArray();
    return;
  }
  a.BeginArray(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    bool b = v[i];
    a.BeginElement(i);
    a.Value(b);
    a.EndElement();
  }
  a.EndArray();
}

std::string KeyToText(const std::string& k) { return k; }
std::string KeyToText(std::int32_t k) { return std::to_string(k); }
std::string KeyToText(std::int64_t k) { return std::to_string(k); }
void KeyFromText(Archive&, const std::string& text, std::string& k) { k = text; }
void KeyFromText(Archive& a, const std::string& text, std::int32_t& k) {
  auto v = ParseDecimal(text);
  // ParseDecimal works in 64 bits, so "2147483648" parses and has to be stopped here, before the
  // cast would change its value.
  if (!v || *v < INT32_MIN || *v > INT32_MAX) a.Fail("'" + text + "' is not an integer key");
  k = static_cast<std::int32_t>(*v);
}
void KeyFromText(Archive& a, const std::string& text, std::int64_t& k) {
  auto v = ParseDecimal(text);
  if (!v) a.Fail("'" + text + "' is not an integer key");
  k = *v;
}

std::string Dump(const Value& value) {
  // Compact output on one line, with non-ASCII text left unescaped. The replace handler
  // substitutes U+FFFD for invalid UTF-8, where the library's default would throw.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// True for text that is empty, only whitespace, or the bare word null, after an optional UTF-8
// byte order mark. The quoted string "null" does not count, as the quotes are part of the
// comparison.
bool IsNullDocument(std::string_view text) {
  std::size_t b = 0, e = text.size();
  if (e >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
      static_cast<unsigned char>(text[2]) == 0xBF)
    b = 3;
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (b < e && space(text[b])) ++b;
  while (e > b && space(text[e - 1])) --e;
  std::string_view t = text.substr(b, e - b);
  return t.empty() || t == "null";
}

Value ToValueWith(const Options& options, void (*visit)(Archive&, void*), void* object) {
  Writer w(options);
  visit(w, object);
  return std::move(w.Root());
}

std::string WriteWith(const Options& options, void (*visit)(Archive&, void*), void* object) {
  // When the direct writer gives up, visit runs a second time over the same object, so it must
  // produce the same walk each time.
  if (auto text = WriteDirect(options, visit, object)) return std::move(*text);
  return Dump(ToValueWith(options, visit, object));
}

void FromValueWith(const Value& value, const Options& options, void (*visit)(Archive&, void*), void* object) {
  Reader r(value, options);
  visit(r, object);
}

void ReadWith(std::string_view text, const Options& options, void (*visit)(Archive&, void*), void* object) {
  if (ReadDirect(text, options, visit, object)) return;
  // The reader points into this tree, so it has to stay alive until the walk ends.
  Value root = Parse(text);
  FromValueWith(root, options, visit, object);
}

// ---------------------------------------------------------------------------
TypeRegistry& TypeRegistry::Instance() {
  // Built on the first call, so types can register during static initialisation in whatever order
  // that runs.
  static TypeRegistry registry;
  return registry;
}

void TypeRegistry::Add(const std::string& typeName, Factory factory) {
  // The first factory for a name stays; adding the same name again is silently ignored.
  m_Factories.try_emplace(typeName, std::move(factory));
}

bool TypeRegistry::Contains(const std::string& typeName) const { return m_Factories.count(typeName) != 0; }

std::unique_ptr<Polymorphic> TypeRegistry::Create(const std::string& typeName) const {
  auto it = m_Factories.find(typeName);
  if (it == m_Factories.end()) return nullptr;
  return it->second();
}

// ---------------------------------------------------------------------------
const std::string* EnumTable::NameOf(std::int64_t value) const {
  // Searches in declaration order, so of two members that share a value the first gives the name.
  // The returned pointer is into the table and lives as long as its entries do.
  for (const auto& [v, n] : entries)
    if (v == value) return &n;
  return nullptr;
}

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name) const {
  for (const auto& [v, n] : entries)
    if (n == name) return v;
  return std::nullopt;
}

// Pairs names with values by position: "Lobby, Board, PostGame" with 0, 1, 2 gives Lobby as 0,
// Board as 1 and PostGame as 2. It stops at the shorter of the two lists.
EnumTable MakeEnumTable(EnumPolicy policy, const char* typeName, const char* names,
                        std::vector<std::int64_t> values) {
  EnumTable t;
  t.policy = policy;
  t.typeName = typeName;
  std::string_view all(names);
  std::size_t index = 0;
  while (!all.empty() && index < values.size()) {
    std::size_t comma = all.find(',');
    std::string_view part = all.substr(0, comma);
    while (!part.empty() && (part.front() == ' ' || part.front() == '\n' || part.front() == '\t')) part.remove_prefix(1);
    while (!part.empty() && (part.back() == ' ' || part.back() == '\n' || part.back() == '\t')) part.remove_suffix(1);
    t.entries.emplace_back(values[index++], std::string(part));
    // Without this stop, npos + 1 would wrap to 0, nothing would be removed, and the last name
    // would be paired with any values left.
    if (comma == std::string_view::npos) break;
    all.remove_prefix(comma + 1);
  }
  return t;
}

std::optional<std::int64_t> ParseDecimal(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::int64_t v = 0;
  const char* begin = text.data();
  // from_chars accepts a minus sign but not a plus, so the plus is skipped by hand.
  if (*begin == '+') ++begin;
  auto r = std::from_chars(begin, text.data() + text.size(), v);
  // The whole text must be used up: "12" gives 12, while "12x", " 12" and values beyond 64 bits
  // give nothing.
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

}  // namespace Engine::Json
