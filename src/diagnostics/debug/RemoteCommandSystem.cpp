#include "diagnostics/debug/RemoteCommandSystem.h"

#include "core/logging/M.h"
#include "diagnostics/qa/QACommandRegistry.h"
#include "engine/localization/Culture.h"
#include "engine/localization/Localizer.h"

namespace Qzt::Debugging {

namespace {

using Vesko::Diagnostics::EFunctionTag;
using Vesko::Diagnostics::NamedFunction;

std::vector<const NamedFunction*>& Commands() {
  static std::vector<const NamedFunction*> commands;
  return commands;
}

}  // namespace

void RemoteCommandSystem::Init(const Vesko::Diagnostics::QACommandRegistry& registry, const std::string& assemblyName) {
  for (const NamedFunction* function : registry.Functions(EFunctionTag::RemoteCommand, assemblyName)) {
    if (!function->IsStatic || !function->Invoke) {
      QztLogger::M::LogWarningF(kLogChannel, "Found RemoteCommandAttribute on non-static function: '{0}.{1}'",
                                function->DeclaringClass, function->Name);
      continue;
    }
    Commands().push_back(function);
  }
}

void RemoteCommandSystem::Execute(const RemoteCommand& command) {
  if (command.functionName.empty() || !command.hasParameters) return;
  Execute(command.functionName, command.parameters);
}

int RemoteCommandSystem::Execute(const std::string& functionName, const std::vector<std::string>& parameters) {
  int ran = 0;
  const char separator = DecimalSeparator();
  for (const NamedFunction* function : Commands()) {
    if (function->Name != functionName) continue;
    if (function->Parameters.size() != parameters.size()) {
      QztLogger::M::LogErrorF(kLogChannel, "Unable to execute function '{0}'. {1} parameters given, {2} expected.",
                              functionName, parameters.size(), function->Parameters.size());
      continue;
    }
    function->Invoke(parameters, separator);
    ++ran;
  }
  return ran;
}

bool RemoteCommandSystem::Has(const std::string& functionName) {
  for (const NamedFunction* function : Commands())
    if (function->Name == functionName) return true;
  return false;
}

std::vector<RemoteCommandSignature> RemoteCommandSystem::GetCommandSignatures() {
  std::vector<RemoteCommandSignature> signatures;
  for (const NamedFunction* function : Commands()) {
    RemoteCommandSignature signature{function->Name, {}};
    for (const auto& parameter : function->Parameters) signature.parameters.push_back({parameter.Name, parameter.KindName});
    signatures.push_back(std::move(signature));
  }
  return signatures;
}

char RemoteCommandSystem::DecimalSeparator() {
  return DecimalSeparatorOf(Engine::Localization::Localizer::CurrentCulture().code);
}

char RemoteCommandSystem::DecimalSeparatorOf(const std::string& code) {
  const std::string language = code.substr(0, code.find_first_of("-_"));
  for (const char* comma : {"fr", "de", "es", "it", "pt"})
    if (language == comma) return ',';
  return '.';
}

void RemoteCommandSystem::ResetForTests() { Commands().clear(); }

}  // namespace Qzt::Debugging
