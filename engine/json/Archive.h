#pragma once
// Reflection-driven JSON. A class lists its serialised members once, in
// declaration order with its base first, in a Reflect(Archive&) function;
// the same table writes, reads and compares objects. Only Json.cpp sees the
// JSON library, so this header stays cheap to include.
//
//   struct Coord {
//     int x = 0, y = 0;
//     ENGINE_JSON_VALUE_TYPE("Vesko.Utils.Coord, Vesko")
//     void Reflect(Engine::Json::Archive& a) { a("x", x); a("y", y); }
//   };
//
//   class BaseAction : public Engine::Json::Polymorphic {
//     ENGINE_JSON_TYPE("Vesko.Action.BaseAction, Vesko")
//     void Reflect(Engine::Json::Archive& a) override { a("m_ActionId", m_ActionId); ... }
//   };

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/json/EnumInfo.h"
#include "engine/json/JsonType.h"

namespace Engine::Json {

using Value = nlohmann::ordered_json;

// Everything that goes wrong while reading: malformed text, a value of the
// wrong kind, an unknown or unfitting "$type". The text names the place.
class Error : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct Options {
  // "$type" is written first on every object (dictionaries and value types
  // written as objects included), and polymorphic members are created from it.
  bool typeNames = false;
  // Members are matched ignoring ASCII case when reading.
  bool caseInsensitiveMembers = false;
  // Null members (empty pointers, empty optionals) are left out when writing.
  bool omitNull = false;
};

template <class T>
concept Reflected = requires(T& t, Archive& a) { t.Reflect(a); };

template <class T>
concept PolymorphicType = std::is_base_of_v<Polymorphic, T>;

// The visitor behind Reflect. Writer, Reader and the comparison in tests are
// its implementations.
class Archive {
public:
  explicit Archive(const Options& options) : m_Options(options) {}
  virtual ~Archive() = default;
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  const Options& GetOptions() const { return m_Options; }
  virtual bool IsReading() const = 0;

  // The member table entry: a("m_Name", m_Name).
  template <class T>
  void operator()(std::string_view name, T& value);
  template <class T>
  void operator()(std::string_view name, const T& value) {
    (*this)(name, const_cast<T&>(value));
  }

  // --- primitives of the current node (used by the Serialize overloads) ---
  virtual bool BeginMember(std::string_view name) = 0;  // reading: false when absent
  virtual void EndMember() = 0;

  virtual void Value(bool& v) = 0;
  virtual void Value(std::int32_t& v) = 0;
  virtual void Value(std::uint32_t& v) = 0;
  virtual void Value(std::int64_t& v) = 0;
  virtual void Value(std::uint64_t& v) = 0;
  virtual void Value(float& v) = 0;
  virtual void Value(double& v) = 0;
  virtual void Value(std::string& v) = 0;
  virtual void RawValue(Json::Value& v) = 0;  // a whole JSON subtree, untouched

  virtual bool IsNull() = 0;       // reading: the node is null; writing: false
  virtual void WriteNull() = 0;
  virtual bool IsString() = 0;     // reading: the node is a string; writing: false

  // Objects. typeName goes into "$type" when type names are on; reading
  // checks a present "$type" against expectedTypeName (unless null).
  virtual void BeginObject(const char* typeName) = 0;
  virtual void EndObject() = 0;
  virtual std::string ReadTypeName() = 0;  // reading: "$type" of the node, or ""

  // Arrays. Writing passes the size; reading returns it.
  virtual std::size_t BeginArray(std::size_t size) = 0;
  virtual void BeginElement(std::size_t index) = 0;
  virtual void EndElement() = 0;
  virtual void EndArray() = 0;

  // Dictionaries: objects keyed by text. Reading returns the keys in order
  // ("$type" left out); writing takes them.
  virtual std::vector<std::string> BeginDictionary(const char* typeName,
                                                   const std::vector<std::string>& keys) = 0;
  virtual void EndDictionary() = 0;

  // Reading: an error naming the current place.
  [[noreturn]] virtual void Fail(const std::string& message) = 0;

