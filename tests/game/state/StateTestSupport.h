#pragma once
// Shared pieces of the game-state tests: registered JSON types, seats and a
// recorded action class of the tests' own.

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/json/TypeRegistry.h"
#include "game/actions/BaseAction.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/StateTypes.h"
#include "game/state/avatar/AvatarTypes.h"

namespace StateTesting {

// An action of the tests (no real action class is registered under its name).
class RecordedAction : public Vesko::Action::BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Tests.RecordedAction, VeskoTests")
  int m_Value = 0;
  void Do(Vesko::Data::GameData&, const Vesko::DataStore::VeskoDataStore&, bool) override {}
  // Builds trees outside a run, as a received action's JSON would.
  void AddConsequence(Ptr consequence) { _AddConsequence(std::move(consequence)); }
  void Reflect(Engine::Json::Archive& a) override {
    BaseAction::Reflect(a);
    a("m_Value", m_Value);
  }
};

inline void RegisterTypes() {
  Vesko::Data::RegisterStateTypes();
  Vesko::RegisterAvatarTypes();
  Engine::Json::TypeRegistry::Instance().Register<RecordedAction>();
}

inline std::shared_ptr<RecordedAction> MakeAction(int id, int value) {
  auto action = std::make_shared<RecordedAction>();
  action->SetActionId(id);
  action->SetTimestamp(id * 0.5);
  action->m_Value = value;
  return action;
}

inline std::shared_ptr<Vesko::Data::PlayerData> Human(const std::string& id) {
  return std::make_shared<Vesko::Data::PlayerData>(id, Vesko::Data::EPlayerType::Human, "Name " + id, id, "Android",
                                                   "account-" + id);
}

// A computer seat as the lobby makes one ("player_<index>" for id, name and owner).
inline std::shared_ptr<Vesko::Data::PlayerData> Computer(int index) {
  const std::string id = "player_" + std::to_string(index);
  return std::make_shared<Vesko::Data::PlayerData>(id, Vesko::Data::EPlayerType::AI, id, id, std::nullopt,
                                                   std::nullopt);
}

// Every JSON object of the text, at any depth, begins with "$type".
inline std::string FirstObjectWithoutType(const nlohmann::ordered_json& j, const std::string& path = "$") {
  if (j.is_object()) {
    if (j.empty() || j.begin().key() != "$type") return path;
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (auto bad = FirstObjectWithoutType(it.value(), path + "." + it.key()); !bad.empty()) return bad;
    }
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (auto bad = FirstObjectWithoutType(j[i], path + "[" + std::to_string(i) + "]"); !bad.empty()) return bad;
    }
  }
  return {};
}

}  // namespace StateTesting
