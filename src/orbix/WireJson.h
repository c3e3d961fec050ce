#pragma once
// How the platform's wire records travel as JSON: members matched ignoring
// letter case when read (unknown ones ignored, missing ones left empty),
// null members left out when written, date-times as ISO 8601 text.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Archive.h"
#include "engine/time/DateTime.h"

namespace Engine::Json {
// Maps of optional values (a child's permissions) name their values' type.
template <class T>
struct TypeName<std::optional<T>> {
  static std::string Get() { return "System.Nullable`1[[" + TypeName<T>::Get() + "]], mscorlib"; }
};
}  // namespace Engine::Json

namespace Engine {
// A date-time member: ISO 8601 in round-trip form (UTC values end in "Z");
// null or empty text reads as the empty date-time.
void Serialize(Json::Archive& a, DateTime& v);
}  // namespace Engine

namespace Orbix::Cloud::Shared {

inline Engine::Json::Options WireOptions() {
  Engine::Json::Options o;
  o.caseInsensitiveMembers = true;
  o.omitNull = true;
  return o;
}

template <class T>
std::string WriteWire(const T& record) {
  return Engine::Json::Write(record, WireOptions());
}

// Reads a record from its JSON text; throws Engine::Json::Error.
template <class T>
T ReadWire(std::string_view text) {
  T record{};
  Engine::Json::Read(text, record, WireOptions());
  return record;
}

// A member holding any JSON value (a save's data object): left out when null.
void SerializeJsonMember(Engine::Json::Archive& a, std::string_view name,
                         std::shared_ptr<const Engine::Json::Value>& value);

}  // namespace Orbix::Cloud::Shared
