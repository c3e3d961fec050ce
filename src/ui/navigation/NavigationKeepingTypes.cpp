/*
 * Keeps one process-wide list of exact types, free of duplicates and searched linearly.
 */
#include "ui/navigation/NavigationKeepingTypes.h"

#include <algorithm>
#include <vector>

namespace Vesko::UI::Input {

namespace {

std::vector<std::type_index>& Types() {
  // Built on first use, so a type can be registered even from a static initialiser in another
  // translation unit.
  static std::vector<std::type_index> types;
  return types;
}

}  // namespace

void NavigationKeepingTypes::Register(std::type_index exactType) {
  if (!IsRegistered(exactType)) Types().push_back(exactType);
}

bool NavigationKeepingTypes::IsRegistered(std::type_index exactType) {
  const std::vector<std::type_index>& types = Types();
  return std::find(types.begin(), types.end(), exactType) != types.end();
}

}  // namespace Vesko::UI::Input
