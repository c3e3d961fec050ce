// The one reading of a reported throw into die values that every seat's roll
// state uses: one face per die, each showing a value above 0.

#include "game/host/IDiceController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Two dice whose face f shows f + 1 pips; faces outside 0..5 show none.
class SixSidedPair : public Vesko::View::IDiceController {
public:
  int DieCount() const override { return 2; }
  int GetValueForFaceIndex(int dieIndex, int faceIndex) const override {
    return dieIndex >= 0 && dieIndex < 2 && faceIndex >= 0 && faceIndex < 6 ? faceIndex + 1 : 0;
  }
  std::shared_ptr<Vesko::View::DiceRollReplayData> FetchSimulationRollReplayData() override { return nullptr; }
};

TEST(DiceControllerReadRoll, ReadsOneFacePerDieAndRefusesEveryOtherReport) {
  struct Case {
    const char* name;
    std::vector<int> faces;
    std::optional<std::vector<std::int32_t>> values;
    const char* why;
  };
  const std::vector<Case> cases = {
      {"valid", {0, 5}, std::vector<std::int32_t>{1, 6}, ""},
      {"empty", {}, std::nullopt, "A dice result names 0 faces for 2 dice"},
      {"short", {3}, std::nullopt, "A dice result names 1 faces for 2 dice"},
      {"long", {1, 2, 3}, std::nullopt, "A dice result names 3 faces for 2 dice"},
      {"zero-valued", {2, 6}, std::nullopt, "Die 1 has no face 6"},
      {"negative face", {-1, 2}, std::nullopt, "Die 0 has no face -1"},
  };
  SixSidedPair dice;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why = "stale";
    EXPECT_EQ(dice.ReadRoll(c.faces, why), c.values);
    EXPECT_EQ(why, c.why);
  }
}

}  // namespace
