/*
 * Keeps one creator function for the whole program and makes category options through it, so that
 * callers stay unaware of the concrete widget. A creator has to be installed before Create can
 * return an option.
 */
#include "views/match/categoryoption/ISuggestionCategoryOptionView.h"

#include <utility>

#include "core/logging/M.h"

namespace Vesko::View {

namespace {
// The function-local static is built on first use, so installing does not depend on the
// initialisation order of other source files.
ISuggestionCategoryOptionView::Creator& InstalledCreator() {
  static ISuggestionCategoryOptionView::Creator creator;
  return creator;
}
}  // namespace

void ISuggestionCategoryOptionView::InstallCreator(Creator creator) { InstalledCreator() = std::move(creator); }

ISuggestionCategoryOptionView* ISuggestionCategoryOptionView::Create(Logic::GameContext& gameContext,
                                                                     Engine::Transform* parent) {
  const Creator& creator = InstalledCreator();
  ISuggestionCategoryOptionView* option = creator ? creator(gameContext, parent) : nullptr;
  if (!option) QztLogger::M::LogError("SuggestionCategoryOptionView", "No category option could be made");
  return option;
}

}  // namespace Vesko::View
