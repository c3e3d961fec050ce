// The menu factory's builders of the common popups.

#include <memory>

#include "core/logging/M.h"
#include "engine/json/EnumInfo.h"
#include "game/state/EGameMode.h"
#include "game/utils/ULocalization.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/MenuFactory.h"
#include "ui/popups/ConnectionErrorPopup.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/QuitOptionPopup.h"

namespace Vesko::UI::MenuSystem {

namespace {

// Used by the builders whose callers pass no context tag of their own.
constexpr const char* kFrontendContext = "frontend";
constexpr const char* kConnectionRequiredTerm = "Popups/Popup/ConnectionRequired";
constexpr const char* kGameModeDescriptionTerm = "Popups/Popup/GameModeDescription";

}  // namespace

// Sets only the two texts. Buttons and options are left to the caller, who must also handle null
// when the factory cannot make the popup.
std::shared_ptr<GenericPopup> MenuFactory::CreateAlertPopup(const std::string& headerText, const std::string& popupText,
                                                            const std::string& assetBundleContextTag) {
  auto popup = CreateInstance<GenericPopup>(assetBundleContextTag);
  if (!popup) return nullptr;
  popup->SetTitleText(headerText);
  popup->SetContentText(popupText);
  return popup;
}

std::shared_ptr<GenericPopup> MenuFactory::CreateTwoButtonPopup(const std::string& popupText, const std::string& title,
                                                                const std::string& confirmationButtonText,
                                                                GenericPopup::PopupAction confirmationButtonAction,
                                                                const std::string& denyButtonText,
                                                                GenericPopup::PopupAction denyButtonAction,
                                                                GenericPopup::EOptions options) {
  auto popup = CreateInstance<GenericPopup>(kFrontendContext);
  if (!popup) return nullptr;
  popup->SetContentText(popupText);
  popup->SetTitleText(title);
  // Without a deny action the button closes the popup through the queue. The default has to be
  // filled in before the move below hands the action over.
  if (!denyButtonAction) denyButtonAction = [](GenericPopup& self) { QueueCloseSelf(self); };
  popup->AddButton(denyButtonText, std::move(denyButtonAction));
  // A missing confirm action is reported but not replaced, since no default could stand for the
  // caller's choice; the button is still added so that the popup keeps its two-button layout. Deny
  // is added first, confirm second.
  if (!confirmationButtonAction)
    QztLogger::M::LogError(kChannel, "A two-button popup (\"" + popupText +
                                         "\") was made without its confirm action: the button does nothing");
  popup->AddButton(confirmationButtonText, std::move(confirmationButtonAction));
  popup->SetOptions(options);
  return popup;
}

std::shared_ptr<QuitOptionPopup> MenuFactory::CreateQuitPopup(const std::string& popupText,
                                                              const std::string& confirmationButtonText,
                                                              GenericPopup::PopupAction confirmationButtonAction,
                                                              const std::string& title, GenericPopup::EOptions options,
                                                              const std::string& assetBundleContextTag) {
  auto popup = CreateInstance<QuitOptionPopup>(assetBundleContextTag);
  if (!popup) return nullptr;
  popup->SetContentText(popupText);
  popup->SetQuitAppButtonText(confirmationButtonText);
  // The quit callback takes no argument while a PopupAction expects the popup, so the lambda
  // bridges the two. It captures the popup weakly because the popup keeps the callback: a shared
  // pointer here would be a cycle that never frees it. An empty action sets no callback.
  if (confirmationButtonAction) {
    std::weak_ptr<QuitOptionPopup> weak = popup;
    popup->SetQuitAppButtonCallback([weak, action = std::move(confirmationButtonAction)] {
      if (auto self = weak.lock()) action(*self);
    });
  }
  popup->SetOptions(options);
  // An empty title means the popup's title is not touched at all, as opposed to being set to
  // blank.
  if (!title.empty()) popup->SetTitleText(title);
  return popup;
}

std::shared_ptr<ConnectionErrorPopup> MenuFactory::CreateShowConnectionErrorPopup() {
  auto popup = CreateInstance<ConnectionErrorPopup>(kFrontendContext);
  if (!popup) return nullptr;
  popup->SetText(U::GetLocalization(kConnectionRequiredTerm));
  // The event belongs to the popup, so its handler also holds the popup weakly to avoid owning
  // itself. The back button closes it with CloseSelf, not with the queued close that the
  // two-button popup's default uses.
  std::weak_ptr<ConnectionErrorPopup> weak = popup;
  popup->OnBackButtonPressed.Add([weak] {
    if (auto self = weak.lock()) CloseSelf(*self);
  });
  return popup;
}

std::shared_ptr<GenericPopup> MenuFactory::CreateGameModesInfoPopup(Data::EGameMode gameMode) {
  auto popup = CreateInstance<GenericPopup>(kFrontendContext);
  if (!popup) return nullptr;
  // The mode's enum name is inserted into the localized description as its parameter, so renaming
  // an enum member changes the displayed text. The popup gets no title or added buttons here, just
  // the close button option.
  popup->SetContentText(U::GetLocalizationWithParams(kGameModeDescriptionTerm, {Engine::Json::EnumToString(gameMode)}));
  popup->SetOptions(GenericPopup::EOptions::ShowCloseButton);
  return popup;
}

}  // namespace Vesko::UI::MenuSystem
