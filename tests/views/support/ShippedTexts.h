#pragma once
// The English text tables the content build ships, read from their sources,
// for views drawn with the words a player reads, and the localiser set up
// with them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <initializer_list>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/localization/Localizer.h"
#include "engine/localization/PseudoLanguage.h"
#include "support/TestSupport.h"
#include "tests/engine/localization/LocalizationTestSupport.h"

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

// The localiser reset to English alone with the shipped tables of those
// names (fails, naming it, when a table is missing); Localizer::Reset
// undoes it.
inline ::testing::AssertionResult UseShippedEnglish(std::initializer_list<const char*> tables) {
  using Engine::Localization::Localizer;
  Localizer::Reset();
  Localizer::SetSystemLanguageCode(std::string());
  Localizer::SetStorage(std::make_shared<NoLanguageStorage>());
  Localizer::AddLanguagesText(R"j([{"name": "English", "code": "en-GB"}])j");
  for (const char* table : tables) {
    const nlohmann::json terms = ShippedTerms(table);
    if (terms.empty()) return ::testing::AssertionFailure() << "no text table " << table;
    Localizer::AddTermsText("en-GB", terms.dump());
  }
  Localizer::Initialize();
  return ::testing::AssertionSuccess();
}

// As UseShippedEnglish, then the pseudo-language made from those texts
// chosen, so that a screen's words read "[Ŵôŕðš]" when they come from the
// term tables (UnlocalisedLabels finds the others).
inline ::testing::AssertionResult UseShippedPseudo(std::initializer_list<const char*> tables) {
  using Engine::Localization::Localizer;
  using Engine::Localization::PseudoLanguage;
  ::testing::AssertionResult english = UseShippedEnglish(tables);
  if (!english) return english;
  if (!PseudoLanguage::AddTo(Localizer::Store(), "en-GB") || !Localizer::SetCurrentLanguageCode(PseudoLanguage::kCode))
    return ::testing::AssertionFailure() << "the pseudo-language cannot be chosen";
  return ::testing::AssertionSuccess();
}

}  // namespace Testing
