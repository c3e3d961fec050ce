/*
 * Decides whether a match offers player reports and connects the report popup to the room service.
 * OpenReportPlayerPopup makes the popup, gives it a callback and shows it. The callback runs
 * later, when the popup sends a report, and hands the result back through done.
 */
#include "frontend/rooms/ReportPlayerFlow.h"

#include <functional>
#include <string>

#include "core/logging/M.h"
#include "frontend/play/PlayServices.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/menus/MenuOptions.h"
#include "ui/popups/ReportPlayerPopup.h"

namespace Vesko::Rooms {

namespace {
constexpr const char* kChannel = "ReportPlayer";
}

bool OffersPlayerReports(const Logic::GameContext* gameContext) {
  const Data::GameData* data = gameContext ? gameContext->GetGameData() : nullptr;
  // A missing context or missing game data counts as a match without reports.
  if (!data) return false;
  return data->GameType() == Data::EGameType::PlayWithFriends || data->GameType() == Data::EGameType::Online;
}

bool OpenReportPlayerPopup(Logic::GameContext& gameContext) {
  using namespace UI::MenuSystem;
  auto popup = MenuFactory::TryCreateInstance<ReportPlayerPopup>("frontend");
  MenuManager* manager = MenuManager::Instance();
  if (!popup || !manager) {
    QztLogger::M::LogError(kChannel, "The report popup cannot be made");
    return false;
  }
  std::shared_ptr<Data::GameData> data = gameContext.GetGameDataPtr();
  // The callback shares ownership of the game data and does not capture the gameContext reference,
  // so seats can be looked up for as long as the popup keeps the callback.
  popup->SetReportCallback([data](const std::string& playerId, std::function<void(bool)> done) {
    Play::PlayServices& services = Play::PlayServices::Current();
    Qzt::Network::IMultiplayerController* controller = services.controller ? services.controller() : nullptr;
    // The room service knows a seat by its owner's user id.
    const auto seat = data ? data->GetPlayerById(playerId) : nullptr;
    // A player without a seat, or a seat without an owner, is reported under the id the popup
    // gave.
    const std::string userId = seat && !seat->OwnerId().empty() ? seat->OwnerId() : playerId;
    QztLogger::M::Log(kChannel, "Reporting " + userId);
    if (!controller || !controller->ReportPlayer(userId, done)) {
      QztLogger::M::LogWarning(kChannel, "The report on " + userId + " could not be sent");
      // A report that was not accepted is answered here; for an accepted one, done is left to the
      // controller.
      done(false);
    }
  });
  popup->Init(gameContext);
  popup->options = MenuOptions(EMenuType::Overlay);
  manager->Show(popup);
  return true;
}

}  // namespace Vesko::Rooms
