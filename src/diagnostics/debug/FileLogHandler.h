#pragma once
// The session's log on disk: every routed line appended to "Log_<stamp>_
// <product>.txt" (with its stack lines, when it has any), and the first 100
// errors and exceptions of the handler's life kept as a JSON list in
// "Errors_<stamp>_<product>.json" ({"Log", "Stack", "Type"}), rewritten
// whole on each. Pausing stops the log file only.

#include <string>

#include "diagnostics/debug/ILogHandler.h"

namespace Qzt::Debugging {

class FileLogHandler : public ILogHandler {
public:
  static constexpr const char* kTypeName = "Qzt.Debugging.FileLogHandler";
  static constexpr int MAX_ERRORS_FOR_JSON = 100;

  FileLogHandler();

  std::string TypeName() const override { return kTypeName; }
  void Log(const std::string& log, const std::string& stack, ELogType type) override;
  void Log(const std::string& log, const std::string& stack, const std::string& type) override;
  void OnEnabled(const std::string& /*handler*/, bool /*enabled*/) override {}
  void Pause(bool pause) override { m_Paused = pause; }

  std::string GetLogFilePath() const;
  std::string GetErrorsFilePath() const;
  const std::string& LogFileName() const { return m_Filename; }
  const std::string& ErrorsFileName() const { return m_ErrorsFilename; }
  int ErrorsAndExceptions() const { return m_NumErrorsAndExceptions; }

private:
  void _AddError(const std::string& log, const std::string& stack, ELogType type);

  std::string m_Filename;
  std::string m_ErrorsFilename;
  bool m_Paused = false;
  int m_NumErrorsAndExceptions = 0;
  bool m_DamageReported = false;
};

}  // namespace Qzt::Debugging
