/*
 * Reads JSON text into an object without first building a tree of the whole text. ReadDirect has
 * Tape check the text and flatten it into a vector of nodes in text order, then hands the visitor
 * a DirectReader, which answers the Archive calls by moving over that vector. Nodes hold offsets,
 * not copies, so the text and the tape must both outlive the reader. Tape reports trouble by
 * returning false before the visitor has run; after that a value that does not fit throws Error,
 * and the object may be partly filled. The reader's place is a stack of frames, pushed by
 * BeginMember and BeginElement and popped by the matching End calls.
 */
#include "engine/json/DirectReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "engine/json/NumberText.h"
#include "engine/json/PlainText.h"

namespace Engine::Json {

namespace {

// The tree reader's limit on the nodes it stands in at once.
constexpr std::size_t kMaxReadDepth = 512;
// Text nested deeper is left to the tree reader, which decides.
constexpr int kMaxTapeDepth = 256;

enum class EKind : std::uint8_t { Null, Boolean, Unsigned, Integer, Float, String, Array, Object };

// One value of the text. Containers are followed by their contents: an
// object by key, value, key, value ...; an array by its elements.
struct Node {
  // For {"a":[1,2],"b":3} the tape is 0 object, 1 key a, 2 array, 3 and 4 its elements, 5 key b, 6
  // the value 3. The array's next is 5 and the object's is 7, so a whole value is stepped over in
  // one move. A key's value is at the key's index plus one.
  EKind kind = EKind::Null;
  // Strings: holds backslash escapes (decoded when read).
  bool escaped = false;
  bool truth = false;
  // Strings: inside the quotes; everything else: the whole text of the value.
  std::uint32_t begin = 0;
  // One past the last character; for a string this is the position of the closing quote.
  std::uint32_t end = 0;
  // The index of the node after this one and all it holds.
  std::uint32_t next = 0;
  // Containers: members or elements.
  std::uint32_t count = 0;
  // kind tells which member is set: u for Unsigned, i for Integer, d for Float. Reading another
  // one would reinterpret the bits.
  union {
    std::uint64_t u;
    std::int64_t i;
    double d;
  } number{};
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Four hex digits at text[p], or -1.
int CodeUnitAt(std::string_view text, std::size_t p) {
  // Checked before any digit is read, so an escape cut off by the end of the text gives -1. "00e9"
  // gives 14 * 16 + 9 = 233.
  if (p + 4 > text.size()) return -1;
  int unit = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    const int digit = HexValue(text[p + k]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

// Picks the shortest form, one to four bytes: 0xE9 becomes C3 A9, and 0x1F600 becomes F0 9F 98 80.
// Surrogates are not filtered here; DecodeInto joins a pair into one code point before calling.
void AppendUtf8(std::string& out, std::uint32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// The text of a checked string without its quotes, escapes decoded.
void DecodeInto(std::string_view raw, std::string& out) {
  // Works without bounds or error checks because Tape::String has already refused broken escapes
  // and unpaired surrogates. Calling it on unchecked text could read past the end. The output must
  // not be the storage that raw views, since it is cleared first.
  out.clear();
  out.reserve(raw.size());
  for (std::size_t p = 0; p < raw.size(); ++p) {
    const char c = raw[p];
    if (c != '\\') {
      out += c;
      continue;
    }
    const char e = raw[++p];
    switch (e) {
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        auto codePoint = static_cast<std::uint32_t>(CodeUnitAt(raw, p + 1));
        p += 4;
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
          const auto low = static_cast<std::uint32_t>(CodeUnitAt(raw, p + 3));
          codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
          p += 6;
        }
        AppendUtf8(out, codePoint);
        break;
      }
      default: out += e; break;  // '"', '\\', '/'
    }
  }
}

// The cast to unsigned char keeps bytes from 0x80 up from being sign-extended where char is
// signed, which would alter the upper bits of the hash.
std::uint64_t HashOf(std::string_view bytes) {
  std::uint64_t hash = 0xCBF29CE484222325ull;
  for (char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  return hash;
}

// The whole text as nodes, checked as strictly as the library checks it.
class Tape {
public:
  std::vector<Node> nodes;

  bool Build(std::string_view text) {
    // Offsets and node indices are 32 bits wide, so text too long for them is turned down before
    // any are stored.
    if (text.size() >= 0xFFFFFFF0u) return false;
    m_Text = text;
    m_At = 0;
    nodes.clear();
    nodes.reserve(text.size() / 8 + 16);
    SkipSpace();
    if (!Value(0)) return false;
    SkipSpace();
    // Anything left after the one top-level value refuses the text, as in "1 2" or "01", where
    // Number stops after the 0.
    return m_At == m_Text.size();
  }

private:
  std::string_view m_Text;
  std::size_t m_At = 0;
  std::vector<std::uint64_t> m_KeyHashes;
  std::string m_Scratch;

  // The '\0' given at the end matches no character the grammar looks for, so callers can test Peek
  // without a separate end check.
  char Peek() const { return m_At < m_Text.size() ? m_Text[m_At] : '\0'; }
  void SkipSpace() {
    while (m_At < m_Text.size() && IsSpace(m_Text[m_At])) ++m_At;
  }
  bool Literal(std::string_view word) {
    if (m_Text.substr(m_At, word.size()) != word) return false;
    m_At += word.size();
    return true;
  }
  // Returns an index rather than a reference because adding further nodes may move the vector's
  // storage. begin is taken from m_At, so the position must already be right when this is called.
  std::uint32_t Add(EKind kind) {
    nodes.emplace_back();
    nodes.back().kind = kind;
    nodes.back().begin = static_cast<std::uint32_t>(m_At);
    return static_cast<std::uint32_t>(nodes.size() - 1);
  }
  // Must run after the contents have been added and m_At has passed the value's last character,
  // since next is simply the current node count. Closing a container early would make the reader
  // step into it instead of over it.
  void Close(std::uint32_t index) {
    nodes[index].end = static_cast<std::uint32_t>(m_At);
    nodes[index].next = static_cast<std::uint32_t>(nodes.size());
  }

  bool Value(int depth) {
    const char c = Peek();
    if (c == '{') return Object(depth);
    if (c == '[') return Array(depth);
    if (c == '"') return String();
    if (c == '-' || IsDigit(c)) return Number();
    std::uint32_t index = 0;
    if (c == 't' || c == 'f') {
      index = Add(EKind::Boolean);
      nodes[index].truth = c == 't';
      if (!Literal(c == 't' ? "true" : "false")) return false;
    } else {
      // Every other character lands here too, including the end of the text and a ']' after a
      // trailing comma; the literal then fails to match and the text is refused.
      index = Add(EKind::Null);
      if (!Literal("null")) return false;
    }
    Close(index);
    return true;
  }

  bool Object(int depth) {
    if (depth >= kMaxTapeDepth) return false;
    const std::uint32_t index = Add(EKind::Object);
    // m_KeyHashes is shared by all open objects and used as a stack. This object's hashes start at
    // firstKey; a nested object adds its own above them and trims them off again before it
    // returns.
    const std::size_t firstKey = m_KeyHashes.size();
    ++m_At;
    SkipSpace();
    std::uint32_t count = 0;
    if (Peek() == '}') {
      ++m_At;
    } else {
      for (;;) {
        if (Peek() != '"' || !String()) return false;
        // A string adds exactly one node, so the last node is the key. The reference is good only
        // until Value below adds more nodes.
        const Node& key = nodes.back();
        const std::string_view raw = m_Text.substr(key.begin, key.end - key.begin);
        if (key.escaped) {
          DecodeInto(raw, m_Scratch);
          m_KeyHashes.push_back(HashOf(m_Scratch));
        } else {
          m_KeyHashes.push_back(HashOf(raw));
        }
        SkipSpace();
        if (Peek() != ':') return false;
        ++m_At;
        SkipSpace();
        if (!Value(depth + 1)) return false;
        ++count;
        SkipSpace();
        if (Peek() == ',') {
          ++m_At;
          // The loop goes back to demand a quote, so {"a":1,} is refused.
          SkipSpace();
          continue;
        }
        if (Peek() != '}') return false;
        ++m_At;
        break;
      }
    }
    // A key named twice: the library keeps the first place and the last
    // value. Left to it (equal hashes are taken for equal keys).
    const auto keys = m_KeyHashes.begin() + static_cast<std::ptrdiff_t>(firstKey);
    // Sorting puts equal hashes side by side, so one pass over neighbours finds a repeat. Only
    // this object's slice is touched, and its order no longer matters once the object is complete.
    // The reader's Find relies on keys being unique.
    std::sort(keys, m_KeyHashes.end());
    const bool twice = std::adjacent_find(keys, m_KeyHashes.end()) != m_KeyHashes.end();
    m_KeyHashes.resize(firstKey);
    if (twice) return false;
    nodes[index].count = count;
    Close(index);
    return true;
  }

  bool Array(int depth) {
    if (depth >= kMaxTapeDepth) return false;
    const std::uint32_t index = Add(EKind::Array);
    ++m_At;
    SkipSpace();
    std::uint32_t count = 0;
    if (Peek() == ']') {
      ++m_At;
    } else {
      for (;;) {
        if (!Value(depth + 1)) return false;
        ++count;
        SkipSpace();
        if (Peek() == ',') {
          ++m_At;
          SkipSpace();
          continue;
        }
        if (Peek() != ']') return false;
        ++m_At;
        break;
      }
    }
    nodes[index].count = count;
    Close(index);
    return true;
  }

  // Well-formed UTF-8 as the library accepts it; false for anything else.
  bool Utf8Sequence() {
    // Positions past the end read as 0, which lies outside every continuation range below, so a
    // sequence cut short is refused without its own test.
    const auto byte = [&](std::size_t k) {
      return m_At + k < m_Text.size() ? static_cast<unsigned char>(m_Text[m_At + k]) : 0u;
    };
    const auto in = [](unsigned b, unsigned low, unsigned high) { return b >= low && b <= high; };
    const unsigned b0 = byte(0);
    std::size_t length = 0;
    // The narrower second-byte ranges carry the rules: after E0 and F0 they shut out overlong
    // forms, after ED the surrogates, and after F4 code points above 10FFFF. Lead bytes with no
    // branch, such as 80 to C1 and F5 to FF, leave length at 0, so m_At stays put and the result
    // is false.
    if (in(b0, 0xC2, 0xDF)) {
      length = in(byte(1), 0x80, 0xBF) ? 2 : 0;
    } else if (b0 == 0xE0) {
      length = in(byte(1), 0xA0, 0xBF) && in(byte(2), 0x80, 0xBF) ? 3 : 0;
    } else if (in(b0, 0xE1, 0xEC) || in(b0, 0xEE, 0xEF)) {
      length = in(byte(1), 0x80, 0xBF) && in(byte(2), 0x80, 0xBF) ? 3 : 0;
    } else if (b0 == 0xED) {
      length = in(byte(1), 0x80, 0x9F) && in(byte(2), 0x80, 0xBF) ? 3 : 0;
    } else if (b0 == 0xF0) {
      length = in(byte(1), 0x90, 0xBF) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF) ? 4 : 0;
    } else if (in(b0, 0xF1, 0xF3)) {
      length = in(byte(1), 0x80, 0xBF) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF) ? 4 : 0;
    } else if (b0 == 0xF4) {
      length = in(byte(1), 0x80, 0x8F) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF) ? 4 : 0;
    }
    m_At += length;
    return length > 0;
  }

