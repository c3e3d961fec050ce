#pragma once
// The phone's presenter over a four-seat local-play match of the built
// content, as its golden traces record it: every dispatch to the views with
// its arguments, frame by frame, with the barrier waits the main screen
// released ("barrier <situation>"), the messages sent to it, the
// vibrations, the sounds and the 2D board's token calls noted among them.
//
// Seats in play order ada, bo, cy, di (suspects Vantreece, Quell, Sallow,
// Fenwright); Phone(id) makes this device the phone of that seat (its one
// own seat, the local player), the others presented from elsewhere.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/events/EventDispatcherRegistry.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/IPresentationServices.h"
#include "game/host/LocalPlayNetworkHandler.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/state/GameCardSet.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"
#include "presentation/steps/dice/RecordingDice.h"
#include "views/board/IBoardView.h"
#include "views/board/IPlayerView.h"
#include "views/support/DispatchTrace.h"

namespace Vesko {
class GameBoard;
}
namespace Vesko::View {
class CompanionGameView;
}

namespace CompanionTesting {

// Where the probes write: the trace being recorded, if any.
void Note(const std::string& text);

// The phone's link: every barrier of the main screen arrives at once (and
// is noted when a wait takes it); what the phone sends is noted.
class TraceLink : public Vesko::Network::LocalPlayNetworkHandler {
public:
  TraceLink();
  std::vector<Vesko::Network::RemoteFeedbackEventPtr> GetRemoveFeedbackEvents() const override { return m_Messages; }
  void RemoveEvent(const Vesko::Network::RemoteFeedbackEventPtr& message) override;
  void SendRemoteFeedbackMessage(Vesko::Network::RemoteFeedbackEvent toSend) override;
  void SendRemoteFeedbackMessageToPlatform(Vesko::Network::RemoteFeedbackEvent toSend) override;
  int MainScreenActorNumber() const override { return 1; }
  std::vector<Vesko::Network::ERemoteFeedbackEventSituation> sent;

private:
  std::vector<Vesko::Network::RemoteFeedbackEventPtr> m_Messages;
};

class TraceServices : public Vesko::Feedback::IPresentationServices {
public:
  void PlayAudio(const std::string& soundId, bool, bool, Callback, bool) override;
  void StopAudio(const std::vector<std::string>& ids) override;
  void GainAchievement(const std::string&) override {}
  void IncrementAchievementStatProgress(const std::string&, int) override {}
  void Rumble(Vesko::Feedback::ERumbleMode mode) override;
  void OpenLobby(Vesko::Logic::GameContext&) override {}
  int rumbles = 0;
};

// A token of the 2D board: where it is put and the squares it lights.
class TraceToken : public Vesko::View::IPlayerView {
public:
  explicit TraceToken(std::string id) : m_Id(std::move(id)) {}
  void SetVisibility(bool) override {}
  void SetBoardPosition(Vesko::Utils::Coord coord, Vesko::View::IBoardView&) override;
  void ShowPlayerPotentialMoves(const ReachableSpaces& reachableSpaces) override;
  ReachableSpaces lit;

private:
  std::string m_Id;
};

class TraceBoard : public Vesko::View::IBoardView {
public:
  Vesko::View::IPlayerView* GetPlayerView(const std::string& playerId) override;
  std::map<std::string, std::unique_ptr<TraceToken>> tokens;
};

// Dice whose throw of the phone's own seat ends three frames after it starts.
class TraceDice : public Engine::Cloneable<TraceDice, DiceTesting::RecordingDice> {
public:
  void Tick();
  int framesLeft = 3;
};

class CompanionTraceTest : public StepsTesting::FrameTest {
protected:
  CompanionTraceTest();
  void SetUp() override;
  void TearDown() override;

  // This device is the phone of that seat.
  void Phone(const std::string& id);
  Vesko::Data::GameCardSet Card(const std::string& cardId) const;
  // Standing there since before the turn.
  void Place(const std::string& id, Vesko::Utils::Coord square);

  // The trace of the handler's steps played to their end, headed by the
  // case's name; "(no steps)" when it gave none.
  template <class Dispatcher, class Action>
  std::string Present(const std::string& name, Dispatcher& dispatcher, Action* action) {
    PresenterTesting::DispatchTrace trace(registry);
    Begin(trace);
    auto steps = dispatcher.Dispatch(action);
    const bool any = steps && !steps->Empty();
    const bool finished = PlayOut(steps);
    EXPECT_TRUE(finished) << name;
    return End(trace, name, any);
  }

  // The lines of one case of a trace, without its heading.
  static std::string Section(const std::string& text, const std::string& name);
  static bool Has(const std::string& section, const std::string& line);
  static bool Before(const std::string& section, const std::string& first, const std::string& second);
  static void ExpectGolden(const std::string& text, const std::string& file);

  std::vector<std::string> seatIds;
  UPlayersTesting::Match match;
  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::LocalDataSystemLogic notes{nullptr, &registry};
  Vesko::Feedback::FeedbackController queue;
  TraceLink link;
  std::shared_ptr<TraceServices> services = std::make_shared<TraceServices>();
  TraceBoard board;
  TraceDice* dice = nullptr;
  Vesko::View::CompanionGameView* presenter = nullptr;
  std::shared_ptr<Vesko::GameBoard> gameBoard;

private:
  void Begin(PresenterTesting::DispatchTrace& trace);
  bool PlayOut(const Vesko::Feedback::FeedbackPtr& steps);
  std::string End(PresenterTesting::DispatchTrace& trace, const std::string& name, bool any);
};

}  // namespace CompanionTesting
