#pragma once
// A save edited to hold one very wide root: the first roll of the board
// history carries its seat's move state again and again. Each copy sets the
// state the roll's own consequence already set, so the match the save
// restores is the one it was made from; only the replay's work grows.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/state/GameData.h"
#include "game/state/StateJson.h"

namespace ReplayTesting {

// The saved match with extra copies of a roll's move state under that roll;
// null when the match has no roll carrying one.
inline std::shared_ptr<Vesko::Data::GameData> WithWideRoot(const Vesko::Data::GameData& saved, int extra) {
  nlohmann::json json = nlohmann::json::parse(Vesko::Data::WriteState(saved));
  for (nlohmann::json& root : json["m_GameHistory"]["m_Actions"]) {
    if (root.value("$type", std::string()).find("ActionRollDice") == std::string::npos) continue;
    nlohmann::json& children = root["m_Consequences"];
    for (const nlohmann::json& child : children) {
      if (child.value("$type", std::string()).find("ActionSetPlayerState_Move") == std::string::npos) continue;
      const nlohmann::json copy = child;
      for (int i = 0; i < extra; ++i) children.push_back(copy);
      auto wide = std::make_shared<Vesko::Data::GameData>();
      if (!Vesko::Data::TryReadState(json.dump(), *wide)) return nullptr;
      return wide;
    }
  }
  return nullptr;
}

}  // namespace ReplayTesting
