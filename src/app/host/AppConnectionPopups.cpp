/*
 * Puts the match's connection popups on screen as overlays and hands the match a handle to close
 * them with. The reconnecting and connection error popups go through _Show, which ties their
 * button event to a quit confirmation; the local-play popup is shown directly and gets none.
 * Confirming closes both popups and queues the task that leaves the match. The callbacks hold the
 * handle weakly, so they do nothing once the match has let go of it.
 */
#include "app/host/AppConnectionPopups.h"

#include "app/AppController.h"
#include "app/host/OverlayPopups.h"
#include "app/tasks/AppTaskController.h"
#include "app/tasks/CleanCurrentGameAndGoToMainMenuTask.h"
#include "core/logging/M.h"
#include "game/utils/ULocalization.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/ConnectionErrorPopup.h"
#include "ui/popups/LocalPlayConnectionIssuesPopup.h"
#include "ui/popups/ReconnectingPopup.h"

namespace Vesko {

using OverlayPopups::CloseIfOpen;
using UI::MenuSystem::ConnectionErrorPopup;
using UI::MenuSystem::GenericPopup;
using UI::MenuSystem::Menu;
using UI::MenuSystem::MenuFactory;
using UI::MenuSystem::ReconnectingPopup;

namespace {

constexpr const char* kChannel = "AppConnectionPopups";
constexpr const char* kInGameContext = "ingame";

}  // namespace

// A connection popup and the quit confirmation opened from it, if any.
class AppConnectionPopups::ShownPopup final : public Host::IConnectionPopup {
public:
  // The handle has no destructor that closes anything, so releasing it without Close leaves the
  // popup as it is, but its button then no longer opens a confirmation.
  explicit ShownPopup(std::shared_ptr<Menu> popup) : m_Popup(std::move(popup)) {}
  // Reports on the connection popup alone; an open confirmation does not count.
  bool IsOpen() const override { return m_Popup->IsOpen(); }
  void Close() override {
    // The confirmation goes first, so it is not left on screen without the popup it was opened
    // from.
    CloseIfOpen(m_QuitPopup);
    CloseIfOpen(m_Popup);
  }
  // Keeps at most one confirmation: if the button is pressed twice, the first one is closed before
  // the second takes its place.
  void SetQuitPopup(std::shared_ptr<GenericPopup> quit) {
    CloseIfOpen(m_QuitPopup);
    m_QuitPopup = std::move(quit);
  }

private:
  std::shared_ptr<Menu> m_Popup;
  std::shared_ptr<GenericPopup> m_QuitPopup;
};

// Returns null when the popup cannot be created or there is no menu manager, so the caller must
// check the handle.
std::shared_ptr<Host::IConnectionPopup> AppConnectionPopups::ShowReconnectingPopup(Logic::GameContext& context) {
  auto popup = MenuFactory::TryCreateInstance<ReconnectingPopup>(kInGameContext);
  if (!popup) return nullptr;
  return _Show(context, popup, popup->OnMainMenuPressed);
}

std::shared_ptr<Host::IConnectionPopup> AppConnectionPopups::ShowConnectionErrorPopup(Logic::GameContext& context,
                                                                                      const std::string& textTerm) {
  auto popup = MenuFactory::TryCreateInstance<ConnectionErrorPopup>(kInGameContext);
  if (!popup) return nullptr;
  popup->SetText(U::GetLocalization(textTerm));
  return _Show(context, popup, popup->OnBackButtonPressed);
}

std::shared_ptr<Host::IConnectionPopup> AppConnectionPopups::ShowLocalPlayConnectionIssuesPopup(
    Logic::GameContext& context, bool leftForGood) {
  auto popup = MenuFactory::TryCreateInstance<UI::MenuSystem::LocalPlayConnectionIssuesPopup>(kInGameContext);
  UI::MenuSystem::MenuManager* manager = UI::MenuSystem::MenuManager::Instance();
  // Both are checked before Init, so a popup that cannot be shown is never set up with the
  // context.
  if (!popup || !manager) {
    QztLogger::M::LogWarning(kChannel, "The local-play connection popup cannot be shown");
    return nullptr;
  }
  popup->Init(context, leftForGood);
  popup->SetStandaloneOverlay(Menu::LAYER_PRIO_2);
  manager->Show(popup, UI::MenuSystem::MenuOptions::Overlay());
  return std::make_shared<ShownPopup>(popup);
}

template <class Popup>
std::shared_ptr<Host::IConnectionPopup> AppConnectionPopups::_Show(Logic::GameContext& context,
                                                                   const std::shared_ptr<Popup>& popup,
                                                                   Engine::Event<>& opensQuestion) {
  UI::MenuSystem::MenuManager* manager = UI::MenuSystem::MenuManager::Instance();
  if (!manager) {
    QztLogger::M::LogWarning(kChannel, "No menu manager to show a connection popup with");
    return nullptr;
  }
  auto shown = std::make_shared<ShownPopup>(popup);
  // A strong capture would form a cycle: the popup's event would hold the handle, which holds the
  // popup, and neither would be freed.
  std::weak_ptr<ShownPopup> weak = shown;
  // The event belongs to the popup, which the returned handle holds.
  opensQuestion.Add([this, &context, weak] {
    if (auto alive = weak.lock()) _ShowQuitPopup(context, alive);
  });
  // Above everything of the match, the in-game canvases included.
  popup->SetStandaloneOverlay(Menu::LAYER_PRIO_2);
  manager->Show(popup, UI::MenuSystem::MenuOptions::Overlay());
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
    // Fails once the handle is released, and the context, captured by reference, is then left
    // untouched.
    const auto alive = weakShown.lock();
    if (!alive) return;
    // Closing comes before the task runner check, so both popups disappear even when the match
    // cannot be left and only the error is logged.
    alive->Close();
    if (!m_App.m_AppTaskController) {
      QztLogger::M::LogError(kChannel, "No task runner to leave the match for the main menu");
      return;
    }
    m_App.m_AppTaskController->Append(std::make_shared<CleanCurrentGameAndGoToMainMenuTask>(context));
  });
  // Closes just the confirmation; the connection popup stays open and can ask again. The weak
  // pointer keeps the popup from owning itself through its own button.
  quit->AddButton(U::GetLocalization(kCloseButtonTerm), [weakQuit](GenericPopup&) { CloseIfOpen(weakQuit.lock()); });
  shown->SetQuitPopup(quit);
  quit->SetStandaloneOverlay(UI::MenuSystem::Menu::LAYER_PRIO_2);
  OverlayPopups::Show(quit);
}

}  // namespace Vesko
