/*
 * Drives the static Localizer end to end: choosing a language, looking up terms, filling in
 * parameters, remembering the choice and formatting by culture. Localizer keeps its state for the
 * whole process, so the fixture resets it around each test, installs a fresh in-memory storage and
 * then feeds the sources. Most tests then call Initialize, which takes the saved language, else
 * the system's, else the first one listed. Tests that imitate a restart reset again and repeat the
 * set-up calls they need before a second Initialize.
 */
#include "engine/localization/Localizer.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Prefs.h"
#include "engine/localization/Culture.h"
#include "engine/localization/CustomStorage.h"
#include "engine/localization/ParameterTable.h"
#include "engine/localization/TermStore.h"
#include "engine/time/DateTime.h"
#include "support/TestSupport.h"

namespace Engine::Localization {
namespace {

// An in-memory store that counts saves and keeps only what was saved, like a
// persistent storage across a restart.
class MemoryStorage : public CustomStorage {
public:
  // A key stored with an empty text returns that text; only an absent key gives the default.
  std::string GetString(const std::string& key, const std::string& defaultValue) override {
    const auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
  }
  void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
  bool HasKey(const std::string& key) override { return values.count(key) != 0; }
  void DeleteKey(const std::string& key) override { values.erase(key); }
  // Copies the whole map, so a deletion is saved too, and a SetString with no Save after it is
  // lost at Restart.
  void Save() override {
    saved = values;
    ++saves;
  }
  void Restart() { values = saved; }

  // The live contents. Tests also write here directly to plant a saved language without raising
  // the save count.
  std::map<std::string, std::string> values;
  std::map<std::string, std::string> saved;
  // Lets a test prove that something was not stored, which the maps alone could not show if the
  // same value were written again.
  int saves = 0;
};

// The order counts: English (UK) comes first and is therefore the last-resort start language, and
// it also precedes English (US) when only "en" is matched. German is disabled, so it cannot be
// selected although its texts are loaded.
const char* kLanguages = R"j([
  {"name": "English (UK)", "code": "en-GB"},
  {"name": "English (US)", "code": "en-US"},
  {"name": "French", "code": "fr-FR"},
  {"name": "Arabic", "code": "ar"},
  {"name": "German", "code": "de", "enabled": false}
])j";

class LocalizerTest : public testing::Test {
protected:
  // Reset has to come first, as it clears what an earlier test left in the static state. The
  // system code is set explicitly so that the start language does not depend on the machine
  // running the tests.
  void SetUp() override {
    Localizer::Reset();
    Localizer::SetSystemLanguageCode(std::string());
    storage = std::make_shared<MemoryStorage>();
    Localizer::SetStorage(storage);
    LoadSources();
  }
  void TearDown() override { Localizer::Reset(); }

  // Languages are added before terms because a term source refers to its language by code, and a
  // term store refuses a code it does not know. The function returns void, as the ASSERT macros
  // require; when one fails during SetUp, gtest skips the test body.
  static void LoadSources() {
    ASSERT_TRUE(Localizer::AddLanguagesText(kLanguages));
    ASSERT_TRUE(Localizer::AddTermsText("en-GB", R"j({
      "Greeting": "Hello",
      "Untranslated": "Only English",
      "Empty": "",
      "Turn": "{[PLAYER]}'s turn, {[ROOM]}",
      "Rolled": "{0} rolled {1}",
      "Room/Kitchen": "Kitchen",
      "Colour": "colour"
    })j"));
    ASSERT_TRUE(Localizer::AddTermsText("en-US", R"j({"Colour": "color"})j"));
    // French leaves out "Untranslated" and "Colour" while English (UK) has them, which gives the
    // tests terms that exist without a French text.
    ASSERT_TRUE(Localizer::AddTermsText("fr-FR", R"j({
      "Greeting": "Bonjour",
      "Empty": "",
      "Turn": "Au tour de {[PLAYER]}, {[ROOM]}",
      "Room/Kitchen": "Cuisine"
    })j"));
    ASSERT_TRUE(Localizer::AddTermsText("de", R"j({"Colour": "Farbe"})j"));
  }

  std::shared_ptr<MemoryStorage> storage;
};

