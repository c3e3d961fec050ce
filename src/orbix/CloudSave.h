#pragma once
// One game's cloud save of one player, as the platform's server stores it.
// Data is the game's own record in its JSON object form; the platform never
// looks inside it.

#include <memory>
#include <string>

#include "engine/json/Archive.h"
#include "engine/time/DateTime.h"
#include "orbix/TolleranHubGame.h"

namespace Orbix::Cloud::Shared::Domain::Values {

class CloudSave {
public:
  CloudSave() = default;
  CloudSave(std::string tolleranId, Engine::DateTime saveTimestamp, TolleranHubGame game,
            std::shared_ptr<const Engine::Json::Value> data)
      : TolleranId(std::move(tolleranId)), SaveTimestamp(saveTimestamp), Data(std::move(data)), Game(game) {}

  // "id" on the wire; empty until the server has stored the save.
  std::string DocumentId;
  std::string TolleranId;
  Engine::DateTime SaveTimestamp;
  // Null when the save carries no data object.
  std::shared_ptr<const Engine::Json::Value> Data;
  TolleranHubGame Game = TolleranHubGame::Unknown;
};

}  // namespace Orbix::Cloud::Shared::Domain::Values
