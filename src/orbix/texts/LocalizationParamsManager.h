#pragma once
// The parameter values of a platform text ("{[Player]}"), set by the screen
// that shows it and read when the text is translated. A value set as
// localised that is itself a text key is shown as that key's translation.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/localization/LocalParameterSource.h"
#include "engine/scene/Component.h"

namespace Qzt::Hub {

class LocalizationParamsManager : public Engine::Component, public Engine::Localization::LocalParameterSource {
public:
  void SetParameterValue(std::string_view name, std::string_view value, bool localize = true);
  std::optional<std::string> GetParameterValue(std::string_view name) const override;
  std::string_view className() const override { return "Qzt.Hub.LocalizationParamsManager"; }

private:
  struct Value {
    std::string text;
    bool localize = true;
  };
  std::map<std::string, Value, std::less<>> m_Values;
};

class LocalizationParamsManagerExtensions {
public:
  // Sets one parameter, localised; a missing component is logged and skipped.
  static void SetParamValueSafe(LocalizationParamsManager* component, std::string_view name, std::string_view value);
};

}  // namespace Qzt::Hub
