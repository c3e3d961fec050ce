/*
 * Records how the presenter plays an action as text, and cuts that text into cases for checking.
 * SetUp joins a four-seat match, the presenter, the feedback queue and the probes for link,
 * sounds, board and dice. Present then opens a trace, PlayOut drives queue and dice frame by
 * frame, and the probes write through Note into the one trace that g_Trace points to, until End
 * detaches it.
 */
#include "CompanionTraceFixture.h"

#include "engine/scene/SceneObject.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetNotes.h"
#include "support/GoldenImage.h"
#include "support/TestSupport.h"
#include "views/match/companion/CompanionGameView.h"
#include "views/support/GoldenTrace.h"

namespace CompanionTesting {

using namespace Vesko;
using Situation = Network::ERemoteFeedbackEventSituation;

namespace {
// Borrowed: the trace is a local of Present, so the pointer must not outlive that call. While it
// is null, Note drops its text.
PresenterTesting::DispatchTrace* g_Trace = nullptr;

std::string SquareText(Utils::Coord square) {
  return "(" + std::to_string(square.x) + ", " + std::to_string(square.y) + ")";
}
}  // namespace

void Note(const std::string& text) {
  if (g_Trace) g_Trace->Note(text);
}

TraceLink::TraceLink() {
  // The bound is inclusive: a situation placed after it in the enum would get no message here.
  // Sender 1 matches MainScreenActorNumber.
  for (int s = 0; s <= static_cast<int>(Situation::DrawnViriCardPresentationFinished); ++s) {
    auto message = std::make_shared<Network::RemoteFeedbackEvent>();
    message->Situation = static_cast<Situation>(s);
    message->SenderActorNumber = 1;
    m_Messages.push_back(message);
  }
}

// The message stays in m_Messages, so a later wait for the same situation finds it again.
void TraceLink::RemoveEvent(const Network::RemoteFeedbackEventPtr& message) {
  if (message) Note("barrier " + Engine::Json::EnumToString(message->Situation));
}

void TraceLink::SendRemoteFeedbackMessage(Network::RemoteFeedbackEvent toSend) {
  Note("sent " + Engine::Json::EnumToString(toSend.Situation));
  sent.push_back(toSend.Situation);
}

void TraceLink::SendRemoteFeedbackMessageToPlatform(Network::RemoteFeedbackEvent toSend) {
  Note("sent to the main screen " + Engine::Json::EnumToString(toSend.Situation));
  sent.push_back(toSend.Situation);
}

void TraceServices::PlayAudio(const std::string& soundId, bool, bool, Callback, bool) { Note("sound " + soundId); }

void TraceServices::StopAudio(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) Note("stop sound " + id);
}

// The count rises even when no trace is open. Modes other than Soft are noted as hard.
void TraceServices::Rumble(Feedback::ERumbleMode mode) {
  ++rumbles;
  Note(mode == Feedback::ERumbleMode::Soft ? "rumble soft" : "rumble hard");
}

void TraceToken::SetBoardPosition(Utils::Coord coord, View::IBoardView&) {
  Note("token " + m_Id + " at " + SquareText(coord));
}

// One square (3, 4) at distance 2 for bo gives "token bo lights (3, 4)=2"; an empty set gives
// "token bo lights" and leaves lit empty.
void TraceToken::ShowPlayerPotentialMoves(const ReachableSpaces& reachableSpaces) {
  lit = reachableSpaces;
  std::string squares;
  for (const auto& [square, distance] : reachableSpaces)
    squares += " " + SquareText(square) + "=" + std::to_string(distance);
  Note("token " + m_Id + " lights" + squares);
}

// An unknown id gets a token on first request, so the result is never null. The map owns the
// tokens through pointers, which keeps earlier results valid as more are added.
View::IPlayerView* TraceBoard::GetPlayerView(const std::string& playerId) {
  auto& token = tokens[playerId];
  if (!token) token = std::make_unique<TraceToken>(playerId);
  return token.get();
}

void TraceDice::Tick() {
  // Frames count down only while a throw is rolling: from 3, the third Tick passes this line.
  if (!rolling || --framesLeft > 0) return;
  // Cleared before the dispatch, so a listener that starts another throw does not have it
  // cancelled here.
  rolling = false;
  Note("dice at rest");
  DiceRollEndEvent.Dispatch();
}

CompanionTraceTest::CompanionTraceTest()
    : match({{"ada", Data::EPlayerType::Human, "Harrowmere_Vantreece", "Ada"},
             {"bo", Data::EPlayerType::Human, "Harrowmere_Quell", "Bo"},
             {"cy", Data::EPlayerType::Human, "Harrowmere_Sallow", "Cy"},
             {"di", Data::EPlayerType::Human, "Harrowmere_Fenwright", "Di"}},
            "ada") {
  seatIds = {"ada", "bo", "cy", "di"};
}

