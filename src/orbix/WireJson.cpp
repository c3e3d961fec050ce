/*
 * Gives the archive its rules for date-times, kept as ISO 8601 text, and for members that hold
 * arbitrary JSON.
 */
#include "orbix/WireJson.h"

#include <nlohmann/json.hpp>

namespace Engine {

void Serialize(Json::Archive& a, DateTime& v) {
  if (!a.IsReading()) {
    std::string text = v.ToIso8601();
    a.Value(text);
    return;
  }
  if (a.IsNull()) {
    v = DateTime();
    return;
  }
  std::string text;
  a.Value(text);
  if (text.empty()) {
    v = DateTime();
    return;
  }
  std::optional<DateTime> parsed = DateTime::ParseIso8601(text);
  // Fail must not return, since the next line dereferences parsed.
  if (!parsed) a.Fail("'" + text + "' is not an ISO 8601 date-time");
  v = parsed->Kind() == DateTimeKind::Local ? parsed->ToUniversalTime() : *parsed;
}

}  // namespace Engine

namespace Orbix::Cloud::Shared {

void SerializeJsonMember(Engine::Json::Archive& a, std::string_view name,
                         std::shared_ptr<const Engine::Json::Value>& value) {
  if (a.IsReading()) {
    // A missing member leaves value as it was, whereas an explicit null clears it.
    if (!a.BeginMember(name)) return;
    if (a.IsNull()) {
      value.reset();
    } else {
      Engine::Json::Value read;
      a.RawValue(read);
      value = std::make_shared<const Engine::Json::Value>(std::move(read));
    }
    a.EndMember();
    return;
  }
  // Checked before BeginMember, so an omitted null leaves no member name behind in the output.
  if (!value && a.GetOptions().omitNull) return;
  if (!a.BeginMember(name)) return;
  if (value) {
    Engine::Json::Value copy = *value;
    a.RawValue(copy);
  } else {
    a.WriteNull();
  }
  a.EndMember();
}

}  // namespace Orbix::Cloud::Shared
