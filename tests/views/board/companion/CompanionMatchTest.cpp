// A match of each mode (Classic, Viri Cards, Variant) between computer
// seats with a companion phone's screen in the same process: the phone's
// presenter and its local-play link are fakes here (the link records what
// the phone would send to the main screen), the 2D board is the built one
// in the phone's portrait canvas. Each time the phone's owner moves, his
// board shows and takes taps, lights the move choice (the square or room
// the rules then take among it), slides to Overview and back to Hide; a
// touch through the phone's event system on where he went picks a spot
// there, and the tokens follow every seat. Run headless (the null renderer) and in a small offscreen window;
// neither may log a missing asset, sprite, clip, matcap or prefab.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "../../../support/TestSupport.h"
#include "CompanionBoardFixture.h"
#include "core/logging/M.h"
#include "engine/core/Random.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/StandaloneInputModule.h"
#include "game/actions/ActionCreateLobby.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/ActionFeedbackEventDispatchers.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackCall.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/host/IGameView.h"
#include "game/host/LocalPlayNetworkHandler.h"
#include "game/host/OfflineMatchNetwork.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/logic/Match.h"
#include "game/logic/SimulationTimeProvider.h"
#include "game/simulation/Simulation.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "views/board/companion/CompanionBoardSpaceView.h"
#include "views/board/companion/CompanionBoardView.h"
#include "views/board/companion/CompanionRoomHighlight.h"
#include "views/board/companion/RoomInputHandler.h"
#include "tests/engine/ui/events/EventTestSupport.h"
#include "views/support/UIRenderTest.h"

namespace {

using namespace Vesko;
using Simulation::Simulation;
using View::CompanionBoardView;

// The owner moves this often before a run ends; a run gives up after
// kMaxFrames frames.
constexpr int kOwnerMoves = 2;
constexpr int kMaxFrames = 6000;

// The phone's local-play link: nothing arrives from the main screen but
// what the phone itself sent (every wait is released), and what the phone
// sends is kept: its barrier messages and the squares its owner picked.
class FakeLocalPlayLink : public Network::LocalPlayNetworkHandler {
public:
  void OnUpdate() override { ++Updates; }
  bool IsPlayerConfirmationListComplete(const std::vector<std::string>&) const override { return true; }
  void SendRemoteFeedbackMessage(Network::RemoteFeedbackEvent toSend) override { Sent.push_back(std::move(toSend)); }
  void SendRemoteFeedbackMessageToPlatform(Network::RemoteFeedbackEvent toSend) override {
    Sent.push_back(std::move(toSend));
  }
  int MainScreenActorNumber() const override { return 1; }
  // The phone's move choice on its way to the main screen.
  void SendChosenSquare(Utils::Coord square) { Chosen.push_back(square); }

  int Updates = 0;
  std::vector<Network::RemoteFeedbackEvent> Sent;
  std::vector<Utils::Coord> Chosen;
};

// The companion presenter's part in a move: for the owner's move choice the
// board shows, takes taps and lights the choice; when he has moved, the
// spot is checked and tapped, and the board hides again. Tokens follow
// every seat each frame.
class FakeCompanionPresenter : public View::IGameView {
public:
  FakeCompanionPresenter(CompanionBoardView& board, FakeLocalPlayLink*& link,
                         std::shared_ptr<UITesting::ScriptedInput> input)
      : m_Board(board), m_Link(link), m_Input(std::move(input)) {}
  ~FakeCompanionPresenter() override { _Unsubscribe(); }

  void SetContext(Logic::GameContext& context) override {
    m_Context = &context;
    auto& actions = context.GetEventDispatcher()->ActionFeedbackDispatchers;
    actions.ActionSetPlayerState_MoveDispatcher.Subscribe<&FakeCompanionPresenter::_OnMoveState>(this);
    actions.ActionMoveDispatcher.Subscribe<&FakeCompanionPresenter::_OnMove>(this);
  }
  Host::EAppType GetAppType() const override { return Host::EAppType::CompanionApp; }
  std::shared_ptr<Feedback::IFeedback> OnLobbyCloseFeedback(Logic::GameContext&) override { return nullptr; }
  void Cleanup() override { _Unsubscribe(); }

