// Text to document. The tree is built from the parser's events by our own
// handler rather than the library's callback parser: that one scans the
// parent container again after every closed object, so a long array of
// objects (a hostile room message, a damaged save) costs time quadratic in
// its length, and the ordered object's operator[] searches its members once
// per key. Here every event is constant work, so the cost is linear in the
// text, and a key met twice in one object is refused rather than letting
// the second silently replace the first.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/Archive.h"
#include "engine/json/NumberText.h"

namespace Engine::Json {

namespace {

using Members = Value::object_t::Container;

// The text as the parser reads it, a byte at a time. The parser's copy of
// the iterator reports how far it has read, so an error the handler finds
// names its line and column the way the parser's own errors do.
class TrackedInput {
public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  TrackedInput(const char* at, const char** furthest) : m_At(at), m_Furthest(furthest) {}
  reference operator*() const { return *m_At; }
  TrackedInput& operator++() {
    *m_Furthest = ++m_At;
    return *this;
  }
  TrackedInput operator++(int) {
    TrackedInput before = *this;
    ++*this;
    return before;
  }
  bool operator==(const TrackedInput& other) const { return m_At == other.m_At; }
  bool operator!=(const TrackedInput& other) const { return m_At != other.m_At; }

private:
  const char* m_At;
  const char** m_Furthest;
};

// The keys of one large object, by member index: open addressing over the
// keys' hashes, so adding a key costs one probe in the common case and a
// table far bigger than the cache still costs about one miss per key.
class KeyIndex {
public:
  explicit KeyIndex(const Members& members) : m_Members(members) {
    Resize(64);
    for (std::size_t i = 0; i < members.size(); ++i) Place(Hash(members[i].first), i);
  }

  // Records the key of the member about to be appended, unless one of the
  // members already has it (then false, and nothing is recorded).
  bool Add(std::string_view key) {
    const std::size_t hash = Hash(key);
    for (std::size_t at = hash & m_Mask; m_Slots[at].index != 0; at = (at + 1) & m_Mask) {
      if (m_Slots[at].hash == hash && m_Members[m_Slots[at].index - 1].first == key) return false;
    }
    if ((m_Members.size() + 1) * 2 > m_Slots.size()) Resize(m_Slots.size() * 2);
    Place(hash, m_Members.size());
    return true;
  }

private:
  struct Slot {
    std::size_t hash = 0;
    std::size_t index = 0;  // the member's index + 1; 0 for a free slot
  };

  static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

  void Place(std::size_t hash, std::size_t member) {
    std::size_t at = hash & m_Mask;
    while (m_Slots[at].index != 0) at = (at + 1) & m_Mask;
    m_Slots[at] = Slot{hash, member + 1};
  }

  void Resize(std::size_t size) {
    std::vector<Slot> old = std::exchange(m_Slots, std::vector<Slot>(size));
    m_Mask = size - 1;
    for (const Slot& slot : old)
      if (slot.index != 0) Place(slot.hash, slot.index - 1);
  }

  const Members& m_Members;
  std::vector<Slot> m_Slots;
  std::size_t m_Mask = 0;
};

// Objects up to this many members are searched directly; larger ones get
// an index.
constexpr std::size_t kDirectSearchMembers = 16;

// A key as an error shows it: at most this many bytes, cut on a character.
constexpr std::size_t kShownKeyBytes = 64;

std::string ShownKey(std::string_view key) {
  if (key.size() <= kShownKeyBytes) return std::string(key);
  std::size_t cut = kShownKeyBytes;
  while (cut > 0 && (static_cast<unsigned char>(key[cut]) & 0xC0) == 0x80) --cut;
  return std::string(key.substr(0, cut)) + "...";
}

// The handler nlohmann::json::sax_parse calls; the function names are the
// library's.
class DocumentBuilder {
public:
  using number_integer_t = Value::number_integer_t;
  using number_unsigned_t = Value::number_unsigned_t;
  using number_float_t = Value::number_float_t;
  using string_t = Value::string_t;
  using binary_t = Value::binary_t;

  DocumentBuilder(Value& root, std::string_view text, const char* const& furthest)
      : m_Root(root), m_Text(text), m_Furthest(furthest) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool v) { return Put(v); }
  bool number_integer(number_integer_t v) { return Put(v); }
  bool number_unsigned(number_unsigned_t v) { return Put(v); }
  // JSON text has no NaN: in a read tree it marks a number too small to
  // keep (UnderflowsToZero), which the reader refuses where it is read.
  bool number_float(number_float_t v, const string_t& text) {
    return Put(UnderflowsToZero(text, v) ? std::numeric_limits<number_float_t>::quiet_NaN() : v);
  }
  bool string(string_t& v) { return Put(v); }
  bool binary(binary_t& v) { return Put(std::move(v)); }