  // Creates a registered class from its type name (reading of polymorphic members).
  std::unique_ptr<Polymorphic> Create(const std::string& typeName, const char* expectedBase);

private:
  Options m_Options;
};

// ---------------------------------------------------------------------------
// Type names of things that are not classes of ours, for "$type" of
// dictionaries and pairs. Classes give their own kJsonTypeName.
template <class T>
struct TypeName;
template <> struct TypeName<bool> { static std::string Get() { return "System.Boolean, mscorlib"; } };
template <> struct TypeName<std::int32_t> { static std::string Get() { return "System.Int32, mscorlib"; } };
template <> struct TypeName<std::uint32_t> { static std::string Get() { return "System.UInt32, mscorlib"; } };
template <> struct TypeName<std::int64_t> { static std::string Get() { return "System.Int64, mscorlib"; } };
template <> struct TypeName<std::uint64_t> { static std::string Get() { return "System.UInt64, mscorlib"; } };
template <> struct TypeName<float> { static std::string Get() { return "System.Single, mscorlib"; } };
template <> struct TypeName<double> { static std::string Get() { return "System.Double, mscorlib"; } };
template <> struct TypeName<std::string> { static std::string Get() { return "System.String, mscorlib"; } };
template <class T>
  requires requires { T::kJsonTypeName; }
struct TypeName<T> { static std::string Get() { return T::kJsonTypeName; } };
template <class E>
  requires std::is_enum_v<E>
struct TypeName<E> { static std::string Get() { return EnumTypeName<E>(); } };
template <class T>
struct TypeName<std::vector<T>> {
  static std::string Get() { return "System.Collections.Generic.List`1[[" + TypeName<T>::Get() + "]], mscorlib"; }
};
template <class T>
struct TypeName<std::shared_ptr<T>> : TypeName<T> {};
template <class T>
struct TypeName<std::unique_ptr<T>> : TypeName<T> {};
template <class K, class V>
struct TypeName<std::map<K, V>> {
  static std::string Get() {
    return "System.Collections.Generic.Dictionary`2[[" + TypeName<K>::Get() + "],[" + TypeName<V>::Get() +
           "]], mscorlib";
  }
};
template <class A, class B>
struct TypeName<std::pair<A, B>> {
  static std::string Get() {
    return "System.ValueTuple`2[[" + TypeName<A>::Get() + "],[" + TypeName<B>::Get() + "]], mscorlib";
  }
};

// ---------------------------------------------------------------------------
// Serialize overloads: one per kind of member.

template <class T>
  requires(std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> ||
           std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t> || std::is_same_v<T, float> ||
           std::is_same_v<T, double> || std::is_same_v<T, std::string>)
void Serialize(Archive& a, T& v) {
  a.Value(v);
}

// Small integer types travel as 32-bit values.
template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) < 4)
void Serialize(Archive& a, T& v) {
  if constexpr (std::is_signed_v<T>) {
    std::int32_t w = v;
    a.Value(w);
    if (a.IsReading()) {
      if (w < std::numeric_limits<T>::min() || w > std::numeric_limits<T>::max()) a.Fail("integer out of range");
      v = static_cast<T>(w);
    }
  } else {
    std::uint32_t w = v;
    a.Value(w);
    if (a.IsReading()) {
      if (w > std::numeric_limits<T>::max()) a.Fail("integer out of range");
      v = static_cast<T>(w);
    }
  }
}

void Serialize(Archive& a, Value& v);

// Enumerations: by name where the enum says so (a number is accepted when
// reading), else by number.
template <class E>
  requires std::is_enum_v<E>
void Serialize(Archive& a, E& v) {
  using U = std::underlying_type_t<E>;
  using Wide = std::conditional_t<std::is_signed_v<U>, std::int64_t, std::uint64_t>;
  if (!a.IsReading()) {
    if (EnumByName<E>()) {
      if (auto name = EnumName(v)) {
        std::string s(*name);
        a.Value(s);
        return;
      }
    }
    Wide w = static_cast<Wide>(static_cast<U>(v));
    a.Value(w);
    return;
  }
  if (a.IsString()) {
    std::string s;
    a.Value(s);
    auto parsed = EnumParse<E>(s);
    if (!parsed) a.Fail("'" + s + "' is not a member of " + EnumTypeName<E>());
    v = *parsed;
    return;
  }
  Wide w{};
  a.Value(w);
  if (w < static_cast<Wide>(std::numeric_limits<U>::min()) || w > static_cast<Wide>(std::numeric_limits<U>::max()))
    a.Fail("enumeration value out of range");
  v = static_cast<E>(static_cast<U>(w));
}