  bool String() {
    // The opening quote is stepped over before Add, so begin points at the first character inside.
    // The closing quote is passed only after end is set, which keeps both quotes out of the range.
    ++m_At;
    const std::uint32_t index = Add(EKind::String);
    bool escaped = false;
    for (;;) {
      m_At += PlainRun(m_Text.substr(m_At));
      if (m_At >= m_Text.size()) return false;
      const auto c = static_cast<unsigned char>(m_Text[m_At]);
      if (c == '"') break;
      // Control characters must be written as escapes; a raw line break inside a string refuses
      // the text.
      if (c < 0x20) return false;
      if (c >= 0x80) {
        if (!Utf8Sequence()) return false;
        continue;
      }
      // Steps over one ordinary character, so the loop moves on even where PlainRun stops early.
      if (c != '\\') {
        ++m_At;
        continue;
      }
      escaped = true;
      const char e = m_At + 1 < m_Text.size() ? m_Text[m_At + 1] : '\0';
      if (e == '"' || e == '\\' || e == '/' || e == 'b' || e == 'f' || e == 'n' || e == 'r' || e == 't') {
        m_At += 2;
        continue;
      }
      if (e != 'u') return false;
      const int unit = CodeUnitAt(m_Text, m_At + 2);
      // A low surrogate may not come first. A high one must be followed at once by an escaped low
      // one, which the lines below check; a malformed second escape gives -1 and fails the same
      // range test.
      if (unit < 0 || (unit >= 0xDC00 && unit <= 0xDFFF)) return false;
      m_At += 6;
      if (unit >= 0xD800 && unit <= 0xDBFF) {
        if (m_Text.substr(m_At, 2) != "\\u") return false;
        const int low = CodeUnitAt(m_Text, m_At + 2);
        if (low < 0xDC00 || low > 0xDFFF) return false;
        m_At += 6;
      }
    }
    nodes[index].escaped = escaped;
    nodes[index].end = static_cast<std::uint32_t>(m_At);
    nodes[index].next = index + 1;
    ++m_At;
    return true;
  }

