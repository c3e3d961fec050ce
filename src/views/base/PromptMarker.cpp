/*
 * Formats and logs a prompt's line, and logs its targets once they have settled.
 */
#include "views/base/PromptMarker.h"

#include "core/logging/M.h"
#include "engine/ui/text/RichTextParser.h"

namespace Vesko::View {

std::string PromptMarker::Line(std::string_view name, std::string_view words) {
  std::string line = "[VQA: PROMPT ";
  line += name;
  line += "] ";
  line += Engine::UI::RichTextParser::StripTags(words);
  return line;
}

void PromptMarker::Log(std::string_view name, std::string_view words) {
  QztLogger::M::Log(kLogChannel, Line(name, words));
}

void PromptMarker::UpdateTargets(PromptTargets::List targets) {
  if (!m_Shown) return;
  const bool still = m_Targets && *m_Targets == targets;
  if (still && (!m_LastTargets || *m_LastTargets != targets)) {
    PromptTargets::Log(m_Name, targets);
    m_LastTargets = targets;
  }
  // Stored whether or not it was logged, as the next frame compares with it: lists A, B, B are
  // logged once, on the third call.
  m_Targets = std::move(targets);
}

}  // namespace Vesko::View
