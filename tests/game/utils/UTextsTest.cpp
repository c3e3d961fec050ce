/*
 * Tests the text helpers: variables replaced between delimiters, localisation terms of enum
 * values, titles and dates worded by language code, and escaped mail links. Tables of cases run
 * row by row under SCOPED_TRACE, so a failure names its row. Tests that depend on the current
 * language share a fixture that resets the static Localizer before and after each of them, since
 * the chosen language would otherwise carry over. The others pass the text, resolver or language
 * code as arguments.
 */
#include "game/utils/UTexts.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "core/logging/M.h"
#include "engine/core/Application.h"
#include "engine/core/RecordingUrlOpener.h"
#include "engine/localization/CustomStorage.h"
#include "engine/localization/Localizer.h"
#include "engine/time/DateTime.h"
#include "game/content/ExtraCaseFile.h"
#include "game/state/EGameMode.h"
#include "game/state/EGameType.h"
#include "game/utils/StringExtensions.h"
#include "support/TestSupport.h"

namespace Vesko {
namespace {

using Engine::LogLevel;
using Engine::Localization::Localizer;

// An unknown name gives a visible marker, which tells a variable that was looked up in vain from
// one that was left in the text.
std::string Lookup(const std::map<std::string, std::string>& values, const std::string& name) {
  auto it = values.find(name);
  return it == values.end() ? "<unknown>" : it->second;
}

// [SECTION] Variables

TEST(UTextsVariablesTest, NamesAreFoundBetweenSharedDelimiters) {
  using Names = std::vector<std::string>;
  struct Case {
    const char* text;
    char start;
    char end;
    Names names;
  };
  // With one character at both ends, a closing mark also opens the next name: %A%%B% reads as A,
  // the empty text between the middle marks, then B. Distinct delimiters do not overlap like this.
  // An opening brace inside a name belongs to the name, as in {a{b}, but one right before the
  // close adds an empty name, as in {a{}. A delimiter without its partner gives no name.
  const Case cases[] = {
      {"Room %ROOM_CODE% is open", '%', '%', {"ROOM_CODE"}},
      // The text between two variables is a name too.
      {"%A% at %B%", '%', '%', {"A", " at ", "B"}},
      {"%A%%B%", '%', '%', {"A", "", "B"}},
      {"{A}{B}", '{', '}', {"A", "B"}},
      {"{A}: {B}", '{', '}', {"A", "B"}},
      {"{a{b}", '{', '}', {"a{b"}},
      {"{a{}", '{', '}', {"a{", ""}},
      {"{}", '{', '}', {""}},
      {"unclosed %NAME", '%', '%', {}},
      {"closed% only", '%', '%', {}},
      {"", '%', '%', {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(U::FindVariableNames(c.text, c.start, c.end), c.names);
  }
}

TEST(UTextsVariablesTest, VariablesAreReplacedAndTheRestIsKept) {
  const std::map<std::string, std::string> data{{"ROOM_CODE", "4821"}, {"GAME_MODE", "Classic"},
                                                {"CRIME_SCENE", "Harrowmere"}};
  const U::VariableResolver resolve = [&](const std::string& name) { return Lookup(data, name); };
  struct Case {
    const char* text;
    const char* expected;
  };
  // In the second row the text between the two variables is itself enclosed by % marks, yet it
  // must come out unchanged, although Lookup would answer <unknown> for it. A lone % is plain
  // text.
  const Case cases[] = {
      {"Waiting for friends in room %ROOM_CODE%", "Waiting for friends in room 4821"},
      {"Playing %GAME_MODE% at %CRIME_SCENE%", "Playing Classic at Harrowmere"},
      {"%GAME_MODE%%CRIME_SCENE%", "ClassicHarrowmere"},
      {"%ROOM_CODE% and %ROOM_CODE%", "4821 and 4821"},
      {"Room %NOPE%", "Room <unknown>"},
      {"100% sure", "100% sure"},
      {"no variables", "no variables"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(U::ResolveVariables(c.text, '%', '%', resolve), c.expected);
  }
}

TEST(UTextsVariablesTest, NestedValuesAreResolvedUntilTheNestingLimit) {
  // Key i resolves to key i + 1, the last one to plain text.
  auto chain = [](int length) {
    // length is captured by value because the resolver is used after chain has returned.
    return [length](const std::string& name) {
      // Drops the leading k, so with length 50 the name k7 gives 7 and resolves to {k8}, while k49
      // gives the plain end.
      const int i = std::stoi(name.substr(1));
      return i + 1 < length ? "{k" + std::to_string(i + 1) + "}" : std::string("end");
    };
  };
  // k0 to k49 make 50 nested steps, which is still allowed; k50 would be one too many. The error
  // takes the place of the whole text: had it replaced only the variable, the outer brackets would
  // give <<ERROR>>.
  EXPECT_EQ(U::ResolveVariables("<{k0}>", '{', '}', chain(50)), "<end>");
  EXPECT_EQ(U::ResolveVariables("<{k0}>", '{', '}', chain(51)), "<ERROR>");

  const U::VariableResolver self = [](const std::string&) { return std::string("again {self}"); };
  EXPECT_EQ(U::ResolveVariables("{self}", '{', '}', self), "<ERROR>");
  // The last argument is the count to start from. At 51 even a text without variables fails, so
  // the limit is checked before the text is found to need no work; 50 is still accepted.
  EXPECT_EQ(U::ResolveVariables("plain", '{', '}', self, 51), "<ERROR>");
  EXPECT_EQ(U::ResolveVariables("plain", '{', '}', self, 50), "plain");
}

TEST(UTextsVariablesTest, TheIthVariableCountsItsPlaceTowardsTheLimit) {
  // n distinct plain variables: the deepest call is made with count n, so
  // 50 resolve and 51 do not.
  const U::VariableResolver upper = [](const std::string& name) { return "[" + name + "]"; };
  auto text = [](int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += "{v" + std::to_string(i) + "} ";
    return t;
  };
  // The variables run from v0 to v49, so finding [v49] shows that the last one was replaced too,
  // not just that no brace is left.
  const std::string fifty = U::ResolveVariables(text(50), '{', '}', upper);
  EXPECT_EQ(fifty.find('{'), std::string::npos);
  EXPECT_NE(fifty.find("[v49]"), std::string::npos);
  EXPECT_EQ(U::ResolveVariables(text(51), '{', '}', upper), "<ERROR>");
}

TEST(UTextsVariablesTest, AValueHoldingItselfTwiceEndsInAnErrorNotInExhaustedMemory) {
  QztLogger::M::Init();
  Testing::LogCapture log;
  // Replacing each {x} doubles the text: 3 characters become 6, then 12, and 15 such rounds would
  // give 98304. A limit of 50 nested steps alone would come far too late, so the length has to be
  // limited as well.
  const U::VariableResolver twice = [](const std::string&) { return std::string("{x}{x}"); };
  EXPECT_EQ(U::ResolveVariables("{x}", '{', '}', twice), "<ERROR>");
  // Both limits end in the same <ERROR>; only the message shows that the length limit was the one
  // that stopped it.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "grew the text beyond 65536 characters"));
}

// [SECTION] Terms and titles

enum class TestSetupPage { Theme = 0, GameMode = 1, NumberOfPlayers = 2, None = 3 };
// ToLocKey cannot know this enum, which exists only in this test, so the terms of its pages have
// to come from the names registered here.
ENGINE_ENUM(TestSetupPage, ByNumber, "Vesko.GameParamEntry+EGameParamSetupPage, Vesko", Theme, GameMode,
            NumberOfPlayers, None)

TEST(UTextsTermsTest, ButtonTermsOfModesTypesAndSetupPages) {
  using Data::EGameMode;
  using Data::EGameType;
  // A term is not always the name of its value: PlayWithFriends becomes OnlineWithFriends, Online
  // becomes OnlineMultiplayer and Theme becomes CrimeScene. Values without a button term give
  // their bare name, and a number outside the enum gives its digits, as 9 does.
  EXPECT_EQ(U::ToLocKey(EGameMode::Classic), "Buttons/Button/Classic");
  EXPECT_EQ(U::ToLocKey(EGameMode::Variant), "Buttons/Button/Variant");
  EXPECT_EQ(U::ToLocKey(EGameMode::ViriCards), "Buttons/Button/ViriCards");
  EXPECT_EQ(U::ToLocKey(EGameMode::None), "None");
  EXPECT_EQ(U::ToLocKey(EGameType::SinglePlayer), "Buttons/Button/SinglePlayer");
  EXPECT_EQ(U::ToLocKey(EGameType::PlayWithFriends), "Buttons/Button/OnlineWithFriends");
  EXPECT_EQ(U::ToLocKey(EGameType::Online), "Buttons/Button/OnlineMultiplayer");
  EXPECT_EQ(U::ToLocKey(EGameType::LocalPlay), "Buttons/Button/LocalPlay");
  EXPECT_EQ(U::ToLocKey(EGameType::Simulation), "Simulation");
  EXPECT_EQ(U::ToLocKey(static_cast<EGameType>(9)), "9");
  EXPECT_EQ(U::ToLocKey(TestSetupPage::Theme), "Buttons/Button/CrimeScene");
  EXPECT_EQ(U::ToLocKey(TestSetupPage::GameMode), "Buttons/Button/GameTypes");
  EXPECT_EQ(U::ToLocKey(TestSetupPage::NumberOfPlayers), "Buttons/Button/NumberOfPlayers");
  EXPECT_EQ(U::ToLocKey(TestSetupPage::None), "None");
}

TEST(UTextsTermsTest, HasPlaceholderFindsOnlyNumberedPlaceholders) {
  struct Case {
    const char* text;
    bool expected;
  };
  // Only digits directly between the braces count, so {12} passes while {1a} and { 1} do not. {{0}
  // passes because its second brace opens a valid placeholder: a failed match at the first brace
  // must not end the search.
  const Case cases[] = {{"{0}", true},          {"Press {12} to jump", true}, {"{name}", false}, {"{}", false},
                        {"{1a}", false},        {"{ 1}", false},              {"{{0}", true},  {"}0{", false},
                        {"plain text", false},  {"{3", false},                {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StringExtensions::HasPlaceholder(c.text), c.expected);
  }
}

// [SECTION] Languages

class MemoryStorage : public Engine::Localization::CustomStorage {
public:
  // The default is returned without being stored, so HasKey still answers false after such a read.
  std::string GetString(const std::string& key, const std::string& def) override {
    auto it = values.find(key);
    return it == values.end() ? def : it->second;
  }
  void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
  bool HasKey(const std::string& key) override { return values.count(key) != 0; }
  void DeleteKey(const std::string& key) override { values.erase(key); }
  void Save() override {}
  std::map<std::string, std::string> values;
};

class UTextsLanguageTest : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::Init();
    Localizer::Reset();
    // System language and storage are both set, so that neither the machine's own language nor a
    // choice saved by an earlier test can decide the outcome.
    Localizer::SetSystemLanguageCode(std::string());
    Localizer::SetStorage(std::make_shared<MemoryStorage>());
  }
  void TearDown() override { Localizer::Reset(); }

  void UseLanguages() {
    // The raw string needs the delimiter j: a name such as English (UK) ends in a bracket followed
    // by a quote, which would close a plain raw string.
    ASSERT_TRUE(Localizer::AddLanguagesText(R"j([
      {"name": "English (UK)", "code": "en-GB"}, {"name": "English (US)", "code": "en-US"},
      {"name": "German", "code": "de"}, {"name": "Spanish", "code": "es"},
      {"name": "Portuguese (Brazil)", "code": "pt-BR"}, {"name": "French", "code": "fr"},
      {"name": "Italian", "code": "it"}, {"name": "Klingon", "code": "tlh"}
    ])j"));
    Localizer::Initialize();
  }
};

// The wordings contain no year, so a fixed one will do. The result is dereferenced unchecked, so
// month and day must form a real date of 2025.
static Engine::DateTime Day(int month, int day) { return *Engine::DateTime::FromParts(2025, month, day, 23, 59); }

TEST_F(UTextsLanguageTest, TheProductTitleFollowsTheLanguageCode) {
  UseLanguages();
  ASSERT_TRUE(Localizer::SetCurrentLanguageCode("en-US"));
  EXPECT_TRUE(U::UseRegularAppTitle());
  EXPECT_EQ(U::GetCurrentAppTitle(), U::kRegularAppTitle);
  // en-GB shares its language with en-US and still gets the international title: the region
  // decides, not the language alone.
  for (const char* code : {"en-GB", "de", "fr"}) {
    ASSERT_TRUE(Localizer::SetCurrentLanguageCode(code));
    EXPECT_FALSE(U::UseRegularAppTitle()) << code;
    EXPECT_EQ(U::GetCurrentAppTitle(), U::kInternationalAppTitle) << code;
  }
  // If the two titles were equal, the title checks above would pass whichever one was returned.
  EXPECT_NE(U::kRegularAppTitle, U::kInternationalAppTitle);
}

TEST(UTextsDateTest, EndDatesAreWordedPerLanguage) {
  struct Case {
    const char* code;
    int month;
    int day;
    const char* expected;
  };
  // 11, 12 and 13 take th although they end in 1, 2 and 3, while 21, 22, 23 and 31 follow their
  // last digit; a rule on the last digit alone would give 11st. pt-PT has no rule of its own
  // although pt-BR has one, so it lacks the de. For tlh the month comes out in English.
  const Case cases[] = {
      {"en-US", 3, 2, "the 2nd of March"},
      {"en-US", 3, 11, "the 11th of March"},
      {"en-GB", 3, 1, "the 1st of March"},
      {"en-GB", 3, 3, "the 3rd of March"},
      {"en-GB", 12, 4, "the 4th of December"},
      {"en-GB", 3, 12, "the 12th of March"},
      {"en-GB", 3, 13, "the 13th of March"},
      // English ordinals of the twenties and thirties.
      {"en-GB", 3, 21, "the 21st of March"},
      {"en-GB", 3, 22, "the 22nd of March"},
      {"en-GB", 3, 23, "the 23rd of March"},
      {"en-GB", 3, 31, "the 31st of March"},
      {"de", 3, 2, "2. März"},
      {"es", 3, 2, "2 de marzo"},
      {"pt-BR", 10, 31, "31 de outubro"},
      // Codes without a rule of their own: day, a space and the month of their culture.
      {"fr", 3, 2, "2 mars"},
      {"it", 8, 15, "15 agosto"},
      {"pt-PT", 3, 2, "2 março"},
      {"tlh", 3, 2, "2 March"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.day) + "/" + std::to_string(c.month));
    EXPECT_EQ(U::GetDateWithPrefixes(Day(c.month, c.day), c.code), c.expected);
  }
}

TEST_F(UTextsLanguageTest, ACaseFileEndDateIsWordedInTheCurrentLanguage) {
  UseLanguages();
  DataStore::ExtraCaseFile caseFile;
  caseFile.CaseFileId = "Halloween2025";
  caseFile.EndDate = "2025-10-31T23:59";
  // The same case file is worded again after each switch, so the wording must follow the language
  // current at the call and not be kept from an earlier one.
  ASSERT_TRUE(Localizer::SetCurrentLanguageCode("en-US"));
  EXPECT_EQ(U::GetExtraCaseDateWithPrefixes(caseFile), "the 31st of October");
  ASSERT_TRUE(Localizer::SetCurrentLanguageCode("de"));
  EXPECT_EQ(U::GetExtraCaseDateWithPrefixes(caseFile), "31. Oktober");
  // As the start-up chooses a language: its name with the code cut to the
  // language ("en", "pt"), whose wording is still that of the listed region.
  ASSERT_TRUE(Localizer::SetLanguageAndCode("English (UK)", "en"));
  EXPECT_EQ(U::GetExtraCaseDateWithPrefixes(caseFile), "the 31st of October");
  ASSERT_TRUE(Localizer::SetLanguageAndCode("Portuguese (Brazil)", "pt"));
  EXPECT_EQ(U::GetExtraCaseDateWithPrefixes(caseFile), "31 de outubro");
}

TEST_F(UTextsLanguageTest, EveryLanguageTheContentShipsHasADateWording) {
  // Reads the content's own source folder instead of the list in UseLanguages, so a language added
  // to the content reaches this test without an edit here.
  ASSERT_TRUE(Localizer::AddSourceFolder(Localizer::DefaultSourceFolder()));
  Localizer::Initialize();
  const std::map<std::string, std::string> expected{
      {"en-GB", "the 2nd of March"}, {"en-US", "the 2nd of March"}, {"de", "2. März"},
      {"es", "2 de marzo"},          {"pt-BR", "2 de março"},       {"fr", "2 mars"},
      {"it", "2 marzo"},
  };
  DataStore::ExtraCaseFile caseFile;
  caseFile.EndDate = "2025-03-02";
  const auto languages = Localizer::GetLanguages();
  // With no languages the loop below would pass without checking anything.
  ASSERT_FALSE(languages.empty());
  for (const auto& language : languages) {
    SCOPED_TRACE(language.code);
    ASSERT_TRUE(Localizer::SetCurrentLanguage(language.name));
    auto it = expected.find(Localizer::CurrentLanguageCode());
    // Looks up the code the Localizer reports after the switch, the one now current for the date
    // helper. A language newly added to the content stops the test here until its wording is added
    // to expected.
    ASSERT_NE(it, expected.end()) << "a shipped language without a known date wording";
    EXPECT_EQ(U::GetExtraCaseDateWithPrefixes(caseFile), it->second);
  }
}

// [SECTION] Links

TEST(UTextsLinksTest, EscapeURLEncodesEverythingButUnreservedCharacters) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Escaping works on the UTF-8 bytes, not on characters: é becomes the two bytes C3 A9 and ✓ the
  // three bytes E2 9C 93. A space becomes %20 and not +, and a literal % is escaped too, or it
  // would read as the start of an escape.
  const Case cases[] = {
      {"AZaz09-_.~", "AZaz09-_.~"},
      {"Bug report", "Bug%20report"},
      {"a+b=c&d", "a%2Bb%3Dc%26d"},
      {"100%", "100%25"},
      {"line\nbreak", "line%0Abreak"},
      {"café", "caf%C3%A9"},
      {"Straße ✓", "Stra%C3%9Fe%20%E2%9C%93"},
      {"/?#[]@!$'()*,;:", "%2F%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3B%3A"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(U::EscapeURL(c.text), c.expected);
  }
}

TEST(UTextsLinksTest, MailLinksCarryOnlyTheGivenParameters) {
  // An empty subject or body is left out together with its name. The first parameter present
  // follows a ?, the second an &. Values are escaped, so an & or = inside the text cannot be taken
  // for a separator.
  EXPECT_EQ(U::BuildMailLink("help@vesko.example", "", ""), "mailto:help@vesko.example");
  EXPECT_EQ(U::BuildMailLink("help@vesko.example", "Bug report", ""), "mailto:help@vesko.example?subject=Bug%20report");
  EXPECT_EQ(U::BuildMailLink("help@vesko.example", "", "Hi & bye"), "mailto:help@vesko.example?body=Hi%20%26%20bye");
  EXPECT_EQ(U::BuildMailLink("help@vesko.example", "A?", "B=1"), "mailto:help@vesko.example?subject=A%3F&body=B%3D1");
}

TEST(UTextsLinksTest, SendMailIntentOpensTheLinkAndReportsARefusal) {
  QztLogger::M::Init();
  auto opener = std::make_shared<Engine::RecordingUrlOpener>();
  // The recording opener replaces the one the application would use, so the links are collected
  // for comparison instead of being opened.
  Engine::Application::SetUrlOpener(opener);
  EXPECT_TRUE(U::SendMailIntent("help@vesko.example"));
  EXPECT_TRUE(U::SendMailIntent("help@vesko.example", "Hello there"));
  EXPECT_EQ(opener->Urls(), (std::vector<std::string>{"mailto:help@vesko.example",
                                                      "mailto:help@vesko.example?subject=Hello%20there"}));
  opener->SetResult(false);
  // Created after the two accepted links, so the message found below belongs to the refused one.
  Testing::LogCapture log;
  EXPECT_FALSE(U::SendMailIntent("help@vesko.example"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Utils] Could not open the mail link mailto:help@vesko.example"));
  // The opener is set on the static Application, so it is taken out again before other tests run.
  Engine::Application::SetUrlOpener(nullptr);
}

}  // namespace
}  // namespace Vesko
