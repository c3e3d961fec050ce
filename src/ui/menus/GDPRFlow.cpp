#include "ui/menus/GDPRFlow.h"

#include "core/logging/M.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"

namespace Vesko::UI::MenuSystem {

namespace {

std::optional<bool> s_LastAnswer;

void ClosePopup(const std::shared_ptr<Menu>& popup) {
  MenuManager* manager = MenuManager::Instance();
  if (popup && manager) manager->CloseMenu(popup, false);
}

}  // namespace

void GDPRFlow::Start(EStep /*step*/, std::function<void()> onFinish, bool /*force*/) {
  QztLogger::M::Log(kLogChannel, "privacy flow placeholder: finished without an answer (no consent, analytics off)");
  if (onFinish) onFinish();
}

void GDPRFlow::Show(EStep step, const std::shared_ptr<Menu>& popup) {
  ClosePopup(popup);
  MenuManager* manager = MenuManager::Instance();
  if (!manager) {
    QztLogger::M::LogWarning(kLogChannel, "no menu manager: the privacy flow's next popup is not shown");
    return;
  }
  std::shared_ptr<Menu> next;
  if (step == EStep::PRIVACY_POPUP)
    next = MenuFactory::CreateInstance<GDPRPrivacyPolicyPopup>(kContextTag);
  else
    next = MenuFactory::CreateInstance<GDPRAgeGatePopup>(kContextTag);
  if (!next) {
    QztLogger::M::LogWarning(kLogChannel, "no menu factory: the privacy flow's next popup is not shown");
    return;
  }
  manager->Show(next, MenuOptions::Overlay());
}

void GDPRFlow::Finish(bool accepted, const std::shared_ptr<Menu>& popup) {
  ClosePopup(popup);
  s_LastAnswer = accepted;
  QztLogger::M::Log(kLogChannel, accepted ? "privacy policy accepted" : "privacy policy declined");
}

std::optional<bool> GDPRFlow::LastAnswer() { return s_LastAnswer; }

void GDPRFlow::ResetForTests() { s_LastAnswer.reset(); }

}  // namespace Vesko::UI::MenuSystem
