#include "TokenTestSupport.h"

#include <tuple>

#include "game/content/VeskoDataStore.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/host/IPresentationServices.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "views/steps/board/FeedbackBaseTokenAnim.h"
#include "views/steps/board/FeedbackDelayedTokenAnim.h"
#include "views/steps/board/FeedbackTokenMove.h"
#include "views/steps/board/FeedbackTokenMovementAudio.h"
#include "views/steps/board/FeedbackTokenSteps.h"
#include "views/steps/board/ITokenAudio.h"

namespace TokenTesting {

using namespace Vesko::Feedback;
using BoardSceneFakes::Num;
using Vesko::Data::PlayerData;

void TokenTest::SetUp() {
  FrameTest::SetUp();
  audio = std::make_shared<BoardSceneFakes::AudioRecorder>();
  // One recorder serves both audio interfaces, so sounds from either route end up in the same
  // object.
  IPresentationServices::Install(audio);
  ITokenAudio::Install(audio);
  gameData = std::make_shared<Vesko::Data::GameData>();
  gameData->ACTION_SetThemeId(std::string("Harrowmere"));
  gameData->ACTION_SetBoardId(std::string("Harrowmere"));
  std::vector<std::shared_ptr<PlayerData>> players;
  for (const char* id : {"p1", "p2"})
    players.push_back(std::make_shared<PlayerData>(id, Vesko::Data::EPlayerType::Human, id, id, std::nullopt,
                                                   std::nullopt));
  gameData->ACTION_SetPlayers(players);
  // The built content lives for the whole process.
  std::shared_ptr<const Vesko::DataStore::VeskoDataStore> store(&BoardTesting::BuiltContent(),
                                                                [](const Vesko::DataStore::VeskoDataStore*) {});
  // The store's deleter does nothing, so dropping the context at the end of a test leaves the
  // shared content intact for the next one.
  context = std::make_unique<Vesko::Logic::GameContext>(gameData, store);
  // The context gets plain pointers to fixture members, which therefore have to stay alive as long
  // as it is used.
  context->SetEventDispatcher(&registry);
  context->SetGameView(&gameView);
  gameView.board = &board;
  walker = BoardSceneFakes::MakeToken(players[0]);
  other = BoardSceneFakes::MakeToken(players[1]);
  board.tokens["p1"] = walker.view;
  board.tokens["p2"] = other.view;
}

void TokenTest::TearDown() {
  // Both installations are global; left in place, they would carry this test's recorder into the
  // next.
  ITokenAudio::Install(nullptr);
  IPresentationServices::Install(nullptr);
  FrameTest::TearDown();
}

// The order of the two writes matters: the first makes from the current square, the second moves
// the player on to the target, so the game data reads like a move already made.
void TokenTest::Place(const std::string& playerId, Coord from, Coord to) {
  auto player = Player(playerId);
  player->ACTION_SetBoardPosition(from);
  player->ACTION_SetBoardPosition(to);
}

float TokenTest::FadeOf(const std::string& playerId) const {
  // Any id other than p1 reads the second token, unknown ids included.
  const auto& token = playerId == "p1" ? walker : other;
  return token.view->m_TokenMaterial->GetFloat(Vesko::View::PlayerView::kFadeVerticalProperty);
}

std::string TokenTest::Describe(const FeedbackPtr& step) const {
  IFeedback* raw = step.get();
  if (dynamic_cast<FeedbackTokenMove*>(raw)) return "walk";
  if (auto* anim = dynamic_cast<FeedbackDelayedTokenAnim*>(raw)) {
    // Every event other than the inside door is described as the destination.
    const bool door = anim->Event() == FeedbackDelayedTokenAnim::EAgentMoverEvent::NEAR_INSIDE_DOOR;
    return "anim " + anim->Anim() + (door ? " at door" : " at destination");
  }
  if (auto* anim = dynamic_cast<FeedbackSimpleTokenAnim*>(raw)) return "anim " + anim->Anim();
  if (dynamic_cast<FeedbackTokenMovementAudio*>(raw)) return "movement audio";
  if (auto* sound = dynamic_cast<FeedbackAudio*>(raw)) return "sound " + sound->File();
  if (auto* collider = dynamic_cast<FeedbackChangePlayerTokenColliderStatus*>(raw))
    return std::string("collider ") + (collider->NewState() ? "on" : "off");
  // Event steps with equal parameter types share one C++ type, so the dispatcher's address has to
  // match as well. A mismatch falls through to the unknown case at the end.
  auto& view = registry.ViewFeedbackDispatchers;
  if (auto* fade = dynamic_cast<FeedbackDispatchEvent<Engine::Color, float>*>(raw)) {
    // Only a fade to opaque black counts; a duration of 0.3 then gives "fade 0.3".
    if (&fade->GetDispatcher() == &view.EnableFadeScreenDispatcher &&
        std::get<0>(fade->Params()) == Engine::Color(0, 0, 0, 1))
      return "fade " + Num(std::get<1>(fade->Params()));
  }
  if (auto* trigger =
          dynamic_cast<FeedbackDispatchEvent<std::vector<Coord>, Vesko::View::PlayerView*, bool>*>(raw)) {
    const auto& [doors, token, state] = trigger->Params();
    // Only the walker's token is accepted, so a trigger for the other player shows up as unknown.
    // Four doors switched on give "door trigger on 4".
    if (&trigger->GetDispatcher() == &view.ChangeRoomDoorAnimationTriggerState && token == walker.view)
      return std::string("door trigger ") + (state ? "on " : "off ") + std::to_string(doors.size());
  }
  if (auto* open = dynamic_cast<FeedbackDispatchEvent<std::vector<Coord>, std::string>*>(raw)) {
    if (&open->GetDispatcher() == &view.ImmediatelyOpenDoor) return "open door " + std::get<1>(open->Params());
  }
  if (auto* reset = dynamic_cast<FeedbackDispatchEvent<std::vector<Coord>>*>(raw)) {
    if (&reset->GetDispatcher() == &view.ResetDoorAnimationTriggerState)
      return "door reset " + std::to_string(std::get<0>(reset->Params()).size());
  }
  if (auto* parallel = dynamic_cast<ParallelFeedback*>(raw)) {
    std::string text = "[";
    // Nested groups come out as nested brackets, and a group without steps as "[]".
    for (int i = 0; i < parallel->Count(); ++i) text += (i ? ", " : "") + Describe(parallel->At(i));
    return text + "]";
  }
  // An unrecognised step keeps its place in the list under its type name, so a comparison fails
  // visibly instead of passing over it.
  return "? " + FeedbackTypeName(*raw);
}

std::vector<std::string> TokenTest::DescribeAll(const std::vector<FeedbackPtr>& steps) const {
  std::vector<std::string> lines;
  for (const auto& step : steps) lines.push_back(Describe(step));
  return lines;
}

}  // namespace TokenTesting
