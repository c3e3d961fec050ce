#pragma once
// The local profile of a test device: a player of a given name who keeps no
// settings and the base cosmetics unless the test gives some; it counts how
// often the name was asked for, since the real one may draw random numbers
// to generate it.

#include <memory>
#include <optional>
#include <string>

#include "game/host/ILocalProfile.h"

namespace GameTesting {

class NamedLocalProfile : public Vesko::Host::ILocalProfile {
public:
  explicit NamedLocalProfile(std::string name) : m_Name(std::move(name)) {}

  std::string DisplayName(const Vesko::DataStore::VeskoDataStore& /*dataStore*/) override {
    ++nameReads;
    return m_Name;
  }
  std::optional<std::string> EquippedItemId(Vesko::DataStore::EVanityItemType /*type*/) const override {
    return std::nullopt;
  }
  std::shared_ptr<Vesko::Data::PlayerCustomisationData> LocalCustomisation() const override {
    return customisation ? customisation : Vesko::Host::HeadlessLocalProfile().LocalCustomisation();
  }
  const Vesko::Host::IVanityRules* VanityRules() const override { return nullptr; }
  std::string AssistMode(const std::string& fallback) const override { return fallback; }
  Engine::Event<>& SettingsSaved() override { return m_SettingsSaved; }

  int nameReads = 0;
  std::shared_ptr<Vesko::Data::PlayerCustomisationData> customisation;

private:
  std::string m_Name;
  Engine::Event<> m_SettingsSaved;
};

}  // namespace GameTesting