void CompanionTraceTest::SetUp() {
  FrameTest::SetUp();
  Feedback::IPresentationServices::Install(services);
  match.context.SetEventDispatcher(&registry);
  match.context.SetLocalDataSystemLogic(&notes);
  match.context.SetFeedbackController(&queue);
  match.context.SetLocalPlayNetworkHandler(&link);
  match.gameData->ACTION_SetGameType(Data::EGameType::LocalPlay);
  // The phone joins as actor 2 and the board as actor 1, the sender number on the link's messages.
  match.room->localPlayer = match.room->Add("ada", 2, "");
  match.room->Add("board", 1, "Spectator");
  match.gameData->ACTION_SetPlayOrder({0, 1, 2, 3});
  match.gameData->ACTION_SetCurrentPlayOrderIndex(0);
  match.gameData->ACTION_SetCurrentPhase(Data::EPhase::Board);
  gameBoard = match.context.GetDataStore()->GetGameBoardById(*match.gameData->BoardId());
  ASSERT_NE(gameBoard, nullptr);
  match.gameData->ACTION_SetCardDeck(Data::GameCardDeck::Create(
      *match.context.GetDataStore(), "Harrowmere",
      {"Harrowmere_Vantreece", "Harrowmere_Quell", "Harrowmere_Sallow", "Harrowmere_Fenwright"}));
  ASSERT_NE(match.gameData->CardDeck(), nullptr);
  std::vector<int> counts(seatIds.size(), 2);
  for (const std::string& id : seatIds) {
    match.Player(id).ACTION_SetViriSheetAssistedNotes(
        std::make_shared<Data::ViriSheetNotes>(Data::ViriSheetNotes::Create(*match.gameData, id, counts)));
  }
  presenter = Engine::SceneObject::Create("CompanionGameView")->AddComponent<View::CompanionGameView>();
  presenter->SetBoardView(&board);
  match.context.SetGameView(presenter);
  presenter->SetContext(match.context);
  dice = Engine::SceneObject::Create("Dice")->AddComponent<TraceDice>();
  presenter->SetDiceController(dice);
  // The local seat, like the board view, context and dice above, is in place before Init runs.
  Phone("ada");
  presenter->Init();
}

void CompanionTraceTest::TearDown() {
  g_Trace = nullptr;
  presenter->Cleanup();
  Feedback::IPresentationServices::Install(nullptr);
  FrameTest::TearDown();
}

void CompanionTraceTest::Phone(const std::string& id) {
  // Every seat is set again, so a second call moves the phone and leaves no earlier seat Human.
  for (const std::string& seat : seatIds)
    match.gameLogic.SetPlayerLogicType(seat, seat == id ? Logic::EPlayerLogicType::Human : Logic::EPlayerLogicType::Remote);
  match.localGameData->SetLocalPlayerId(id);
}

Data::GameCardSet CompanionTraceTest::Card(const std::string& cardId) const {
  return Data::GameCardSet(match.gameData->CardDeck()->GetGameCardIdForCardId(cardId));
}

void CompanionTraceTest::Place(const std::string& id, Utils::Coord square) {
  Data::PlayerData& player = match.Player(id);
  player.ACTION_SetBoardPosition(square);
  player.ACTION_SetBoardPosition(square);
}

void CompanionTraceTest::Begin(PresenterTesting::DispatchTrace& trace) { g_Trace = &trace; }

// Null steps count as finished. The limit of 400 frames turns a wait that never ends into a false
// result.
bool CompanionTraceTest::PlayOut(const Feedback::FeedbackPtr& steps) {
  if (!steps) return true;
  queue.Add(steps);
  for (int frame = 0; frame < 400; ++frame) {
    Frame();
    queue.OnUpdate();
    // Ticking after the queue means a throw begun by OnUpdate in frame 10 has its first Tick in
    // that frame and, with framesLeft at 3, rests in frame 12.
    dice->Tick();
    if (queue.IsFinished()) return true;
  }
  return false;
}

std::string CompanionTraceTest::End(PresenterTesting::DispatchTrace& trace, const std::string& name, bool any) {
  g_Trace = nullptr;
  return "== " + name + "\n" + (any ? trace.Text() : std::string("(no steps)\n"));
}

// An unknown name and a case without lines both give an empty string. The 4 covers "== " and the
// newline: in "== A\n x\n== B\n", A's body begins at 5, and end + 1 keeps its last newline.
std::string CompanionTraceTest::Section(const std::string& text, const std::string& name) {
  const std::size_t at = text.find("== " + name + "\n");
  if (at == std::string::npos) return {};
  const std::size_t begin = at + name.size() + 4;
  // With an empty body the next heading starts right here, its newline already behind begin; the
  // search below would miss it and return the following case's lines.
  if (text.compare(begin, 3, "== ") == 0) return {};
  const std::size_t end = text.find("\n== ", begin);
  return text.substr(begin, end == std::string::npos ? std::string::npos : end + 1 - begin);
}

// Matches the end of a line after a space, so whatever precedes the text on that line is ignored.
bool CompanionTraceTest::Has(const std::string& section, const std::string& line) {
  return section.find(" " + line + "\n") != std::string::npos;
}

// Compares first occurrences only; a missing line, or the same line given twice, yields false.
bool CompanionTraceTest::Before(const std::string& section, const std::string& first, const std::string& second) {
  const std::size_t a = section.find(" " + first + "\n"), b = section.find(" " + second + "\n");
  return a != std::string::npos && b != std::string::npos && a < b;
}

void CompanionTraceTest::ExpectGolden(const std::string& text, const std::string& file) {
  const Testing::GoldenTraceResult r = Testing::CompareWithGoldenTrace(text, Testing::GoldenPath(__FILE__, file));
  EXPECT_TRUE(r.ok) << r.message;
}

}  // namespace CompanionTesting
