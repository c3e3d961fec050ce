// The common popup as the menu system makes it: its title, text and buttons
// on screen (also those set after it was made), buttons that take clicks
// only while the popup has focus, a click running the button's action, the
// option bits deciding the optional parts, the close button and the back
// key, extra content above the text, and nothing left once it is closed.

#include "ui/menus/GenericPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../popups/PopupTestSupport.h"
#include "MenuTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/controls/VeskoButton.h"

namespace {

using MenuTesting::MenuTestSystem;
using PopupTesting::FakePopupTasks;
using Vesko::UI::MenuSystem::GenericPopup;
using Vesko::UI::MenuSystem::MenuFactory;
using Vesko::UI::MenuSystem::MenuOptions;
using EOptions = GenericPopup::EOptions;
using Strings = std::vector<std::string>;

// The labels shown once the popup is, in the order of the hierarchy.
Strings Shown(const GenericPopup& popup) {
  // Inactive labels are fetched too and then filtered by walking up their parents. The walk stops
  // below the popup's own object, so a popup that has been made but not yet shown still lists the
  // labels it is going to show.
  Strings texts;
  for (const auto* label : popup.sceneObject()->GetComponentsInChildren<Engine::UI::TextLabel>(true)) {
    bool shown = true;
    for (const Engine::SceneObject* o = label->sceneObject(); o && o != popup.sceneObject(); o = o->parent())
      shown = shown && o->activeSelf();
    if (shown) texts.push_back(label->text());
  }
  return texts;
}

// The template is registered in the constructor, before a test body can call Make. As tasks is
// declared after menus, it is also destroyed first.
class GenericPopupTest : public ::testing::Test {
protected:
  GenericPopupTest() { menus.AddContent(GenericPopup::kMenuName); }
  std::shared_ptr<GenericPopup> Make() {
    auto popup = MenuFactory::CreateInstance<GenericPopup>("ingame");
    // EXPECT is used because ASSERT needs a function that returns void. On a failure the null
    // pointer goes back to the test.
    EXPECT_NE(popup, nullptr);
    return popup;
  }
  void ShowAndFocus(const std::shared_ptr<Vesko::UI::MenuSystem::Menu>& popup) {
    PopupTesting::ShowAndFocus(menus, popup);
  }

