// Lookups over a history's action tree, and the local-play barrier check.

#include "game/utils/ActionHistoryUtils.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "game/logic/ActionHistory.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/StateTestSupport.h"
#include "game/support/LoopbackMatchNetwork.h"
#include "support/TestSupport.h"

namespace {

using Vesko::ActionHistory;
using Vesko::Network::ERemoteFeedbackEventSituation;
using Vesko::Utils::ActionHistoryUtils;

// The ids are deliberately out of step with execution order: R2 runs last but its 12 is below C1's
// 21, so a lookup that compared ids instead of positions would give wrong answers below.
enum Id { R1 = 11, C1 = 21, C2 = 22, D1 = 31, R2 = 12 };

// [R1 (C1, C2 (D1)), R2]: execution order R1, C1, C2, D1, R2.
void Fill(ActionHistory& history, bool withR2) {
  auto r1 = StateTesting::MakeAction(R1, 0);
  auto c2 = StateTesting::MakeAction(C2, 0);
  c2->AddConsequence(StateTesting::MakeAction(D1, 0));
  r1->AddConsequence(StateTesting::MakeAction(C1, 0));
  // Consequences run in the order they are added, so C1 has to go in before C2. D1 hangs under C2
  // and therefore comes after both, but before R2.
  r1->AddConsequence(c2);
  history.RegisterAction(r1);
  if (withR2) history.RegisterAction(StateTesting::MakeAction(R2, 0));
}

TEST(ActionHistoryUtilsTest, DistancesFromTheEndAndTheLastAction) {
  ActionHistory history;
  // On an empty history the last id is 0, while a failed index lookup gives -1, because index 0
  // already means the last action.
  EXPECT_EQ(ActionHistoryUtils::GetLastActionId(history, false), 0);
  EXPECT_EQ(ActionHistoryUtils::GetLastActionId(history, true), 0);
  EXPECT_EQ(ActionHistoryUtils::FindActionHistoryIndex(history, R1), -1);

  Fill(history, true);
  // The index counts backwards over the whole tree, nested actions included: of five actions R1
  // runs first and sits at 4, R2 runs last and sits at 0.
  const std::pair<int, int> distances[] = {{R2, 0}, {D1, 1}, {C2, 2}, {C1, 3}, {R1, 4}, {999, -1}};
  for (auto [id, distance] : distances) {
    EXPECT_EQ(ActionHistoryUtils::FindActionHistoryIndex(history, id), distance) << "id " << id;
  }
  EXPECT_EQ(ActionHistoryUtils::GetLastActionId(history, false), R2);
  EXPECT_EQ(ActionHistoryUtils::GetLastActionId(history, true), R2);

  ActionHistory withoutR2;
  Fill(withoutR2, false);
  // The flag limits the search to root actions. Without R2 the last action executed is D1, two
  // levels down, while the last root is still R1; with R2 present both answers agree and would not
  // show the difference.
  EXPECT_EQ(ActionHistoryUtils::GetLastActionId(withoutR2, false), D1);
  EXPECT_EQ(ActionHistoryUtils::GetLastActionId(withoutR2, true), R1);
}

// A room with this device in it, carrying the properties the test sets.
class RoomWithLocalPlayer : public Qzt::Network::MockMultiplayerController {
public:
  RoomWithLocalPlayer() : m_Player(std::make_shared<Qzt::Network::NetworkPlayer>()) { m_Player->IsLocal = true; }
  Qzt::Network::IMultiplayerController::PlayerPtr GetLocalPlayer() const override { return m_Player; }
  Qzt::Network::IMultiplayerController::PlayerPtr m_Player;
};

class FeedbackAdvancementTest : public ::testing::Test {
protected:
  void SetUp() override {
    StateTesting::RegisterTypes();
    m_GameData = std::make_shared<Vesko::Data::GameData>();
    Fill(m_GameData->GameHistory(), true);
    m_Context = std::make_unique<Vesko::Logic::GameContext>(m_GameData, nullptr);
    m_Room = std::make_shared<RoomWithLocalPlayer>();
    m_Multiplayer.SetController(m_Room);
    m_Context->SetMultiplayer(&m_Multiplayer);
  }
  void SetFeedbackId(int id) { m_Room->m_Player->CustomProperties["FeedbackActionId"] = std::int32_t{id}; }
  // m_LastChecked goes into every call and is updated by it, so the result depends on the calls
  // made earlier in the same test.
  bool Check(int currentId) {
    return ActionHistoryUtils::CheckLocalFeedbackEventAdvancement(*m_Context, ERemoteFeedbackEventSituation::ShowDice,
                                                                  currentId, m_LastChecked);
  }

  std::shared_ptr<Vesko::Data::GameData> m_GameData;
  std::unique_ptr<Vesko::Logic::GameContext> m_Context;
  std::shared_ptr<RoomWithLocalPlayer> m_Room;
  GameTesting::LoopbackMatchNetwork m_Multiplayer;
  int m_LastChecked = 0;
};

TEST_F(FeedbackAdvancementTest, AnswersOncePerPropertyValueAndOnlyWhenThePresentationHasCaughtUp) {
  Testing::LogCapture log;
  // No property yet.
  EXPECT_FALSE(Check(C2));

  SetFeedbackId(C2);
  EXPECT_TRUE(Check(C2));
  EXPECT_TRUE(log.Contains("Moving on from (s:ShowDice id:22): our own local FeedbackActionId was set to the same value"));
  EXPECT_EQ(m_LastChecked, C2);
  EXPECT_FALSE(Check(C2)) << "the same value twice answers false";

  SetFeedbackId(C1);  // older than the current action
  // C1 lies at index 3 and the current C2 at index 2, so the property is still behind and the
  // check does not pass.
  EXPECT_FALSE(Check(C2));
  EXPECT_FALSE(Check(C2));

  SetFeedbackId(R2);  // newer
  EXPECT_TRUE(Check(C2));
  EXPECT_TRUE(log.Contains("Moving on from (s:ShowDice id:22 index:2): our own local FeedbackActionId (id:12 index:0 "
                           "was set to an action after the current one"));
  EXPECT_FALSE(Check(C2)) << "the same value twice answers false";

  // A property naming no action passes a current action that exists, never one that does not.
  SetFeedbackId(777);
  // 777 looks up as -1 while C2 is at 2. In the next check neither 778 nor 555 is found. The
  // property gets a fresh value there because repeating 777 would answer false for any current id.
  EXPECT_TRUE(Check(C2));
  SetFeedbackId(778);
  EXPECT_FALSE(Check(555));
}

TEST_F(FeedbackAdvancementTest, WithoutALocalPlayerNothingPasses) {
  m_Multiplayer.SetController(nullptr);  // back to the offline stand-in: no room player
  // This still writes to the fixture's own room player, which the network no longer hands out, so
  // the check cannot see the value and the last checked id stays 0.
  SetFeedbackId(C2);
  EXPECT_FALSE(Check(C2));
  EXPECT_EQ(m_LastChecked, 0);
}

}  // namespace
