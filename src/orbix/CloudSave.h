#pragma once
// One game's cloud save of one player, as the platform's server stores it.
// Data is the game's own record in its JSON object form; the platform never
// looks inside it. On the wire the document id is "id" and the partition
// key is not written.

#include <memory>
#include <string>

#include "engine/json/Archive.h"
#include "engine/time/DateTime.h"
#include "orbix/TolleranHubGame.h"
#include "orbix/WireJson.h"

namespace Orbix::Cloud::Shared::Domain::Values {

class CloudSave {
public:
  ENGINE_JSON_VALUE_TYPE("Orbix.Cloud.Shared.Domain.Values.CloudSave")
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

  const std::string& PartitionKey() const { return TolleranId; }

  void Reflect(Engine::Json::Archive& a) {
    a("id", DocumentId);
    a("TolleranId", TolleranId);
    a("SaveTimestamp", SaveTimestamp);
    SerializeJsonMember(a, "Data", Data);
    a("Game", Game);
  }
};

}  // namespace Orbix::Cloud::Shared::Domain::Values
