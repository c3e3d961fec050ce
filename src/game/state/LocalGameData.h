#pragma once
// This device's own data of a match: the notes the player took here and the
// device's seat. Written inside the saved-game record; never sent.

#include <memory>
#include <optional>
#include <string>

#include "engine/json/Archive.h"
#include "game/state/ViriSheetNotes.h"

namespace Vesko {

class LocalGameData {
public:
  ENGINE_JSON_VALUE_TYPE("Vesko.LocalGameData, Vesko")

  LocalGameData() = default;
  LocalGameData(std::optional<std::string> localPlayerId, std::shared_ptr<Data::ViriSheetNotes> notes)
      : m_LocalViriSheetNotes(std::move(notes)), m_LocalPlayerId(std::move(localPlayerId)) {}

  const std::shared_ptr<Data::ViriSheetNotes>& LocalViriSheetNotes() const { return m_LocalViriSheetNotes; }
  void SetLocalViriSheetNotes(std::shared_ptr<Data::ViriSheetNotes> notes) { m_LocalViriSheetNotes = std::move(notes); }
  const std::optional<std::string>& LocalPlayerId() const { return m_LocalPlayerId; }
  void SetLocalPlayerId(const std::optional<std::string>& id) { m_LocalPlayerId = id; }

  void Reflect(Engine::Json::Archive& a) {
    a("m_LocalViriSheetNotes", m_LocalViriSheetNotes);
    a("m_LocalPlayerId", m_LocalPlayerId);
  }

  // Public as the notes system writes the sheet in place.
  std::shared_ptr<Data::ViriSheetNotes> m_LocalViriSheetNotes;
  std::optional<std::string> m_LocalPlayerId;
};

}  // namespace Vesko
