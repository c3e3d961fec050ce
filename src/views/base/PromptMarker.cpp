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

}  // namespace Vesko::View
