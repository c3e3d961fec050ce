/*
 * Turns a task record into two texts: its method call string and its localised description. The
 * description overloads all start from the plain one, which fills in the target and the
 * parameters, and then replace a placeholder that is still left.
 */
#include "game/content/CaseFileTask.h"

#include "game/content/ExtraCaseFile.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/utils/ULocalization.h"

namespace Vesko::DataStore {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty search text is found at every position, so the loop below would never end.
  if (from.empty()) return text;
  std::size_t position = 0;
  while ((position = text.find(from, position)) != std::string::npos) {
    text.replace(position, from.size(), to);
    // Steps over the inserted text, so a replacement containing the search text is not expanded
    // again: a to aa turns "aa" into "aaaa" and stops.
    position += to.size();
  }
  return text;
}

std::string CaseFileTask::FullMethodName() const {
  std::string name = Method + "(";
  for (std::size_t i = 0; i < MethodParameters.size(); ++i) {
    // The comma goes before every parameter but the first; with no parameters the result is just
    // Method followed by "()".
    if (i) name += ",";
    name += MethodParameters[i];
  }
  return name + ")";
}

std::string CaseFileTask::LocalizeTaskDescription() const {
  std::string text = ReplaceAll(U::GetCountedLocalization(LocKeyTask, Target), "{t}", std::to_string(Target));
  if (!MethodParameters.empty()) text = ReplaceAll(std::move(text), "{x}", MethodParameters[0]);
  if (MethodParameters.size() >= 2) text = ReplaceAll(std::move(text), "{y}", MethodParameters[1]);
  return text;
}

std::string CaseFileTask::LocalizeTaskDescription(const Theme& theme) const {
  return ReplaceAll(LocalizeTaskDescription(), "{c}", U::GetLocalization(theme.GetLocalisationKey()));
}

std::string CaseFileTask::LocalizeTaskDescription(const Suspect& suspect) const {
  // A task with a method parameter has had its {x} filled by now, so the suspect's name normally
  // appears only in tasks without parameters.
  return ReplaceAll(LocalizeTaskDescription(), "{x}", U::GetLocalization(suspect.LocKey));
}

std::string CaseFileTask::LocalizeTaskDescription(const ExtraCaseFile&) const { return LocalizeTaskDescription(); }

}  // namespace Vesko::DataStore
