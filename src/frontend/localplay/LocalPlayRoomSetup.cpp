/*
 * Writes a device's starting properties to the room controller after a join. The parameterless
 * OnJoined gathers the controller, the device's role and the save data from the application, then
 * hands them to the other overload, which does the writing.
 */
#include "frontend/localplay/LocalPlayRoomSetup.h"

#include <cstdint>

#include "app/AppController.h"
#include "core/logging/M.h"
#include "core/storage/CustomPersistentStorage.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/SaveData.h"
#include "engine/json/EnumInfo.h"
#include "game/content/EPlatformType.h"
#include "game/host/IMatchNetwork.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/utils/UStoredData.h"
#include "net/VeskoMultiplayer.h"

namespace Vesko::LocalPlay {

using QztLogger::M;

std::string LocalPlayRoomSetup::PublishedPlatformType() {
  return Engine::Json::EnumToString(DataStore::EPlatformType::Steam);
}

std::optional<std::string> LocalPlayRoomSetup::CaseFileProgressProperty(const Qzt::Storage::SaveData& saveData) {
  std::string text = U::GetCaseFileProgressAsBase64(saveData);
  // The limit itself still fits: 16384 characters are published, 16385 are refused. The text is
  // dropped whole, as a shortened one could not be decoded completely.
  if (text.size() > kMaxPropertyText) {
    M::LogError(kLogChannel, "The case-file progress takes " + std::to_string(text.size()) +
                                 " characters, more than the room takes (" + std::to_string(kMaxPropertyText) +
                                 "): the phones get none");
    return std::nullopt;
  }
  return text;
}

void LocalPlayRoomSetup::OnJoined(Qzt::Network::IMultiplayerController& controller, bool mainScreen,
                                  const Qzt::Storage::SaveData* saveData) {
  // Written before the role is checked, because phones need this mark too.
  controller.SetLocalPlayerProperty(Host::kFeedbackActionIdProperty, std::int32_t{0});
  if (!mainScreen) return;
  if (saveData) {
    if (auto progress = CaseFileProgressProperty(*saveData))
      controller.SetRoomProperty(kCaseFileProgressProperty, *progress);
  }
  // Does not depend on the progress: the platform type is published even when there is no save
  // data or its text was too long.
  controller.SetRoomProperty(kPlatformTypeProperty, PublishedPlatformType());
  M::Log(kLogChannel, "The main screen published its case-file progress and platform type");
}

void LocalPlayRoomSetup::OnJoined() {
  AppController* app = AppController::Instance();
  if (!app || !app->m_Multiplayer) return;
  // Every application type other than the companion counts as the main screen.
  const bool mainScreen = app->AppType() != AppController::EAppType::CompanionApp;
  // A storage handler of another type makes the cast null; the join then goes on without save
  // data.
  const auto* store =
      dynamic_cast<const Qzt::Storage::CustomPersistentStorage<Qzt::Storage::SaveData>*>(
          Qzt::Storage::PersistentStorage::Handler());
  const Qzt::Storage::SaveData* saveData = store && store->GetSaveData() ? store->GetSaveData().get() : nullptr;
  OnJoined(app->m_Multiplayer->Controller(), mainScreen, saveData);
}

}  // namespace Vesko::LocalPlay
