#include "app/host/AppConnectionPopups.h"

#include "app/AppController.h"
#include "app/GameController.h"
#include "app/host/OverlayPopups.h"
#include "app/tasks/AppTaskController.h"
#include "core/logging/M.h"
#include "game/utils/ULocalization.h"
#include "ui/menus/GenericPopup.h"

namespace Vesko {

using UI::MenuSystem::GenericPopup;

namespace {

constexpr const char* kChannel = "AppConnectionPopups";
constexpr const char* kInGameContext = "ingame";

using OverlayPopups::CloseIfOpen;

class ShownPopup final : public Host::IConnectionPopup {
public:
  explicit ShownPopup(std::shared_ptr<GenericPopup> popup) : m_Popup(std::move(popup)) {}
  bool IsOpen() const override { return m_Popup->IsOpen(); }
  void Close() override { CloseIfOpen(m_Popup); }

private:
  std::shared_ptr<GenericPopup> m_Popup;
};

}  // namespace

std::shared_ptr<Host::IConnectionPopup> AppConnectionPopups::ShowReconnectingPopup(Logic::GameContext& /*context*/) {
  return _Show(kReconnectingTerm, kMainMenuButtonTerm);
}

std::shared_ptr<Host::IConnectionPopup> AppConnectionPopups::ShowConnectionErrorPopup(Logic::GameContext& /*context*/,
                                                                                      const std::string& textTerm) {
  return _Show(textTerm, kBackButtonTerm);
}

std::shared_ptr<Host::IConnectionPopup> AppConnectionPopups::_Show(const std::string& textTerm,
                                                                   const std::string& buttonTerm) {
  auto popup = OverlayPopups::Make(kInGameContext, textTerm, "", kChannel);
  if (!popup) return nullptr;
  std::weak_ptr<GenericPopup> weak = popup;
  popup->AddButton(U::GetLocalization(buttonTerm), [this, weak](GenericPopup&) { _ShowQuitPopup(weak.lock()); });
  OverlayPopups::Show(popup);
  return std::make_shared<ShownPopup>(popup);
}

void AppConnectionPopups::_ShowQuitPopup(const std::shared_ptr<GenericPopup>& connectionPopup) {
  auto quit = OverlayPopups::Make(kInGameContext, kQuitTerm, kQuitHeaderTerm, kChannel);
  if (!quit) return;
  std::weak_ptr<GenericPopup> weakQuit = quit;
  std::weak_ptr<GenericPopup> weakConnection = connectionPopup;
  quit->AddButton(U::GetLocalization(kQuitButtonTerm), [this, weakQuit, weakConnection](GenericPopup&) {
    CloseIfOpen(weakQuit.lock());
    CloseIfOpen(weakConnection.lock());
    // Asked for now, not when the popup was made: the match may have ended since.
    auto task = m_App.m_GameController ? m_App.m_GameController->GetGameCleanupAndReturnToMainMenuTask() : nullptr;
    if (!task || !m_App.m_AppTaskController) {
      QztLogger::M::LogError(kChannel, "No match or task runner to leave for the main menu");
      return;
    }
    m_App.m_AppTaskController->Append(std::move(task));
  });
  quit->AddButton(U::GetLocalization(kCloseButtonTerm), [weakQuit](GenericPopup&) { CloseIfOpen(weakQuit.lock()); });
  m_QuitPopup = quit;
  OverlayPopups::Show(quit);
}

}  // namespace Vesko
