#pragma once
// Predicates over actions for the history searches. A type is named by its
// JSON type name, so a filter can name an action class without including
// it; "of exactly that class" means a subclass does not match.

#include <memory>
#include <string>

#include "game/actions/BaseAction.h"

namespace Vesko::Logic {

enum class EActionFilterSearchDirection { Backwards = 0, Forward = 1 };
// The result of searching one action tree; NOT_FOUND means a halt filter stopped the search.
enum class EActionFilterReturnCode { NONE = 0, FOUND = 1, NOT_FOUND = -1 };

class IActionFilter {
public:
  virtual ~IActionFilter() = default;
  virtual bool Check(const Action::BaseAction& action) const = 0;
};

// Actions of exactly one class.
class ActionTypeFilter : public IActionFilter {
public:
  explicit ActionTypeFilter(std::string actionType) : m_ActionType(std::move(actionType)) {}
  template <class T>
  static std::shared_ptr<ActionTypeFilter> Of() {
    return std::make_shared<ActionTypeFilter>(T::kJsonTypeName);
  }

  bool Check(const Action::BaseAction& action) const override { return m_ActionType == action.JsonTypeName(); }
  const std::string& ActionType() const { return m_ActionType; }

private:
  std::string m_ActionType;
};

// Player actions of exactly one class whose seat is the given player.
class PlayerActionTypeFilter : public ActionTypeFilter {
public:
  PlayerActionTypeFilter(std::string actionType, std::string playerId)
      : ActionTypeFilter(std::move(actionType)), m_PlayerId(std::move(playerId)) {}
  template <class T>
  static std::shared_ptr<PlayerActionTypeFilter> Of(std::string playerId) {
    return std::make_shared<PlayerActionTypeFilter>(T::kJsonTypeName, std::move(playerId));
  }

  bool Check(const Action::BaseAction& action) const override;

private:
  std::string m_PlayerId;
};

// Actions of exactly one class, except the one with the given id.
class ActionTypeFilterSkipAction : public ActionTypeFilter {
public:
  ActionTypeFilterSkipAction(std::string actionType, int actionIdToIgnore)
      : ActionTypeFilter(std::move(actionType)), m_ActionIdToIgnore(actionIdToIgnore) {}

  bool Check(const Action::BaseAction& action) const override {
    return ActionTypeFilter::Check(action) && action.ActionId() != m_ActionIdToIgnore;
  }

private:
  int m_ActionIdToIgnore;
};

// Counts the actions it is asked about (only those of the class of
// specificAction when one is given) and answers true exactly at the
// maxIterations-th counted action. It keeps its count between searches: use
// a fresh filter per search.
class IterationActionFilter : public IActionFilter {
public:
  IterationActionFilter(int maxIterations, std::shared_ptr<const Action::BaseAction> specificAction = nullptr)
      : m_MaxIterations(maxIterations), m_SpecificAction(std::move(specificAction)) {}

  bool Check(const Action::BaseAction& action) const override;
  int Count() const { return m_Count; }

private:
  int m_MaxIterations;
  std::shared_ptr<const Action::BaseAction> m_SpecificAction;
  mutable int m_Count = 0;
};

}  // namespace Vesko::Logic
