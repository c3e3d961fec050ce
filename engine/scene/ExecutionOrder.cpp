/*
 * Keeps one table from class name to order, in which an absent class reads as 0. Set and
 * ResetForTests tell Lifecycle, which sorts again at its next merge.
 */
#include "engine/scene/ExecutionOrder.h"

#include <map>
#include <string>

#include "engine/scene/Lifecycle.h"

namespace Engine {

namespace {
std::map<std::string, int, std::less<>>& Table() {
  static std::map<std::string, int, std::less<>> table;
  return table;
}
}  // namespace

void ExecutionOrder::Set(std::string_view className, int order) {
  auto& table = Table();
  auto it = table.find(className);
  // An unchanged order returns early and causes no new sort.
  if (it != table.end() && it->second == order) return;
  table[std::string(className)] = order;
  Lifecycle::ExecutionOrderChanged();
}

int ExecutionOrder::Get(std::string_view className) {
  const auto& table = Table();
  auto it = table.find(className);
  return it == table.end() ? 0 : it->second;
}

void ExecutionOrder::ResetForTests() {
  Table().clear();
  Lifecycle::ExecutionOrderChanged();
}

}  // namespace Engine
