/*
 * Keeps one table that pairs each template name with the function that registers its builder.
 * Names reads the names from that table, and Register walks the same table and calls the function
 * of each name the registry does not hold yet, so a new row shows up in both. After the table,
 * Register also registers the two components that bundled templates refer to by name.
 */
#include "views/base/IngameViewTemplates.h"

#include "engine/scene/TemplateRegistry.h"
#include "views/base/IngameCanvasTemplate.h"
#include "views/layout/IngameLayout.h"
#include "views/match/SolutionCardViewTemplate.h"
#include "views/match/SuggestionCardViewTemplate.h"
#include "views/match/avatar/AvatarFrameViewTemplate.h"
#include "views/match/categoryoption/SuggestionCategoryOptionViewTemplate.h"
#include "views/match/interaction/AccusationMarkerViewTemplate.h"
#include "views/match/pickers/PlayerOptionViewTemplate.h"
#include "views/match/pickers/SuggestionCardOptionViewTemplate.h"
#include "views/match/companion/CompanionGameViewTemplate.h"
#include "views/match/presenter/GameViewTemplate.h"
#include "views/match/preview/SuggestionPreviewTemplate.h"
#include "views/match/score/PlayerScoreViewTemplate.h"
#include "views/match/viricard/ViriCardViewTemplate.h"
#include "views/virisheet/ViriSheetStyle.h"
#include "views/virisheet/ViriSheetViewTemplate.h"
#include "views/virisheet/comparison/CompareViriSheetViewTemplate.h"

namespace Vesko::View {

namespace {

// One row of the table. The name has to be one that the function registers, or the check in
// Register would never find it and would run the function again on every call.
struct Entry {
  const char* name;
  void (*registerBuilder)();
};

// Rows are registered from top to bottom. The two accusation marker names share one function, so
// its row appears once for each name.
constexpr Entry kEntries[] = {
    {SuggestionCardViewTemplate::kTemplateName, &SuggestionCardViewTemplate::Register},
    {SolutionCardViewTemplate::kTemplateName, &SolutionCardViewTemplate::Register},
    {AccusationMarkerViewTemplate::kCorrectTemplateName, &AccusationMarkerViewTemplate::Register},
    {AccusationMarkerViewTemplate::kIncorrectTemplateName, &AccusationMarkerViewTemplate::Register},
    {SuggestionPreviewTemplate::kTemplateName, &SuggestionPreviewTemplate::Register},
    {SuggestionCardOptionViewTemplate::kTemplateName, &SuggestionCardOptionViewTemplate::Register},
    {SuggestionCategoryOptionViewTemplate::kTemplateName, &SuggestionCategoryOptionViewTemplate::Register},
    {PlayerOptionViewTemplate::kTemplateName, &PlayerOptionViewTemplate::Register},
    {AvatarFrameViewTemplate::kTemplateName, &AvatarFrameViewTemplate::Register},
    {GameViewTemplate::kTemplateName, &GameViewTemplate::Register},
    {CompanionGameViewTemplate::kTemplateName, &CompanionGameViewTemplate::Register},
    {ViriCardViewTemplate::kTemplateName, &ViriCardViewTemplate::Register},
    {ViriSheetViewTemplate::kTemplateName, &ViriSheetViewTemplate::Register},
    {PlayerScoreViewTemplate::kTemplateName, &PlayerScoreViewTemplate::Register},
    {CompareViriSheetViewTemplate::kTemplateName, &CompareViriSheetViewTemplate::Register},
    // After the sheet, which it holds.
    {IngameCanvasTemplate::kTemplateName, &IngameCanvasTemplate::Register},
};

}  // namespace

// Lists every name in table order, whether or not it has been registered yet.
std::vector<std::string> IngameViewTemplates::Names() {
  std::vector<std::string> names;
  for (const Entry& entry : kEntries) names.emplace_back(entry.name);
  return names;
}

void IngameViewTemplates::Register() {
  // The registry is asked afresh for each row, so a name that an earlier row's function has
  // already put in is skipped.
  for (const Entry& entry : kEntries)
    if (!Engine::TemplateRegistry::Contains(entry.name)) entry.registerBuilder();
  // The in-game layout templates of the "layout" bundle name this component.
  IngameLayout::RegisterTemplateComponent();
  // The viri-sheet styles' templates of their own bundles name this one.
  ViriSheetStyle::RegisterTemplateComponent();
}

}  // namespace Vesko::View