TEST_F(LocalizerTest, TellsAMissingTermFromAnUntranslatedOne) {
  Localizer::Initialize();
  ASSERT_EQ(Localizer::CurrentLanguage(), "English (UK)");
  ASSERT_TRUE(Localizer::SetCurrentLanguage("French"));

  EXPECT_EQ(Localizer::GetTranslation("Greeting"), "Bonjour");
  EXPECT_EQ(Localizer::GetTranslation("Empty"), "");
  // Another language has it: it exists, and French has no text for it.
  EXPECT_TRUE(Localizer::TermExists("Untranslated"));
  EXPECT_EQ(Localizer::GetTranslation("Untranslated"), "");
  EXPECT_EQ(Localizer::GetTranslation("Missing"), std::nullopt);
  EXPECT_EQ(Localizer::GetTranslation(""), std::nullopt);
  // French has no text, so the search goes on through the other languages and finds the English
  // (UK) one.
  EXPECT_EQ(Localizer::FirstAvailableTranslation("Untranslated"), "Only English");
  EXPECT_EQ(Localizer::FirstAvailableTranslation("Missing"), std::nullopt);

  // Starts with a leftover value so the checks show that the output is overwritten each time, even
  // by the failing lookup, which must clear "Bonjour".
  std::string text = "stale";
  EXPECT_TRUE(Localizer::TryGetTranslation("Untranslated", text));
  EXPECT_EQ(text, "");
  EXPECT_TRUE(Localizer::TryGetTranslation("Greeting", text));
  EXPECT_EQ(text, "Bonjour");
  EXPECT_FALSE(Localizer::TryGetTranslation("Missing", text));
  EXPECT_EQ(text, "");
}

