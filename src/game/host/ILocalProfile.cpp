/*
 * Answers profile questions from the key-value store where there is one and from fixed defaults
 * otherwise. The single instance is shared, so all callers subscribe to the same settings event.
 */
#include "game/host/ILocalProfile.h"

#include "core/storage/PersistentStorage.h"
#include "game/host/DisplayNameResolver.h"
#include "game/state/PlayerCustomisationData.h"

namespace Vesko::Host {

namespace {

class HeadlessProfile final : public ILocalProfile {
public:
  std::string DisplayName(const DataStore::VeskoDataStore& dataStore) override {
    // The null platform skips both the platform's name and its filter, so a generated name is
    // taken as first drawn.
    return ResolveDisplayName(dataStore, nullptr);
  }
  std::optional<std::string> EquippedItemId(DataStore::EVanityItemType /*type*/) const override { return std::nullopt; }
  std::shared_ptr<Data::PlayerCustomisationData> LocalCustomisation() const override {
    using Data::PlayerCustomisationData;
    return PlayerCustomisationData::WithStoredAvatar(PlayerCustomisationData::kBaseViriSheet,
                                                     PlayerCustomisationData::kBaseCardBack,
                                                     PlayerCustomisationData::kBaseDice);
  }
  const IVanityRules* VanityRules() const override { return nullptr; }
  std::string AssistMode(const std::string& fallback) const override {
    // Tools run without stored settings; the fallback stands then.
    if (!Qzt::Storage::PersistentStorage::Handler()) return fallback;
    return Qzt::Storage::PersistentStorage::GetString(kAssistModeSettingKey, fallback);
  }
  // Nothing in this class raises it; it exists so that callers can subscribe without a special
  // case.
  Engine::Event<>& SettingsSaved() override { return m_SettingsSaved; }

private:
  Engine::Event<> m_SettingsSaved;
};

}  // namespace

ILocalProfile& HeadlessLocalProfile() {
  static HeadlessProfile profile;
  return profile;
}

}  // namespace Vesko::Host
