// Recorded throws as they travel: resting poses on every face come back on
// the same face through the action's JSON, and a throw simulated here, sent
// as a roll action to another process and replayed there pose by pose ends
// on the same poses and on the values the action carries.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DiceTestScene.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionTypes.h"
#include "game/state/StateJson.h"
#include "support/TestSupport.h"

namespace {

using DiceTesting::DiceTestScene;
using Engine::Quat;
using Engine::Vector3;
using Vesko::Action::ActionRollDice;
using Vesko::Action::BaseAction;
using Vesko::View::DiceRollReplayData;
using Vesko::View::SDieParameters;

// The roll as another device reads it.
std::shared_ptr<ActionRollDice> Sent(const BaseAction::Ptr& roll) {
  // Registered before the read, which has to build the roll from its JSON through the base action
  // pointer.
  Vesko::Action::RegisterActionTypes();
  BaseAction::Ptr back;
  std::string error;
  EXPECT_TRUE(Vesko::Data::TryReadState(Vesko::Data::WriteState(roll), back, &error)) << error;
  // Null if nothing was read or if it is another kind of action, so callers check the result
  // before using it.
  return std::dynamic_pointer_cast<ActionRollDice>(back);
}

TEST(DiceRollRecords, RestingPosesOnEveryFaceComeBackOnTheirFace) {
  DiceTestScene scene(2);
  // Indexed by face, each entry being the die's own axis that points out of that face. Faces i and
  // 5 - i lie opposite each other.
  const Vector3 normals[6] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
  DiceRollReplayData::Records records(2);
  std::vector<int> faces;
  for (int face = 0; face < 6; ++face) {
    for (float yaw : {0.0f, 90.0f, 181.5f, 359.9f}) {
      // The right factor acts first and turns the face's normal upwards. The yaw then spins the
      // die about the vertical, which leaves the same face on top.
      const auto rotation = Quat::AngleAxis(yaw, Vector3(0, 1, 0)) * Quat::FromToRotation(normals[face], Vector3(0, 1, 0));
      records[0].push_back({Vector3(0.25f * static_cast<float>(face), 0.5f, -yaw / 100.0f), rotation, true});
      // The tiny height offsets, 0.00009 at a yaw of 90, would be lost if positions were written
      // with few digits. They are compared exactly below.
      records[1].push_back({Vector3(-1.0f, 0.5f + 1e-6f * yaw, 3.0f), rotation, false});
      faces.push_back(face);
    }
  }
  const auto back = Sent(std::make_shared<ActionRollDice>("seat", std::vector<std::int32_t>{3, 4},
                                                        std::make_shared<DiceRollReplayData>(true, records)));
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->DiceRollReplayData(), nullptr);
  const auto& read = back->DiceRollReplayData()->RollRecords();
  ASSERT_EQ(read.size(), 2u);
  for (std::size_t die = 0; die < 2; ++die) {
    ASSERT_EQ(read[die].size(), faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
      EXPECT_EQ(read[die][i].Position, records[die][i].Position);
      // The first die's poses were sent with Collided set, so this shows that the flag does not
      // travel with the action.
      EXPECT_FALSE(read[die][i].Collided);
      // The rotation is judged by the face the die itself reports, not by comparing components, so
      // small rounding on the way is allowed.
      scene.dice[die]->WriteDieParams(read[die][i]);
      EXPECT_EQ(scene.dice[die]->GetCurrentFaceUpIndex(), faces[i]) << "die " << die << " pose " << i;
    }
  }
}

