#pragma once
// The local player as this device knows them: the display name, the
// equipped cosmetics, the progression's rules on cosmetics and the player's
// settings a match reads. Asked on the device that owns the profile, never
// inside an action's Do.

#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Event.h"
#include "game/content/EVanityItemType.h"

namespace Vesko::Data {
class PlayerCustomisationData;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::Host {

class IVanityRules;

// The setting that holds the id of the viri-sheet assistant mode the local
// player uses.
inline constexpr const char* kAssistModeSettingKey = "settings_assist_mode";

class ILocalProfile {
public:
  virtual ~ILocalProfile() = default;

  // See ResolveDisplayName; the generator may draw random numbers.
  virtual std::string DisplayName(const DataStore::VeskoDataStore& dataStore) = 0;
  // The unique id of the item of that type the player equipped; none when
  // the device keeps no cosmetics (the seat's own choice then holds).
  virtual std::optional<std::string> EquippedItemId(DataStore::EVanityItemType type) const = 0;
  // The cosmetics a seat of this player shows: the equipped viri-sheet
  // style, card back and dice (the base items where the device keeps none)
  // and the stored equipped avatar. Never null.
  virtual std::shared_ptr<Data::PlayerCustomisationData> LocalCustomisation() const = 0;
  // Null: no rules, every item may be picked.
  virtual const IVanityRules* VanityRules() const = 0;
  // The stored assistant mode id, else the fallback.
  virtual std::string AssistMode(const std::string& fallback) const = 0;
  // Raised after the settings screen wrote the player's changes.
  virtual Engine::Event<>& SettingsSaved() = 0;
};

// No profile beyond the key-value store: the stored or generated name
// without a platform, no equipped items (the base items and the stored
// avatar), no rules, the stored settings, and a settings screen that never
// saves.
ILocalProfile& HeadlessLocalProfile();

}  // namespace Vesko::Host
