/*
 * A plain data record whose Reflect hands each field to a JSON archive under a fixed key, base
 * class fields first.
 */
#pragma once
// A viri card: what it reveals or moves, and to whom.

#include <string>

#include "core/datastore/Metadata.h"
#include "engine/json/EnumInfo.h"
#include "game/content/EViriCardTarget.h"

namespace Vesko::DataStore {

enum class EViriCardType { RevealSingle = 0, RevealChoice = 1, LocationChoice = 2 };
ENGINE_ENUM(EViriCardType, ByNumber, "Vesko.DataStore.EViriCardType, Vesko", RevealSingle, RevealChoice,
            LocationChoice)

class ViriCard : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.ViriCard, Vesko")

  EViriCardType Type = EViriCardType::RevealSingle;
  EViriCardTarget Target = EViriCardTarget::Suspect;
  std::string Description;
  std::string LocKey;

  // A field added to the class must be listed here too, or the archive never sees it. A field the
  // archive leaves untouched keeps its initialiser, such as RevealSingle for Type.
  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("Type", Type);
    a("Target", Target);
    a("Description", Description);
    a("LocKey", LocKey);
  }
};

}  // namespace Vesko::DataStore
