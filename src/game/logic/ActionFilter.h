#pragma once
// Predicates over actions for the history searches.

#include <memory>
#include <string>

#include "game/actions/BaseAction.h"

namespace Vesko::Logic {

class IActionFilter {
public:
  virtual ~IActionFilter() = default;
  virtual bool Matches(const Action::BaseAction& action) const = 0;
};

// Matches actions of exactly one class (not its subclasses), named by its
// JSON type name so that a filter can name a class without including it.
class ActionTypeFilter : public IActionFilter {
public:
  explicit ActionTypeFilter(std::string typeName) : m_TypeName(std::move(typeName)) {}
  template <class T>
  static std::shared_ptr<ActionTypeFilter> Of() {
    return std::make_shared<ActionTypeFilter>(T::kJsonTypeName);
  }

  bool Matches(const Action::BaseAction& action) const override { return m_TypeName == action.JsonTypeName(); }
  const std::string& TypeName() const { return m_TypeName; }

private:
  std::string m_TypeName;
};

}  // namespace Vesko::Logic
