/*
 * Lists the source folder, sorts the paths and sends each file by its extension or place to the
 * record parser, the board texts or the language texts. Language files are only gathered in that
 * pass; they are parsed into their tables once the whole folder has been read. Faults are reported
 * to the diagnostics and reading goes on with the next file.
 */
#include "content/tools/SourceTree.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "content/tools/TextUtil.h"

namespace Vesko::ContentBuild {

namespace fs = std::filesystem;

namespace {

using FileTexts = std::vector<std::pair<std::string, std::string>>;  // file, text

void ReadLanguages(const FileTexts& languageLines, const std::map<std::string, FileTexts>& texts,
                   std::vector<ContentLanguage>& languages, Diagnostics& diag) {
  for (const auto& [file, text] : languageLines) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
      // Counted before blank and comment lines are skipped, so a reported number matches the file.
      ++n;
      const std::string t = Trim(line);
      if (t.empty() || t[0] == '#') continue;
      // Splits at the first '=': "en-GB = English (UK)" gives the code "en-GB" and the name
      // "English (UK)".
      const auto eq = t.find('=');
      if (eq == std::string::npos) {
        diag.Error({file, n}, "expected '<code> = <language name>'");
        continue;
      }
      ContentLanguage language;
      language.code = Trim(t.substr(0, eq));
      language.name = Trim(t.substr(eq + 1));
      languages.push_back(std::move(language));
    }
  }
  for (const auto& [code, files] : texts) {
    // Named in the capture: clang 14 cannot capture a structured binding.
    auto it = std::find_if(languages.begin(), languages.end(),
                           [&code = code](const ContentLanguage& l) { return l.code == code; });
    if (it == languages.end()) {
      // Reported once per language, against its first file; its other files are passed over.
      diag.Error({files.front().first, 0}, "texts of the language '" + code + "', which Text/languages.txt does not list");
      continue;
    }
    for (const auto& [file, text] : files) it->texts.Parse(text, file, diag);
  }
}

}  // namespace

bool SourceTree::ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  text = s.str();
  // An empty file sets the fail bit on s, not on in, so it counts as read, with empty text.
  return !in.bad();
}

SourceTree SourceTree::Read(const std::string& root, Diagnostics& diag) {
  SourceTree tree;
  FileTexts languageLines;
  std::map<std::string, FileTexts> texts;  // language code -> its files
  std::vector<fs::path> files;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error))
    if (it->is_regular_file()) files.push_back(it->path());
  if (error) diag.Error({root, 0}, "cannot list the source folder: " + error.message());
  // Directory iteration has no fixed order; sorting makes the order of records and messages
  // repeatable.
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    const std::string rel = fs::relative(path, root).generic_string();
    const std::string shown = "content/src/" + rel;
    std::string text;
    if (!ReadFile(path.string(), text)) {
      diag.Error({shown, 0}, "cannot read the file");
      continue;
    }
    const std::string ext = path.extension().string();
    if (ext == ".rec") {
      tree.records.push_back(RecordSource::Parse(text, shown, diag));
    } else if (ext == ".map") {
      tree.boardTexts.push_back({shown, text});
    } else if (rel == "Text/languages.txt") {
      languageLines.push_back({shown, text});
    } else if (StartsWith(rel, "Text/") && ext == ".txt" && std::count(rel.begin(), rel.end(), '/') >= 2) {
      // "Text/en-GB/Rooms.txt" has its next slash at 10, so five characters from 5 give "en-GB".
      // The two slashes required above ensure that slash exists.
      const std::string code = rel.substr(5, rel.find('/', 5) - 5);
      texts[code].push_back({shown, text});
    } else if (ext == ".md") {
      continue;  // notes for people
    } else {
      diag.Error({shown, 0}, "a source file of no known kind (.rec, .map, Text/<code>/*.txt)");
    }
  }
  // Has to wait for the loop's end: Text/en-GB/ sorts before Text/languages.txt, so texts can turn
  // up before their language is known.
  ReadLanguages(languageLines, texts, tree.languages, diag);
  return tree;
}

// The pointers lead into records, so they hold only while the tree lives and that vector is
// unchanged.
std::vector<const RecordFile*> SourceTree::FilesOf(const std::string& kind) const {
  std::vector<const RecordFile*> out;
  for (const RecordFile& file : records)
    if (file.objectPath.empty() && file.collectionType == kind) out.push_back(&file);
  return out;
}

}  // namespace Vesko::ContentBuild
