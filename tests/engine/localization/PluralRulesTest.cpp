/*
 * Checks how a count is turned into a plural category for a language, and how Localizer uses that
 * category to pick among the forms of a term. The first tests call the rule functions directly.
 * The fixture tests go through Localizer: the count gives a category, the category a form such as
 * "More[one]", and the count then replaces {0}. The last test covers the date order and short date
 * of the selected language's culture. Localizer is static, so the fixture resets it before and
 * after each test.
 */
#include "engine/localization/PluralRules.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/localization/Culture.h"
#include "engine/localization/Localizer.h"
#include "engine/time/DateTime.h"
#include "support/TestSupport.h"
#include "LocalizationTestSupport.h"

namespace Engine::Localization {
namespace {

constexpr PluralCategory O = PluralCategory::One;
constexpr PluralCategory X = PluralCategory::Other;

TEST(PluralRules, CategoriesOfTheShippedLanguagesForSmallCounts) {
  // Zero is what separates the languages: One in French and Brazilian Portuguese, Other in English
  // or German. 21 is Other throughout, so a rule must look at the whole number and not at its last
  // digit.
  const std::int64_t counts[] = {0, 1, 2, 5, 21};
  struct Row {
    const char* code;
    PluralCategory expected[5];
  };
  // Plain "pt" follows pt-BR, while pt-PT differs at zero. "fr_CA" shows that an underscore and
  // another region are accepted, and the unknown "xx" gets One for 1 and Other for the rest.
  const Row rows[] = {
      {"en-GB", {X, O, X, X, X}}, {"en-US", {X, O, X, X, X}}, {"fr", {O, O, X, X, X}},
      {"it", {X, O, X, X, X}},    {"de", {X, O, X, X, X}},    {"es", {X, O, X, X, X}},
      {"pt-BR", {O, O, X, X, X}}, {"pt", {O, O, X, X, X}},    {"pt-PT", {X, O, X, X, X}},
      {"fr_CA", {O, O, X, X, X}}, {"xx", {X, O, X, X, X}},
  };
  for (const Row& row : rows)
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(CardinalCategory(row.code, counts[i]), row.expected[i]) << row.code << " " << counts[i];
}

// Many needs a non-zero multiple of a million: 3000000 qualifies, 1000001 does not. These
// languages therefore report three categories, English and German two.
TEST(PluralRules, WholeMillionsAreManyWhereTheLanguageHasIt) {
  for (const char* code : {"fr", "it", "es", "pt-BR"}) {
    EXPECT_EQ(CardinalCategory(code, 1000000), PluralCategory::Many) << code;
    EXPECT_EQ(CardinalCategory(code, 3000000), PluralCategory::Many) << code;
    EXPECT_EQ(CardinalCategory(code, 1000001), PluralCategory::Other) << code;
    EXPECT_EQ(CardinalCategories(code).size(), 3u) << code;
  }
  for (const char* code : {"en-GB", "de"}) {
    EXPECT_EQ(CardinalCategory(code, 1000000), PluralCategory::Other) << code;
    EXPECT_EQ(CardinalCategories(code).size(), 2u) << code;
  }
  // The sign is ignored, so -1 counts as 1. INT64_MIN has no positive counterpart in 64 bits, so
  // it cannot simply be negated; its size, 2^63, is no multiple of a million, hence Other.
  EXPECT_EQ(CardinalCategory("en", -1), PluralCategory::One);
  EXPECT_EQ(CardinalCategory("fr", INT64_MIN), PluralCategory::Other);
}

class PluralTermsTest : public testing::Test {
protected:
  void SetUp() override {
    Localizer::Reset();
    Localizer::SetSystemLanguageCode(std::string());
    Localizer::SetStorage(std::make_shared<Testing::NoLanguageStorage>());
    ASSERT_TRUE(Localizer::AddLanguagesText(R"j([
      {"name": "English (UK)", "code": "en-GB"}, {"name": "French", "code": "fr"},
      {"name": "English (United States)", "code": "en-US"}])j"));
    // English has no "many" form, which the fallback check relies on, and "Plain" has no forms at
    // all.
    ASSERT_TRUE(Localizer::AddTermsText("en-GB", R"j({
      "More[one]": "and {0} other", "More[other]": "and {0} others", "Plain": "plain", "Odd[bracket]": "kept"})j"));
    ASSERT_TRUE(Localizer::AddTermsText("fr", R"j({
      "More[one]": "et {0} autre", "More[many]": "et {0} d'autres", "More[other]": "et {0} autres"})j"));
    Localizer::Initialize();
  }
  void TearDown() override { Localizer::Reset(); }
};

TEST_F(PluralTermsTest, TheCountChoosesTheFormOfTheCurrentLanguage) {
  EXPECT_EQ(*Localizer::GetFormattedPluralTranslation("More", 0), "and 0 others");
  EXPECT_EQ(*Localizer::GetFormattedPluralTranslation("More", 1), "and 1 other");
  // 21 is Other in English, which selects "and {0} others"; the count then fills {0}.
  EXPECT_EQ(*Localizer::GetFormattedPluralTranslation("More", 21), "and 21 others");
  ASSERT_TRUE(Localizer::SetCurrentLanguage("French"));
  EXPECT_EQ(*Localizer::GetFormattedPluralTranslation("More", 0), "et 0 autre");
  EXPECT_EQ(*Localizer::GetFormattedPluralTranslation("More", 2), "et 2 autres");
  EXPECT_EQ(*Localizer::GetFormattedPluralTranslation("More", 2000000), "et 2000000 d'autres");
  // A language without the form falls back to "other"; a plain term ignores the count.
  EXPECT_EQ(*Localizer::GetPluralTranslation("More", 1000000, "en-GB"), "and {0} others");
  EXPECT_EQ(*Localizer::GetPluralTranslation("Plain", 1, "en-GB"), "plain");
  EXPECT_FALSE(Localizer::GetPluralTranslation("Missing", 1).has_value());
  // A bracket that names no category belongs to the term's name.
  EXPECT_TRUE(Localizer::TermExists("Odd[bracket]"));
  // A recognised bracket makes the entry a form of "More", so the full key is not a term of its
  // own.
  EXPECT_FALSE(Localizer::TermExists("More[one]"));
}

TEST_F(PluralTermsTest, AskingWithoutACountLogsAndGivesTheOtherForm) {
  Testing::LogCapture log;
  EXPECT_EQ(*Localizer::GetTranslation("More"), "and {0} others");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"More\" has plural forms and was asked for without a count"));
  // Forgets the error above, so the count below concerns "Plain" alone.
  log.Clear();
  EXPECT_EQ(*Localizer::GetTranslation("Plain"), "plain");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Both English entries are selected with the bare code "en", so the code cannot tell them apart;
// the culture has to follow the named language.
TEST_F(PluralTermsTest, DatesFollowTheCultureOfTheChosenLanguage) {
  const DateTime march2 = *DateTime::FromParts(2026, 3, 2);
  struct Row {
    const char* name;
    const char* code;  // as the game selects it: without the region
    DateFieldOrder order;
    const char* shortDate;
  };
  const Row rows[] = {
      {"English (UK)", "en", DateFieldOrder::DayMonthYear, "02/03/2026"},
      {"English (United States)", "en", DateFieldOrder::MonthDayYear, "3/2/2026"},
      {"French", "fr", DateFieldOrder::DayMonthYear, "02/03/2026"},
  };
  for (const Row& row : rows) {
    ASSERT_TRUE(Localizer::SetLanguageAndCode(row.name, row.code));
    EXPECT_EQ(Localizer::CurrentDateFieldOrder(), row.order) << row.name;
    // A lone "d" means the culture's short date, unlike the "d" in "d MMMM", which is the day
    // number.
    EXPECT_EQ(Localizer::FormatDate(march2, "d"), row.shortDate) << row.name;
  }
  for (const char* code : {"en-GB", "fr", "it", "de", "es", "pt-BR"})
    EXPECT_EQ(Culture::Get(code).DateOrder(), DateFieldOrder::DayMonthYear) << code;
  EXPECT_EQ(Culture::Get("en-US").DateOrder(), DateFieldOrder::MonthDayYear);
}

}  // namespace
}  // namespace Engine::Localization