template <class T>
void Serialize(Archive& a, std::optional<T>& v) {
  if (a.IsReading()) {
    if (a.IsNull()) {
      v.reset();
      return;
    }
    if (!v) v.emplace();
    Serialize(a, *v);
  } else if (v) {
    Serialize(a, *v);
  } else {
    a.WriteNull();
  }
}

// Classes with a member table (not behind a pointer).
template <Reflected T>
void Serialize(Archive& a, T& v) {
  if (a.IsReading() && a.IsNull()) a.Fail("expected an object, found null");
  a.BeginObject(T::kJsonTypeName);
  v.Reflect(a);
  a.EndObject();
}

// Polymorphic members: the object's "$type" picks the class.
template <class B>
std::unique_ptr<B> CreatePolymorphic(Archive& a) {
  // With type names off a "$type" is not honoured: the declared class is made.
  std::string typeName = a.GetOptions().typeNames ? a.ReadTypeName() : std::string();
  if (typeName.empty()) {
    if constexpr (!std::is_abstract_v<B> && std::is_default_constructible_v<B>) {
      return std::make_unique<B>();
    } else {
      a.Fail(std::string("no \"$type\" for a member of abstract type ") + B::kJsonTypeName);
    }
  }
  std::unique_ptr<Polymorphic> made = a.Create(typeName, B::kJsonTypeName);
  B* typed = dynamic_cast<B*>(made.get());
  if (!typed) a.Fail("type '" + typeName + "' does not fit a member of type " + B::kJsonTypeName);
  made.release();
  return std::unique_ptr<B>(typed);
}

template <PolymorphicType B>
void SerializeBehindPointer(Archive& a, B*& raw, std::unique_ptr<B>* unique, std::shared_ptr<B>* shared) {
  if (a.IsReading()) {
    if (a.IsNull()) {
      if (unique) unique->reset();
      if (shared) shared->reset();
      return;
    }
    std::unique_ptr<B> made = CreatePolymorphic<B>(a);
    a.BeginObject(nullptr);
    made->Reflect(a);
    a.EndObject();
    if (unique) *unique = std::move(made);
    if (shared) *shared = std::shared_ptr<B>(std::move(made));
    return;
  }
  if (!raw) {
    a.WriteNull();
    return;
  }
  a.BeginObject(raw->JsonTypeName());
  raw->Reflect(a);
  a.EndObject();
}

template <PolymorphicType B>
void Serialize(Archive& a, std::unique_ptr<B>& v) {
  B* raw = v.get();
  SerializeBehindPointer<B>(a, raw, &v, nullptr);
}
template <PolymorphicType B>
void Serialize(Archive& a, std::shared_ptr<B>& v) {
  B* raw = v.get();
  SerializeBehindPointer<B>(a, raw, nullptr, &v);
}

// Non-polymorphic records behind a pointer (null allowed).
template <Reflected T>
  requires(!PolymorphicType<T>)
void Serialize(Archive& a, std::shared_ptr<T>& v) {
  if (a.IsReading()) {
    if (a.IsNull()) {
      v.reset();
      return;
    }
    if (!v) v = std::make_shared<T>();
    Serialize(a, *v);
  } else if (v) {
    Serialize(a, *v);
  } else {
    a.WriteNull();
  }
}

template <class T>
void Serialize(Archive& a, std::vector<T>& v) {
  if (a.IsReading()) {
    if (a.IsNull()) {
      v.clear();
      return;
    }
    std::size_t n = a.BeginArray(0);
    v.clear();
    v.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      a.BeginElement(i);
      Serialize(a, v[i]);
      a.EndElement();
    }
    a.EndArray();
    return;
  }
  a.BeginArray(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    a.BeginElement(i);
    if constexpr (std::is_same_v<T, bool>) {
      bool b = v[i];
      Serialize(a, b);
    } else {
      Serialize(a, v[i]);
    }
    a.EndElement();
  }
  a.EndArray();
}

// vector<bool> hands out proxies; read and write it element by element.
void Serialize(Archive& a, std::vector<bool>& v);

template <class T, std::size_t N>
void Serialize(Archive& a, std::array<T, N>& v) {
  std::size_t n = a.BeginArray(N);
  if (a.IsReading() && n != N) a.Fail("expected an array of " + std::to_string(N) + " elements");
  for (std::size_t i = 0; i < N; ++i) {
    a.BeginElement(i);
    Serialize(a, v[i]);
    a.EndElement();
  }
  a.EndArray();
}

