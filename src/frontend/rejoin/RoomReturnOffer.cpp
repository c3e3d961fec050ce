/*
 * Offers the player a way back into the room the last run left on record. OfferOnMainMenu checks
 * that asking is possible, loads the record, words the question with OfferText and shows the
 * popup, then returns without waiting. The answer arrives later in one of the two button
 * callbacks. s_Asked is static, so the limit holds for the whole program and not for one menu.
 */
#include "frontend/rejoin/RoomReturnOffer.h"

#include "app/AppController.h"
#include "app/GameController.h"
#include "core/errors/MissingReferenceException.h"
#include "core/logging/M.h"
#include "engine/core/Text.h"
#include "engine/json/EnumInfo.h"
#include "game/state/EGameMode.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UTexts.h"
#include "net/VeskoMultiplayer.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/menus/MenuOptions.h"
#include "ui/popups/PopupCommon.h"

namespace Vesko::Frontend {

using QztLogger::M;
using UI::MenuSystem::GenericPopup;
using UI::MenuSystem::Menu;
using UI::MenuSystem::MenuFactory;
using UI::MenuSystem::MenuManager;
using UI::MenuSystem::MenuOptions;

bool RoomReturnOffer::s_Asked = false;

void RoomReturnOffer::ResetAsked() { s_Asked = false; }

std::string RoomReturnOffer::OfferText(const Network::RoomReturnRecord::Room& room) {
  auto mode = Engine::Json::EnumParse<Data::EGameMode>(room.GameMode);
  // Text that does not parse, a parsed value without a name and None all become Classic, so
  // ToLocKey below gets a named mode.
  if (!mode || !Engine::Json::EnumName(*mode) || *mode == Data::EGameMode::None) mode = Data::EGameMode::Classic;
  std::string theme;
  // A theme without a localized name appears under its raw id. An empty id skips the lookup.
  if (room.ThemeId.empty() || !U::TryGetLocalization(room.ThemeId + "/Text/CrimeSceneName", theme)) theme = room.ThemeId;
  return U::GetLocalizationWithParams(kTextTerm, {theme, U::GetLocalization(U::ToLocKey(*mode))});
}

bool RoomReturnOffer::OfferOnMainMenu(const std::shared_ptr<Menu>& mainMenu) {
  if (s_Asked) return false;
  AppController* app = AppController::Instance();
  VeskoMultiplayer* multiplayer = app ? app->m_Multiplayer.get() : nullptr;
  Network::RoomReturnRecord* record = multiplayer ? multiplayer->ReturnRecord() : nullptr;
  // These exits come before s_Asked is set, so a later visit to the main menu can still ask.
  if (!record || !app->m_GameController || app->m_GameController->GameContext()) return false;
  // Set before the record is read: an empty record or a popup that cannot be made also uses up
  // this run's question.
  s_Asked = true;
  const std::optional<Network::RoomReturnRecord::Room> room = record->Load();
  if (!room) return false;
  M::Log(kLogChannel, "The last run ended in room " + Engine::Text::Excerpt(room->RoomName) + ": the return is offered");

  const std::string text = OfferText(*room);
  const std::string yes = U::GetLocalization(kYesTerm);
  const std::string no = U::GetLocalization(kNoTerm);
  std::shared_ptr<GenericPopup> popup;
  try {
    popup = MenuFactory::CreateTwoButtonPopup(
        text, U::GetLocalization(kTitleTerm), yes,
        [room = *room](GenericPopup& self) {
          UI::MenuSystem::CloseSelf(self);
          // Looked up again at the press, since the popup may have been open for long. The room is
          // the callback's own copy.
          AppController* app = AppController::Instance();
          if (app && app->m_GameController) app->m_GameController->RejoinGame(room);
        },
        no,
        [](GenericPopup& self) {
          UI::MenuSystem::CloseSelf(self);
          AppController* app = AppController::Instance();
          // The Yes callback does not call ForgetReturn; of the two, just this one drops the
          // record.
          if (app && app->m_Multiplayer) app->m_Multiplayer->ForgetReturn();
          M::Log(kLogChannel, "The return was declined");
        },
        GenericPopup::EOptions::ShowTitle);
  } catch (const Qzt::MissingReferenceException& error) {
    M::LogError(kLogChannel, std::string("The return popup cannot be made: ") + error.what());
    return false;
  }
  MenuManager* manager = MenuManager::Instance();
  if (!popup || !manager) return false;
  manager->Show(popup, MenuOptions::Overlay(mainMenu));
  M::Log("VQA", std::string("[VQA: PROMPT ") + kPromptName + "] " + text + " | " + no + " | " + yes);
  return true;
}

}  // namespace Vesko::Frontend
