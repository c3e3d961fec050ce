/*
 * Turns one JSON message into one action and a text answer. Handle parses the message and picks a
 * route by the key it finds: a script variable goes into the registry, a functionName goes through
 * _HandleRemoteCommand to RemoteCommandSystem, and a FunctionName goes to the registry's Call.
 * Parameters are collected and checked in full before a command is run, so a bad one at the end of
 * the list leaves no half-done work.
 */
#include "diagnostics/qa/QARemoteCommands.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "core/logging/M.h"
#include "diagnostics/debug/RemoteCommandSystem.h"
#include "diagnostics/qa/QACommandRegistry.h"
#include "diagnostics/qa/VQAVariable.h"

namespace Vesko::Diagnostics {

std::string QARemoteCommands::_Refuse(const std::string& why) const {
  QztLogger::M::LogError(kLogChannel, "remote QA message refused: " + why);
  return "ERROR " + why;
}

std::string QARemoteCommands::_HandleRemoteCommand(const nlohmann::json& json) const {
  using Qzt::Debugging::RemoteCommand;
  using Qzt::Debugging::RemoteCommandSystem;
  const auto name = json.find(RemoteCommand::kFunctionNameKey);
  // Handle comes here only after contains found the key, so name is a real element and can be
  // dereferenced without an end check.
  if (!name->is_string() || name->get<std::string>().empty()) return _Refuse("functionName is empty or not a text");
  RemoteCommand command;
  command.functionName = name->get<std::string>();
  if (const auto list = json.find(RemoteCommand::kParametersKey); list != json.end() && !list->is_null()) {
    if (!list->is_array()) return _Refuse("parameters is not a list");
    command.hasParameters = true;
    for (const nlohmann::json& parameter : *list) {
      if (!parameter.is_string()) return _Refuse("a parameter of a remote command is not a text");
      command.parameters.push_back(parameter.get<std::string>());
    }
  }
  if (!RemoteCommandSystem::Has(command.functionName))
    return _Refuse("no remote command named '" + command.functionName + "'");
  // An absent or null list is refused here, while an empty list [] passes with hasParameters set
  // and no parameters.
  if (!command.hasParameters) return _Refuse("the remote command '" + command.functionName + "' has no parameters list");
  try {
    if (RemoteCommandSystem::Execute(command.functionName, command.parameters) == 0)
      return "ERROR the remote command '" + command.functionName + "' takes another number of parameters";
  } catch (const std::exception& e) {
    return _Refuse("the remote command '" + command.functionName + "' failed: " + e.what());
  }
  return "OK";
}

std::string QARemoteCommands::Handle(std::string_view message) {
  if (message.size() > kMaxMessageBytes) return _Refuse("the message is longer than the limit");
  // With exceptions off, bad JSON comes back as a discarded value, which the next line turns into
  // an answer.
  const nlohmann::json json = nlohmann::json::parse(message, nullptr, false);
  if (json.is_discarded()) return _Refuse("the message is not JSON");
  if (!json.is_object()) return _Refuse("the message is not a JSON object");
  // The order decides for a message with several keys: one holding both VariableName and
  // FunctionName sets the variable and calls nothing.
  if (json.contains("VariableName")) {
    const auto variable = VQAVariable::FromJson(message);
    if (!variable) return _Refuse("a variable needs the texts VariableName and VariableValue");
    m_Registry.SetVariable(variable->VariableName, variable->VariableValue);
    return "OK";
  }
  if (json.contains(Qzt::Debugging::RemoteCommand::kFunctionNameKey)) return _HandleRemoteCommand(json);
  const auto name = json.find("FunctionName");
  if (name == json.end() || !name->is_string()) return _Refuse("FunctionName is missing or not a text");
  std::vector<std::string> parameters;
  if (const auto list = json.find("Parameters"); list != json.end() && !list->is_null()) {
    if (!list->is_array()) return _Refuse("Parameters is not a list");
    for (const nlohmann::json& parameter : *list) {
      // Accepted values become text: true gives "True" and 4821 gives "4821"; null, nested lists
      // and objects are refused.
      if (parameter.is_string())
        parameters.push_back(parameter.get<std::string>());
      else if (parameter.is_boolean())
        parameters.push_back(parameter.get<bool>() ? "True" : "False");
      else if (parameter.is_number())
        parameters.push_back(parameter.dump());
      else
        return _Refuse("a parameter is neither a text, a number nor true/false");
    }
  }
  const QACommandRegistry::CallResult result = m_Registry.Call(name->get<std::string>(), parameters);
  if (!result.Ran()) return "ERROR " + result.Error;
  return result.Output.empty() ? std::string("OK") : "OK " + result.Output;
}

}  // namespace Vesko::Diagnostics