template <class A, class B>
void Serialize(Archive& a, std::pair<A, B>& v) {
  static const std::string typeName = TypeName<std::pair<A, B>>::Get();
  a.BeginObject(typeName.c_str());
  a("Item1", v.first);
  a("Item2", v.second);
  a.EndObject();
}

// Dictionary keys as text.
std::string KeyToText(const std::string& k);
std::string KeyToText(std::int32_t k);
std::string KeyToText(std::int64_t k);
void KeyFromText(Archive& a, const std::string& text, std::string& k);
void KeyFromText(Archive& a, const std::string& text, std::int32_t& k);
void KeyFromText(Archive& a, const std::string& text, std::int64_t& k);
template <class E>
  requires std::is_enum_v<E>
std::string KeyToText(E k) {
  if (auto name = EnumName(k)) return std::string(*name);
  return std::to_string(static_cast<std::int64_t>(k));
}
template <class E>
  requires std::is_enum_v<E>
void KeyFromText(Archive& a, const std::string& text, E& k) {
  auto parsed = EnumParse<E>(text);
  if (!parsed) a.Fail("'" + text + "' is not a key of type " + EnumTypeName<E>());
  k = *parsed;
}

template <class K, class V>
void Serialize(Archive& a, std::map<K, V>& m) {
  static const std::string typeName = TypeName<std::map<K, V>>::Get();
  if (a.IsReading()) {
    if (a.IsNull()) {
      m.clear();
      return;
    }
    std::vector<std::string> keys = a.BeginDictionary(typeName.c_str(), {});
    m.clear();
    for (const std::string& text : keys) {
      K key{};
      KeyFromText(a, text, key);
      a.BeginMember(text);
      Serialize(a, m[key]);
      a.EndMember();
    }
    a.EndDictionary();
    return;
  }
  std::vector<std::string> keys;
  keys.reserve(m.size());
  for (auto& [k, v] : m) keys.push_back(KeyToText(k));
  a.BeginDictionary(typeName.c_str(), keys);
  std::size_t i = 0;
  for (auto& [k, v] : m) {
    a.BeginMember(keys[i++]);
    Serialize(a, v);
    a.EndMember();
  }
  a.EndDictionary();
}

template <class T>
void Archive::operator()(std::string_view name, T& value) {
  if (!IsReading() && GetOptions().omitNull) {
    if constexpr (requires { value == nullptr; }) {
      if (value == nullptr) return;
    } else if constexpr (requires { value.has_value(); }) {
      if (!value.has_value()) return;
    }
  }
  if (BeginMember(name)) {
    Serialize(*this, value);
    EndMember();
  }
}

// ---------------------------------------------------------------------------
// Entry points. Text is compact UTF-8 without a byte-order mark.

class TypeRegistry;

// Lower level: serialise through a visitor of your own.
std::string WriteWith(const Options& options, void (*visit)(Archive&, void*), void* object);
void ReadWith(std::string_view text, const Options& options, void (*visit)(Archive&, void*), void* object);
Json::Value ToValueWith(const Options& options, void (*visit)(Archive&, void*), void* object);
void FromValueWith(const Json::Value& value, const Options& options, void (*visit)(Archive&, void*),
                   void* object);

template <class T>
void VisitThunk(Archive& a, void* object) {
  Serialize(a, *static_cast<T*>(object));
}

// Text of any serialisable value (a record, a pointer, a list, ...).
template <class T>
std::string Write(const T& object, const Options& options = {}) {
  return WriteWith(options, &VisitThunk<T>, const_cast<T*>(static_cast<const T*>(&object)));
}

// Reads into an existing value: members absent from the text keep what the
// value holds. Throws Error.
template <class T>
void Read(std::string_view text, T& object, const Options& options = {}) {
  ReadWith(text, options, &VisitThunk<T>, &object);
}

// Whether the text is empty or the literal null (no record).
bool IsNullDocument(std::string_view text);

// Documents, and the readers walking them, nest at most this deep.
inline constexpr int kMaxDepth = 512;

// Parses text into a JSON tree and writes one compactly. Parse throws Error
// for malformed text, nesting deeper than kMaxDepth, and a key repeated in
// one object (which would otherwise silently replace the first).
Json::Value Parse(std::string_view text);
std::string Dump(const Json::Value& value);

// Equality as the serialiser sees it: same text.
template <class T>
bool Equal(const T& a, const T& b, const Options& options = {}) {
  return Write(a, options) == Write(b, options);
}

}  // namespace Engine::Json
