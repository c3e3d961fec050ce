// The category button of the pickers: its name and icon per category, the
// highlight's pulse (the turn order's or its own, never both), presses only
// while interactable and not selected, and the creator its template installs.

#include "views/match/categoryoption/SuggestionCategoryOptionView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"
#include "views/base/ViewFactory.h"
#include "views/match/categoryoption/SuggestionCategoryOptionViewTemplate.h"
#include "views/match/playerorder/PlayerOrderView.h"
#include "views/support/ViewTemplateSupport.h"

namespace {

using namespace Vesko;
using DataStore::ECardCategory;
using View::ISuggestionCategoryOptionView;
using View::SuggestionCategoryOptionView;

// Fixture for one category button: each test gets its own template set, parent object and
// single-seat match, while the installed creator and the turn order's pulse event are reached
// through static calls and so are shared between tests.
class SuggestionCategoryOptionViewTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    templates = std::make_unique<Testing::ViewTemplates>();
    templates->Add(View::SuggestionCategoryOptionViewTemplate::kTemplateName,
                   &View::SuggestionCategoryOptionViewTemplate::Build);
    parent = Engine::SceneObject::Create("Options");
    parent->AddComponent<Engine::UI::RectTransform>();
  }
  void TearDown() override {
    // The creator is installed through a static call, so one left by a test that registers the
    // template would otherwise carry over into the next.
    ISuggestionCategoryOptionView::InstallCreator(nullptr);
    templates.reset();
    FrameTest::TearDown();
  }
  SuggestionCategoryOptionView* MakeOption() {
    auto* option = View::ViewFactory::CreateView<SuggestionCategoryOptionView>(match.context, parent->transform());
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value; callers repeat the null check with ASSERT_NE before they use the pointer.
    EXPECT_NE(option, nullptr);
    return option;
  }
  static float Alpha(SuggestionCategoryOptionView* option) { return option->Highlight()->color().a; }

  std::unique_ptr<Testing::ViewTemplates> templates;
  Engine::SceneObject* parent = nullptr;
  UPlayersTesting::Match match{{{"ada", Data::EPlayerType::Human, "", "Ada"}}, "ada"};
};

TEST_F(SuggestionCategoryOptionViewTest, SetupNamesTheCategoryAndFollowsTheTurnOrdersPulse) {
  SuggestionCategoryOptionView* option = MakeOption();
  ASSERT_NE(option, nullptr);
  // The same option is set up three times in a row, so the highlight checks after the loop also
  // cover a button that has changed its category.
  for (const auto& [category, term] : {std::pair{ECardCategory::Suspect, "GeneralFrontend/Text/Suspects"},
                                       std::pair{ECardCategory::Weapon, "GeneralFrontend/Text/Weapons"},
                                       std::pair{ECardCategory::Room, "GeneralFrontend/Text/Rooms"}}) {
    option->Setup(category, nullptr);
    EXPECT_EQ(option->Category(), category);
    EXPECT_EQ(option->NameText(), U::GetLocalization(term));
  }
  // No SetHighlightState call has been made yet: Setup alone turns the highlight on and connects
  // it to the turn order's pulse.
  EXPECT_TRUE(option->HighlightOn());
  EXPECT_TRUE(option->FollowsPlayerOrderPulse());
  EXPECT_FALSE(option->OwnPulseRunning());
  // The event is invoked by hand, so no turn order view is needed; the value passed becomes the
  // highlight's alpha unchanged.
  View::PlayerOrderView::OnPulsatingTweenUpdate().Invoke(0.7f);
  EXPECT_FLOAT_EQ(Alpha(option), 0.7f);

  // Its own pulse replaces the turn order's: from 0.6, between 0.4 and 1.0.
  option->SetHighlightState(true, false);
  EXPECT_FALSE(option->FollowsPlayerOrderPulse());
  EXPECT_TRUE(option->OwnPulseRunning());
  // Read before any frame has run, so the starting alpha must be set by the call itself.
  EXPECT_FLOAT_EQ(Alpha(option), 0.6f);
  // 0.2 lies below the own pulse's lower bound of 0.4, so a listener still connected would show up
  // as a changed alpha.
  View::PlayerOrderView::OnPulsatingTweenUpdate().Invoke(0.2f);
  EXPECT_FLOAT_EQ(Alpha(option), 0.6f);
  // Twelve frames of 0.05 s cover 0.6 s of the pulse; only the bounds are checked, with a small
  // tolerance for float rounding.
  for (int i = 0; i < 12; ++i) {
    Frame(0.05f);
    EXPECT_GE(Alpha(option), 0.4f - 1e-4f);
    EXPECT_LE(Alpha(option), 1.0f + 1e-4f);
  }
  option->SetHighlightState(false, false);
  EXPECT_FALSE(option->HighlightOn());
  EXPECT_FALSE(option->OwnPulseRunning());

  // Connected again, then off: no listener is left behind, nor after the clean-up.
  option->SetHighlightState(true, true);
  // Switching off must disconnect even though the second argument still asks for the turn order's
  // pulse.
  option->SetHighlightState(false, true);
  EXPECT_FALSE(option->FollowsPlayerOrderPulse());
  option->SetHighlightState(true, true);
  // Cleaned up while connected: the event does not belong to the option, so Cleanup itself has to
  // remove the listener.
  option->Cleanup();
  EXPECT_FALSE(option->FollowsPlayerOrderPulse());
}

TEST_F(SuggestionCategoryOptionViewTest, APressCountsOnlyWhileInteractableAndNotSelected) {
  SuggestionCategoryOptionView* option = MakeOption();
  ASSERT_NE(option, nullptr);
  option->Setup(ECardCategory::Weapon, nullptr);
  std::vector<ISuggestionCategoryOptionView*> pressed;
  option->SuggestionCategoryOptionPressedEvent.Add([&](ISuggestionCategoryOptionView* o) { pressed.push_back(o); });
  // Setup leaves the button not interactable, so this first press must raise no event.
  option->OnPointerClick();
  EXPECT_TRUE(pressed.empty());
  option->SetInteractable(true);
  option->OnPointerClick();
  EXPECT_EQ(pressed, (std::vector<ISuggestionCategoryOptionView*>{option}));
  option->SetSelected(true);
  EXPECT_TRUE(option->Selected());
  // The button is still interactable here, so the selection alone holds the press back and the
  // count stays at 1.
  option->OnPointerClick();
  EXPECT_EQ(pressed.size(), 1u);
  option->SetSelected(false);
  // Deselecting is enough to accept presses again, without another SetInteractable call.
  option->OnPointerClick();
  EXPECT_EQ(pressed.size(), 2u);
}

TEST_F(SuggestionCategoryOptionViewTest, TheTemplatesRegistrationInstallsTheCreator) {
  // Cleared first, so that the option created below can only come from the creator that Register
  // installs.
  ISuggestionCategoryOptionView::InstallCreator(nullptr);
  View::SuggestionCategoryOptionViewTemplate::Register();
  ISuggestionCategoryOptionView* option = ISuggestionCategoryOptionView::Create(match.context, parent->transform());
  ASSERT_NE(option, nullptr);
  EXPECT_NE(dynamic_cast<SuggestionCategoryOptionView*>(option), nullptr);
}

}  // namespace