  // The library's grammar, and its kinds: integers without a sign as
  // unsigned, with one as signed, either of them too large as a double, like
  // every number with a fraction or an exponent (read by strtod, as it does).
  // A double that overflows is refused.
  bool Number() {
    const std::uint32_t index = Add(EKind::Unsigned);
    const std::size_t start = m_At;
    const bool negative = Peek() == '-';
    if (negative) ++m_At;
    if (Peek() == '0') {
      ++m_At;
    } else if (IsDigit(Peek())) {
      while (IsDigit(Peek())) ++m_At;
    } else {
      // A digit must follow the optional minus, so "-" and "-.5" are refused.
      return false;
    }
    bool integral = true;
    if (Peek() == '.') {
      integral = false;
      ++m_At;
      if (!IsDigit(Peek())) return false;
      while (IsDigit(Peek())) ++m_At;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      integral = false;
      ++m_At;
      if (Peek() == '+' || Peek() == '-') ++m_At;
      if (!IsDigit(Peek())) return false;
      while (IsDigit(Peek())) ++m_At;
    }
    Node& node = nodes[index];
    const char* first = m_Text.data() + start;
    const char* last = m_Text.data() + m_At;
    if (integral) {
      // from_chars reports out of range for an integer too large for 64 bits. 18446744073709551615
      // stays Unsigned, while 18446744073709551616 falls through and is kept as a double.
      const auto r = negative ? std::from_chars(first, last, node.number.i) : std::from_chars(first, last, node.number.u);
      if (r.ec == std::errc() && r.ptr == last) {
        node.kind = negative ? EKind::Integer : EKind::Unsigned;
        Close(index);
        return true;
      }
    }
    node.kind = EKind::Float;
    // strtod needs a terminated string, and the number is followed by the rest of the text, hence
    // the copy.
    m_Scratch.assign(first, last);
    node.number.d = std::strtod(m_Scratch.c_str(), nullptr);
    // A number too large for a double is the library's parse error; one too
    // small to keep is the tree reader's refusal.
    if (!std::isfinite(node.number.d) || UnderflowsToZero({first, static_cast<std::size_t>(last - first)}, node.number.d))
      return false;
    Close(index);
    return true;
  }
};

// The walk over the tape, answering as the tree reader answers.
class DirectReader final : public Archive {
public:
  // Expects a tape whose Build returned true, with the same text, since the node offsets count
  // from its start. Node 0 is the root value and its frame stays at the bottom of the stack.
  DirectReader(const Tape& tape, std::string_view text, const Options& o) : Archive(o), m_Nodes(tape.nodes), m_Text(text) {
    m_Stack.reserve(32);
    m_Stack.push_back({0, ESegment::Root, {}, 0});
  }

