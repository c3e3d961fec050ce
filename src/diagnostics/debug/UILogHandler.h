#pragma once
// The on-screen log: one row per routed line while its window is built (it
// is when the sink's switch is on), titled with the line, coloured by its
// level, with the stack as content that the row's button shows and hides.
// The open button's label counts the errors and warnings seen. Rows are
// never removed; the counts survive a rebuilt window.

#include <optional>
#include <string>
#include <vector>

#include "diagnostics/debug/ILogHandler.h"

namespace Qzt::Debugging {

// One row of the window.
struct UILogEntry {
  struct Colour {
    float R = 1, G = 1, B = 1, A = 1;
    bool operator==(const Colour&) const = default;
  };
  static constexpr Colour kWarning{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  static constexpr Colour kError{1.0f, 0.0f, 0.0f, 1.0f};
  // The content text a row starts with, above its trace.
  static constexpr const char* kTemplateContent = "Stack trace:";

  std::string Title;
  // None: the template's own colour.
  std::optional<Colour> TitleColour;
  // None: the row has no content part, and its button does nothing.
  std::optional<std::string> Content;
  bool Interactive = false;
  bool ContentShown = false;

  void Set(const std::string& log, const std::string& type, const std::string& trace);
  // The row's button: shows or hides the content (nothing without one).
  void Click();
};

class UILogHandler : public ILogHandler {
public:
  static constexpr const char* kTypeName = "Qzt.Debugging.UILogHandler";
  // The window's root as it shows in the scene.
  static constexpr const char* kRootName = "LogUI(Clone)";

  // Builds the window when the sink's switch is on.
  UILogHandler();

  std::string TypeName() const override { return kTypeName; }
  void Log(const std::string& log, const std::string& stack, ELogType type) override;
  void Log(const std::string& log, const std::string& stack, const std::string& type) override;
  void OnEnabled(const std::string& handler, bool enabled) override;
  void Pause(bool pause) override { m_Paused = pause; }

  bool HasWindow() const { return m_Built; }
  bool IsShown() const { return m_Shown; }
  void _Show(bool show);
  const std::vector<UILogEntry>& Rows() const { return m_Rows; }
  std::vector<UILogEntry>& Rows() { return m_Rows; }
  // "LOGS <color='red'>(errors)</color> <color='yellow'>(warnings)</color>"
  const std::string& OpenButtonLabel() const { return m_OpenButtonText; }
  int Warnings() const { return numWarnings; }
  int Errors() const { return numErrors; }

private:
  void _Init();
  void _Destroy();
  void _UpdateLabel();

  std::vector<UILogEntry> m_Rows;
  std::string m_OpenButtonText;
  int numWarnings = 0;
  int numErrors = 0;
  bool m_Paused = false;
  bool m_Built = false;
  bool m_Shown = false;
};

}  // namespace Qzt::Debugging