  // Once the seats are there the board is made for them.
  void Frame() {
    const Data::GameData* data = m_Context ? m_Context->GetGameData() : nullptr;
    if (data == nullptr || data->Players().empty() || !data->BoardId()) return;
    if (!m_Ready) {
      m_Board.Init(*m_Context);
      m_Board.SetOnTileSelected([this](Utils::Coord square) {
        if (m_Link) m_Link->SendChosenSquare(square);
      });
      m_Ready = true;
    }
    for (const auto& seat : data->Players()) {
      if (!seat || seat->BoardPosition() == Utils::Coord::UNINITIALISED) continue;
      auto& shown = m_Shown[seat->PlayerId()];
      if (shown == seat->BoardPosition()) continue;
      shown = seat->BoardPosition();
      if (View::IPlayerView* token = m_Board.GetPlayerView(seat->PlayerId())) {
        token->SetVisibility(true);
        token->SetBoardPosition(shown, m_Board);
      }
    }
  }

  std::string Owner() const { return Simulation::kHostPlayerId; }
  int OwnerMoves = 0;
  // The owner's moves whose presentation has played to its end.
  int MovesPresented = 0;
  int LitDestinations = 0;
  int PickedInDestination = 0;
  std::vector<std::string> Problems;

private:
  std::shared_ptr<Feedback::IFeedback> _OnMoveState(Action::ActionSetPlayerState_Move* action) {
    if (!m_Ready || action == nullptr || action->PlayerId() != Owner()) return nullptr;
    auto& views = m_Context->GetEventDispatcher()->ViewFeedbackDispatchers;
    const auto player = m_Context->GetGameData()->GetPlayerById(Owner());
    if (!player) return nullptr;
    using Feedback::MakeFeedbackDispatchEvent;
    auto steps = std::make_shared<Feedback::SequentialFeedback>();
    steps->Add(MakeFeedbackDispatchEvent(views.ChangeCompanionBoardViewVisibilityState, Owner(), true));
    steps->Add(MakeFeedbackDispatchEvent(views.ChangeCompanionBoardViewInteractabilityState, Owner(), true));
    steps->Add(MakeFeedbackDispatchEvent(views.ShowPlayerPotencialMoves, Owner(), player->GetReachableSpaces()));
    steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeModeDispatcher, View::EViriSheetMode::Overview));
    return steps;
  }

  std::shared_ptr<Feedback::IFeedback> _OnMove(Action::ActionMove* action) {
    if (!m_Ready || action == nullptr || action->PlayerId() != Owner() || action->Path().empty()) return nullptr;
    const Utils::Coord to = action->Path().back();
    auto& views = m_Context->GetEventDispatcher()->ViewFeedbackDispatchers;
    using Feedback::MakeFeedbackDispatchEvent;
    auto steps = std::make_shared<Feedback::SequentialFeedback>();
    steps->Add(std::make_shared<TapStep>(*this, to));
    steps->Add(MakeFeedbackDispatchEvent(views.ViriSheetChangeModeDispatcher, View::EViriSheetMode::Hide));
    steps->Add(MakeFeedbackDispatchEvent(views.ChangeCompanionBoardViewInteractabilityState, Owner(), false));
    steps->Add(MakeFeedbackDispatchEvent(views.ChangeCompanionBoardViewVisibilityState, Owner(), false));
    steps->Add(std::make_shared<Feedback::FeedbackCall>([this] { ++MovesPresented; }));
    return steps;
  }

  // The owner's finger on where he went: down in one frame, up in the
  // next, through the phone's event system; then what it chose.
  class TapStep : public Feedback::Feedback {
  public:
    TapStep(FakeCompanionPresenter& presenter, Utils::Coord to) : m_Presenter(presenter), m_To(to) {}
    void OnStart() override { m_Frame = 0; }
    void OnUpdate() override {
      if (m_Frame == 0) m_Presenter._Touch(m_To, Engine::UI::TouchPhase::Began);
      else if (m_Frame == 1) m_Presenter._Touch(m_To, Engine::UI::TouchPhase::Ended);
      else if (m_Frame == 2) m_Presenter._Check(m_To);
      ++m_Frame;
    }
    bool IsFinished() override { return m_Frame > 2; }

  private:
    FakeCompanionPresenter& m_Presenter;
    Utils::Coord m_To;
    int m_Frame = 0;
  };

  // The screen point of the destination: a room's outline, or the square.
  void _Touch(Utils::Coord to, Engine::UI::TouchPhase phase) {
    if (phase == Engine::UI::TouchPhase::Began) {
      ++OwnerMoves;
      m_ChosenBefore = m_Link ? m_Link->Chosen.size() : 0;
    }
    const GameBoard* board = m_Board.Board();
    const GameBoard::Location* room = board ? board->GetBoardLocation(to) : nullptr;
    const Engine::Transform* spot = nullptr;
    if (room != nullptr) {
      View::CompanionRoomHighlight* highlight = m_Board.FindRoomHighlight(room->Name);
      if (highlight && highlight->OutlineImage()) spot = highlight->OutlineImage()->transform();
    } else if (View::CompanionBoardSpaceView* square = m_Board.FindBoardSpaceView(to)) {
      spot = square->transform();
    }
    if (spot == nullptr) return;
    Engine::UI::Touch touch;
    const Engine::Vector3 at = spot->position();
    touch.position = Engine::Vector2(at.x, at.y);
    touch.phase = phase;
    m_Input->touches = {touch};
  }

  // Where the owner went was lit, and the tap there picked a spot in that
  // room, or that square.
  void _Check(Utils::Coord to) {
    m_Input->touches.clear();
    Engine::SceneObject* shown = m_Board.BoardObject();
    if (shown == nullptr || !shown->activeInHierarchy()) Problems.push_back("the board was not shown for the move");
    if (m_Board.CurrentMode() != View::EViriSheetMode::Overview)
      Problems.push_back("the board was not in its Overview place for the move");
    const GameBoard* board = m_Board.Board();
    const GameBoard::Location* room = board ? board->GetBoardLocation(to) : nullptr;
    if (room != nullptr) {
      View::CompanionRoomHighlight* highlight = m_Board.FindRoomHighlight(room->Name);
      const bool lit = highlight && highlight->OutlineImage() &&
                       highlight->OutlineImage()->sceneObject()->activeInHierarchy();
      if (!lit) Problems.push_back("the owner went to " + room->Name + ", which was not lit");
      LitDestinations += lit ? 1 : 0;
    } else {
      const auto& lit = m_Board.HighlightedSpaces();
      View::CompanionBoardSpaceView* square = m_Board.FindBoardSpaceView(to);
      const bool wasLit = square && std::find(lit.begin(), lit.end(), square) != lit.end();
      if (!wasLit) Problems.push_back("the owner went to " + to.ToString() + ", which was not lit");
      LitDestinations += wasLit ? 1 : 0;
    }
    if (m_Link == nullptr || m_Link->Chosen.size() != m_ChosenBefore + 1) {
      Problems.push_back("a tap on " + to.ToString() + " chose nothing");
      return;
    }
    const Utils::Coord picked = m_Link->Chosen.back();
    if (room != nullptr ? board->GetBoardLocation(picked) == room : picked == to)
      ++PickedInDestination;
    else
      Problems.push_back("a tap on " + to.ToString() + " chose " + picked.ToString());
  }

  void _Unsubscribe() {
    Logic::GameContext* context = m_Context;
    m_Context = nullptr;
    if (context == nullptr || context->GetEventDispatcher() == nullptr) return;
    auto& actions = context->GetEventDispatcher()->ActionFeedbackDispatchers;
    actions.ActionSetPlayerState_MoveDispatcher.Unsubscribe<&FakeCompanionPresenter::_OnMoveState>(this);
    actions.ActionMoveDispatcher.Unsubscribe<&FakeCompanionPresenter::_OnMove>(this);
  }

  CompanionBoardView& m_Board;
  FakeLocalPlayLink*& m_Link;
  std::shared_ptr<UITesting::ScriptedInput> m_Input;
  std::size_t m_ChosenBefore = 0;
  Logic::GameContext* m_Context = nullptr;
  bool m_Ready = false;
  std::unordered_map<std::string, Utils::Coord> m_Shown;
};

