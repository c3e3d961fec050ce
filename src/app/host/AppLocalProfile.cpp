/*
 * Answers questions about the local player from three sources: the platform binding for names, the
 * application's cosmetics controller for equipped items, and the settings for assist mode. Each
 * source may be absent, and each method then has its own substitute: stored names, no item, the
 * base items or the caller's fallback. Nothing is kept here but the controller reference, so an
 * answer can change from one call to the next.
 */
#include "app/host/AppLocalProfile.h"

#include "app/AppController.h"
#include "app/Platform.h"
#include "app/settings/SettingsController.h"
#include "core/storage/PersistentStorage.h"
#include "game/content/VanityItem.h"
#include "game/state/PlayerCustomisationData.h"
#include "progression/User.h"
#include "progression/VanityController.h"

namespace Vesko {

using Qzt::Platforms::Platform;

std::string AppLocalProfile::DisplayName(const DataStore::VeskoDataStore& dataStore) {
  Platform* platform = Platform::Get();
  if (!platform) return User::GetDisplayName(dataStore);
  // The platform is wrapped in three functions, so User decides which of them to call and when.
  // They hold the raw platform pointer, and the struct is a local passed by address, so it is
  // meant for the duration of this call only.
  const Host::PlatformNames names{
      [platform] { return platform->GetDisplayName(); }, [platform] { return platform->GetUserId(); },
      [platform](const std::string& name, const std::string& userId) {
        return platform->ProfanityFilter(name, Platform::EFilterTextContext::Name, userId);
      }};
  return User::GetDisplayName(dataStore, &names);
}

// No controller, no equipped item and an item with an empty id all give nullopt, so a returned id
// is never empty.
std::optional<std::string> AppLocalProfile::EquippedItemId(DataStore::EVanityItemType type) const {
  if (!m_App.m_VanityController) return std::nullopt;
  const auto item = m_App.m_VanityController->GetEquippedItemOfType(type);
  if (!item || item->UniqueId.empty()) return std::nullopt;
  return item->UniqueId;
}

std::shared_ptr<Data::PlayerCustomisationData> AppLocalProfile::LocalCustomisation() const {
  using Data::PlayerCustomisationData;
  // Before the cosmetics controller is built only the base items are known.
  if (!m_App.m_VanityController) return Host::HeadlessLocalProfile().LocalCustomisation();
  // The fallback is chosen for each type separately: with only dice equipped, the result has the
  // equipped dice id beside the base sheet and the base card back.
  auto idOf = [&](DataStore::EVanityItemType type, const char* fallback) {
    const auto item = m_App.m_VanityController->GetEquippedItemOfType(type);
    return item ? item->UniqueId : std::string(fallback);
  };
  return PlayerCustomisationData::WithStoredAvatar(
      idOf(DataStore::EVanityItemType::ViriSheetStyle, PlayerCustomisationData::kBaseViriSheet),
      idOf(DataStore::EVanityItemType::CardBack, PlayerCustomisationData::kBaseCardBack),
      idOf(DataStore::EVanityItemType::Dice, PlayerCustomisationData::kBaseDice));
}

// A borrowed pointer, null until the cosmetics controller exists. The controller keeps ownership,
// so ask again instead of storing it.
const Host::IVanityRules* AppLocalProfile::VanityRules() const { return m_App.m_VanityController.get(); }

std::string AppLocalProfile::AssistMode(const std::string& fallback) const {
  // The storage handler is checked first, so the settings are not read before there is a store
  // behind them.
  if (!Qzt::Storage::PersistentStorage::Handler()) return fallback;
  return SettingsController::GetString(SettingsController::KEY_ASSIST_MODE, fallback);
}

// This is the settings controller's own event, shared by everyone who listens to it, not one
// belonging to this profile.
Engine::Event<>& AppLocalProfile::SettingsSaved() { return SettingsController::SettingsSavedEvent(); }

}  // namespace Vesko
