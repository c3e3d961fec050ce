/*
 * Feeds small planted key lists and language texts to OrbixTextClasses, then checks the faults
 * left in Diagnostics and the C++ text built from the keys. ParseKeys runs first in each test,
 * because the language checks and the class text rest on the keys it read. Each case starts with a
 * fresh Diagnostics and a fresh OrbixTextClasses, so no fault or key carries over from one to the
 * next.
 */
#include <gtest/gtest.h>

#include "content/tools/Diagnostics.h"
#include "content/tools/OrbixTextClasses.h"

using Vesko::ContentBuild::Diagnostics;
using Vesko::ContentBuild::OrbixTextClasses;

namespace {

// A group path and a name join under "Orbix/", so the last line gives
// Orbix/Social/Conversation/You. The comment line gives no key, which leaves three.
constexpr const char* kKeys =
    "# two groups, one nested\n"
    "Button: Accept, OK\n"
    "Social/Conversation: You\n";

// Extra/Kept has no entry in the key list, and the text must still pass: a language may hold more
// than the listed keys.
constexpr const char* kEnglish =
    "@prefix Orbix/\n"
    "Button/Accept = Accept\n"
    "Button/OK = OK {[Player]}\n"
    "Social/Conversation/You = You\n"
    "Extra/Kept = not in the list\n";

TEST(OrbixTextClasses, ALanguageThatLacksOrLeavesAKeyOrChangesItsParametersFails) {
  struct Case {
    const char* what;
    const char* text;
    const char* fault;  // null: passes
  };
  const std::vector<Case> cases = {
      {"complete", "@prefix Orbix/\nButton/Accept = Accepter\nButton/OK = OK {[Player]}\nSocial/Conversation/You = Vous\n", nullptr},
      {"a key missing", "@prefix Orbix/\nButton/Accept = Accepter\nButton/OK = OK {[Player]}\n",
       "the platform text Orbix/Social/Conversation/You is missing in fr"},
      {"a key untranslated", "@prefix Orbix/\nButton/Accept =  \nButton/OK = OK {[Player]}\nSocial/Conversation/You = Vous\n",
       "the platform text Orbix/Button/Accept is not translated in fr"},
      {"another parameter", "@prefix Orbix/\nButton/Accept = A\nButton/OK = OK {[Joueur]}\nSocial/Conversation/You = V\n",
       "uses the parameters Joueur, the first language Player"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Diagnostics diag;
    OrbixTextClasses classes;
    classes.ParseKeys(kKeys, "keys.txt", diag);
    // English goes first because its parameters are the measure for later languages. Both checks
    // share one diag, so the assertion after this one makes sure that an error seen later comes
    // from the French text.
    classes.CheckLanguage("en-GB", kEnglish, "en-GB/Orbix.txt", diag);
    ASSERT_FALSE(diag.HasErrors());
    classes.CheckLanguage("fr", c.text, "fr/Orbix.txt", diag);
    EXPECT_EQ(diag.HasErrors(), c.fault != nullptr);
    if (c.fault) EXPECT_TRUE(diag.Contains(c.fault));
  }
}

TEST(OrbixTextClasses, TheClassesFollowTheGroups) {
  Diagnostics diag;
  OrbixTextClasses classes;
  classes.ParseKeys(kKeys, "keys.txt", diag);
  ASSERT_FALSE(diag.HasErrors());
  EXPECT_EQ(classes.Keys(), (std::vector<std::string>{"Orbix/Button/Accept", "Orbix/Button/OK", "Orbix/Social/Conversation/You"}));
  const std::string terms = classes.TermsHeader();
  EXPECT_NE(terms.find("struct Social {\n    struct Conversation {\n      static constexpr const char* You = "
                       "\"Orbix/Social/Conversation/You\";"),
            std::string::npos)
      << terms;
  // Counts keys, not groups: two under Button and one under Social/Conversation.
  EXPECT_NE(terms.find("static constexpr int Count = 3;"), std::string::npos);
  EXPECT_NE(classes.StringsSource().find("std::string OrbixLocalisationStrings::Social::Conversation::You() { return "
                                         "Translate(OrbixLocalisationTerms::Social::Conversation::You); }"),
            std::string::npos);
}

TEST(OrbixTextClasses, KeyListsThatCannotMakeClassesFail) {
  // The names become C++ identifiers, hence the refusal of a leading digit. A static member may
  // not bear the name of its own class, which rules out Button within Button.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"Button Accept\n", "expected \"<group path>: <name>, <name>...\""},
      {"Button: Accept, Accept\n", "the key Orbix/Button/Accept is listed twice"},
      {"Button: 2Fast\n", "the name \"2Fast\" is no identifier"},
      {"Button: Button\n", "is its own group's name"},
      {"Social: You\nSocial/You: Generic\n", "\"You\" is both a name and a group"},
      {"# nothing\n", "the key list holds no key"},
  };
  for (const auto& [keys, fault] : cases) {
    SCOPED_TRACE(keys);
    Diagnostics diag;
    OrbixTextClasses classes;
    classes.ParseKeys(keys, "keys.txt", diag);
    EXPECT_TRUE(diag.Contains(fault));
  }
}

}  // namespace
