#include "app/host/AppConnectionPopups.h"

#include "app/AppController.h"
#include "app/host/OverlayPopups.h"
#include "app/tasks/AppTaskController.h"
#include "app/tasks/CleanCurrentGameAndGoToMainMenuTask.h"
#include "core/logging/M.h"
#include "game/utils/ULocalization.h"
#include "ui/menus/GenericPopup.h"

namespace Vesko {

using OverlayPopups::CloseIfOpen;
using UI::MenuSystem::GenericPopup;

namespace {

constexpr const char* kChannel = "AppConnectionPopups";
constexpr const char* kInGameContext = "ingame";

}  // namespace

// A connection popup and the quit confirmation opened from it, if any.
class AppConnectionPopups::ShownPopup final : public Host::IConnectionPopup {
public:
  explicit ShownPopup(std::shared_ptr<GenericPopup> popup) : m_Popup(std::move(popup)) {}
  bool IsOpen() const override { return m_Popup->IsOpen(); }
  void Close() override {
    CloseIfOpen(m_QuitPopup);
    CloseIfOpen(m_Popup);
  }
  void SetQuitPopup(std::shared_ptr<GenericPopup> quit) {
    CloseIfOpen(m_QuitPopup);
    m_QuitPopup = std::move(quit);
  }

private:
  std::shared_ptr<GenericPopup> m_Popup;
  std::shared_ptr<GenericPopup> m_QuitPopup;
};

std::shared_ptr<Host::IConnectionPopup> AppConnectionPopups::ShowReconnectingPopup(Logic::GameContext& context) {
  return _Show(context, kReconnectingTerm, kMainMenuButtonTerm);
}

std::shared_ptr<Host::IConnectionPopup> AppConnectionPopups::ShowConnectionErrorPopup(Logic::GameContext& context,
                                                                                      const std::string& textTerm) {
  return _Show(context, textTerm, kBackButtonTerm);
}

std::shared_ptr<Host::IConnectionPopup> AppConnectionPopups::_Show(Logic::GameContext& context,
                                                                   const std::string& textTerm,
                                                                   const std::string& buttonTerm) {
  auto popup = OverlayPopups::Make(kInGameContext, textTerm, "", kChannel);
  if (!popup) return nullptr;
  auto shown = std::make_shared<ShownPopup>(popup);
  std::weak_ptr<ShownPopup> weak = shown;
  popup->AddButton(U::GetLocalization(buttonTerm), [this, &context, weak](GenericPopup&) {
    if (auto alive = weak.lock()) _ShowQuitPopup(context, alive);
  });
  // Above everything of the match, the in-game canvases included.
  popup->SetStandaloneOverlay(UI::MenuSystem::Menu::LAYER_PRIO_2);
  OverlayPopups::Show(popup);
  return shown;
}

void AppConnectionPopups::_ShowQuitPopup(Logic::GameContext& context, const std::shared_ptr<ShownPopup>& shown) {
  auto quit = OverlayPopups::Make(kInGameContext, kQuitTerm, kQuitHeaderTerm, kChannel);
  if (!quit) return;
  std::weak_ptr<GenericPopup> weakQuit = quit;
  std::weak_ptr<ShownPopup> weakShown = shown;
  // The context stays valid while the connection popup is held: the match
  // closes it before it goes, and with it this confirmation.
  quit->AddButton(U::GetLocalization(kQuitButtonTerm), [this, &context, weakShown](GenericPopup&) {
    const auto alive = weakShown.lock();
    if (!alive) return;
    alive->Close();
    if (!m_App.m_AppTaskController) {
      QztLogger::M::LogError(kChannel, "No task runner to leave the match for the main menu");
      return;
    }
    m_App.m_AppTaskController->Append(std::make_shared<CleanCurrentGameAndGoToMainMenuTask>(context));
  });
  quit->AddButton(U::GetLocalization(kCloseButtonTerm), [weakQuit](GenericPopup&) { CloseIfOpen(weakQuit.lock()); });
  shown->SetQuitPopup(quit);
  quit->SetStandaloneOverlay(UI::MenuSystem::Menu::LAYER_PRIO_2);
  OverlayPopups::Show(quit);
}

}  // namespace Vesko
