#pragma once
// An authored folder of JSON files copied into a bundle as they are (the
// menus, the layouts). Reading checks each file: it can be read, it is
// valid JSON, and a scene template (".template.json") parses as one. Faults
// are reported at "<where>/<path>".

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class BundleWriter;

class JsonFolder {
public:
  static constexpr const char* kTemplateSuffix = ".template.json";

  struct File {
    std::string path;  // relative to the folder, '/' separated
    std::string bytes;
    nlohmann::json json;
    bool isTemplate = false;  // a scene template that parsed
  };

  // A file as it goes into a bundle.
  struct Packed {
    std::string path;  // as in the bundle
    std::string bytes;
  };

  // Every regular file below folder, in path order; files with a fault are
  // left out. A missing folder is an error at where.
  static std::vector<File> Read(const std::string& folder, const std::string& where, Diagnostics& diag);
  static bool EndsWith(const std::string& text, const std::string& end);
  static void AddAll(const std::vector<Packed>& files, const std::string& bundle, BundleWriter& out);
};

}  // namespace Vesko::ContentBuild
