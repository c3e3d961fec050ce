#pragma once
// Remote commands: the registry's functions tagged as remote commands of
// one assembly, run by name with argument texts converted in the current
// culture's number format. They arrive only over the development build's
// loopback QA channel (QACommandListener), from peers of the same user.

#include <string>
#include <vector>

#include "diagnostics/qa/NamedFunction.h"

namespace Vesko::Diagnostics {
class QACommandRegistry;
}

namespace Qzt::Debugging {

struct RemoteCommand {
  static constexpr const char* kFunctionNameKey = "functionName";
  static constexpr const char* kParametersKey = "parameters";

  RemoteCommand() = default;
  RemoteCommand(std::string name, std::vector<std::string> texts)
      : functionName(std::move(name)), parameters(std::move(texts)), hasParameters(true) {}

  std::string functionName;
  std::vector<std::string> parameters;
  // False when the record came without a parameter list.
  bool hasParameters = false;
};

struct RemoteCommandParameter {
  std::string fieldName;
  std::string type;
};

struct RemoteCommandSignature {
  std::string functionName;
  std::vector<RemoteCommandParameter> parameters;
};

class RemoteCommandSystem {
public:
  static constexpr const char* kLogChannel = "RemoteCommandSystem";

  // Registers the remote commands of that assembly from the registry (the
  // registry must outlive them); a member function is warned about and
  // skipped. Each call appends again.
  static void Init(const Vesko::Diagnostics::QACommandRegistry& registry, const std::string& assemblyName);
  // Nothing without a name or without a parameter list.
  static void Execute(const RemoteCommand& command);
  // Every registered command of that name whose parameter count fits runs;
  // one that does not fit is logged. A text that does not convert throws
  // std::invalid_argument before that command runs. Returns how many ran.
  static int Execute(const std::string& functionName, const std::vector<std::string>& parameters);
  static bool Has(const std::string& functionName);
  static std::vector<RemoteCommandSignature> GetCommandSignatures();
  // The current culture's decimal separator: ',' for the languages that
  // write one, '.' otherwise.
  static char DecimalSeparator();
  static char DecimalSeparatorOf(const std::string& cultureCode);

  static void ResetForTests();
};

}  // namespace Qzt::Debugging