  bool start_object(std::size_t) { return Open(Value::value_t::object); }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(Value::value_t::array); }
  bool end_array() { return Close(); }

  bool key(string_t& name) {
    CheckDepth();
    Frame& frame = m_Frames.back();
    Members& members = *frame.members;
    if (!frame.index && members.size() >= kDirectSearchMembers) frame.index = std::make_unique<KeyIndex>(members);
    const bool fresh = frame.index ? frame.index->Add(name)
                                   : std::none_of(members.begin(), members.end(),
                                                  [&](const auto& member) { return member.first == name; });
    if (!fresh) Duplicate(name);
    members.emplace_back(name, nullptr);
    m_Member = &members.back().second;
    return true;
  }

  // The library's own errors keep their text; Parse adds its prefix.
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& error) {
    throw error;
  }

private:
  struct Frame {
    Value* container;
    // Objects only. The library keeps an object's members on the heap, so
    // this stays valid while the object itself moves.
    Members* members;
    std::unique_ptr<KeyIndex> index;
  };

  // Where the next value goes: the root, the end of the open array, or the
  // member whose key came last.
  Value& Slot() {
    if (m_Frames.empty()) return m_Root;
    Value& container = *m_Frames.back().container;
    if (container.is_array()) {
      auto& elements = container.get_ref<Value::array_t&>();
      elements.emplace_back();
      return elements.back();
    }
    return *m_Member;
  }

  template <class T>
  bool Put(T&& v) {
    CheckDepth();
    Slot() = Value(std::forward<T>(v));
    return true;
  }

  bool Open(Value::value_t kind) {
    CheckDepth();
    Value& slot = Slot();
    slot = Value(kind);
    Members* members = slot.is_object() ? &static_cast<Members&>(slot.get_ref<Value::object_t&>()) : nullptr;
    m_Frames.push_back(Frame{&slot, members, nullptr});
    return true;
  }

  bool Close() {
    m_Frames.pop_back();
    return true;
  }

  // Counts the containers around the next value, key or container the way
  // the depth limit always has: more than kMaxDepth of them is refused.
  void CheckDepth() const {
    if (m_Frames.size() > static_cast<std::size_t>(kMaxDepth))
      throw Error("JSON error: nesting deeper than " + std::to_string(kMaxDepth));
  }

  // The path of the repeated member as the readers write it ("$.Ints"),
  // and the line and column where its second key ends.
  [[noreturn]] void Duplicate(std::string_view name) const {
    std::string path = "$";
    for (std::size_t i = 1; i < m_Frames.size(); ++i) {
      const Value& parent = *m_Frames[i - 1].container;
      if (parent.is_array()) {
        path += "[" + std::to_string(parent.size() - 1) + "]";
      } else {
        path += "." + ShownKey(m_Frames[i - 1].members->back().first);
      }
    }
    path += "." + ShownKey(name);
    const std::string_view read = m_Text.substr(0, static_cast<std::size_t>(m_Furthest - m_Text.data()));
    std::size_t line = 1;
    for (char c : read)
      if (c == '\n') ++line;
    const std::size_t lineStart = read.rfind('\n');
    const std::size_t column = lineStart == std::string_view::npos ? read.size() : read.size() - lineStart - 1;
    throw Error("JSON error at " + path + ": duplicate key " +
                Value(ShownKey(name)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + " (line " +
                std::to_string(line) + ", column " + std::to_string(column) + ")");
  }

  Value& m_Root;
  std::string_view m_Text;
  const char* const& m_Furthest;
  std::vector<Frame> m_Frames;
  Value* m_Member = nullptr;
};

}  // namespace

Value Parse(std::string_view text) {
  // Strip a UTF-8 byte-order mark; the writer never produces one.
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
      static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF) {
    text.remove_prefix(3);
  }
  Value root;
  const char* furthest = text.data();
  DocumentBuilder builder(root, text, furthest);
  try {
    if (!Value::sax_parse(TrackedInput(text.data(), &furthest), TrackedInput(text.data() + text.size(), &furthest),
                          &builder))
      throw Error("malformed JSON");
  } catch (const nlohmann::json::exception& e) {
    throw Error(std::string("malformed JSON: ") + e.what());
  }
  return root;
}

}  // namespace Engine::Json