  bool IsReading() const override { return true; }

  bool BeginMember(std::string_view name) override {
    Frame& frame = m_Stack.back();
    const Node& object = Top();
    if (object.kind != EKind::Object) Fail("expected an object, found " + Describe(object));
    std::uint32_t key = Find(frame, name);
    // The exact name is tried first, so with both "Name" and "name" in the text the one spelt as
    // asked wins over an earlier near match.
    if (key == kNone && GetOptions().caseInsensitiveMembers) key = FindIgnoringCase(frame.node, name);
    if (key == kNone) return false;
    const std::uint32_t after = m_Nodes[key + 1].next;
    // Remembers where the next search starts, with 0 meaning back at the first key. This has to
    // come before Push, which may move the frames and leave the reference dangling.
    frame.cursor = after == object.next ? 0 : after;
    Push(key + 1, ESegment::Member, name, 0);
    return true;
  }
  void EndMember() override { m_Stack.pop_back(); }

  void Value(bool& v) override {
    if (Top().kind != EKind::Boolean) Expected("a boolean");
    v = Top().truth;
  }
  void Value(std::int32_t& v) override { v = static_cast<std::int32_t>(ReadInteger(INT32_MIN, INT32_MAX)); }
  void Value(std::uint32_t& v) override { v = static_cast<std::uint32_t>(ReadInteger(0, UINT32_MAX)); }
  void Value(std::int64_t& v) override { v = static_cast<std::int64_t>(ReadInteger(INT64_MIN, INT64_MAX)); }
  // Kept apart from ReadInteger so that large values go straight from the node without passing
  // through a floating type.
  void Value(std::uint64_t& v) override {
    const Node& n = Top();
    if (n.kind == EKind::Unsigned) {
      v = n.number.u;
    } else if (n.kind == EKind::Integer) {
      if (n.number.i < 0) Fail("integer out of range");
      v = static_cast<std::uint64_t>(n.number.i);
    } else if (n.kind == EKind::Float) {
      const double d = n.number.d;
      // The upper bound is 2^64, the first double that does not fit; the test must precede the
      // cast, which is undefined outside the range. 1e3 is accepted as 1000, while 1.5 and -1.0
      // are refused.
      if (d != std::floor(d) || d < 0 || d >= 18446744073709551616.0) Fail("expected an integer");
      v = static_cast<std::uint64_t>(d);
    } else {
      Expected("an integer");
    }
  }
  void Value(float& v) override { v = static_cast<float>(ReadNumber()); }
  void Value(double& v) override { v = ReadNumber(); }
  void Value(std::string& v) override {
    const Node& n = Top();
    // Null reads as an empty string rather than an error.
    if (n.kind == EKind::Null) {
      v.clear();
      return;
    }
    if (n.kind != EKind::String) Expected("a string");
    StringOf(n, v);
  }
  void RawValue(Json::Value& v) override {
    const Node& n = Top();
    // String nodes leave out their quotes, so the range is widened by one on both sides to give
    // Parse a complete JSON value.
    const std::size_t begin = n.kind == EKind::String ? n.begin - 1 : n.begin;
    const std::size_t end = n.kind == EKind::String ? n.end + 1 : n.end;
    v = Parse(m_Text.substr(begin, end - begin));
  }

