#pragma once
// A value a test device publishes for the QA scripts of the others (the
// room code to join, for one), written on the log as JSON with these member
// names after the marker kMarker.

#include <optional>
#include <string>
#include <string_view>

namespace Vesko {

struct VQAVariable {
  static constexpr const char* kMarker = "==VQASetVariable== ";

  std::string VariableName;
  std::string VariableValue;

  // {"VariableName":"...","VariableValue":"..."}
  std::string ToJson() const;
  // None for text that is not such an object with two texts.
  static std::optional<VQAVariable> FromJson(std::string_view text);
};

}  // namespace Vesko
