/*
 * Adds ambient and secret passage sounds and a door animation flag to a card whose category the
 * constructor fixes to Room.
 */
#pragma once
// A room card.

#include <string>
#include <vector>

#include "game/content/Card.h"

namespace Vesko::DataStore {

class Room : public Card {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.Room, Vesko")

  Room() : Card(ECardCategory::Room) {}

  std::vector<std::string> AmbientSounds;
  std::string SecretPassageEnterSound;
  std::string SecretPassageExitSound;
  bool PlayDoorAnimation = false;

  void Reflect(Engine::Json::Archive& a) override {
    // Card's own fields are reflected first; without this call they would be left out.
    Card::Reflect(a);
    a("AmbientSounds", AmbientSounds);
    a("SecretPassageEnterSound", SecretPassageEnterSound);
    a("SecretPassageExitSound", SecretPassageExitSound);
    a("PlayDoorAnimation", PlayDoorAnimation);
  }
};

}  // namespace Vesko::DataStore
