/*
 * Keeps one grid stage per mode in a process-wide map, and holds the blend between two cell
 * rectangles. Stages are handed out as shared pointers, so a caller can go on using one after its
 * entry is replaced or removed.
 */
#include "views/virisheet/old/GridViewLayoutCache.h"

#include <map>

#include "core/logging/M.h"

namespace Vesko::View::ViriSheet {

namespace {
std::map<EViriSheetMode, std::shared_ptr<GridStage>>& Layouts() {
  // Built on first use, so it is ready whatever order static objects start in.
  static std::map<EViriSheetMode, std::shared_ptr<GridStage>> layouts;
  return layouts;
}
const char* ModeName(EViriSheetMode mode) {
  switch (mode) {
    case EViriSheetMode::Hide: return "Hide";
    case EViriSheetMode::Edit: return "Edit";
    case EViriSheetMode::Overview: return "Overview";
    case EViriSheetMode::Compare: return "Compare";
    case EViriSheetMode::None: return "None";
  }
  return "?";
}
}  // namespace

CellPositionAndSize CellPositionAndSize::Lerp(const CellPositionAndSize& a, const CellPositionAndSize& b, float t) {
  // At t = 0.25 a width going from 40 to 80 is 50; t = 1.5 counts as 1 and gives 80.
  const float c = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  CellPositionAndSize out;
  out.Position = a.Position + (b.Position - a.Position) * c;
  out.Width = a.Width + (b.Width - a.Width) * c;
  out.Height = a.Height + (b.Height - a.Height) * c;
  return out;
}

bool GridViewLayoutCache::HasConfiguration(EViriSheetMode mode) { return Layouts().count(mode) != 0; }

std::shared_ptr<GridStage> GridViewLayoutCache::GetConfiguration(EViriSheetMode mode) {
  const auto it = Layouts().find(mode);
  if (it != Layouts().end()) return it->second;
  QztLogger::M::LogErrorF(kLogChannel, "Failed to fetch layout for virisheet {0}", ModeName(mode));
  return nullptr;
}

void GridViewLayoutCache::AddOrUpdateConfiguration(EViriSheetMode mode, std::shared_ptr<GridStage> stage) {
  // emplace leaves an existing key alone, so the old entry has to go first for an update to take
  // effect.
  Layouts().erase(mode);
  Layouts().emplace(mode, std::move(stage));
}

void GridViewLayoutCache::RemoveConfiguration(EViriSheetMode mode) { Layouts().erase(mode); }

}  // namespace Vesko::View::ViriSheet
