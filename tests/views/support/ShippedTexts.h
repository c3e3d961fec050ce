#pragma once
// The English text tables the content build ships, read from their sources,
// for views drawn with the words a player reads.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TestSupport.h"

namespace Testing {

// The English text table of that name as a term -> text object: "@prefix P"
// lines, then "Key = Text" lines naming the term P + Key. Empty when the
// table is missing.
inline nlohmann::json ShippedTerms(const std::string& table) {
  const std::filesystem::path root = std::filesystem::path(SourcePath(__FILE__)).parent_path() / "../../..";
  std::ifstream file(root / "content/src/Text/en-GB" / (table + ".txt"));
  nlohmann::json terms = nlohmann::json::object();
  std::string prefix, line;
  while (std::getline(file, line)) {
    if (line.rfind("@prefix ", 0) == 0) {
      prefix = line.substr(8);
      continue;
    }
    const auto equals = line.find(" = ");
    if (line.empty() || line[0] == '#' || equals == std::string::npos) continue;
    terms[prefix + line.substr(0, equals)] = line.substr(equals + 3);
  }
  return terms;
}

}  // namespace Testing