// The language override is the seventh argument, so the ones before it are spelled out. The fifth
// asks for parameters to be applied, the sixth is their local source.
TEST_F(LocalizerTest, OverrideLanguageByNameOrCode) {
  Localizer::Initialize();
  EXPECT_EQ(Localizer::GetTranslation("Greeting", true, 0, true, false, nullptr, "French"), "Bonjour");
  EXPECT_EQ(Localizer::GetTranslation("Greeting", true, 0, true, false, nullptr, "fr"), "Bonjour");
  EXPECT_EQ(Localizer::GetTranslation("Colour", true, 0, true, false, nullptr, "English (US)"), "color");
  // A disabled language still has its texts.
  EXPECT_EQ(Localizer::GetTranslation("Colour", true, 0, true, false, nullptr, "German"), "Farbe");
  Testing::LogCapture log;
  // An unknown override is not replaced by the current language: the result is nullopt although
  // English has "Greeting".
  EXPECT_EQ(Localizer::GetTranslation("Greeting", true, 0, true, false, nullptr, "Klingon"), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Klingon"));
  EXPECT_EQ(Localizer::CurrentLanguage(), "English (UK)");
}

TEST_F(LocalizerTest, NamedAndPositionalParameters) {
  Localizer::Initialize();
  // Both names are in the global table but only PLAYER is in the local one, so a single call shows
  // the local value winning and ROOM falling through to the global value.
  Localizer::GlobalParameters().SetParameterValue("PLAYER", "Global");
  Localizer::GlobalParameters().SetParameterValue("ROOM", "Room/Kitchen");
  ParameterTable local;
  local.SetParameterValue("PLAYER", "Ann");

  // Not applied unless asked for.
  EXPECT_EQ(Localizer::GetTranslation("Turn"), "{[PLAYER]}'s turn, {[ROOM]}");
  // The local source wins over the global table, and a value that is a term is translated.
  EXPECT_EQ(Localizer::GetTranslation("Turn", true, 0, true, true, &local), "Ann's turn, Kitchen");
  EXPECT_EQ(Localizer::GetTranslation("Turn", true, 0, true, true, nullptr), "Global's turn, Kitchen");
  // ROOM gives "Room/Kitchen", which is itself a term and is looked up in the override language:
  // "Cuisine", although the current language is still English.
  EXPECT_EQ(Localizer::GetTranslation("Turn", true, 0, true, true, &local, "French"), "Au tour de Ann, Cuisine");
  // The last argument switches off the translation of values, so the raw term name appears.
  EXPECT_EQ(Localizer::GetTranslation("Turn", true, 0, true, true, &local, "", false), "Ann's turn, Room/Kitchen");
  // A name that neither table knows stays in the text as written.
  EXPECT_EQ(Localizer::ApplyLocalizationParams("{[PLAYER]} / {[NOBODY]}", &local), "Ann / {[NOBODY]}");

  EXPECT_EQ(Localizer::GetFormattedTranslation("Rolled", {"Ann", "7"}), "Ann rolled 7");
  EXPECT_EQ(Localizer::GetFormattedTranslation("Rolled", {"Ann"}), "Ann rolled {1}");
  EXPECT_EQ(Localizer::GetFormattedTranslation("Missing", {"Ann"}), std::nullopt);
}

TEST_F(LocalizerTest, LanguageChangesRaiseTheEventOnce) {
  Localizer::Initialize();
  int raised = 0;
  std::string seen;
  // The listener reads the language and code from inside the event, so both must already be
  // switched when it is raised.
  Localizer::LanguageChanged().Add([&] {
    ++raised;
    seen = Localizer::CurrentLanguage() + "/" + Localizer::CurrentLanguageCode();
  });

  EXPECT_TRUE(Localizer::SetCurrentLanguage("French"));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(seen, "French/fr-FR");
  // Choosing the language already in use succeeds, but raises nothing.
  EXPECT_TRUE(Localizer::SetCurrentLanguage("French"));
  EXPECT_EQ(raised, 1);
  // Same language, another code: a change.
  EXPECT_TRUE(Localizer::SetLanguageAndCode("French", "fr"));
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(seen, "French/fr");

  Testing::LogCapture log;
  // Each refused choice logs one warning, keeps French and raises no event.
  EXPECT_FALSE(Localizer::SetCurrentLanguage("Klingon"));
  EXPECT_FALSE(Localizer::SetCurrentLanguageCode("tlh"));
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(Localizer::CurrentLanguage(), "French");
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(LocalizerTest, LanguagesMatchWithoutTheirRegion) {
  Localizer::Initialize();
  // Choosing by a bare code adopts the listed code, fr-FR. SetLanguageAndCode differs: it keeps
  // the code it was given.
  EXPECT_TRUE(Localizer::SetCurrentLanguageCode("fr"));
  EXPECT_EQ(Localizer::CurrentLanguage(), "French");
  EXPECT_EQ(Localizer::CurrentLanguageCode(), "fr-FR");
  EXPECT_EQ(Localizer::CurrentCulture().code, "fr-FR");
  // Case and underscore do not matter. The full match en-US is preferred to en-GB, which is listed
  // earlier and would match on "en" alone.
  EXPECT_TRUE(Localizer::SetCurrentLanguageCode("en_us"));
  EXPECT_EQ(Localizer::CurrentLanguage(), "English (US)");

  // This name is not listed. Dropping the bracketed region leaves "English", which matches; with
  // the second argument false the full name is needed. The third argument, when false, lets
  // disabled languages count as well.
  EXPECT_TRUE(Localizer::HasLanguage("English (United States)"));
  EXPECT_FALSE(Localizer::HasLanguage("English (United States)", false));
  EXPECT_FALSE(Localizer::HasLanguage("German"));
  EXPECT_TRUE(Localizer::HasLanguage("German", true, false));
  EXPECT_EQ(Localizer::GetLanguageCode("French"), "fr-FR");
  EXPECT_EQ(Localizer::GetLanguageCode("Klingon"), "");
  EXPECT_EQ(Localizer::GetLanguageFromCode("fr"), "French");

  EXPECT_EQ(Localizer::GetAllLanguages(),
            (std::vector<std::string>{"English (UK)", "English (US)", "French", "Arabic"}));
  EXPECT_EQ(Localizer::GetAllLanguages(false).size(), 5u);
  EXPECT_EQ(Localizer::GetAllLanguagesCode(), (std::vector<std::string>{"en-GB", "en-US", "fr-FR", "ar"}));
  // Without regions, en-GB and en-US collapse into a single "en", and the disabled German is
  // included at its place in the list.
  EXPECT_EQ(Localizer::GetAllLanguagesCode(false, false), (std::vector<std::string>{"en", "fr", "ar", "de"}));
}

TEST_F(LocalizerTest, TheChoiceSurvivesARestartThroughTheInstalledStorage) {
  Localizer::Initialize();
  // Name and code are both needed to restore this choice: "en" alone would lead to English (UK),
  // the first English in the list.
  ASSERT_TRUE(Localizer::SetLanguageAndCode("English (US)", "en"));
  // Looks in the saved copy, not the live one, so the choice must have been followed by a Save.
  EXPECT_EQ(storage->saved[Localizer::kLanguageKey], "English (US)");
  EXPECT_GE(storage->saves, 1);

  // A restart: only what was saved is there; the package starts from nothing.
  storage->Restart();
  Localizer::Reset();
  // Would select French if the saved choice were not read first.
  Localizer::SetSystemLanguageCode(std::string("fr-FR"));
  Localizer::SetStorage(storage);
  LoadSources();
  Localizer::Initialize();
  EXPECT_EQ(Localizer::CurrentLanguage(), "English (US)");
  EXPECT_EQ(Localizer::CurrentLanguageCode(), "en");
  EXPECT_EQ(Localizer::GetTranslation("Colour"), "color");
}

// Follows each step down: German is saved but disabled, fr-CA matches fr-FR once the region is
// dropped, and ja-JP matches nothing, which leaves the first language.
TEST_F(LocalizerTest, StartLanguageFallsBackFromSavedToSystemToFirst) {
  // A saved language that is not offered is ignored (with a warning), the system's is taken.
  storage->values[Localizer::kLanguageKey] = "German";
  Localizer::SetSystemLanguageCode(std::string("fr-CA"));
  Testing::LogCapture log;
  Localizer::Initialize();
  EXPECT_EQ(Localizer::CurrentLanguage(), "French");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "German"));
  // A start-up pick is not the player's choice: nothing was stored.
  EXPECT_EQ(storage->saves, 0);

  Localizer::Reset();
  Localizer::SetSystemLanguageCode(std::string("ja-JP"));
  LoadSources();
  Localizer::Initialize();
  EXPECT_EQ(Localizer::CurrentLanguage(), "English (UK)");
}

