#pragma once
// What the QA scripts send from outside the process, one JSON object per
// message:
//   {"FunctionName": "PickGameMode", "Parameters": ["Variant"]}   a command
//   {"VariableName": "RoomCode", "VariableValue": "4821"}         a script variable
//   {"functionName": "SetVolume", "parameters": ["0.5"]}          a remote command
// A remote command's parameters are texts, converted in the current
// culture's number format; it runs only when a remote command of that name
// is registered (RemoteCommandSystem) and its parameters fit.
// Parameters are texts (numbers and true/false are taken as their text). A
// message that is not one of these, names no registered command or does not
// fit its parameters runs nothing; the answer says why and the error is logged.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Vesko::Diagnostics {

class QACommandRegistry;

class QARemoteCommands {
public:
  static constexpr const char* kLogChannel = "QARemoteCommands";
  // Longer messages are refused unread.
  static constexpr std::size_t kMaxMessageBytes = 64 * 1024;

  explicit QARemoteCommands(QACommandRegistry& registry) : m_Registry(registry) {}

  // "OK" (followed by a space and the text a command answers with, when it
  // answers with one), or "ERROR " and the reason.
  std::string Handle(std::string_view message);

private:
  std::string _Refuse(const std::string& why) const;
  std::string _HandleRemoteCommand(const nlohmann::json& json) const;

  QACommandRegistry& m_Registry;
};

}  // namespace Vesko::Diagnostics
