#include "diagnostics/debug/FileLogHandler.h"

#include <nlohmann/json.hpp>

#include "diagnostics/debug/DebugSystem.h"
#include "diagnostics/debug/Utils.h"
#include "engine/core/Log.h"

namespace Qzt::Debugging {


FileLogHandler::FileLogHandler()
    : m_Filename("Log_" + Utils::FileStamp() + "_" + Utils::ProductName() + ".txt"),
      m_ErrorsFilename("Errors_" + Utils::FileStamp() + "_" + Utils::ProductName() + ".json") {}

std::string FileLogHandler::GetLogFilePath() const { return Utils::GetFilePath(DebugSystem::CurrentSessionId(), m_Filename); }

std::string FileLogHandler::GetErrorsFilePath() const {
  return Utils::GetFilePath(DebugSystem::CurrentSessionId(), m_ErrorsFilename);
}

void FileLogHandler::Log(const std::string& log, const std::string& stack, const std::string& /*type*/) {
  if (m_Paused) return;
  std::string text = log + "\n";
  if (!stack.empty()) text += stack + (stack.back() == '\n' ? "" : "\n");
  Utils::AppendToFile(DebugSystem::CurrentSessionId(), m_Filename, text, EDebugFileTypes::DeviceLog);
}

void FileLogHandler::Log(const std::string& log, const std::string& stack, ELogType type) {
  Log(log, stack, std::string(LogTypeName(type)));
  if (type == ELogType::Error || type == ELogType::Exception) _AddError(log, stack, type);
}

void FileLogHandler::_AddError(const std::string& log, const std::string& stack, ELogType type) {
  if (m_NumErrorsAndExceptions < MAX_ERRORS_FOR_JSON) {
    const std::string session = DebugSystem::CurrentSessionId();
    const std::string stored = Utils::GetFileContents(session, m_ErrorsFilename);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    if (!stored.empty()) {
      list = nlohmann::ordered_json::parse(stored, nullptr, false);
      if (!list.is_array()) {
        // A damaged list is kept as it is; said once, on the engine's log
        // (a line logged inside a sink is not routed again).
        if (!m_DamageReported)
          Engine::Log::Error("[DebugSystem] the error list " + GetErrorsFilePath() +
                             " is damaged; it is kept as it is and gets no more entries");
        m_DamageReported = true;
        return;
      }
    }
    nlohmann::ordered_json entry;
    entry["Log"] = log;
    entry["Stack"] = stack;
    entry["Type"] = static_cast<int>(type);
    list.push_back(std::move(entry));
    Utils::WriteFileContents(session, m_ErrorsFilename,
                             list.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                             EDebugFileTypes::StructuredErrors);
  }
  ++m_NumErrorsAndExceptions;
}

}  // namespace Qzt::Debugging
