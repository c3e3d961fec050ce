/*
 * Checks the helpers that turn a localisation term into text, above all what they return and log
 * when there is no text to show. The fixture loads a small set of English and French terms into
 * the process-wide Localizer, and each test then compares the returned string with the errors
 * captured during the call. The Localizer is reset before and after every test, so a language
 * chosen in one does not reach the next.
 */
#include "game/utils/ULocalization.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "core/logging/M.h"
#include "engine/localization/CustomStorage.h"
#include "engine/localization/Localizer.h"
#include "support/TestSupport.h"

namespace Vesko {
namespace {

using Engine::LogLevel;
using Engine::Localization::Localizer;

// Keeps the package's language choice out of the process-wide preferences.
class MemoryStorage : public Engine::Localization::CustomStorage {
public:
  std::string GetString(const std::string& key, const std::string& def) override {
    // Uses find rather than operator[], which would insert the missing key and make HasKey report
    // it afterwards.
    auto it = values.find(key);
    return it == values.end() ? def : it->second;
  }
  void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
  bool HasKey(const std::string& key) override { return values.count(key) != 0; }
  void DeleteKey(const std::string& key) override { values.erase(key); }
  // There is nothing to flush: the values live in this object and go with it.
  void Save() override {}
  std::map<std::string, std::string> values;
};

class ULocalizationTest : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::ResetForTests();
    QztLogger::M::Init();
    Localizer::Reset();
    Localizer::SetSystemLanguageCode(std::string());
    // A new storage for each test, so the French chosen in one test is not found by another.
    Localizer::SetStorage(std::make_shared<MemoryStorage>());
    ASSERT_TRUE(Localizer::AddLanguagesText(R"j([
      {"name": "English (UK)", "code": "en-GB"},
      {"name": "French", "code": "fr"}
    ])j"));
    // Each entry serves one outcome: a term that exists with empty text, one that French lacks, a
    // valid format, and a format asking for argument 5 when only two are given.
    ASSERT_TRUE(Localizer::AddTermsText("en-GB", R"j({
      "Buttons/Button/Play": "Play",
      "Buttons/Button/Untranslated": "",
      "Only/English": "Only in English",
      "Turn/Text": "{0} rolled {1}",
      "Broken/Format": "{0} rolled {5}"
    })j"));
    ASSERT_TRUE(Localizer::AddTermsText("fr", R"j({"Buttons/Button/Play": "Jouer"})j"));
    Localizer::Initialize();
    // The expected log messages name en-GB, so a different starting language would make the later
    // failures misleading.
    ASSERT_EQ(Localizer::CurrentLanguageCode(), "en-GB");
  }
  void TearDown() override { Localizer::Reset(); }
};

TEST_F(ULocalizationTest, GetLocalizationFallsBackToTheTermAndLogsWhy) {
  struct Case {
    const char* term;
    // Either a code or a name will do, as the "fr" and "French" cases show.
    const char* language;  // empty: the current one
    const char* expected;
    const char* error;     // empty: none
  };
  const Case cases[] = {
      {"Buttons/Button/Play", "", "Play", ""},
      {"Buttons/Button/Play", "fr", "Jouer", ""},
      {"Buttons/Button/Play", "French", "Jouer", ""},
      {"", "", "", "[Utils] Term  was empty or null"},
      {"No/Such/Term", "", "No/Such/Term", "[Utils] No/Such/Term does not exist in loc data for language: en-GB"},
      {"Buttons/Button/Untranslated", "", "Buttons/Button/Untranslated",
       "[Utils] Buttons/Button/Untranslated is not localized for language: en-GB"},
      // No text in the asked language: the term shows, never another language's text.
      {"Only/English", "fr", "Only/English", "[Utils] Only/English is not localized for language: en-GB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.term) + " in '" + c.language + "'");
    // A new capture for each case starts the error count at zero.
    Testing::LogCapture log;
    // The middle arguments are spelled out only to reach the last parameter, the language.
    EXPECT_EQ(U::GetLocalization(c.term, true, 0, true, false, nullptr, c.language), c.expected);
    if (*c.error) {
      EXPECT_EQ(log.Count(LogLevel::Error), 1);
      EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
    } else {
      EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
  }
}

// The error names the current language, not the one asked for: the table above asks for "fr" while
// English is current and gets en-GB in the message. Here French itself is current, so the message
// says fr.
TEST_F(ULocalizationTest, TheCurrentLanguageCodeIsNamedInTheLog) {
  ASSERT_TRUE(Localizer::SetCurrentLanguage("French"));
  Testing::LogCapture log;
  EXPECT_EQ(U::GetLocalization("Only/English"), "Only/English");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Utils] Only/English is not localized for language: fr"));
  EXPECT_EQ(U::GetLocalization("Buttons/Button/Play"), "Jouer");
}

// An unknown term is an ordinary answer here, false with no error. A term with empty text counts
// as existing but logs one error, and an empty term gives false and one error.
TEST_F(ULocalizationTest, TryGetLocalizationTellsExistenceAndLogsOnlyRealFaults) {
  struct Case {
    const char* term;
    bool exists;
    const char* result;
    int errors;
  };
  const Case cases[] = {
      {"Buttons/Button/Play", true, "Play", 0},
      {"No/Such/Term", false, "No/Such/Term", 0},
      {"Buttons/Button/Untranslated", true, "Buttons/Button/Untranslated", 1},
      {"", false, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    Testing::LogCapture log;
    // The old value shows that the result is overwritten in every case, even when the function
    // returns false.
    std::string result = "stale";
    EXPECT_EQ(U::TryGetLocalization(c.term, result), c.exists);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
  }
}

TEST_F(ULocalizationTest, GetLocalizationWithParamsFormatsAndKeepsWhatABadFormatHas) {
  {
    Testing::LogCapture log;
    EXPECT_EQ(U::GetLocalizationWithParams("Turn/Text", {"Ada", "7"}), "Ada rolled 7");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
  }
  {
    Testing::LogCapture log;
    // Argument 5 does not exist, so its placeholder stays as written while {0} is still filled in;
    // the player sees a partial text rather than none.
    EXPECT_EQ(U::GetLocalizationWithParams("Broken/Format", {"Ada", "7"}), "Ada rolled {5}");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Utils] Broken/Format is not a valid format for 2 argument(s)"));
  }
  {
    Testing::LogCapture log;
    // A missing term comes back as the term itself, even though parameters were supplied.
    EXPECT_EQ(U::GetLocalizationWithParams("No/Such/Term", {"x"}), "No/Such/Term");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No/Such/Term does not exist in loc data"));
  }
}

}  // namespace
}  // namespace Vesko
