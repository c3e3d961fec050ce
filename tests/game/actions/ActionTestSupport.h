#pragma once
// The built content loaded once per test process (the way the game loads
// it), matches dealt from it through the actions, and the mirror step: an
// action written to JSON, read back and run on another match without
// consequences, as a peer or a save load runs it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/logging/M.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/resources/ResourceSystem.h"
#include "engine/core/Application.h"
#include "game/actions/ActionTypes.h"
#include "game/actions/BaseAction.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/StateJson.h"
#include "game/state/StateTestSupport.h"

namespace ActionTesting {

using Vesko::Action::BaseAction;
using Vesko::Data::GameData;
using Vesko::Data::PlayerData;
using Vesko::DataStore::VeskoDataStore;

// Null when the built content is missing (the test then fails in SetUp).
inline std::shared_ptr<VeskoDataStore> Content() {
  static std::shared_ptr<VeskoDataStore> store = [] {
    QztLogger::M::Init();
    StateTesting::RegisterTypes();
    Vesko::Action::RegisterActionTypes();
    Vesko::AI::AIStrategyManager::ResetForTests();
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Qzt::ResourceSystem::ResourceSystem::Init(std::make_shared<Qzt::ResourceSystem::AssetBundleResourceLoadHandler>(
        "pc", std::make_shared<Qzt::ResourceSystem::DefaultAssetBundleLoader>(
                  Engine::Application::StreamingAssetsPath())));
    auto s = std::make_shared<VeskoDataStore>();
    return s->TryLoad() ? s : nullptr;
  }();
  return store;
}

// Runs an action the way the pipeline does (minus ids): Do, executed, then
// the consequences depth first.
inline void RunAction(GameData& game, const VeskoDataStore& store, const BaseAction::Ptr& action, bool originated) {
  action->Do(game, store, originated);
  action->SetExecuted(true);
  for (const auto& consequence : action->Consequences()) RunAction(game, store, consequence, originated);
}

// The action as another device receives it.
inline BaseAction::Ptr ThroughJson(const BaseAction::Ptr& action) {
  BaseAction::Ptr back;
  std::string error;
  EXPECT_TRUE(Vesko::Data::TryReadState(Vesko::Data::WriteState(action), back, &error)) << error;
  return back;
}

// Runs the action on the origin, then its JSON on the mirror.
inline void RunOnBoth(GameData& origin, GameData& mirror, const VeskoDataStore& store, const BaseAction::Ptr& action) {
  RunAction(origin, store, action, true);
  RunAction(mirror, store, ThroughJson(action), false);
}

// Names of the consequence classes, depth first, without the module.
inline std::vector<std::string> ConsequenceTypes(const BaseAction& action) {
  std::vector<std::string> names;
  for (const auto& c : action.Consequences()) {
    std::string name = c->JsonTypeName();
    names.push_back(name.substr(0, name.find(',')));
    for (auto& nested : ConsequenceTypes(*c)) names.push_back(nested);
  }
  return names;
}

}  // namespace ActionTesting
