/*
 * Reads a folder of authored JSON files and hands files' bytes to a bundle. Read walks the folder,
 * parses each file as JSON and, for names with the template suffix, also as a scene template, and
 * returns those that pass; a fault goes to the diagnostics and the walk goes on. AddAll takes its
 * own list of path and bytes, so the caller decides between the two steps where each file goes.
 */
#include "content/tools/JsonFolder.h"

#include <algorithm>
#include <filesystem>

#include "content/tools/BundleWriter.h"
#include "content/tools/SourceTree.h"
#include "engine/assets/TemplateAsset.h"

namespace Vesko::ContentBuild {

namespace fs = std::filesystem;

bool JsonFolder::EndsWith(const std::string& text, const std::string& end) {
  // The size is tested first, as the unsigned subtraction would wrap round for a text shorter than
  // the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::vector<JsonFolder::File> JsonFolder::Read(const std::string& folder, const std::string& where,
                                               Diagnostics& diag) {
  std::vector<File> files;
  if (!fs::is_directory(folder)) {
    diag.Error({folder, 0}, "no folder " + where);
    return files;
  }
  std::vector<fs::path> paths;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) paths.push_back(entry.path());
  // Directory iteration has no fixed order; sorting keeps the result and the errors in the same
  // order on every run.
  std::sort(paths.begin(), paths.end());
  for (const fs::path& path : paths) {
    File file;
    file.path = fs::relative(path, folder).generic_string();
    const SourceLocation at{where + "/" + file.path, 0};
    if (!SourceTree::ReadFile(path.string(), file.bytes)) {
      diag.Error(at, "cannot read the file");
      continue;
    }
    try {
      file.json = nlohmann::json::parse(file.bytes);
    } catch (const std::exception& e) {
      diag.Error(at, std::string("not valid JSON: ") + e.what());
      continue;
    }
    if (EndsWith(file.path, kTemplateSuffix)) {
      // The template's name is the file name without its folders and suffix:
      // "Menus/Main.template.json" is parsed as "Main". Only success or failure is used here.
      const std::string stem = path.filename().string();
      std::string error;
      if (!Engine::TemplateAsset::Parse(file.bytes, stem.substr(0, stem.size() - std::string(kTemplateSuffix).size()),
                                        error)) {
        diag.Error(at, "not a scene template: " + error);
        continue;
      }
      file.isTemplate = true;
    }
    files.push_back(std::move(file));
  }
  return files;
}

void JsonFolder::AddAll(const std::vector<Packed>& files, const std::string& bundle, BundleWriter& out) {
  for (const Packed& file : files) out.Add(bundle, file.path, file.bytes);
}

}  // namespace Vesko::ContentBuild
