#pragma once
// The names the code uses for content, taken from the sources so that code
// and content cannot drift apart:
//
//   Vesko::DataStore::EAchievement       one member per Achievement record's ID,
//   Vesko::DataStore::EAchievementStat   and per AchievementStat record's Id, numbered
//                                        in content order, then Count
//   Vesko::Audio::AudioFiles             one text constant per Audio record's Name
//   Vesko::LocKeys::<Sheet>              one text constant per text key of the first
//                                        language, one class per first key segment:
//                                        "Buttons/Button/Play" is Buttons::BUTTON_PLAY
//
// Enum members keep the entry as written (blanks removed); constants are named
// by the import's rule (Qzt::DataStore::StringUtils::ToConstantName). An entry
// that makes no C++ name, or the same name as another, is a content fault at
// its line. content_tool checks the vocabulary with everything else;
// content_vocabulary writes it as headers into the build tree before the
// game's libraries compile. It reads the sources without the game's record
// classes, so it needs none of the libraries that include what it writes.

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class SourceTree;

struct VocabularyEntry {
  std::string name;   // the member or constant name
  std::string value;  // the entry as the content writes it
  SourceLocation where;
};

struct VocabularyClass {
  std::string name;
  std::vector<VocabularyEntry> constants;
};

class ContentVocabulary {
public:
  std::vector<VocabularyEntry> achievements;      // EAchievement, Count left out
  std::vector<VocabularyEntry> achievementStats;  // EAchievementStat, Count left out
  std::vector<VocabularyEntry> audioFiles;        // AudioFiles, in content order
  std::vector<VocabularyClass> locKeys;           // the LocKeys classes, by name; keys sorted

  // Faults go to diag; what is sound is kept.
  static ContentVocabulary Collect(const SourceTree& sources, Diagnostics& diag);

  // The headers, each as its file name ("EAchievement.h") and text.
  std::vector<std::pair<std::string, std::string>> Headers() const;
  // Writes the headers into the folder. A header whose text is unchanged is
  // left untouched, so a content change that keeps every name recompiles
  // nothing. False, with the reason, when a file cannot be written.
  bool Write(const std::string& folder, std::string& error) const;

  // content_vocabulary --src <folder> --out <folder> [--stamp <file>]:
  // 0 on success, 1 when the content has faults, 2 for bad usage.
  static int Main(int argc, char** argv, std::ostream& out, std::ostream& err);
};

}  // namespace Vesko::ContentBuild