  bool IsNull() override { return Top().kind == EKind::Null; }
  void WriteNull() override {}
  bool IsString() override { return Top().kind == EKind::String; }

  // Pushes no frame: the object is already the current node, put there by BeginMember,
  // BeginElement or the root. An absent "$type" is accepted. Looking it up does not move the
  // cursor, so member reads go on from where they were.
  void BeginObject(const char* expectedTypeName) override {
    if (Top().kind != EKind::Object) Expected("an object");
    if (!expectedTypeName || !GetOptions().typeNames) return;
    const std::uint32_t key = Find(m_Stack.back(), "$type");
    if (key == kNone) return;
    const Node& type = m_Nodes[key + 1];
    if (type.kind != EKind::String) Fail("\"$type\" must be a string");
    StringOf(type, m_Scratch);
    if (m_Scratch != expectedTypeName)
      Fail("type '" + m_Scratch + "' does not fit a member of type " + expectedTypeName);
  }
  void EndObject() override {}
  std::string ReadTypeName() override {
    if (Top().kind != EKind::Object) Expected("an object");
    const std::uint32_t key = Find(m_Stack.back(), "$type");
    if (key == kNone) return {};
    const Node& type = m_Nodes[key + 1];
    if (type.kind != EKind::String) Fail("\"$type\" must be a string");
    std::string name;
    StringOf(type, name);
    return name;
  }

