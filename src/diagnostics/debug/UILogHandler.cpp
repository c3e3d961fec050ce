/*
 * Holds the state of an on-screen log window: its rows, two counters and the label text made from
 * them. The constructor and OnEnabled decide whether the window is built. Log takes a line only
 * while it is built and not paused, and then remakes the label, which would otherwise lag behind
 * the counters.
 */
#include "diagnostics/debug/UILogHandler.h"

#include "diagnostics/debug/DebugSystem.h"

namespace Qzt::Debugging {

void UILogEntry::Set(const std::string& log, const std::string& type, const std::string& trace) {
  Title = log;
  if (type == "Warning")
    TitleColour = kWarning;
  else if (type == "Error" || type == "Exception")
    TitleColour = kError;
  if (!trace.empty()) {
    // A trace "at f" gives the content "Stack trace:\nat f", hidden until the first Click.
    Content = std::string(kTemplateContent) + "\n" + trace;
    Interactive = true;
  } else {
    Content.reset();
    Interactive = false;
  }
  ContentShown = false;
}

void UILogEntry::Click() {
  if (Interactive && Content) ContentShown = !ContentShown;
}

UILogHandler::UILogHandler() {
  _UpdateLabel();
  if (DebugSystem::IsEnabled(kTypeName)) _Init();
}

void UILogHandler::_Init() {
  m_Rows.clear();
  m_Built = true;
  _Show(false);
}

void UILogHandler::_Destroy() {
  m_Built = false;
  m_Shown = false;
  m_Rows.clear();
}

// Keeps the rule that a window is shown only if it is built: before _Init, _Show(true) leaves it
// hidden.
void UILogHandler::_Show(bool show) { m_Shown = m_Built && show; }

void UILogHandler::_UpdateLabel() {
  m_OpenButtonText = "LOGS <color='red'>(" + std::to_string(numErrors) + ")</color> <color='yellow'>(" +
                     std::to_string(numWarnings) + ")</color>";
}

void UILogHandler::OnEnabled(const std::string& handler, bool enabled) {
  if (handler != kTypeName) return;
  if (enabled)
    _Init();
  else
    _Destroy();
}

void UILogHandler::Log(const std::string& log, const std::string& stack, ELogType type) {
  Log(log, stack, std::string(LogTypeName(type)));
}

void UILogHandler::Log(const std::string& log, const std::string& stack, const std::string& type) {
  if (m_Paused || !m_Built) return;
  // Other types are not counted but still get a row.
  if (type == "Warning")
    ++numWarnings;
  else if (type == "Error" || type == "Exception")
    ++numErrors;
  m_Rows.emplace_back().Set(log, type, stack);
  _UpdateLabel();
}

}  // namespace Qzt::Debugging
