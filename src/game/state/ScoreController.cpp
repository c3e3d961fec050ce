/*
 * Keeps the binding that decides which score register is current, swapped in and restored by
 * Scope.
 */
#include "game/state/ScoreController.h"

#include <utility>

namespace Vesko::Data {

std::shared_ptr<ScoreControllerInstance>& ScoreController::_Bound() {
  static std::shared_ptr<ScoreControllerInstance> bound;
  return bound;
}

ScoreControllerInstance& ScoreController::Current() {
  static ScoreControllerInstance processInstance;
  const auto& bound = _Bound();
  // Binding null therefore selects the process's own instance.
  return bound ? *bound : processInstance;
}

ScoreController::Scope::Scope(std::shared_ptr<ScoreControllerInstance> instance)
    : m_Previous(std::exchange(_Bound(), std::move(instance))) {}

// Restores what this scope replaced, so nested scopes must end in reverse order.
ScoreController::Scope::~Scope() { _Bound() = std::move(m_Previous); }

}  // namespace Vesko::Data
