/*
 * Tells whether two records hold the same progress and carries a record to and from JSON. One
 * Reflect serves both directions: the base class's members go first, then the time as text, then
 * Version.
 */
#include "core/storage/cloud/SyncedSaveData.h"

#include <optional>
#include <string>

namespace Qzt::Storage::CloudSave {

bool SyncedSaveData::DataIsEqual(const SyncedSaveData& other) const {
  return Ints == other.Ints && Floats == other.Floats && Strings == other.Strings;
}

void SyncedSaveData::Reflect(Engine::Json::Archive& a) {
  SaveData::Reflect(a);
  if (a.BeginMember("Timestamp")) {
    // Starts empty when reading, because Serialize then fills it from the document.
    std::string text = a.IsReading() ? std::string() : Timestamp.ToIso8601();
    Engine::Json::Serialize(a, text);
    if (a.IsReading()) {
      std::optional<Engine::DateTime> parsed = Engine::DateTime::ParseIso8601(text);
      if (!parsed) a.Fail("'" + text + "' is not an ISO 8601 date-time");
      // A time written with an offset is the same instant in UTC.
      Timestamp = parsed->Kind() == Engine::DateTimeKind::Local ? parsed->ToUniversalTime() : *parsed;
    }
    a.EndMember();
  }
  a("Version", Version);
}

}  // namespace Qzt::Storage::CloudSave
