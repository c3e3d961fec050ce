#include "game/actions/DiceRollReplayData.h"

#include <string>

#include "engine/codec/Base64.h"
#include "engine/json/Archive.h"
#include "game/actions/RollRecordsLayout.h"

namespace Vesko::View {

namespace {

// The records as one JSON string: the Base64 text of their layout.
void ReflectRollRecords(Engine::Json::Archive& a, std::string_view name, DiceRollReplayData::Records& records) {
  if (!a.BeginMember(name)) return;
  if (a.IsReading()) {
    if (!a.IsString()) a.Fail("Invalid Format");
    std::string text;
    a.Value(text);
    const auto bytes = Engine::Base64::Decode(text);
    if (!bytes) a.Fail("Invalid Format: the roll records are not Base64");
    if (bytes->empty()) {
      // An empty recording is written as no bytes.
      records.clear();
      a.EndMember();
      return;
    }
    std::string why;
    auto read = RollRecordsLayout::Read(*bytes, why);
    if (!read) a.Fail("Invalid Format: " + why);
    records = std::move(*read);
  } else {
    std::string text = Engine::Base64::Encode(RollRecordsLayout::Write(records));
    a.Value(text);
  }
  a.EndMember();
}

}  // namespace

void DiceRollReplayData::Reflect(Engine::Json::Archive& a) {
  a("m_RollValid", m_RollValid);
  ReflectRollRecords(a, "m_RollRecords", m_RollRecords);
}

}  // namespace Vesko::View