// Reads the roll action in the file, replays its recording on a scene of its
// own and prints, per die, the value up and the final pose.
VESKO_TEST_CHILD(ReplayASentRoll) {
  // Each failing stage has its own exit code from 2 to 5, which the parent test shows along with
  // the output.
  if (args.size() != 1) return 2;
  Vesko::Action::RegisterActionTypes();
  std::ifstream in(args[0]);
  std::stringstream text;
  text << in.rdbuf();
  BaseAction::Ptr action;
  if (!Vesko::Data::TryReadState(text.str(), action)) return 3;
  const auto roll = std::dynamic_pointer_cast<ActionRollDice>(action);
  if (!roll || !roll->DiceRollReplayData()) return 4;
  DiceTestScene scene(2);
  scene.simulator->ReplayThrow(roll->DiceRollReplayData());
  scene.ReplayToEnd();
  // Still busy here means that ReplayToEnd ran into its tick limit.
  if (scene.simulator->IsBusy()) return 5;
  for (const auto* die : scene.dice) {
    const Vector3 p = die->Position();
    const auto q = die->Rotation();
    // Nine significant digits bring a float back exactly, which lets the parent compare positions
    // for equality.
    std::printf("die %d %.9g %.9g %.9g %.9g %.9g %.9g %.9g\n", die->GetValueForFaceIndex(die->GetCurrentFaceUpIndex()), p.x,
                p.y, p.z, q.w, q.x, q.y, q.z);
  }
  return 0;
}

TEST(DiceRollRecords, AThrowSentToAnotherProcessReplaysThereOntoTheSamePosesAndValues) {
  DiceTestScene scene(2);
  scene.simulator->SetInvalidRollCheck(true);
  std::uint32_t seed = 1;
  // Takes the first seed from 1 to 49 whose throw is valid and at most 255 steps long. If none is,
  // seed ends at 50 and the assertion after the loop fails. The throws start no replay, so they
  // can follow each other directly.
  for (; seed < 50; ++seed) {
    scene.simulator->SimulateThrow(scene.Prepare(seed), std::nullopt, false);
    if (scene.simulator->LastSimulationValid() && scene.simulator->LastSimulationSteps() <= 255) break;
  }
  ASSERT_LT(seed, 50u) << "no valid throw";
  std::vector<std::int32_t> values;
  for (std::size_t i = 0; i < 2; ++i)
    values.push_back(scene.dice[i]->GetValueForFaceIndex(scene.simulator->FaceIndexRollResult()[i]));
  Vesko::Action::RegisterActionTypes();
  // The values are pips, not face indices: face 0 of the test dice carries a 3. The child prints
  // pips too, so both sides compare like with like.
  const auto roll = std::make_shared<ActionRollDice>("seat", values, scene.simulator->FetchSimulationRollReplayData());
  const std::string path = Testing::TempDir() + "/sent-roll.json";
  {
    // The block closes the stream, and so flushes the file, before the child process opens it.
    std::ofstream out(path);
    out << Vesko::Data::WriteState(BaseAction::Ptr(roll));
  }

  const Testing::ChildResult child = Testing::RunChild("ReplayASentRoll", {path});
  ASSERT_EQ(child.exitCode, 0) << child.output;
  const auto records = scene.simulator->LastSimulationReplayRecords();
  std::istringstream lines(child.output);
  std::string line;
  std::size_t die = 0;
  while (std::getline(lines, line)) {
    // Skips whatever else the child process prints; only lines that begin with "die " carry a
    // result.
    if (line.rfind("die ", 0) != 0) continue;
    std::istringstream fields(line.substr(4));
    int value = 0;
    float px, py, pz, qw, qx, qy, qz;
    fields >> value >> px >> py >> pz >> qw >> qx >> qy >> qz;
    // Guards the lookups below, which use die as an index into lists of two.
    ASSERT_LT(die, 2u);
    EXPECT_EQ(value, roll->NumbersRolled()[die]) << "die " << die;
    const SDieParameters& last = records[die].back();
    EXPECT_EQ(Vector3(px, py, pz), last.Position) << "die " << die;
    // Unlike the position, the rotation gets a small tolerance, as it need not come back bit for
    // bit.
    EXPECT_LT(Quat::Angle(Engine::Quaternion(qw, qx, qy, qz), last.Rotation), 0.05f) << "die " << die;
    ++die;
  }
  // Catches a child that exits with 0 but prints fewer than two results.
  EXPECT_EQ(die, 2u) << child.output;
}

}  // namespace
