#pragma once
// The marks of a viri-sheet cell, as bit flags of an unsigned 32-bit cell.
// Number n (1, 2, 3, ...) is the cell bit 1 << (n + 7). Numbers (7) names
// the kind of number notes in content and permissions and is never stored
// in a cell; in an assistance level's permission mask bit 128 stands for it.

#include <cstdint>

#include "engine/json/EnumInfo.h"

namespace Vesko::Data {

enum class EViriSheetNote : std::uint32_t {
  None = 0,
  Tick = 1,
  Cross = 2,
  QuestionMark = 4,
  ExclamationMark = 8,
  Eye = 16,
  HesitantTick = 32,
  HesitantCross = 64,
  Numbers = 7,
  PrimaryNotesMask = 15,
  HesitantMask = 96,
};

ENGINE_ENUM(EViriSheetNote, ByNumber, "Vesko.Data.EViriSheetNote, Vesko", None, Tick, Cross, QuestionMark,
            ExclamationMark, Eye, HesitantTick, HesitantCross, Numbers, PrimaryNotesMask, HesitantMask)

constexpr EViriSheetNote operator|(EViriSheetNote a, EViriSheetNote b) {
  return static_cast<EViriSheetNote>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr EViriSheetNote operator&(EViriSheetNote a, EViriSheetNote b) {
  return static_cast<EViriSheetNote>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr EViriSheetNote& operator|=(EViriSheetNote& a, EViriSheetNote b) { return a = a | b; }
constexpr std::uint32_t ToBits(EViriSheetNote note) { return static_cast<std::uint32_t>(note); }

}  // namespace Vesko::Data
