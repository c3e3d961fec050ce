// The 3D tokens: the heading snap, placement on a square or a room's
// locator, the model set-up (collider, matcap, colour, ring), the ring's
// highlight, the potential-moves handler and the all-tokens visibility step.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/RecordingAnimator.h"
#include "engine/scene/SceneObject.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "views/steps/board/FeedbackToggleTokensVisibility.h"
#include "support/TestSupport.h"
#include "views/board/BoardView.h"
#include "views/board/IBoardSceneView.h"
#include "views/board/PlayerView.h"
#include "views/board/tokens/ITokenColliderFactory.h"
#include "views/board/tokens/TokenHeading.h"

namespace {

using Vesko::Utils::Coord;
using Vesko::View::PlayerView;

// Each quarter turn covers the 90 degrees from 45 below it up to, but not including, 45 above it.
// So 315 reaches a full turn and comes back as 0, -45 goes up to 0, and 405 is 45 past a full turn
// and gives 90. A yaw that is not a number falls back to 0. The comparison is exact, so the
// results must be clean multiples of 90.
TEST(TokenHeading, YawsSnapToTheNearestQuarterTurnHalfWaysGoingOn) {
  const struct {
    float yaw;
    float snapped;
  } cases[] = {{0.0f, 0.0f},     {44.9f, 0.0f},    {45.0f, 90.0f},  {134.9f, 90.0f}, {135.0f, 180.0f},
               {224.9f, 180.0f}, {225.0f, 270.0f}, {314.9f, 270.0f}, {315.0f, 0.0f},  {359.9f, 0.0f},
               {-45.0f, 0.0f},   {-90.0f, 270.0f}, {405.0f, 90.0f},  {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (const auto& c : cases) EXPECT_EQ(Vesko::View::SnapTokenYaw(c.yaw), c.snapped) << c.yaw;
}

// A board whose squares stand at (x, 0, y), one room locator standing
// elsewhere, and a facing square per square.
class LocatorBoard : public Vesko::View::IBoardSceneView {
public:
  // Plain references to tokens in the scene. The board does not own them.
  std::map<std::string, PlayerView*> tokens;
  std::map<Coord, Engine::Vector3> locators;
  std::map<Coord, Coord> facing;

  // An unknown player gives null, and callers have to skip it. The visibility test depends on this
  // for a player without a token.
  PlayerView* GetPlayerView(const std::string& playerId) override {
    auto it = tokens.find(playerId);
    return it == tokens.end() ? nullptr : it->second;
  }
  void Reset() override {}
  // A locator wins over the square. The fallback can be dereferenced without a check because this
  // board's SquarePosition has a value for every coordinate.
  Engine::Vector3 GetNavMeshWorldPos(Coord coord) const override {
    auto it = locators.find(coord);
    return it != locators.end() ? it->second : *SquarePosition(coord);
  }
  std::optional<Engine::Vector3> SquarePosition(Coord coord) const override {
    // The square's y becomes the world's z, so (5, 6) stands at (5, 0, 6).
    return Engine::Vector3(static_cast<float>(coord.x), 0.0f, static_cast<float>(coord.y));
  }
  std::optional<Coord> GetTileToLookAtStart(Coord coord) const override {
    // No entry means there is nothing to face, which is different from an entry that names the
    // token's own square.
    auto it = facing.find(coord);
    return it == facing.end() ? std::nullopt : std::optional<Coord>(it->second);
  }
  Engine::Transform* GetRoomReference(const std::string&) const override { return nullptr; }
  void ArmSecretPassageAudioPlayer(const std::string&, ESecretPassageAnimationEvent) override {}
};

// Supplies tokens and models built by hand, so each test chooses what a token has: a ring or none,
// an animator or none.
class TokenViewTest : public ::testing::Test {
protected:
  void SetUp() override { Engine::FrameLoop::ResetForTests(); }
  void TearDown() override { Engine::FrameLoop::ResetForTests(); }

  static PlayerView* MakeToken(const std::string& name) {
    Engine::SceneObject* view = Engine::SceneObject::Create(name);
    // Created first so that it is child 0 of the view, where the set-up test expects to find the
    // model's parent.
    Engine::SceneObject::Create("ModelParent", view);
    return view->AddComponent<PlayerView>();
  }
  // A token model with a renderer and, as its first child, the ring with a
  // renderer and an animation.
  static Engine::SceneObject* MakeModel(bool withRing = true) {
    // The model starts without a parent. SetUpTokenModel is what hangs it under the view.
    Engine::SceneObject* model = Engine::SceneObject::Create("Token_Red");
    model->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Engine::Material::Create("Unlit/Color"));
    if (withRing) {
      Engine::SceneObject* ring = Engine::SceneObject::Create("Ring", model);
      // The ring gets a material of its own, apart from the model's, since the two receive
      // different properties.
      ring->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Engine::Material::Create("Unlit/Color"));
      auto clip = std::make_shared<Engine::AnimationClip>();
      clip->name = "ring_pulse";
      clip->length = 1.0f;
      ring->AddComponent<Engine::ClipPlayer>()->SetClip(clip);
    }
    return model;
  }
};

// One token goes through all the cases, so the facing map and the starting angles are set anew
// each time and nothing carries over from the case before.
TEST_F(TokenViewTest, ATokenStandsOnItsLocatorOrSquareFacingAlongTheBoard) {
  LocatorBoard board;
  board.locators[Coord(2, 2)] = Engine::Vector3(2.4f, 0.1f, 1.7f);
  // From (5, 5): east-ish (yaw ~79 -> 90), west-ish (~259 -> 270), north
  // (0), south (180), nothing to face (the heading kept, snapped).
  const struct {
    // Looking from (5, 5) to (6, 1) is one step sideways and four back, a yaw of about 166, which
    // snaps to 180. In the last case the token faces its own square, so there is no direction and
    // the starting 200 snaps to 180.
    Coord square;
    std::optional<Coord> faces;
    float startYaw;
    float yaw;
  } cases[] = {
      {Coord(5, 5), Coord(10, 6), 0.0f, 90.0f},  {Coord(5, 5), Coord(0, 4), 0.0f, 270.0f},
      {Coord(5, 5), Coord(5, 9), 90.0f, 0.0f},   {Coord(5, 5), Coord(6, 1), 0.0f, 180.0f},
      {Coord(5, 5), std::nullopt, 100.0f, 90.0f}, {Coord(5, 5), Coord(5, 5), 200.0f, 180.0f},
  };
  PlayerView* token = MakeToken("p1");
  for (const auto& c : cases) {
    board.facing.clear();
    if (c.faces) board.facing[c.square] = *c.faces;
    // The tilt of 10 and 5 on the other two axes is there to be removed: a placed token must stand
    // upright whatever it had before.
    token->transform()->SetEulerAngles(Engine::Vector3(10.0f, c.startYaw, 5.0f));
    token->SetBoardPosition(c.square, board);
    EXPECT_EQ(token->transform()->position(), *board.SquarePosition(c.square));
    const Engine::Vector3 euler = token->transform()->eulerAngles();
    // The angle is folded into one turn before comparing, so a reading of -90 counts as 270.
    EXPECT_NEAR(std::fmod(euler.y + 360.0f, 360.0f), c.yaw, 1e-3f) << c.square.ToString();
    EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
  }
  // A room's locator square: the locator object's point, not the square's.
  token->SetBoardPosition(Coord(2, 2), board);
  // The locator's raised point, 0.1 high, must be used as it is. Nothing is stored to face from
  // this square, so only the position is checked.
  EXPECT_EQ(token->transform()->position(), Engine::Vector3(2.4f, 0.1f, 1.7f));
}

// Counts the colliders it makes, so the test can tell that the model asked for exactly one, or for
// none when no factory is given.
struct BoxColliders : Vesko::View::ITokenColliderFactory {
  struct Box : Engine::Cloneable<Box> {};
  Engine::Component* AddBoxCollider(Engine::SceneObject& model) override {
    ++made;
    return model.AddComponent<Box>();
  }
  int made = 0;
};

TEST_F(TokenViewTest, TheModelIsSetUpUnderTheViewWithItsRingOffAndHidden) {
  const Engine::Color red(0.9f, 0.1f, 0.1f, 1.0f);
  // Runs the same set-up with and without a collider factory, as everything except the collider
  // must come out alike.
  for (const bool doorTriggers : {true, false}) {
    SCOPED_TRACE(doorTriggers);
    BoxColliders colliders;
    PlayerView* token = MakeToken("p1");
    Engine::SceneObject* model = MakeModel();
    // Has to be in place before the set-up, or the matcap message would be missed.
    Testing::LogCapture capture;
    // The matcap is null, which is logged as an error but does not stop the set-up: the colour,
    // the ring and the collider are still handled.
    token->SetUpTokenModel(*model, red, nullptr, "Harrowmere", doorTriggers ? &colliders : nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Could not find matcap for theme Harrowmere"));
    EXPECT_EQ(model->parent(), token->sceneObject()->GetChild(0));
    EXPECT_EQ(token->CharacterToken(), model);
    // The model stays hidden until SetVisibility shows it further down.
    EXPECT_FALSE(model->activeSelf());
    ASSERT_NE(token->m_TokenMaterial, nullptr);
    EXPECT_EQ(token->m_TokenMaterial->GetColor(PlayerView::kColorProperty), red);
    ASSERT_NE(token->Highlight(), nullptr);
    EXPECT_FALSE(token->Highlight()->enabled());
    // The ring carries its own queue offset and takes the token's colour in its main colour
    // property, whereas the model's material takes it in the colour property.
    EXPECT_EQ(token->Highlight()->material()->GetFloat(PlayerView::kQueueOffsetProperty), 50.0f);
    EXPECT_EQ(token->Highlight()->material()->GetColor(PlayerView::kMainColourProperty), red);

    // The collider only with door triggers, made disabled; the step's
    // switch reaches it, and is harmless without one.
    EXPECT_EQ(colliders.made, doorTriggers ? 1 : 0);
    EXPECT_EQ(token->BoxCollider() != nullptr, doorTriggers);
    if (doorTriggers) EXPECT_FALSE(token->BoxCollider()->enabled());
    token->FEEDBACK_ChangeColliderState(true);
    // Checked in both runs: the view remembers the requested state even when there is no collider
    // to switch.
    EXPECT_TRUE(token->ColliderEnabled());
    if (doorTriggers) EXPECT_TRUE(token->BoxCollider()->enabled());
    token->FEEDBACK_ChangeColliderState(false);
    if (doorTriggers) EXPECT_FALSE(token->BoxCollider()->enabled());

    token->SetVisibility(true);
    EXPECT_TRUE(model->activeSelf());
    // The log line joins the model's name and the new state, so it shows which object was
    // switched.
    EXPECT_TRUE(capture.Contains("Token_Red # True"));
  }
}

// Each step starts from the one before. Going from lit and moving to lit only must stop the
// animation and keep the ring, and the step after that turns the ring off too.
TEST_F(TokenViewTest, TheRingShowsAsToldAndAnimatesOnlyWhenAsked) {
  PlayerView* token = MakeToken("p1");
  Engine::SceneObject* model = MakeModel();
  token->SetUpTokenModel(*model, Engine::Color::white(), nullptr, "t", nullptr);
  token->SetVisibility(true);
  const struct {
    bool enable, animate;
  } steps[] = {{true, true}, {true, false}, {false, false}, {true, true}, {false, false}};
  for (const auto& s : steps) {
    token->ToggleHighlight(s.enable, s.animate);
    EXPECT_EQ(token->Highlight()->enabled(), s.enable);
    EXPECT_EQ(token->HighlightAnimation()->isPlaying(), s.animate);
  }
  // The board's reset turns every ring off.
  Vesko::View::BoardView board;
  // The board's reset reaches only the tokens it has been told of, so the token is registered
  // first.
  board.SetPlayerView("p1", token);
  // Turned on again so that the reset has something to undo. The last step above left the ring
  // off.
  token->ToggleHighlight(true, true);
  board.Reset();
  EXPECT_FALSE(token->Highlight()->enabled());
  EXPECT_FALSE(token->HighlightAnimation()->isPlaying());
  // A model without a ring: the toggle does nothing.
  PlayerView* bare = MakeToken("p2");
  bare->SetUpTokenModel(*MakeModel(false), Engine::Color::white(), nullptr, "t", nullptr);
  EXPECT_EQ(bare->Highlight(), nullptr);
  // There is no state to compare here. The call just has to get by without a ring and without its
  // animation.
  bare->ToggleHighlight(true, true);
}

// Adds a match of three players to the token fixture, with a context and a dispatcher registry,
// for tests that run Init or feedback steps.
class TokenMatchTest : public TokenViewTest {
protected:
  void SetUp() override {
    TokenViewTest::SetUp();
    gameData = std::make_shared<Vesko::Data::GameData>();
    // The third player is there to have a seat but no token that answers.
    for (const char* id : {"p1", "p2", "p3"})
      players.push_back(std::make_shared<Vesko::Data::PlayerData>(id, Vesko::Data::EPlayerType::Human, id, id,
                                                                  std::nullopt, std::nullopt));
    gameData->ACTION_SetPlayers(players);
    context = std::make_unique<Vesko::Logic::GameContext>(gameData, nullptr);
    // Only the address is handed over, so the registry has to outlive the context. The order of
    // the members below sees to that, as the context is declared last and destroyed first.
    context->SetEventDispatcher(&registry);
  }

  std::shared_ptr<Vesko::Data::GameData> gameData;
  std::vector<std::shared_ptr<Vesko::Data::PlayerData>> players;
  Vesko::Events::EventDispatcherRegistry registry;
  std::unique_ptr<Vesko::Logic::GameContext> context;
};

TEST_F(TokenMatchTest, OnlyTheOwnTokenAnswersAPotentialMovesDispatch) {
  PlayerView* first = MakeToken("p1");
  PlayerView* second = MakeToken("p2");
  // Added before Init, because that is where the view picks up the animator on its own object.
  auto* animator = first->sceneObject()->AddComponent<Engine::RecordingAnimator>();
  first->Init(*context, nullptr, players[0]);
  EXPECT_EQ(first->TokenAnimator(), animator);  // the view's own animator
  EXPECT_EQ(second->TokenAnimator(), nullptr);
  second->Init(*context, nullptr, players[1]);
  // A second subscription would show below as two answers to the dispatch for p1.
  first->Init(*context, nullptr, players[0]);  // again: still one subscription
  auto& dispatcher = registry.ViewFeedbackDispatchers.ShowPlayerPotencialMoves;
  Vesko::View::IPlayerView::ReachableSpaces moves;
  moves[Coord(7, 7)] = 2;

  // The dispatch gives back a step whose count is the number of views that answered. The handlers
  // compare the player id, so p2 gets one answer although both views listen.
  auto step = dispatcher.Dispatch("p2", moves);
  ASSERT_EQ(step->Count(), 1);
  EXPECT_TRUE(second->PotentialMoves().empty());  // shown when the step ends
  step->OnStart();
  step->OnEnd();
  EXPECT_EQ(second->PotentialMoves().size(), 1u);
  EXPECT_TRUE(first->PotentialMoves().empty());
  // Nobody owns p3, so the step comes back empty but is still there to be asked for its count.
  EXPECT_EQ(dispatcher.Dispatch("p3", moves)->Count(), 0);
  EXPECT_EQ(dispatcher.Dispatch("p1", moves)->Count(), 1);

  // Cleaned up or destroyed: no answer any more.
  first->Cleanup();
  EXPECT_EQ(dispatcher.Dispatch("p1", moves)->Count(), 0);
  // Destroyed without a Cleanup call first, so the destruction itself must end the subscription. A
  // handler left behind would run on a view that is gone.
  Engine::Object::DestroyImmediate(second->sceneObject());
  EXPECT_EQ(dispatcher.Dispatch("p2", moves)->Count(), 0);
}

TEST_F(TokenMatchTest, AMissingSeatOrSuspectMakesNoModel) {
  PlayerView* token = MakeToken("p1");
  token->Init(*context, nullptr, players[0]);
  Testing::LogCapture capture;
  token->InstantiateTokenObj(nullptr, *context, true);
  // A missing seat is passed over in silence, while a missing suspect record below is logged as an
  // error with the player's id.
  EXPECT_TRUE(capture.Lines().empty());
  token->InstantiateTokenObj(players[0], *context, true);  // no content: no suspect record
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "for player p1"));
  EXPECT_EQ(token->CharacterToken(), nullptr);
  // There is no model to switch, so the view's own object takes its place and the token is hidden
  // all the same.
  token->SetVisibility(false);  // without a model: the view itself
  EXPECT_FALSE(token->sceneObject()->activeSelf());
}

TEST_F(TokenMatchTest, TheVisibilityStepShowsOrHidesEveryTokenWhenItStarts) {
  LocatorBoard board;
  board.tokens["p1"] = MakeToken("p1");
  board.tokens["p3"] = MakeToken("p3");  // p2 has no token: passed over
  for (const bool enable : {true, false}) {
    // Every token starts in the opposite state, so the step has to make a real change in both
    // rounds.
    for (auto& [id, token] : board.tokens) token->sceneObject()->SetActive(!enable);
    FeedbackToggleTokensVisibility step(enable, *context, &board);
    // Building the step must not change anything yet. With enable true the token is still off here
    // and turns on only at OnStart.
    EXPECT_FALSE(board.tokens["p1"]->sceneObject()->activeSelf() == enable);
    step.OnStart();
    for (auto& [id, token] : board.tokens) EXPECT_EQ(token->sceneObject()->activeSelf(), enable) << id;
  }
  FeedbackToggleTokensVisibility noBoard(true, *context, nullptr);
  // Without a board there are no tokens to look up, and starting the step must simply do nothing.
  noBoard.OnStart();
}

}  // namespace
