#pragma once
// Compact UTF-8 JSON (no byte-order mark) through the engine's reflection
// layer. Errors of the reader (malformed text, a wrong or unknown "$type", a
// value of the wrong kind) reach the caller as Engine::Json::Error.

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "core/storage/serializers/Serializer.h"
#include "engine/json/Archive.h"

namespace Qzt::Storage::Serializers {

struct JsonSerializerSettings : Engine::Json::Options {
  // Accepted for the callers that ask for readable dumps; output stays
  // compact so every stored and sent form is the same.
  bool indented = false;
  // Accepted; the reflected records hold values, never back references, so
  // there is no loop to skip.
  bool ignoreReferenceLoops = false;
};

template <class T>
class JsonSerializer : public Serializer<T> {
public:
  // No settings: the library defaults (no type names).
  JsonSerializer() = default;
  explicit JsonSerializer(const JsonSerializerSettings& settings) : m_JsonSettings(settings) {}
  explicit JsonSerializer(const Engine::Json::Options& options) { m_JsonSettings.emplace(); Apply(options); }

  Engine::Bytes Serialize(const T& data) override {
    if constexpr (Engine::Json::PolymorphicType<T>) {
      // Written through a (non-owning) pointer so "$type" names the object's
      // own class, not the declared one.
      std::shared_ptr<T> view(std::shared_ptr<T>(), const_cast<T*>(&data));
      return Engine::ToBytes(Engine::Json::Write(view, Options()));
    } else {
      return Engine::ToBytes(Engine::Json::Write(data, Options()));
    }
  }

  std::shared_ptr<T> Deserialize(Engine::ByteView data) override {
    std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    if (Engine::Json::IsNullDocument(text)) return nullptr;
    std::shared_ptr<T> record;
    Engine::Json::Read(text, record, Options());
    return record;
  }

  const std::optional<JsonSerializerSettings>& Settings() const { return m_JsonSettings; }

private:
  void Apply(const Engine::Json::Options& options) {
    static_cast<Engine::Json::Options&>(*m_JsonSettings) = options;
  }
  Engine::Json::Options Options() const {
    return m_JsonSettings ? static_cast<const Engine::Json::Options&>(*m_JsonSettings) : Engine::Json::Options{};
  }

  std::optional<JsonSerializerSettings> m_JsonSettings;
};

}  // namespace Qzt::Storage::Serializers
