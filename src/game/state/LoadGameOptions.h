#pragma once
// How a saved match is restored.

#include "engine/json/Archive.h"
#include "game/logic/ActionSpecifier.h"
#include "game/state/EGameMode.h"

namespace Vesko::Data {

class LoadGameOptions {
public:
  ENGINE_JSON_VALUE_TYPE("Vesko.Data.LoadGameOptions, Vesko")

  // Restore silently up to the latest turn start and present from there.
  bool QuickLoad = true;
  int FeedbackResumeActionId = 0;
  // Board phase: this many actions (never all) are re-applied after the load
  // as if just received.
  int SimulateIncomingActionsCount = 0;
  Logic::ActionSpecifier FeedbackResumeActionSpecifier;
  // Recorded by generated games; no effect on loading.
  bool AITakeoverEnable = false;
  EGameMode GameMode = EGameMode::Classic;

  void Reflect(Engine::Json::Archive& a) {
    a("QuickLoad", QuickLoad);
    a("FeedbackResumeActionId", FeedbackResumeActionId);
    a("SimulateIncomingActionsCount", SimulateIncomingActionsCount);
    a("FeedbackResumeActionSpecifier", FeedbackResumeActionSpecifier);
    a("AITakeoverEnable", AITakeoverEnable);
    a("GameMode", GameMode);
  }
};

}  // namespace Vesko::Data