  std::size_t BeginArray(std::size_t) override {
    if (Top().kind != EKind::Array) Expected("an array");
    return Top().count;
  }
  void BeginElement(std::size_t index) override {
    Frame& frame = m_Stack.back();
    const Node& array = Top();
    if (array.kind != EKind::Array) Expected("an array");
    if (index >= array.count) Fail("no element " + std::to_string(index) + " in an array of " + std::to_string(array.count));
    // Elements are read in order: the one after the last one read is its next.
    std::uint32_t element = 0;
    // Going through the elements in order costs one step each. Any other index is reached by
    // walking from the first element, so random access takes time proportional to the index.
    if (frame.cursor != 0 && index == frame.at + 1) {
      element = m_Nodes[frame.cursor].next;
    } else if (frame.cursor != 0 && index == frame.at) {
      element = frame.cursor;
    } else {
      element = frame.node + 1;
      for (std::size_t k = 0; k < index; ++k) element = m_Nodes[element].next;
    }
    frame.cursor = element;
    frame.at = static_cast<std::uint32_t>(index);
    Push(element, ESegment::Element, {}, index);
  }
  void EndElement() override { m_Stack.pop_back(); }
  void EndArray() override {}

  std::vector<std::string> BeginDictionary(const char*, const std::vector<std::string>&) override {
    const Node& object = Top();
    if (object.kind != EKind::Object) Expected("an object");
    std::vector<std::string> keys;
    keys.reserve(object.count);
    std::uint32_t key = m_Stack.back().node + 1;
    for (std::uint32_t k = 0; k < object.count; ++k, key = m_Nodes[key + 1].next) {
      std::string text;
      StringOf(m_Nodes[key], text);
      // "$type" is left out whether or not type names are on. Keys are returned decoded, and KeyIs
      // decodes as well, so BeginMember finds them again by this text.
      if (text != "$type") keys.push_back(std::move(text));
    }
    return keys;
  }
  void EndDictionary() override {}

  // Builds the path from the frames still on the stack, for example $.items[2].x, so it must be
  // called before the failing member or element is popped.
  [[noreturn]] void Fail(const std::string& message) override {
    std::string path;
    for (const Frame& frame : m_Stack) {
      switch (frame.segment) {
        case ESegment::Root: path += "$"; break;
        case ESegment::Member: path += "."; path += frame.name; break;
        case ESegment::Element: path += "[" + std::to_string(frame.index) + "]"; break;
      }
    }
    throw Error("JSON error at " + path + ": " + message);
  }

private:
  // Zero can mean "no key" because node 0 is the root value, which is neither a key nor an
  // element.
  static constexpr std::uint32_t kNone = 0;
  enum class ESegment : std::uint8_t { Root, Member, Element };
  struct Frame {
    std::uint32_t node;
    ESegment segment;
    // A view of the caller's name, read again by Fail, so the name must stay alive until
    // EndMember.
    std::string_view name;
    std::size_t index;
    // Objects: the key after the member found last (0: the first key).
    // Arrays: the element read last (0: none yet) and its index.
    std::uint32_t cursor = 0;
    std::uint32_t at = 0;
  };

  const Node& Top() const { return m_Nodes[m_Stack.back().node]; }
  // May reallocate the stack; references to frames taken before the call must not be used after
  // it.
  void Push(std::uint32_t node, ESegment segment, std::string_view name, std::size_t index) {
    if (m_Stack.size() >= kMaxReadDepth) Fail("nesting deeper than " + std::to_string(kMaxReadDepth));
    m_Stack.push_back({node, segment, name, index});
  }
  [[noreturn]] void Expected(const char* what) { Fail(std::string("expected ") + what + ", found " + Describe(Top())); }

  static std::string Describe(const Node& n) {
    switch (n.kind) {
      case EKind::Null: return "null";
      case EKind::Object: return "an object";
      case EKind::Array: return "an array";
      case EKind::String: return "a string";
      case EKind::Boolean: return "a boolean";
      case EKind::Unsigned:
      case EKind::Integer: return "an integer";
      case EKind::Float: return "a number";
    }
    return "an unsupported value";
  }