bool Mentions(std::string text, const char* what) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text.find(what) != std::string::npos;
}

class CompanionMatchTest : public Testing::UIRenderTest,
                           public ::testing::WithParamInterface<Data::EGameMode> {
protected:
  void Play(bool windowed) {
    const Data::EGameMode mode = GetParam();
    QztLogger::M::Init();
    if (windowed && Testing::KeepGlAwayUnderSanitizer())
      GTEST_SKIP() << "a sanitised build keeps GL away (the headless run plays the match)";
    StartGraphics(windowed ? Engine::RendererBackend::Auto : Engine::RendererBackend::Null, 270, 480);
    Testing::MainCamera(Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    Testing::LogCapture log;
    const auto store = Simulation::LoadContent();
    const CompanionBoardTesting::BuiltResources resources;
    ASSERT_TRUE(resources.Ready()) << "the built content's resource settings";
    const CompanionBoardTesting::PhoneScene phone;
    ASSERT_TRUE(phone.Ready()) << "the companion sheet's pictures";

    // The phone's touch screen: an event system reading scripted touches.
    auto input = std::make_shared<UITesting::ScriptedInput>();
    Engine::SceneObject* events = Engine::SceneObject::Create("EventSystem");
    events->AddComponent<Engine::UI::EventSystem>();
    auto* module = events->AddComponent<Engine::UI::StandaloneInputModule>();
    module->SetInputOverride(input);
    module->SetForceModuleActive(true);

    FakeLocalPlayLink* link = nullptr;
    FakeCompanionPresenter presenter(*phone.View(), link, input);
    Host::OfflineMatchNetwork network;
    Logic::Match::Parts parts;
    parts.Store = store;
    parts.Local = std::make_shared<LocalGameData>(std::string(Simulation::kHostPlayerId), nullptr);
    parts.Logic = std::make_unique<Logic::GameLogic>(4);
    auto* clock = new Logic::SimulationTimeProvider();
    parts.Clock.reset(clock);
    parts.Multiplayer = &network;
    parts.GameView = &presenter;
    parts.Presented = true;
    parts.NotesHearEvents = true;
    auto fakeLink = std::make_unique<FakeLocalPlayLink>();
    link = fakeLink.get();
    parts.LocalPlay = std::move(fakeLink);
    Engine::Random::InitState(11);
    {
      Logic::Match match(std::move(parts));
      match.Start(std::make_shared<Action::ActionCreateLobby>(Simulation::kHostPlayerId, Data::EGameType::Simulation,
                                                              mode, store->DefaultThemeId(), 4, "Normal",
                                                              "Assisted"));
      int frames = 0;
      // The last move's presentation plays out (the board slides back and
      // hides) before the run ends.
      for (; frames < kMaxFrames && !match.Data().Ended() && presenter.MovesPresented < kOwnerMoves; ++frames) {
        Frame();
        match.Update();
        if (Feedback::FeedbackController* queue = match.FeedbackController()) queue->OnUpdate();
        presenter.Frame();
        clock->Update();
        input->EndFrame();
      }
      EXPECT_GE(presenter.MovesPresented, kOwnerMoves) << "in " << frames << " frames";
      EXPECT_GT(link->Updates, 0) << "the match ticks its local-play link";
      // The last move's presentation hid the board again.
      EXPECT_FALSE(phone.View()->BoardObject()->activeSelf());
      EXPECT_EQ(phone.View()->CurrentMode(), View::EViriSheetMode::Hide);
      presenter.Cleanup();
      phone.View()->Cleanup();
    }
    EXPECT_EQ(presenter.LitDestinations, presenter.OwnerMoves);
    EXPECT_EQ(presenter.PickedInDestination, presenter.OwnerMoves);
    for (const std::string& problem : presenter.Problems) ADD_FAILURE() << problem;
    Engine::Object::DestroyImmediate(events);
    for (const auto& line : log.Lines()) {
      if (line.level < Engine::LogLevel::Warning) continue;
      for (const char* missing : {"missing", "not found", "could not find", "does not exist", "failed to load",
                                  "no 2d board", "sprite", "clip", "matcap", "prefab", "companionboardview"})
        EXPECT_FALSE(Mentions(line.text, missing)) << line.text;
    }
  }
};

TEST_P(CompanionMatchTest, AHeadlessMatchWithACompanionFindsEverythingItShows) { Play(false); }

TEST_P(CompanionMatchTest, AnOffscreenWindowedMatchWithACompanionFindsEverythingItShows) { Play(true); }

INSTANTIATE_TEST_SUITE_P(EachMode, CompanionMatchTest,
                         ::testing::Values(Data::EGameMode::Classic, Data::EGameMode::ViriCards,
                                           Data::EGameMode::Variant),
                         &CompanionBoardTesting::ModeName);

}  // namespace
