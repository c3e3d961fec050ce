#pragma once
// An ordered list of conditions of an enum type, with their texts and
// parameter lists.

#include <string>
#include <vector>

namespace Vesko::DataStore {

template <class TEConditions>
class IEvaluable {
public:
  virtual ~IEvaluable() = default;
  virtual const std::vector<TEConditions>& GetConditions() const = 0;
  virtual const std::vector<std::string>& GetConditionStrings() const = 0;
  virtual const std::vector<std::vector<std::string>>& GetParameters() const = 0;
};

}  // namespace Vesko::DataStore
