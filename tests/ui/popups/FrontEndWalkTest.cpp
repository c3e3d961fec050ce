// One walk through the front end under the offscreen driver, with what the
// menu manager's canvas drew each frame ("<menu>@<alpha>", "*" on the
// focused one): a placeholder main menu, the play menu over it, a
// two-button popup over the play menu, Escape twice (the popup's close
// button, then the play menu's back), and a save resumed from the resume
// popup. Each menu's prepare frame draws it at alpha 0, a popup draws above
// its root, only the top menu has focus, and the whole stack is closed when
// the load is asked for.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../menus/DrawOrderSupport.h"
#include "../menus/MenuTestSupport.h"
#include "../menus/MenuTraceSupport.h"
#include "PopupTestSupport.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/GenericPopup.h"
#include "ui/popups/ResumeGamePopup.h"

namespace {

using namespace Vesko::UI::MenuSystem;
using MenuTesting::Trace;
using MenuTesting::TraceMenu;
using Strings = std::vector<std::string>;

// A full-screen menu with one image; with closesOnBack the back key closes
// it, back to the menu under it.
class PlaceholderMenu final : public TraceMenu {
public:
  PlaceholderMenu(Trace& trace, std::string label, bool closesOnBack)
      : TraceMenu(trace, std::move(label)), m_ClosesOnBack(closesOnBack) {}
  void BuildView(Engine::SceneObject* root) override {
    auto* rect = Engine::SceneObject::Create("Paint", root)->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchors(Engine::Vector2(0.0f), Engine::Vector2(1.0f));
    rect->SetSizeDelta(Engine::Vector2(0.0f));
    rect->sceneObject()->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color(0.5f, 0.2f, 0.2f, 1.0f));
  }
  void OnBackPressed() override {
    TraceMenu::OnBackPressed();
    if (m_ClosesOnBack) MenuManager::Instance()->CloseMenu(weak_from_this().lock(), false);
  }

private:
  bool m_ClosesOnBack;
};

class FrontEndWalkTest : public Testing::RenderTest {
protected:
  void SetUp() override {
    RenderTest::SetUp();
    menus.emplace();
    menus->Register("MainMenu", [this] { return std::make_shared<PlaceholderMenu>(trace, "Main", false); });
    menus->Register("PlayMenu", [this] { return std::make_shared<PlaceholderMenu>(trace, "Play", true); });
    menus->AddContent(GenericPopup::kMenuName);
    menus->AddContent(ResumeGamePopup::kMenuName);
    tasks.emplace();
    StartGraphics(Engine::RendererBackend::Auto, 160, 120);
    Engine::SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
  }
  void TearDown() override {
    Engine::Input::ResetForTests();
    tasks.reset();
    menus.reset();
    RenderTest::TearDown();
  }

  // Frames until the manager is idle after a frame, and one more, each
  // frame's drawing appended to the walk.
  void Play() {
    for (int i = 0; i < 100; ++i) {
      Frame();
      walk.push_back(MenuTesting::DrawOrder(menus->manager, true));
      if (menus->manager.IsIdle()) {
        Frame();
        walk.push_back(MenuTesting::DrawOrder(menus->manager, true));
        return;
      }
    }
    ADD_FAILURE() << "a transition did not end";
  }
  // Escape pressed for a frame and released on the next.
  void PressEscape() {
    Engine::Input::InjectKey(Engine::KeyCode::Escape, true);
    Frame();
    Engine::Input::InjectKey(Engine::KeyCode::Escape, false);
    walk.push_back("Escape");
    Play();
  }
  std::shared_ptr<Menu> Make(const std::string& name) { return MenuFactory::CreateInstanceByName(name, "frontend"); }

  Trace trace;
  std::optional<MenuTesting::MenuTestSystem> menus;
  std::optional<PopupTesting::FakePopupTasks> tasks;
  Strings walk;
};

TEST_F(FrontEndWalkTest, MenusPopupsEscapeAndResumingASave) {
  auto main = Make("MainMenu");
  menus->manager.Show(main);
  Play();
  auto play = Make("PlayMenu");
  menus->manager.Show(play);
  Play();

  bool confirmed = false;
  auto question = MenuFactory::CreateTwoButtonPopup("Leave the table?", "Leave", "Yes",
                                                    [&](GenericPopup&) { confirmed = true; }, "No");
  ASSERT_NE(question, nullptr);
  menus->manager.Show(question, MenuOptions::Overlay(play));
  Play();
  PressEscape();
  PressEscape();

  auto game = std::make_shared<Vesko::Data::GameData>();
  game->ACTION_SetThemeId(std::string("Harrowmere"));
  game->ACTION_SetNumPlayers(3);
  auto save = std::make_shared<Vesko::Data::LoadGameData>(game, nullptr);
  auto resume = MenuFactory::CreateInstance<ResumeGamePopup>("frontend");
  resume->Setup(save);
  menus->manager.Show(resume, MenuOptions::Overlay(main));
  Play();
  std::string atLoad;
  tasks->onLoadGame = [&] {
    atLoad = std::string(main->IsOpen() ? "main open" : "main closed") + ", " +
             (resume->IsOpen() ? "popup open" : "popup closed") + ", stack " +
             std::to_string(menus->manager.MenuStack().size());
  };
  resume->ResumeButton()->InvokeClick();
  walk.push_back("Resume");
  Play();

  const Strings expected = {
      // The main menu: its prepare frame, shown, then given focus.
      "Main@0", "Main@1", "Main@1*", "Main@1*",
      // The play menu's prepare frame over the main menu, then it alone.
      "Main@1 Play@0", "Play@1", "Play@1*", "Play@1*",
      // The question above the play menu, which lost focus to it.
      "Play@1 GenericPopup@0", "Play@1 GenericPopup@1", "Play@1 GenericPopup@1*", "Play@1 GenericPopup@1*",
      // Escape: the question's close button; the play menu has focus again.
      "Escape", "Play@1", "Play@1*", "Play@1*",
      // Escape: the play menu goes back to the main menu (its prepare frame
      // below the leaving play menu).
      "Escape", "Main@0 Play@1", "Main@1", "Main@1*", "Main@1*",
      // The resume popup above the main menu.
      "Main@1 ResumeGamePopup@0", "Main@1 ResumeGamePopup@1", "Main@1 ResumeGamePopup@1*",
      "Main@1 ResumeGamePopup@1*",
      // Resuming: the popup at once, the main menu after its hide frame.
      "Resume", "Main@1", "", "", ""};
  EXPECT_EQ(walk, expected);
  EXPECT_EQ(atLoad, "main closed, popup closed, stack 0") << "the stack is closed before the load starts";
  EXPECT_EQ(tasks->queued, Strings{"load"});
  EXPECT_FALSE(confirmed);
  EXPECT_FALSE(question->IsOpen());
  for (const std::string& frame : walk) {
    const auto star = frame.find('*');
    EXPECT_TRUE(star == std::string::npos || (star == frame.size() - 1 && frame.find('*') == frame.rfind('*')))
        << "focus only on the top menu: " << frame;
  }
}

}  // namespace
