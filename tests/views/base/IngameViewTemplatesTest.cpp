// The in-game view builders registered at start-up: each name gives a tree
// with its view, and a second registration replaces nothing.

#include "views/base/IngameViewTemplates.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "views/match/SolutionCardView.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/categoryoption/SuggestionCategoryOptionView.h"
#include "views/match/interaction/AccusationMarkerView.h"
#include "views/match/pickers/SuggestionCardOptionView.h"
#include "views/match/presenter/GameView.h"
#include "views/match/preview/SuggestionPreview.h"
#include "views/match/score/PlayerScoreView.h"
#include "views/match/viricard/ViriCardView.h"
#include "views/virisheet/ViriSheetView.h"
#include "views/virisheet/comparison/CompareViriSheetView.h"

namespace {

using Engine::TemplateRegistry;
using Vesko::View::IngameViewTemplates;

// Fills an emptied registry with the in-game builders, then checks that the listed names are
// unique and known and that the trees checked by name carry the expected view. A second
// registration at the end must leave an existing tree as it was. The registry and the category
// option's creator are global, so both are cleared after the test.
class IngameViewTemplatesTest : public ::testing::Test {
protected:
  // Starting empty means that a name found later was put there by Register.
  void SetUp() override { TemplateRegistry::ResetForTests(); }
  void TearDown() override {
    TemplateRegistry::ResetForTests();
    // The creator is held apart from the template registry and needs a clearing of its own, or it
    // would stay set for the next test.
    Vesko::View::ISuggestionCategoryOptionView::InstallCreator(nullptr);  // installed with the category option's
  }
};

TEST_F(IngameViewTemplatesTest, EveryBuilderIsRegisteredWithItsViewOnce) {
  IngameViewTemplates::Register();
  const std::vector<std::string>& names = IngameViewTemplates::Names();
  // The set drops repeats: names A, B, A would give 2 against 3 and fail.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a name listed twice";
  // Covers the whole list, but only for presence; the views themselves are checked name by name
  // below.
  for (const std::string& name : IngameViewTemplates::Names()) EXPECT_TRUE(TemplateRegistry::Contains(name)) << name;
  // Gives the registered tree itself and not a new copy, which the pointer comparison at the end
  // relies on.
  auto root = [](const char* name) { return TemplateRegistry::Get(name); };
  // ASSERT stops the test on a missing tree, since the next line dereferences it; the pairs below
  // follow the same pattern.
  ASSERT_NE(root("SuggestionCardView"), nullptr);
  EXPECT_NE(root("SuggestionCardView")->GetComponent<Vesko::View::SuggestionCardView>(), nullptr);
  ASSERT_NE(root("SolutionCardView"), nullptr);
  EXPECT_NE(root("SolutionCardView")->GetComponent<Vesko::View::SolutionCardView>(), nullptr);
  // The marks an accusation's reveal puts on the requested cards.
  ASSERT_NE(root("CorrectAccusationMarkerView"), nullptr);
  // The correct and the incorrect mark are separate types with a template each, so swapped
  // builders would fail here.
  EXPECT_NE(root("CorrectAccusationMarkerView")->GetComponent<Vesko::View::CorrectAccusationMarkerView>(), nullptr);
  ASSERT_NE(root("IncorrectAccusationMarkerView"), nullptr);
  EXPECT_NE(root("IncorrectAccusationMarkerView")->GetComponent<Vesko::View::IncorrectAccusationMarkerView>(), nullptr);
  ASSERT_NE(root("SuggestionPreview"), nullptr);
  EXPECT_NE(root("SuggestionPreview")->GetComponent<Vesko::View::SuggestionPreview>(), nullptr);
  ASSERT_NE(root("SuggestionCardOptionView"), nullptr);
  EXPECT_NE(root("SuggestionCardOptionView")->GetComponent<Vesko::View::SuggestionCardOptionView>(), nullptr);
  ASSERT_NE(root("AvatarFrameView"), nullptr);
  EXPECT_NE(root("AvatarFrameView")->GetComponent<Vesko::View::AvatarFrameView>(), nullptr);
  // The presenter's template file names this builder.
  ASSERT_NE(root("GameView"), nullptr);
  // GetComponent looks at the root object alone, so the view must sit on the root and not on a
  // child.
  EXPECT_NE(root("GameView")->GetComponent<Vesko::View::GameView>(), nullptr);
  ASSERT_NE(root("ViriCardView"), nullptr);
  EXPECT_NE(root("ViriCardView")->GetComponent<Vesko::View::ViriCardView>(), nullptr);
  ASSERT_NE(root("SuggestionCategoryOptionView"), nullptr);
  EXPECT_NE(root("SuggestionCategoryOptionView")->GetComponent<Vesko::View::SuggestionCategoryOptionView>(), nullptr);
  ASSERT_NE(root("ViriSheetView"), nullptr);
  EXPECT_NE(root("ViriSheetView")->GetComponent<Vesko::View::ViriSheetView>(), nullptr);
  ASSERT_NE(root("IngameCanvas"), nullptr);
  // The canvas holds the sheet somewhere below its root, so this searches the children, inactive
  // ones included. The sheet also has a template of its own, checked just above.
  EXPECT_NE(root("IngameCanvas")->GetComponentInChildren<Vesko::View::ViriSheetView>(true), nullptr);
  ASSERT_NE(root("PlayerScoreView"), nullptr);
  EXPECT_NE(root("PlayerScoreView")->GetComponent<Vesko::View::PlayerScoreView>(), nullptr);
  ASSERT_NE(root("CompareViriSheetView"), nullptr);
  // The last view checked by name; a template added to the list later gets only the presence check
  // unless a pair like this is added for it.
  EXPECT_NE(root("CompareViriSheetView")->GetComponent<Vesko::View::CompareViriSheetView>(), nullptr);
  // The in-game layout templates' component is known as well.
  EXPECT_TRUE(Engine::ComponentRegistry::Contains("IngameLayout"));

  // Called again (or after a template of that name came from elsewhere):
  // the registered trees stay.
  Engine::SceneObject* card = root("SuggestionCardView");
  // The registry is deliberately not reset before this call, so every name is already taken.
  IngameViewTemplates::Register();
  // Compares addresses, not contents: a tree built anew under the same name would be a different
  // object, even if it looked the same.
  EXPECT_EQ(root("SuggestionCardView"), card);
}

}  // namespace
