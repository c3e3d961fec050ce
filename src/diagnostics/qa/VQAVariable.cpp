#include "diagnostics/qa/VQAVariable.h"

#include <nlohmann/json.hpp>

namespace Vesko {

std::string VQAVariable::ToJson() const {
  nlohmann::ordered_json json;
  json["VariableName"] = VariableName;
  json["VariableValue"] = VariableValue;
  // A name or room code that is not UTF-8 is written with replacement characters, never thrown on.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<VQAVariable> VQAVariable::FromJson(std::string_view text) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  const auto name = json.find("VariableName");
  const auto value = json.find("VariableValue");
  if (name == json.end() || value == json.end() || !name->is_string() || !value->is_string()) return std::nullopt;
  return VQAVariable{name->get<std::string>(), value->get<std::string>()};
}

}  // namespace Vesko