  MenuTestSystem menus;
  FakePopupTasks tasks;
};

TEST_F(GenericPopupTest, ItsTextsAndButtonsShowAndTheButtonsActOnlyWhileItHasFocus) {
  auto popup = Make();
  popup->SetTitleText("Leave the match?");
  popup->SetContentText("You are joining another game.");
  Strings clicked;
  popup->AddButton("Yes", [&](GenericPopup&) { clicked.push_back("yes"); });
  menus.manager.Show(popup, MenuOptions::Overlay());
  // This button is added after Show to prove that the popup accepts buttons while it is open. Its
  // action closes the popup from inside the click and then still uses self, which the test's own
  // shared pointer keeps alive.
  popup->AddButton("No", [&](GenericPopup& self) {
    clicked.push_back("no");
    menus.manager.CloseMenu(self.SharedAs<GenericPopup>(), false);
    EXPECT_EQ(&self, popup.get());
  });
  // The title appears although the default options hide it, because SetTitleText switches it on.
  // The "X" is the close button's label, last in the hierarchy.
  EXPECT_EQ(Shown(*popup), (Strings{"Leave the match?", "You are joining another game.", "Yes", "No", "X"}))
      << "the default options show the close button";
  const auto& buttons = popup->AvailableButtons();
  ASSERT_EQ(buttons.size(), 2u);

  buttons[0]->InvokeClick();
  // A click without focus is dropped and not kept for later: after focus arrives, one more click
  // gives exactly one "yes".
  EXPECT_TRUE(clicked.empty()) << "no focus yet";
  MenuTestSystem::Frames(3);
  ASSERT_TRUE(popup->IsFocused());
  buttons[0]->InvokeClick();
  EXPECT_EQ(clicked, Strings{"yes"});
  buttons[1]->InvokeClick();
  EXPECT_EQ(clicked, (Strings{"yes", "no"}));
  EXPECT_FALSE(popup->IsOpen());
  MenuTestSystem::Frames(3);
  // The menu object outlives its view here, as the test still holds it. Code that keeps a popup
  // after closing it has to expect a null sceneObject.
  EXPECT_EQ(popup->sceneObject(), nullptr) << "the view went with it";
}

// Bit 1 is the title, bit 2 the close button and bit 4 the alert. The ornament has no bit of its
// own: it shows when title and close button are both on, as in 3 (1 + 2) and 7 (1 + 2 + 4), but
// not with 1 or 2 alone.
TEST_F(GenericPopupTest, EachOptionBitShowsExactlyItsParts) {
  struct Case {
    int bits;
    bool title, close, ornament, alert;
  };
  for (const Case& c :
       {Case{0, false, false, false, false}, Case{1, true, false, false, false}, Case{2, false, true, false, false},
        Case{3, true, true, true, false}, Case{4, false, false, false, true}, Case{7, true, true, true, true}}) {
    SCOPED_TRACE(c.bits);
    auto popup = Make();
    popup->SetOptions(static_cast<EOptions>(c.bits));
    EXPECT_EQ(popup->TitleTransform()->activeSelf(), c.title);
    EXPECT_EQ(popup->CloseButton()->sceneObject()->activeSelf(), c.close);
    EXPECT_EQ(popup->Ornament()->activeSelf(), c.ornament);
    EXPECT_EQ(popup->AlertDisplay()->activeSelf(), c.alert);
  }
  EXPECT_EQ(GenericPopup::DefaultOptions, EOptions::ShowCloseButton);
  // A new popup is made after the loop has set other options on earlier ones, so this also shows
  // that options do not carry over from one popup to the next.
  auto fresh = Make();
  EXPECT_EQ(fresh->Options(), EOptions::ShowCloseButton);
  EXPECT_TRUE(fresh->CloseButton()->sceneObject()->activeSelf());
  EXPECT_FALSE(fresh->TitleTransform()->activeSelf());
}

TEST_F(GenericPopupTest, SettingATitleShowsItAgainAfterTheOptionsHidIt) {
  auto popup = Make();
  popup->SetOptions(EOptions::None);
  popup->SetContentText("Reconnecting");
  ShowAndFocus(popup);
  EXPECT_EQ(Shown(*popup), Strings{"Reconnecting"});
  popup->SetTitleText("Connection lost");
  EXPECT_EQ(Shown(*popup), (Strings{"Connection lost", "Reconnecting"}));
}

TEST_F(GenericPopupTest, TheBackKeyPressesAShownCloseButtonWhichClosesAndThenRunsTheCallback) {
  auto popup = Make();
  Strings calls;
  // The callback notes the popup's state at the moment it runs, which pins the order: close first,
  // callback second. It captures the pointer by reference, so the popup does not hold a shared
  // pointer to itself.
  popup->SetCloseCallback([&] { calls.push_back(popup->IsOpen() ? "callback while open" : "callback after close"); });
  popup->CloseButton()->onClick().Add([&] { calls.push_back("other listener"); });
  ShowAndFocus(popup);
  popup->OnBackPressed();
  EXPECT_FALSE(popup->IsOpen());
  // Sorting takes the order of the two listeners out of the comparison, since the test does not
  // promise which one runs first.
  std::sort(calls.begin(), calls.end());
  EXPECT_EQ(calls, (Strings{"callback after close", "other listener"})) << "the click event is raised";
  // With a close button on show the back key closes the popup at once and leaves nothing with the
  // task runner, unlike the popup without one in the next test.
  EXPECT_TRUE(tasks.queued.empty());

  // Pressing the button itself does the same.
  auto pressed = Make();
  bool ran = false;
  pressed->SetCloseCallback([&] { ran = true; });
  ShowAndFocus(pressed);
  pressed->CloseButton()->InvokeClick();
  EXPECT_FALSE(pressed->IsOpen());
  EXPECT_TRUE(ran);
}

TEST_F(GenericPopupTest, WithoutACloseButtonTheBackKeyQueuesTheCloseForTheRunnersNextTurn) {
  auto popup = Make();
  // SetOptions replaces the whole set, so asking for the title alone also takes away the close
  // button that is on by default.
  popup->SetOptions(EOptions::ShowTitle);
  bool ran = false;
  popup->SetCloseCallback([&] { ran = true; });
  ShowAndFocus(popup);
  popup->OnBackPressed();
  EXPECT_EQ(tasks.queued, Strings{"close GenericPopup"});
  EXPECT_TRUE(popup->IsOpen()) << "closed on the runner's turn, not at once";
  tasks.RunTurn();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(ran) << "the close callback belongs to the close button";
}

TEST_F(GenericPopupTest, TheCloseCallbackIsForgottenWhenThePopupIsClosedAnotherWay) {
  auto popup = Make();
  int runs = 0;
  popup->SetCloseCallback([&] { ++runs; });
  ShowAndFocus(popup);
  menus.manager.CloseMenu(popup, false);
  // The extra frames give a callback that was merely postponed the chance to run, so a count of 0
  // means that it was dropped.
  MenuTestSystem::Frames(3);
  EXPECT_EQ(runs, 0);
}

TEST_F(GenericPopupTest, ExtraContentStandsAboveTheTextInTheOrderAdded) {
  auto popup = Make();
  popup->SetContentText("Pick a mode");
  // The model serves as a pattern: each AddExtraContent call returns a new object, so the same
  // model can be added twice. One is added before the popup is shown and one after, as both have
  // to find their place.
  Engine::SceneObject* model = Engine::SceneObject::Create("Picture");
  model->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({200.0f, 60.0f});
  Engine::SceneObject* first = popup->AddExtraContent(model);
  ShowAndFocus(popup);
  Engine::SceneObject* second = popup->AddExtraContent(model);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, model);
  EXPECT_EQ(popup->ContentScenodes(), (std::vector<Engine::SceneObject*>{first, second}));
  Engine::SceneObject* container = popup->ContentContainer();
  // Three children are the two extras and the text's own row. The label sits one level deeper,
  // hence its parent in the comparison below.
  ASSERT_EQ(container->childCount(), 3);
  EXPECT_EQ(container->GetChild(0), first);
  EXPECT_EQ(container->GetChild(1), second);
  EXPECT_EQ(container->GetChild(2), popup->ContentLabel()->sceneObject()->parent()) << "the text stays last";
  const auto y = [](Engine::SceneObject* o) {
    return o->GetComponent<Engine::UI::RectTransform>()->anchoredPosition().y;
  };
  // A larger y is higher up, so these two checks prove that the layout on screen follows the order
  // of the children.
  EXPECT_GT(y(first), y(second));
  EXPECT_GT(y(second), y(container->GetChild(2)));
  EXPECT_EQ(popup->AddExtraContent(nullptr), nullptr);
  // The popup took copies, so the model still belongs to the test and has to be destroyed here.
  Engine::SceneObject::Destroy(model);
}

}  // namespace