TEST_F(LocalizerTest, WithoutAnInstalledStorageTheEnginePrefsHoldTheChoice) {
  Localizer::SetStorage(nullptr);
  // Prefs are not part of the fixture's storage, so a leftover choice could decide the start
  // language. The keys are removed again at the end for the tests that follow.
  Prefs::DeleteKey(Localizer::kLanguageKey);
  Localizer::Initialize();
  ASSERT_TRUE(Localizer::SetCurrentLanguage("French"));
  EXPECT_EQ(Prefs::GetString(Localizer::kLanguageKey), "French");
  EXPECT_EQ(Prefs::GetString(Localizer::kLanguageCodeKey), "fr-FR");
  Prefs::DeleteKey(Localizer::kLanguageKey);
  Prefs::DeleteKey(Localizer::kLanguageCodeKey);
}

TEST_F(LocalizerTest, SourcesAddedAfterStartUpAreUsedAtOnce) {
  // Throws away the sources that SetUp loaded, so Initialize runs with no languages at all and the
  // current language stays empty.
  Localizer::Reset();
  Localizer::SetSystemLanguageCode(std::string());
  Localizer::Store();  // something was added: no default folder
  Localizer::Initialize();
  EXPECT_EQ(Localizer::CurrentLanguage(), "");
  EXPECT_EQ(Localizer::GetTranslation("Greeting"), std::nullopt);
  LoadSources();
  // The start language is picked as soon as languages arrive, without a second Initialize.
  EXPECT_EQ(Localizer::CurrentLanguage(), "English (UK)");
  EXPECT_EQ(Localizer::GetTranslation("Greeting"), "Hello");
}

TEST_F(LocalizerTest, RightToLeftAndDates) {
  Localizer::Initialize();
  EXPECT_TRUE(Localizer::IsRightToLeft("ar"));
  // Hebrew is not in the language list, so the answer comes from the code itself, with its region
  // ignored.
  EXPECT_TRUE(Localizer::IsRightToLeft("he-IL"));
  EXPECT_FALSE(Localizer::IsRightToLeft("fr-FR"));
  EXPECT_EQ(Localizer::FixRTL("abc 123"), "abc 123");

  const DateTime march2 = *DateTime::FromParts(2026, 3, 2);
  // Month names come from the current language's culture; the third argument, used further down,
  // names another culture for one call.
  EXPECT_EQ(Localizer::FormatDate(march2, "d MMMM"), "2 March");
  ASSERT_TRUE(Localizer::SetCurrentLanguage("French"));
  EXPECT_EQ(Localizer::FormatDate(march2, "d MMMM"), "2 mars");
  EXPECT_EQ(Localizer::FormatDate(march2, "d MMMM", "de"), "2 März");
}

}  // namespace
}  // namespace Engine::Localization
