/*
 * Carries recorded dice rolls through JSON as Base64 text. Data that was read keeps its original
 * bytes, so writing it again gives the same layout.
 */
#include "game/actions/DiceRollReplayData.h"

#include <string>

#include "engine/codec/Base64.h"
#include "engine/json/Archive.h"
#include "game/actions/RollRecordsLayout.h"

namespace Vesko::View {

Engine::Bytes DiceRollReplayData::Layout() const {
  return m_WasRead ? m_ReadLayout : RollRecordsLayout::Write(m_RollRecords);
}

// The records as one JSON string: the Base64 text of their layout.
void DiceRollReplayData::Reflect(Engine::Json::Archive& a) {
  a("m_RollValid", m_RollValid);
  if (!a.BeginMember("m_RollRecords")) return;
  if (!a.IsReading()) {
    std::string text = Engine::Base64::Encode(Layout());
    a.Value(text);
    a.EndMember();
    return;
  }
  if (!a.IsString()) a.Fail("Invalid Format");
  std::string text;
  a.Value(text);
  auto bytes = Engine::Base64::Decode(text);
  // The code below dereferences bytes, so it relies on Fail not returning.
  if (!bytes) a.Fail("Invalid Format: the roll records are not Base64");
  // An empty recording is written as no bytes.
  Records records;
  if (!bytes->empty()) {
    std::string why;
    auto read = RollRecordsLayout::Read(*bytes, why);
    if (!read) a.Fail("Invalid Format: " + why);
    records = std::move(*read);
  }
  // The members are replaced after all checks have passed, and the bytes are moved away once the
  // parser is done with them.
  m_RollRecords = std::move(records);
  m_ReadLayout = std::move(*bytes);
  m_WasRead = true;
  a.EndMember();
}

}  // namespace Vesko::View
