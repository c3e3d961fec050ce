#pragma once
// The local player as the application knows them: the name over the
// stored names and this device's platform, the cosmetics and their rules
// from the application's cosmetics controller, and the settings.

#include "game/host/ILocalProfile.h"

namespace Vesko {

class AppController;

class AppLocalProfile final : public Host::ILocalProfile {
public:
  // The controller's cosmetics controller is read at each call (it may be
  // built after the profile); the controller outlives the profile.
  explicit AppLocalProfile(const AppController& app) : m_App(app) {}

  std::string DisplayName(const DataStore::VeskoDataStore& dataStore) override;
  std::optional<std::string> EquippedItemId(DataStore::EVanityItemType type) const override;
  std::shared_ptr<Data::PlayerCustomisationData> LocalCustomisation() const override;
  const Host::IVanityRules* VanityRules() const override;
  std::string AssistMode(const std::string& fallback) const override;
  Engine::Event<>& SettingsSaved() override;

private:
  const AppController& m_App;
};

}  // namespace Vesko
