#pragma once
// One device's match objects, wired in the one order every creator of a
// match uses (the application's game controller, the simulation and the
// tools): the score register is emptied first, then the notes, the event
// registry and the presentation queue are made, then the context over them
// all. Only then is the first action registered (Start) or the replay of a
// saved game begun (StartLoad), and the seat presented as this device's
// player gets the device's notes.
//
// The parts the creator chooses (the logic, the clock, the network, the
// presenter, the local-play link) come in through Parts; what is left out
// is absent, as in a headless match. The match owns everything it was
// given except the network and the presenter, which outlive it.
//
// The score register belongs to one match: emptied when the match is made
// and again when it goes, however it ends.

#include <memory>
#include <optional>
#include <string>

#include "game/actions/BaseAction.h"
#include "game/feedback/StepWatchdog.h"

namespace Vesko {
class LocalDataSystemLogic;
class LocalGameData;
}  // namespace Vesko
namespace Vesko::Data {
class GameData;
class LoadGameOptions;
}  // namespace Vesko::Data
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
}
namespace Vesko::Feedback {
class FeedbackController;
}
namespace Vesko::Host {
class IMatchNetwork;
struct MatchServices;
}  // namespace Vesko::Host
namespace Vesko::Network {
class LocalPlayNetworkHandler;
}
namespace Vesko::View {
class IGameView;
}

namespace Vesko::Logic {

class GameContext;
class GameLogic;
class ITimeProvider;
class LoadGameLogic;

class Match {
public:
  struct Parts {
    Parts();
    ~Parts();
    Parts(Parts&&) noexcept;
    Parts& operator=(Parts&&) noexcept;

    std::shared_ptr<const DataStore::VeskoDataStore> Store;
    // A new, empty one when null (a match being created).
    std::shared_ptr<Data::GameData> Data;
    // A new, empty one when null.
    std::shared_ptr<Vesko::LocalGameData> Local;
    std::unique_ptr<Logic::GameLogic> Logic;
    std::unique_ptr<ITimeProvider> Clock;
    // Null: no master logic runs and nothing is sent.
    Host::IMatchNetwork* Multiplayer = nullptr;
    // Null headless.
    View::IGameView* GameView = nullptr;
    // Whether the match presents its actions (a presentation queue); a
    // headless match has none.
    bool Presented = false;
    // Whether the notes system hears the match's events; a headless match's
    // notes run without them.
    bool NotesHearEvents = false;
    // Local play only.
    std::unique_ptr<Network::LocalPlayNetworkHandler> LocalPlay;
    // Null: the answers of a device without an application.
    const Host::MatchServices* Services = nullptr;
  };

  explicit Match(Parts parts);
  ~Match();
  Match(const Match&) = delete;
  Match& operator=(const Match&) = delete;

  // Starts the game logic with the creating action, then hands this
  // device's notes to its first human seat; that seat's player id, if any.
  std::optional<std::string> Start(Action::BaseAction::Ptr createAction);
  // Begins the replay of the context's game data; the match's logic must be
  // a LoadGameLogic (false, logged, when it is not). Then hands this
  // device's notes to its first human seat, as Start does.
  bool StartLoad(const Data::LoadGameOptions& options, std::optional<std::string>* humanPlayerId = nullptr);

  // One frame: the game logic, then (unless the match has gone) the notes
  // and the local-play link; then the watchdogs (StepWatchdog.h) see the
  // current steps of the presentation queue and of the notes' queue, on the
  // match clock.
  void Update();

  GameContext& Context() { return *m_Context; }
  const GameContext& Context() const { return *m_Context; }
  Data::GameData& Data() const;
  // The logic that runs the match now: a replay hands over to another.
  GameLogic* CurrentLogic() const;
  // The logic the match was made with (the replay's, for a load).
  GameLogic& InitialLogic() const { return *m_GameLogic; }
  // The replay's logic, or null when the match was created.
  LoadGameLogic* Loader() const;
  ITimeProvider& TimeProvider() const { return *m_TimeProvider; }
  LocalDataSystemLogic& Notes() const { return *m_Notes; }
  Events::EventDispatcherRegistry& Registry() const { return *m_Registry; }
  Feedback::FeedbackController* FeedbackController() const { return m_FeedbackController.get(); }
  Network::LocalPlayNetworkHandler* LocalPlay() const { return m_LocalPlay.get(); }

private:
  std::optional<std::string> _InitializeLocalSystem();

  class ScoreRegister;
  std::unique_ptr<ScoreRegister> m_Scores;
  std::shared_ptr<LocalGameData> m_LocalGameData;
  std::unique_ptr<ITimeProvider> m_TimeProvider;
  std::unique_ptr<GameLogic> m_GameLogic;
  std::unique_ptr<Events::EventDispatcherRegistry> m_Registry;
  std::unique_ptr<LocalDataSystemLogic> m_Notes;
  std::unique_ptr<Feedback::FeedbackController> m_FeedbackController;
  std::unique_ptr<Network::LocalPlayNetworkHandler> m_LocalPlay;
  std::unique_ptr<GameContext> m_Context;
  Feedback::StepWatchdog m_PresentationWatchdog{"the match's presentation"};
  Feedback::StepWatchdog m_NotesWatchdog{"the notes' presentation"};
};

}  // namespace Vesko::Logic
