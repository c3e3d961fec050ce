#include "engine/json/DirectWriter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/json/PlainText.h"

namespace Engine::Json {

namespace {

// The tree writer keeps a float as the double of its shortest decimal and
// the library prints that double; both steps are repeated here.
double ShortestDecimalOf(float f) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  *r.ptr = '\0';
  return std::strtod(buf, nullptr);
}

// No byte that needs more than a copy: none below 0x20 or from 0x80, no
// quote, no backslash.
bool IsPlain(std::string_view s) {
  for (std::size_t i = PlainRun(s); i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x20 || b >= 0x80 || b == '"' || b == '\\') return false;
  }
  return true;
}

class DirectWriter final : public Archive {
public:
  explicit DirectWriter(const Options& o) : Archive(o) {
    m_Out.reserve(1024);
    m_Stack.reserve(32);
    m_Stack.push_back({});
  }

  // Nullopt when the walk left the text behind (see the header).
  std::optional<std::string> Finish() {
    if (m_Broken || m_Stack.size() != 1) return std::nullopt;
    Close(m_Stack.back());
    return std::move(m_Out);
  }

  bool IsReading() const override { return false; }

  bool BeginMember(std::string_view name) override {
    Frame& f = m_Stack.back();
    if (f.node == ENode::Empty) {
      m_Out += '{';
      f.node = ENode::Object;
    } else if (f.node != ENode::Object) {
      m_Broken = true;
    }
    if (f.any) m_Out += ',';
    f.any = true;
    AppendString(name);
    m_Out += ':';
    m_Stack.push_back({});
    return true;
  }
  void EndMember() override { Pop(); }

  void Value(bool& v) override {
    if (Start()) m_Out += v ? "true" : "false";
  }
  void Value(std::int32_t& v) override { AppendInteger(v); }
  void Value(std::uint32_t& v) override { AppendInteger(v); }
  void Value(std::int64_t& v) override { AppendInteger(v); }
  void Value(std::uint64_t& v) override { AppendInteger(v); }
  void Value(float& v) override {
    if (std::isfinite(v)) {
      AppendDouble(ShortestDecimalOf(v));
    } else {
      AppendNonFinite(std::isnan(v), v > 0);
    }
  }
  void Value(double& v) override {
    if (std::isfinite(v)) {
      AppendDouble(v);
    } else {
      AppendNonFinite(std::isnan(v), v > 0);
    }
  }
  void Value(std::string& v) override {
    if (Start()) AppendString(v);
  }
  void RawValue(Json::Value& v) override {
    if (Start()) m_Out += Dump(v);
  }

  bool IsNull() override { return false; }
  void WriteNull() override {
    if (Start()) m_Out += "null";
  }
  bool IsString() override { return false; }

  void BeginObject(const char* typeName) override {
    Frame& f = m_Stack.back();
    if (f.node != ENode::Empty) {
      m_Broken = true;
      return;
    }
    m_Out += '{';
    f.node = ENode::Object;
    if (GetOptions().typeNames && typeName) {
      AppendString("$type");
      m_Out += ':';
      AppendString(typeName);
      f.any = true;
    }
  }
  void EndObject() override {}
  std::string ReadTypeName() override { return {}; }

  std::size_t BeginArray(std::size_t size) override {
    Frame& f = m_Stack.back();
    if (f.node != ENode::Empty) {
      m_Broken = true;
      return size;
    }
    m_Out += '[';
    f.node = ENode::Array;
    return size;
  }
  void BeginElement(std::size_t) override {
    Frame& f = m_Stack.back();
    // An element added to a node that holds nothing yet makes it an array.
    if (f.node == ENode::Empty) {
      m_Out += '[';
      f.node = ENode::Array;
    } else if (f.node != ENode::Array) {
      m_Broken = true;
    }
    if (f.any) m_Out += ',';
    f.any = true;
    m_Stack.push_back({});
  }
  void EndElement() override { Pop(); }
  void EndArray() override {}

  std::vector<std::string> BeginDictionary(const char* typeName, const std::vector<std::string>&) override {
    BeginObject(typeName);
    return {};
  }
  void EndDictionary() override {}

  [[noreturn]] void Fail(const std::string& message) override { throw Error("JSON write: " + message); }

private:
  enum class ENode : std::uint8_t { Empty, Value, Object, Array };
  struct Frame {
    ENode node = ENode::Empty;
    // Whether the object or array has an entry yet (a comma goes before the next).
    bool any = false;
  };

  // The current node takes a value; false (the walk is broken) when it already has one.
  bool Start() {
    Frame& f = m_Stack.back();
    if (f.node != ENode::Empty) {
      m_Broken = true;
      return false;
    }
    f.node = ENode::Value;
    return !m_Broken;
  }
  void Close(const Frame& f) {
    switch (f.node) {
      case ENode::Empty: m_Out += "null"; break;
      case ENode::Object: m_Out += '}'; break;
      case ENode::Array: m_Out += ']'; break;
      case ENode::Value: break;
    }
  }
  void Pop() {
    if (m_Stack.size() <= 1) {
      m_Broken = true;
      return;
    }
    Close(m_Stack.back());
    m_Stack.pop_back();
  }

  template <class I>
  void AppendInteger(I v) {
    if (!Start()) return;
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    m_Out.append(buf, r.ptr);
  }
  void AppendDouble(double d) {
    if (!Start()) return;
    char buf[64];
    char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, d);
    m_Out.append(buf, end);
  }
  void AppendNonFinite(bool nan, bool positive) {
    if (Start()) AppendString(nan ? "NaN" : (positive ? "Infinity" : "-Infinity"));
  }

  // Printable ASCII is copied, the library's escapes are written for the
  // rest of ASCII; text with other bytes is left to the library, which
  // replaces invalid UTF-8 its own way.
  void AppendString(std::string_view s) {
    if (IsPlain(s)) {
      m_Out += '"';
      m_Out += s;
      m_Out += '"';
      return;
    }
    bool plain = true;
    bool ascii = true;
    for (char c : s) {
      const auto b = static_cast<unsigned char>(c);
      if (b >= 0x80) {
        ascii = false;
        break;
      }
      if (b < 0x20 || b == '"' || b == '\\') plain = false;
    }
    if (!ascii) {
      m_Out += Dump(Json::Value(std::string(s)));
      return;
    }
    m_Out += '"';
    if (plain) {
      m_Out += s;
    } else {
      for (char c : s) AppendEscaped(static_cast<unsigned char>(c));
    }
    m_Out += '"';
  }
  void AppendEscaped(unsigned char b) {
    switch (b) {
      case '\b': m_Out += "\\b"; return;
      case '\t': m_Out += "\\t"; return;
      case '\n': m_Out += "\\n"; return;
      case '\f': m_Out += "\\f"; return;
      case '\r': m_Out += "\\r"; return;
      case '"': m_Out += "\\\""; return;
      case '\\': m_Out += "\\\\"; return;
      default: break;
    }
    if (b >= 0x20) {
      m_Out += static_cast<char>(b);
      return;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    m_Out += "\\u00";
    m_Out += kHex[b >> 4];
    m_Out += kHex[b & 0xF];
  }

  std::string m_Out;
  std::vector<Frame> m_Stack;
  bool m_Broken = false;
};

}  // namespace

std::optional<std::string> WriteDirect(const Options& options, void (*visit)(Archive&, void*), void* object) {
  DirectWriter writer(options);
  visit(writer, object);
  return writer.Finish();
}

}  // namespace Engine::Json
