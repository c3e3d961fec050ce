/*
 * Checks the store that holds the languages and their terms: loading from JSON text and folders,
 * merging of later sources over earlier ones, handling of bad content, and finding a language by
 * name or code. Languages are loaded first, since term sources are attached to them by code. The
 * finders return an index into the language list, or -1, and that index is what text lookups take.
 */
#include "engine/localization/TermStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TestSupport.h"

namespace Engine::Localization {
namespace {

// The positions serve as language indexes below: 0 is English (UK), 1 English (US), 2 French.
// French starts disabled.
const char* kLanguages = R"j([
  {"name": "English (UK)", "code": "en-GB"},
  {"name": "English (US)", "code": "en-US"},
  {"name": "French", "code": "fr-FR", "enabled": false}
])j";

void WriteFile(const std::string& path, const std::string& text) {
  // Binary mode keeps the bytes exactly as given, without line-ending conversion.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Find returns null when the language has no text for the term. The marker keeps that apart from a
// stored empty text.
std::string TextOf(const TermStore& store, int language, const char* term) {
  const std::string* text = store.Find(language, term);
  return text ? *text : "<none>";
}

TEST(TermStore, LoadsGroupsAndMergesLaterSourcesOverEarlierOnes) {
  TermStore store;
  ASSERT_TRUE(store.LoadLanguagesText(kLanguages));
  // Nested groups are joined with slashes, so "Quit" becomes "Popups/Popup/Quit", the same key the
  // later flat source replaces.
  ASSERT_TRUE(store.LoadTermsText("en-GB", R"j({"Buttons/Button/Ask": "Ask", "Popups": {"Popup": {"Quit": "Quit?"}}})j"));
  // A byte-order mark, as editors like to write one.
  ASSERT_TRUE(store.LoadTermsText("fr-FR", "\xEF\xBB\xBF{\"Buttons/Button/Ask\": \"Demander\"}"));
  ASSERT_TRUE(store.LoadTermsText("en-GB", R"j({"Popups/Popup/Quit": "Really quit?", "New": ""})j"));
  // Listed again: takes the new name and flag, keeps its place.
  ASSERT_TRUE(store.LoadLanguagesText(R"j([{"name": "Français", "code": "fr-fr", "enabled": true}])j"));

  ASSERT_EQ(store.Languages().size(), 3u);
  EXPECT_EQ(store.Languages()[2].name, "Français");
  EXPECT_TRUE(store.Languages()[2].enabled);
  EXPECT_EQ(TextOf(store, 0, "Buttons/Button/Ask"), "Ask");
  EXPECT_EQ(TextOf(store, 0, "Popups/Popup/Quit"), "Really quit?");
  EXPECT_EQ(TextOf(store, 0, "New"), "");
  EXPECT_EQ(TextOf(store, 2, "Buttons/Button/Ask"), "Demander");
  // The store does not fall back to another language, not even to the other English.
  EXPECT_EQ(TextOf(store, 1, "Buttons/Button/Ask"), "<none>");
  EXPECT_TRUE(store.TermExists("Popups/Popup/Quit"));
  // A group is only part of a key, not a term.
  EXPECT_FALSE(store.TermExists("Popups/Popup"));
  // Sorted, with each key once, although two languages have "Buttons/Button/Ask".
  EXPECT_EQ(store.AllTerms(), (std::vector<std::string>{"Buttons/Button/Ask", "New", "Popups/Popup/Quit"}));
}

TEST(TermStore, BadContentIsLoggedAndLosesNothingElse) {
  TermStore store;
  ASSERT_TRUE(store.LoadLanguagesText(kLanguages));
  ASSERT_TRUE(store.LoadTermsText("en-GB", R"j({"A": "a"})j"));
  Testing::LogCapture log;

  // Text that does not parse is refused as a whole, so "A" keeps its earlier value.
  EXPECT_FALSE(store.LoadTermsText("en-GB", R"j({"A": "changed", )j", "broken.json"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.json"));
  EXPECT_EQ(TextOf(store, 0, "A"), "a");

  // Entries that do not fit are skipped; the rest of the file is kept.
  EXPECT_FALSE(store.LoadTermsText("en-GB", R"j({"B": 3, "C": "c", "": "x", "D": ["d"]})j"));
  EXPECT_EQ(TextOf(store, 0, "C"), "c");
  EXPECT_FALSE(store.TermExists("B"));
  EXPECT_FALSE(store.TermExists("D"));

  // Refused for a language code that is not listed, and next for a top level that is not an
  // object.
  EXPECT_FALSE(store.LoadTermsText("xx", R"j({"A": "?"})j"));
  EXPECT_FALSE(store.LoadTermsText("en-GB", R"j(["not", "an", "object"])j"));

  const std::size_t before = store.Languages().size();
  // Only the German entry fits. The others fail on a code that is not a plain language code, a
  // name already held by en-GB, a missing name, a flag that is not a boolean, and an entry that is
  // not an object.
  EXPECT_FALSE(store.LoadLanguagesText(R"j([
    {"name": "Escape", "code": "../../etc"},
    {"name": "English (UK)", "code": "de"},
    {"code": "it"},
    {"name": "Italian", "code": "it", "enabled": "yes"},
    42,
    {"name": "German", "code": "de"}
  ])j"));
  ASSERT_EQ(store.Languages().size(), before + 1);
  EXPECT_EQ(store.Languages().back().name, "German");
  EXPECT_FALSE(store.LoadLanguagesText(R"j({"name": "German"})j"));
}

TEST(TermStore, FolderSourcesMergeInOrder) {
  const std::string base = Testing::NewTempSubdir("termstore");
  const std::string patch = Testing::NewTempSubdir("termstore-patch");
  WriteFile(base + "/languages.json", kLanguages);
  WriteFile(base + "/en-GB.json", R"j({"Hello": "Hello", "Bye": "Bye"})j");
  WriteFile(base + "/fr-FR.json", R"j({"Hello": "Bonjour"})j");
  // A later folder without a languages file adds and replaces texts only.
  WriteFile(patch + "/en-GB.json", R"j({"Bye": "Goodbye"})j");

  TermStore store;
  // The folder has no file for en-US, which is listed; that is not an error.
  ASSERT_TRUE(store.LoadFolder(base));
  ASSERT_TRUE(store.LoadFolder(patch));
  EXPECT_EQ(TextOf(store, 0, "Hello"), "Hello");
  EXPECT_EQ(TextOf(store, 0, "Bye"), "Goodbye");
  EXPECT_EQ(TextOf(store, 2, "Hello"), "Bonjour");

  Testing::LogCapture log;
  EXPECT_FALSE(store.LoadFolder(base + "/missing"));
  EXPECT_FALSE(store.LoadFolder(Testing::NewTempSubdir("termstore-empty")));
  // One error for each folder, the missing one and the empty one.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// Disabled languages are found too: French is disabled here and still gives index 2. The caller
// has to check the flag where it matters.
TEST(TermStore, FindsLanguagesByNameAndCode) {
  TermStore store;
  ASSERT_TRUE(store.LoadLanguagesText(kLanguages));
  struct Case {
    const char* text;
    bool byName;
    bool discardRegion;
    int expected;
  };
  // Matching ignores case and treats an underscore as a hyphen. The region is dropped only on
  // request: "fr" fails against fr-FR without it, and "fr-CA" finds French with it.
  const Case cases[] = {
      {"English (US)", true, false, 1},
      {"english (us)", true, false, 1},
      {"English (United States)", true, false, -1},
      {"English (United States)", true, true, 0},  // the first English
      {"French (Canada)", true, true, 2},
      {"", true, true, -1},
      {"en-US", false, false, 1},
      {"EN_us", false, false, 1},
      {"fr", false, false, -1},
      {"fr", false, true, 2},
      {"fr-CA", false, true, 2},
      {"de", false, true, -1},
  };
  for (const Case& c : cases) {
    const int found = c.byName ? store.FindByName(c.text, c.discardRegion) : store.FindByCode(c.text, c.discardRegion);
    EXPECT_EQ(found, c.expected) << c.text << (c.discardRegion ? " discarding the region" : "");
  }
}

}  // namespace
}  // namespace Engine::Localization
