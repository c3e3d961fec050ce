#pragma once
// Every authored source of the content, read but not yet built: the record
// files, the board maps and the texts of each language. Reading needs none of
// the game's classes, so the small generators of the build can share it with
// content_tool. The source folder holds
//   *.rec                  record files (RecordSource.h), any folder
//   *.map                  board maps (BoardCompiler.h)
//   Text/languages.txt     "<code> = <language name>", the first is the one every term needs
//   Text/<code>/*.txt      that language's texts (TextTable.h)
//   *.md                   notes for people, skipped

#include <string>
#include <utility>
#include <vector>

#include "content/tools/Diagnostics.h"
#include "content/tools/RecordSource.h"
#include "content/tools/TextTable.h"

namespace Vesko::ContentBuild {

struct ContentLanguage {
  std::string name;  // "English (UK)"
  std::string code;  // "en-GB"
  TextTable texts;
};

class SourceTree {
public:
  std::vector<RecordFile> records;                               // in path order
  std::vector<std::pair<std::string, std::string>> boardTexts;   // file, text
  std::vector<ContentLanguage> languages;                        // in the order languages.txt lists them

  // Files are read in path order, so Common/ comes before the themes; faults
  // go to diag and what could be read is kept.
  static SourceTree Read(const std::string& root, Diagnostics& diag);
  // The whole file; false when it cannot be read.
  static bool ReadFile(const std::string& path, std::string& text);

  // The language whose texts every term must have (the first one).
  const ContentLanguage* Primary() const { return languages.empty() ? nullptr : &languages.front(); }
  // The record files of one kind, in path order (stored-object files left out).
  std::vector<const RecordFile*> FilesOf(const std::string& kind) const;
};

}  // namespace Vesko::ContentBuild
