/*
 * Parses small English and French term tables, runs TextCoverage::Check over the pair and compares
 * the errors it reports with an expected fragment. The parsing and the check write to one
 * Diagnostics, so the parse has to end without errors before the error count can speak for the
 * check alone. English goes in first and is the language French is measured against. A separate
 * test at the end drives TextTable by itself, to pin how bracketed plural forms are joined under a
 * term and written out as JSON.
 */
#include "content/tools/TextCoverage.h"

#include <gtest/gtest.h>

namespace Vesko::ContentBuild {
namespace {

// The table is read from the text argument; the path only labels it, so code "fr" gives
// content/src/Text/fr/Fixture.txt. Parse errors land in the caller's diag and do not stop the
// function.
ContentLanguage Language(const std::string& code, const std::string& name, const std::string& text,
                         Diagnostics& diag) {
  ContentLanguage l;
  l.code = code;
  l.name = name;
  l.texts.Parse(text, "content/src/Text/" + code + "/Fixture.txt", diag);
  return l;
}

// The prefix line turns Turn into Fixture/Turn, the name the expected messages use. The terms
// cover a single placeholder, a named value beside two numbered ones, and a counted term with two
// forms.
const char* kEnglish = R"(# fixture
@prefix Fixture/
Turn = {0}'s turn
Invite = Join room %ROOM_CODE% with {0}{1}
Score[one] = {0} point
Score[other] = {0} points
)";

struct Case {
  const char* name;
  const char* french;
  const char* expected;  // a fragment of the one error; empty: none
};

class TextCoverageCases : public testing::TestWithParam<Case> {};

TEST_P(TextCoverageCases, FailsNamingTermAndLanguage) {
  Diagnostics diag;
  std::vector<ContentLanguage> languages;
  // Order matters: the messages call English the language that has or lacks a term, and it is the
  // first entry here.
  languages.push_back(Language("en-GB", "English (UK)", kEnglish, diag));
  languages.push_back(Language("fr", "French", GetParam().french, diag));
  // Stops on a fixture that does not parse, since its error would otherwise be counted below as a
  // coverage error.
  ASSERT_FALSE(diag.HasErrors());
  TextCoverage::Check(languages, diag);
  const std::string expected = GetParam().expected;
  if (expected.empty()) {
    EXPECT_FALSE(diag.HasErrors()) << diag.Messages().front().text;
    return;
  }
  // One mistake must give exactly one error: MissingTerm leaves out Turn and may not also draw a
  // placeholder complaint. The count can be 0 here, so front() is guarded against an empty list.
  ASSERT_EQ(diag.ErrorCount(), 1) << (diag.Messages().empty() ? "" : diag.Messages().front().text);
  EXPECT_TRUE(diag.Contains(expected)) << diag.Messages().front().text;
}

// Complete passes with {1}{0} where English has {0}{1}, so the order of placeholders is free and
// only which ones occur counts. It also needs [many], a form English does not have. The other
// cases each depart from a full French text in one point. The case name becomes part of the test
// name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, TextCoverageCases,
    testing::Values(
        Case{"Complete",
             "@prefix Fixture/\nTurn = Au tour de {0}\nInvite = Salon %ROOM_CODE% avec {1}{0}\n"
             "Score[one] = {0} point\nScore[many] = {0} de points\nScore[other] = {0} points\n",
             ""},
        Case{"MissingTerm",
             "@prefix Fixture/\nInvite = Salon %ROOM_CODE% {0}{1}\nScore[one] = {0}\nScore[many] = {0}\n"
             "Score[other] = {0}\n",
             "the term Fixture/Turn has no French (fr) text"},
        Case{"NumberedPlaceholderDiffers",
             "@prefix Fixture/\nTurn = Au tour de {1}\nInvite = Salon %ROOM_CODE% {0}{1}\nScore[one] = {0}\n"
             "Score[many] = {0}\nScore[other] = {0}\n",
             "the French (fr) text of Fixture/Turn has the placeholders {1}, the English (UK) (en-GB) one {0}"},
        Case{"PresenceValueDropped",
             "@prefix Fixture/\nTurn = {0}\nInvite = Salon {0}{1}\nScore[one] = {0}\nScore[many] = {0}\n"
             "Score[other] = {0}\n",
             "text of Fixture/Invite has the placeholders"},
        Case{"PluralFormMissing",
             "@prefix Fixture/\nTurn = {0}\nInvite = %ROOM_CODE% {0}{1}\nScore[one] = {0}\nScore[other] = {0}\n",
             "the French (fr) text of Fixture/Score lacks its [many] form"},
        Case{"PlainTextForACountedTerm",
             "@prefix Fixture/\nTurn = {0}\nInvite = %ROOM_CODE% {0}{1}\nScore = {0} points\n",
             "the French (fr) text of Fixture/Score needs plural forms"},
        Case{"FormTheRuleNeverChooses",
             "@prefix Fixture/\nTurn = {0}\nInvite = %ROOM_CODE% {0}{1}\nScore[one] = {0}\nScore[two] = {0}\n"
             "Score[many] = {0}\nScore[other] = {0}\n",
             "has a [two] form, which the language's plural rule never chooses"},
        Case{"TermTheFirstLanguageLacks",
             "@prefix Fixture/\nTurn = {0}\nInvite = %ROOM_CODE% {0}{1}\nScore[one] = {0}\nScore[many] = {0}\n"
             "Score[other] = {0}\nExtra = de trop\n",
             "the French (fr) texts define Fixture/Extra, which English (UK) (en-GB) does not have"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(TextTableForms, FormsJoinUnderTheirTermAndWriteBackAsTheStoreReadsThem) {
  Diagnostics diag;
  TextTable table;
  // Two lines are errors: the second More[one], and Plain[one] after Plain was given as plain
  // text. Odd[bracket] is accepted because bracket is no plural form, so the brackets stay in the
  // term's name.
  table.Parse("@prefix P/\nMore[one] = one more\nMore[other] = {0} more\nOdd[bracket] = kept\nMore[one] = again\n"
              "Plain = x\nPlain[one] = y\n",
              "Fixture.txt", diag);
  EXPECT_TRUE(table.Contains("P/More"));
  // A term with forms answers with its [other] text, not with the form that came first.
  EXPECT_EQ(table.Entries().at("P/More").text, "{0} more");
  EXPECT_TRUE(table.Contains("P/Odd[bracket]"));
  EXPECT_EQ(diag.ErrorCount(), 2);
  EXPECT_TRUE(diag.Contains("the one form of P/More is already defined"));
  EXPECT_TRUE(diag.Contains("term P/Plain is already defined as a plain text"));
  const std::string json = table.ToJson();
  // The first definition survives the duplicate, so "one more" is written and not "again". Each
  // form has its own key, and no bare P/More key may appear.
  EXPECT_NE(json.find("\"P/More[one]\": \"one more\""), std::string::npos) << json;
  EXPECT_EQ(json.find("\"P/More\":"), std::string::npos) << json;
}

}  // namespace
}  // namespace Vesko::ContentBuild