  void StringOf(const Node& n, std::string& out) const {
    const std::string_view raw = m_Text.substr(n.begin, n.end - n.begin);
    if (n.escaped) {
      DecodeInto(raw, out);
    } else {
      out.assign(raw);
    }
  }
  // May overwrite m_Scratch, as FindIgnoringCase does, so a name being searched for must not be a
  // view of that buffer.
  bool KeyIs(const Node& key, std::string_view name) {
    const std::string_view raw = m_Text.substr(key.begin, key.end - key.begin);
    if (!key.escaped) return raw == name;
    DecodeInto(raw, m_Scratch);
    return m_Scratch == name;
  }

  // The key of name in the frame's object (keys are unique), searched from
  // the member after the last one found, since tables read in text order.
  std::uint32_t Find(const Frame& frame, std::string_view name) {
    const Node& object = m_Nodes[frame.node];
    // Without this, the node after an empty object would be taken for its first key, though it
    // belongs to something else or does not exist.
    if (object.count == 0) return kNone;
    const std::uint32_t first = frame.node + 1;
    std::uint32_t key = frame.cursor != 0 ? frame.cursor : first;
    for (std::uint32_t k = 0; k < object.count; ++k) {
      if (KeyIs(m_Nodes[key], name)) return key;
      key = m_Nodes[key + 1].next;
      // Wraps to the first key at the object's end, so each key is tried once wherever the search
      // began. With cursor at the third of four keys the order is 3, 4, 1, 2.
      if (key == object.next) key = first;
    }
    return kNone;
  }
  std::uint32_t FindIgnoringCase(std::uint32_t objectIndex, std::string_view name) {
    const Node& object = m_Nodes[objectIndex];
    std::uint32_t key = objectIndex + 1;
    for (std::uint32_t k = 0; k < object.count; ++k, key = m_Nodes[key + 1].next) {
      StringOf(m_Nodes[key], m_Scratch);
      if (Text::EqualsIgnoreCase(m_Scratch, name)) return key;
    }
    return kNone;
  }

  long double ReadInteger(long double lo, long double hi) {
    const Node& n = Top();
    long double v = 0;
    if (n.kind == EKind::Unsigned) {
      v = static_cast<long double>(n.number.u);
    } else if (n.kind == EKind::Integer) {
      v = static_cast<long double>(n.number.i);
    } else if (n.kind == EKind::Float) {
      const double d = n.number.d;
      // Whole numbers written with a fraction or exponent are accepted: 3.0 reads as 3, while 3.5
      // is refused.
      if (!std::isfinite(d) || d != std::floor(d)) Expected("an integer");
      v = d;
    } else {
      Expected("an integer");
    }
    // Each caller passes the limits of its target type, so the cast after the call keeps the
    // value: -1 for an unsigned 32-bit member fails here instead of wrapping.
    if (v < lo || v > hi) Fail("integer out of range");
    return v;
  }
  double ReadNumber() {
    const Node& n = Top();
    if (n.kind == EKind::Unsigned) return static_cast<double>(n.number.u);
    if (n.kind == EKind::Integer) return static_cast<double>(n.number.i);
    if (n.kind == EKind::Float) return n.number.d;
    // A string is accepted only when NonFiniteNumberOf returns a number for it; other strings,
    // "1.5" included if it gives none, end in the error below.
    if (n.kind == EKind::String) {
      StringOf(n, m_Scratch);
      if (const std::optional<double> d = NonFiniteNumberOf(m_Scratch)) return *d;
    }
    Expected("a number");
  }

  const std::vector<Node>& m_Nodes;
  std::string_view m_Text;
  std::vector<Frame> m_Stack;
  std::string m_Scratch;
};

}  // namespace

// False means the visitor was not called and the object is untouched, so the caller can still read
// the same text another way. Errors after that point leave as exceptions, not as false.
bool ReadDirect(std::string_view text, const Options& options, void (*visit)(Archive&, void*), void* object) {
  // A UTF-8 byte-order mark is skipped, as the tree reader's parse skips it.
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
      static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF) {
    // Removed before both Build and the reader see the text, so the offsets of one fit the other.
    text.remove_prefix(3);
  }
  Tape tape;
  if (!tape.Build(text)) return false;
  DirectReader reader(tape, text, options);
  visit(reader, object);
  return true;
}

}  // namespace Engine::Json
