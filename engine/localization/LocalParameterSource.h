#pragma once
// Values for the named parameters "{[NAME]}" of one text, supplied by the
// caller of a translation (a label's parameter component, say). The global
// parameter table is asked for names a local source does not hold.

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Localization {

class LocalParameterSource {
public:
  virtual ~LocalParameterSource() = default;
  // Nothing when this source does not hold the parameter.
  virtual std::optional<std::string> GetParameterValue(std::string_view name) const = 0;
};

}  // namespace Engine::Localization
