#pragma once
// A plain set of named parameter values: the global table of the
// localisation package, and a ready local source for code without a UI
// component of its own.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/localization/LocalParameterSource.h"

namespace Engine::Localization {

class ParameterTable : public LocalParameterSource {
public:
  std::optional<std::string> GetParameterValue(std::string_view name) const override;
  void SetParameterValue(std::string_view name, std::string_view value);
  bool RemoveParameter(std::string_view name);
  void Clear() { m_Values.clear(); }
  bool Empty() const { return m_Values.empty(); }

private:
  std::map<std::string, std::string, std::less<>> m_Values;
};

}  // namespace Engine::Localization
