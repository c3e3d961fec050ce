// The code's calls that show a text pass a value for each of its
// placeholders: a text shown with fewer reaches the screen as "{0} ...".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/tools/SourceTree.h"
#include "content/tools/TermUseCheck.h"

namespace {

using namespace Vesko::ContentBuild;

// An "@prefix" line goes in front of the keys after it, so "Picking" below is found as
// GeneralInGame/Text/Picking.
TextTable Texts(const std::string& lines) {
  Diagnostics diag;
  TextTable table;
  table.Parse(lines, "Test.txt", diag);
  return table;
}

TEST(TermUseCheckTest, PlaceholdersAreOneMoreThanTheHighestIndex) {
  // The highest index decides, not how many placeholders there are: "{10}" alone needs 11 values,
  // and "{0}" used twice needs one. Doubled braces stand for a literal brace, and a format after
  // the colon does not hide the index.
  const std::vector<std::pair<std::string, int>> cases = {
      {"No one could answer", 0},         {"{0} is picking a card to show", 1},
      {"{1} showed {0}", 2},              {"{0} and {0} again", 1},
      {"{{0}} is a brace, not a value", 0}, {"{10}", 11},
      {"{x} and {} are no placeholders", 0}, {"{0:N2}", 1},
  };
  for (const auto& [text, needed] : cases) EXPECT_EQ(TermUseCheck::Placeholders(text), needed) << text;
}

// Each way the code names a term and its values, one fault per short call.
TEST(TermUseCheckTest, FindsCallsPassingTooFewValues) {
  const TextTable texts = Texts(
      "@prefix GeneralInGame/Text/\n"
      "Picking = {0} is picking a card to show\n"
      "Showed = {0} showed {1}\n"
      "Plain = No one could answer\n");
  TermUseCheck check;
  check.AddSource(R"cpp(
namespace { constexpr const char* kPickingTerm = "GeneralInGame/Text/Picking"; }
struct LocKeys { static constexpr const char* TEXT_SHOWED = "GeneralInGame/Text/Showed"; };
void F(const std::vector<std::string>& args) {
  Show(U::GetLocalization("GeneralInGame/Text/Picking"));                       // fault
  Show(U::GetLocalization(kPickingTerm, true, 0));                              // fault
  Show(U::GetLocalizationWithParams(kPickingTerm, {Name(a, b)}));               // enough
  Show(U::GetLocalizationWithParams(LocKeys::TEXT_SHOWED, {name}));             // fault
  Show(U::GetLocalizationWithParams("GeneralInGame/Text/Showed", {a, f(b, c)})); // enough
  Show(U::GetLocalizationWithParams(kPickingTerm, args));                       // unknown count
  Show(U::GetLocalization("GeneralInGame/Text/Plain"));                         // no values needed
  Show(U::TryGetLocalization("GeneralInGame/Text/Picking", out));               // another call
  // U::GetLocalization("GeneralInGame/Text/Picking") in a comment
  Show(U::GetLocalizationWithParams(
      "GeneralInGame/Text/Showed",
      {}));                                                                      // fault
}
)cpp",
                  "Planted.cpp");
  const std::vector<std::string> faults = check.Faults(texts);
  EXPECT_EQ(faults, (std::vector<std::string>{
                        "Planted.cpp:5: GeneralInGame/Text/Picking needs 1 value(s), the call passes 0",
                        "Planted.cpp:6: GeneralInGame/Text/Picking needs 1 value(s), the call passes 0",
                        "Planted.cpp:8: GeneralInGame/Text/Showed needs 2 value(s), the call passes 1",
                        "Planted.cpp:14: GeneralInGame/Text/Showed needs 2 value(s), the call passes 0",
                    }));
}

// A constant of the calling file wins over one of the same name elsewhere;
// a name defined differently in two other files is left out.
TEST(TermUseCheckTest, AFilesOwnConstantNamesItsTerm) {
  const TextTable texts = Texts("@prefix Texts/\nA = {0} wins\nB = Nobody wins\n");
  TermUseCheck check;
  // Other.cpp comes before Mine.cpp, so a lookup that took the first kTerm it met would settle on
  // Texts/B, which needs no value, and miss the fault.
  check.AddSource(R"(constexpr const char* kTerm = "Texts/B";)", "Other.cpp");
  check.AddSource("constexpr const char* kTerm = \"Texts/A\";\nauto t = U::GetLocalization(kTerm);\n", "Mine.cpp");
  // For this file kTerm could be Texts/A or Texts/B. Choosing A would report a second fault here,
  // so the single expected one shows that the call is passed over.
  check.AddSource("auto t = U::GetLocalization(kTerm);\n", "Unsure.cpp");
  EXPECT_EQ(check.Faults(texts),
            std::vector<std::string>{"Mine.cpp:2: Texts/A needs 1 value(s), the call passes 0"});
}

// The game's own code against the first language's texts.
TEST(TermUseCheckTest, TheGamesCallsPassEveryPlaceholdersValue) {
  Diagnostics diag;
  const SourceTree tree = SourceTree::Read(VESKO_CONTENT_SOURCE_DIR, diag);
  ASSERT_NE(tree.Primary(), nullptr);
  TermUseCheck check;
  const std::string root = VESKO_CODE_DIR;
  // The file count guards against an empty pass: with a wrong folder there would be no calls to
  // check, and so no faults.
  int files = 0;
  for (const char* folder : {"/src", "/apps"}) files += check.AddFolder(root + folder);
  files += check.AddFolder(VESKO_VOCABULARY_HEADERS);
  ASSERT_GT(files, 100);
  // Finding files is not enough. If the scan stopped recognising the calls, the list of faults
  // would be empty as well.
  ASSERT_GT(check.Uses().size(), 50u) << "the scan no longer sees the code's calls";
  // Each fault becomes a failure of its own, so one run shows every call that needs attention.
  for (const std::string& fault : check.Faults(tree.Primary()->texts)) ADD_FAILURE() << fault;
}

}  // namespace
