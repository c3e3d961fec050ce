/*
 * Builds a tab-indented text of nested, quoted blocks and writes it to disk. BuildExport resets
 * the shared buffer and indent level, then the line and block helpers append to them, so every
 * opened block has to be closed within the same run. Export finishes the whole text before it
 * touches the destination and turns a write failure into a logged false.
 */
#include "game/content/StatusCollection.h"

#include <exception>

#include "core/filesystem/File.h"
#include "core/logging/M.h"
#include "engine/localization/Localizer.h"
#include "game/content/Status.h"
#include "game/utils/ULocalization.h"

namespace Vesko::DataStore {

namespace {
constexpr std::string_view kChannel = "StatusCollection";

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// "Chinese Simplified" gives "chinese"; a name without a space is kept whole, because substr cuts
// an npos length at the end of the text.
std::string FirstWordLowerCase(const std::string& name) {
  std::string word = name.substr(0, name.find(' '));
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}
}  // namespace

void StatusCollection::_WriteLine(const std::string& line) {
  m_Export.append(static_cast<std::size_t>(std::max(m_IndentLevel, 0)), '\t');
  m_Export += line;
  m_Export += '\n';
}

void StatusCollection::_OpenBlock() {
  _WriteLine("{");
  ++m_IndentLevel;
}

// The level drops before the brace is written, so it lines up with its opening brace.
void StatusCollection::_CloseBlock() {
  --m_IndentLevel;
  _WriteLine("}");
}

std::string StatusCollection::BuildExport() {
  m_Export.clear();
  m_IndentLevel = 0;
  _WriteLine(Quoted("lang"));
  _OpenBlock();
  for (const auto& language : Engine::Localization::Localizer::GetLanguages(true)) {
    _WriteLine(Quoted(FirstWordLowerCase(language.name)));
    _OpenBlock();
    _WriteLine(Quoted("tokens"));
    _OpenBlock();
    for (const auto& record : Collection) {
      auto status = std::dynamic_pointer_cast<Status>(record);
      // A record that is not a Status has no key to write and adds no line.
      if (!status) continue;
      const std::string text = U::GetLocalization(status->SteamContentLocKey, true, 0, true, false, nullptr,
                                                  language.name);
      _WriteLine(Quoted(status->SteamKey) + "\t" + Quoted(text));
    }
    _CloseBlock();
    _CloseBlock();
  }
  _CloseBlock();
  return m_Export;
}

bool StatusCollection::Export(const std::string& destination) {
  const std::string text = BuildExport();
  try {
    Qzt::FileSystem::File::WriteAllText(destination, text);
  } catch (const std::exception& e) {
    QztLogger::M::LogError(kChannel, "could not export to " + destination + ": " + e.what());
    return false;
  }
  QztLogger::M::Log(kChannel, "exported to " + destination);
  return true;
}

}  // namespace Vesko::DataStore
