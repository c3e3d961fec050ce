// The common popup as the menu system makes it: its title, text and buttons
// on screen (also those set after it was made), buttons that take clicks
// only while the popup has focus, a click running the button's action, and
// nothing left once it is closed.

#include "ui/menus/GenericPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "ui/controls/VeskoButton.h"
#include "engine/ui/text/TextLabel.h"

namespace {

using MenuTesting::MenuTestSystem;
using Vesko::UI::MenuSystem::GenericPopup;
using Vesko::UI::MenuSystem::MenuFactory;
using Vesko::UI::MenuSystem::MenuOptions;
using Strings = std::vector<std::string>;

Strings Texts(const GenericPopup& popup) {
  Strings texts;
  for (const auto* label : popup.sceneObject()->GetComponentsInChildren<Engine::UI::TextLabel>(true))
    texts.push_back(label->text());
  return texts;
}

TEST(GenericPopup, ItsTextsAndButtonsShowAndTheButtonsActOnlyWhileItHasFocus) {
  MenuTestSystem menus;
  menus.AddContent(GenericPopup::kMenuName);
  auto popup = MenuFactory::CreateInstance<GenericPopup>("ingame");
  ASSERT_NE(popup, nullptr);
  popup->SetTitleText("Leave the match?");
  popup->SetContentText("You are joining another game.");
  Strings clicked;
  popup->AddButton("Yes", [&](GenericPopup&) { clicked.push_back("yes"); });
  menus.manager.Show(popup, MenuOptions::Overlay());
  popup->AddButton("No", [&](GenericPopup& self) {
    clicked.push_back("no");
    menus.manager.CloseMenu(self.SharedAs<GenericPopup>(), false);
    EXPECT_EQ(&self, popup.get());
  });
  EXPECT_EQ(Texts(*popup), (Strings{"Leave the match?", "You are joining another game.", "Yes", "No"}));
  const auto buttons = popup->sceneObject()->GetComponentsInChildren<Vesko::UI::VeskoButton>(true);
  ASSERT_EQ(buttons.size(), 2u);

  buttons[0]->InvokeClick();
  EXPECT_TRUE(clicked.empty()) << "no focus yet";
  MenuTestSystem::Frames(3);
  ASSERT_TRUE(popup->IsFocused());
  buttons[0]->InvokeClick();
  EXPECT_EQ(clicked, Strings{"yes"});
  buttons[1]->InvokeClick();
  EXPECT_EQ(clicked, (Strings{"yes", "no"}));
  EXPECT_FALSE(popup->IsOpen());
  MenuTestSystem::Frames(3);
  EXPECT_EQ(popup->sceneObject(), nullptr) << "the view went with it";
}

TEST(GenericPopup, WithoutATitleOnlyTheTextAndButtonsAreShown) {
  MenuTestSystem menus;
  menus.AddContent(GenericPopup::kMenuName);
  auto popup = MenuFactory::CreateInstance<GenericPopup>("ingame");
  popup->SetContentText("Reconnecting");
  menus.manager.Show(popup, MenuOptions::Overlay());
  MenuTestSystem::Frames(3);
  Strings shown;
  for (const auto* label : popup->sceneObject()->GetComponentsInChildren<Engine::UI::TextLabel>(false))
    shown.push_back(label->text());
  EXPECT_EQ(shown, Strings{"Reconnecting"});
}

}  // namespace
