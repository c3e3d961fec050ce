#pragma once
// A device that restores a match the way the game controller does: the
// saved game data and local data in a fresh context whose game logic is a
// LoadGameLogic, updated frame by frame until the replay hands over.

#include <memory>

#include "../../actions/ReplayHarness.h"
#include "game/actions/ActionTypes.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/OfflineMatchNetwork.h"
#include "game/logic/GameContext.h"
#include "game/logic/LoadGameLogic.h"
#include "game/logic/SimulationTimeProvider.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameOptions.h"
#include "game/state/LocalGameData.h"
#include "game/state/StateTypes.h"
#include "game/state/avatar/AvatarTypes.h"

namespace ReplayTesting {

// What a fresh process registers at start-up before it can read a save.
inline void RegisterSavedGameTypes() {
  Vesko::Data::RegisterStateTypes();
  Vesko::RegisterAvatarTypes();
  Vesko::Action::RegisterActionTypes();
}

struct LoadingDevice {
  LoadingDevice(std::shared_ptr<Vesko::Data::GameData> saved, std::shared_ptr<Vesko::LocalGameData> local,
                Vesko::View::IGameView* view = nullptr)
      : logic(static_cast<int>(saved->Players().size())),
        context(saved, local ? local : std::make_shared<Vesko::LocalGameData>(std::string(kHostId), nullptr), &logic,
                &feedback, view, &clock, &multiplayer, Content(), &registry, nullptr, nullptr) {}

  // Frames until the replay has installed its successor or failed; false
  // when it failed or did not end within the budget.
  bool Load(const Vesko::Data::LoadGameOptions& options, int maxFrames = 100000) {
    logic.StartLoadGame(context, options);
    for (frames = 0; frames < maxFrames && !logic.IsOver(); ++frames) logic.Update(context);
    return logic.NextGameLogic() != nullptr;
  }

  Vesko::Data::GameData& Data() const { return *context.GetGameData(); }

  Vesko::Logic::LoadGameLogic logic;
  Vesko::Feedback::FeedbackController feedback;
  Vesko::Logic::SimulationTimeProvider clock;
  Vesko::Host::OfflineMatchNetwork multiplayer;
  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::Logic::GameContext context;
  int frames = 0;
};

}  // namespace ReplayTesting
