/*
 * Gathers the messages of a build in the order they arrive and prints them that way, with a
 * running error count beside the list.
 */
#include "content/tools/Diagnostics.h"

#include <ostream>

#include "engine/core/Text.h"

namespace Vesko::ContentBuild {

std::string SourceLocation::ToString() const {
  if (file.empty()) return "<content>";
  return line > 0 ? file + ":" + std::to_string(line) : file;
}

void Diagnostics::Error(const SourceLocation& where, std::string text) {
  m_Messages.push_back({Severity::Error, where, std::move(text)});
  // Must rise with each stored error, since callers such as ContentValidator::Validate judge
  // success by this count, not by the list.
  ++m_ErrorCount;
}

void Diagnostics::Warning(const SourceLocation& where, std::string text) {
  m_Messages.push_back({Severity::Warning, where, std::move(text)});
}

bool Diagnostics::Contains(const std::string& fragment) const {
  for (const Message& m : m_Messages)
    if (m.text.find(fragment) != std::string::npos) return true;
  return false;
}

void Diagnostics::Print(std::ostream& out) const {
  // A message quoting a source's text stays one line of bounded length.
  constexpr std::size_t kMaxShown = 1024;
  for (const Message& m : m_Messages)
    out << m.location.ToString() << ": " << (m.severity == Severity::Error ? "error" : "warning") << ": "
        << Engine::Text::Excerpt(m.text, kMaxShown) << '\n';
}

}  // namespace Vesko::ContentBuild
