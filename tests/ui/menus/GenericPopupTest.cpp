// The common popup as the placeholder menus draw it: its title, text and
// buttons on screen, a click running the button's action, and nothing left
// once it is closed.

#include "ui/menus/GenericPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/PlaceholderMenuSystem.h"

namespace {

using Vesko::UI::MenuSystem::GenericPopup;
using Vesko::UI::MenuSystem::Menu;
using Strings = std::vector<std::string>;

TEST(GenericPopup, ThePlaceholderMenusDrawItsTextsAndButtons) {
  Vesko::UI::MenuSystem::PlaceholderMenuSystem system;
  auto popup = Vesko::UI::MenuSystem::MenuFactory::CreateInstance<GenericPopup>("ingame");
  ASSERT_NE(popup, nullptr) << "the placeholder registry makes common popups";
  popup->SetTitleText("Leave the match?");
  popup->SetContentText("You are joining another game.");
  Strings clicked;
  popup->AddButton("Yes", [&](GenericPopup&) { clicked.push_back("yes"); });
  popup->AddButton("No", [&](GenericPopup& self) {
    clicked.push_back("no");
    system.Manager().Close(std::shared_ptr<Menu>(popup));
    EXPECT_EQ(&self, popup.get());
  });
  system.Manager().Show(popup, Menu::EMenuType::Overlay);

  Engine::SceneObject* canvas = system.Manager().CanvasObject();
  ASSERT_NE(canvas, nullptr);
  Strings texts;
  for (const auto* label : canvas->GetComponentsInChildren<Engine::UI::TextLabel>()) texts.push_back(label->text());
  EXPECT_EQ(texts, (Strings{"Leave the match?", "You are joining another game.", "Yes", "No"}));
  const auto buttons = canvas->GetComponentsInChildren<Engine::UI::Button>();
  ASSERT_EQ(buttons.size(), 2u);
  // A click acts in the next frame, when no event of the view is running.
  buttons[0]->onClick().Invoke();
  EXPECT_TRUE(clicked.empty());
  Engine::FrameLoop::Step(0.02f);
  EXPECT_EQ(clicked, Strings{"yes"});
  EXPECT_TRUE(popup->IsOpen());
  buttons[1]->onClick().Invoke();
  Engine::FrameLoop::Step(0.02f);
  EXPECT_EQ(clicked, (Strings{"yes", "no"}));
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_TRUE(canvas->GetComponentsInChildren<Engine::UI::Button>().empty()) << "the view went with it";
}

TEST(GenericPopup, WithoutATitleOnlyTheTextAndButtonsAreDrawn) {
  Vesko::UI::MenuSystem::PlaceholderMenuSystem system;
  auto popup = std::make_shared<GenericPopup>();
  popup->SetContentText("Reconnecting");
  system.Manager().Show(popup, Menu::EMenuType::Overlay);
  Strings texts;
  for (const auto* label : system.Manager().CanvasObject()->GetComponentsInChildren<Engine::UI::TextLabel>())
    texts.push_back(label->text());
  EXPECT_EQ(texts, Strings{"Reconnecting"});
}

}  // namespace
