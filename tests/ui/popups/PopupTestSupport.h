#pragma once
// The popups' test helpers. ShowAndFocus shows a popup as an overlay and
// plays frames until its transition is done. FakePopupTasks: a task runner for the popups' tests: records each task
// appended, as "close <menu> [clear]", "main menu", "case-file progress" or "load" (the load is asked of the controller
// at once), and runs the closes on RunTurn (through the menu manager), as the application's runner does on its next
// turn; onLoadGame, when set, sees the moment the load is asked for. Installed for its lifetime.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "../menus/MenuTestSupport.h"
#include "ui/menus/Menu.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/IPopupTasks.h"

namespace PopupTesting {

using Vesko::UI::MenuSystem::Menu;

inline void ShowAndFocus(MenuTesting::MenuTestSystem& menus, const std::shared_ptr<Menu>& popup) {
  menus.manager.Show(popup, Vesko::UI::MenuSystem::MenuOptions::Overlay());
  ASSERT_TRUE(menus.Settle());
  ASSERT_TRUE(popup->IsFocused());
}

class FakePopupTasks final : public Vesko::UI::MenuSystem::IPopupTasks {
public:
  FakePopupTasks() { Install(this); }
  ~FakePopupTasks() override { Install(nullptr); }

  void AppendCloseMenu(std::shared_ptr<Menu> menu, bool clearMenuStack) override {
    queued.push_back("close " + Vesko::UI::MenuSystem::MenuTypeName(menu.get()) + (clearMenuStack ? " clear" : ""));
    m_Closes.push_back({std::move(menu), clearMenuStack});
  }
  void AppendCleanCurrentGameAndGoToMainMenu(Vesko::Logic::GameContext& context) override {
    queued.push_back("main menu");
    contexts.push_back(&context);
  }
  void AppendCleanCurrentGameAndGoToCaseFileProgress(Vesko::Logic::GameContext& context) override {
    queued.push_back("case-file progress");
    contexts.push_back(&context);
  }

  void LoadGame(const Vesko::Data::LoadGameData& loadGameData) override {
    queued.push_back("load");
    loaded.push_back(&loadGameData);
    if (onLoadGame) onLoadGame();
  }

  void RunTurn() {
    auto closes = std::move(m_Closes);
    m_Closes.clear();
    auto* manager = Vesko::UI::MenuSystem::MenuManager::Instance();
    for (auto& [menu, clear] : closes)
      if (manager && menu) manager->CloseMenu(menu, clear);
  }

  std::vector<std::string> queued;
  std::vector<Vesko::Logic::GameContext*> contexts;
  std::vector<const Vesko::Data::LoadGameData*> loaded;
  // Called when the load is asked for, after it was recorded.
  std::function<void()> onLoadGame;

private:
  struct Close {
    std::shared_ptr<Menu> menu;
    bool clear;
  };
  std::vector<Close> m_Closes;
};

}  // namespace PopupTesting
