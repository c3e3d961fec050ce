// The dice gesture mirror as it travels: its JSON members, the spins only on
// a hold, the pointer normalised by the sender's screen and scaled by the
// receiver's, and a reader that takes only the components of a vector.

#include "game/host/DiceRemoteEvent.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/state/StateJson.h"

namespace {

using Vesko::View::DiceRemoteEvent;
using EType = DiceRemoteEvent::EType;
using Engine::Vector2;
using Engine::Vector3;
using Json = nlohmann::json;

// Parsed JSON is compared rather than text, so the order in which members are written does not
// matter. The pointer at 480 of 1920 and 270 of 1080 is stored as 0.25 on both axes.
TEST(DiceRemoteEvent, WritesItsFourMembersWithTheSpinsOnlyOnAHold) {
  DiceRemoteEvent hold = DiceRemoteEvent::CreateEvent(EType::Hold, {480.0f, 270.0f}, {0.0f, 0.0f}, {1920.0f, 1080.0f});
  hold.DiceRotationAngles = std::vector<Vector3>{{30.0f, 40.0f, 45.0f}, {25.0f, 22.5f, 44.0f}};
  const Json written = Json::parse(Vesko::Data::WriteState(hold));
  EXPECT_EQ(written, Json::parse(R"({"$type": "Vesko.View.DiceController+RemoteEvent, Vesko", "Type": 1,
      "NormalizedPointerPosition": {"x": 0.25, "y": 0.25}, "PointerDelta": {"x": 0.0, "y": 0.0},
      "DiceRotationAngles": [{"x": 30.0, "y": 40.0, "z": 45.0}, {"x": 25.0, "y": 22.5, "z": 44.0}]})"));

  const DiceRemoteEvent drag = DiceRemoteEvent::CreateEvent(EType::Drag, {960.0f, 0.0f}, {12.0f, -3.0f}, {1920.0f, 1080.0f});
  const Json dragged = Json::parse(Vesko::Data::WriteState(drag));
  EXPECT_EQ(dragged["Type"], 2);
  EXPECT_EQ(dragged["PointerDelta"], Json::parse(R"({"x": 12.0, "y": -3.0})")) << "the movement travels in pixels";
  // A drag still writes this member, as null. Indexing a const Json needs the key to exist, so
  // leaving the member out would break this line instead of passing it.
  EXPECT_TRUE(dragged["DiceRotationAngles"].is_null());

  DiceRemoteEvent read;
  ASSERT_TRUE(Vesko::Data::TryReadState(Vesko::Data::WriteState(hold), read));
  EXPECT_EQ(read.Type, EType::Hold);
  EXPECT_EQ(read.DiceRotationAngles, hold.DiceRotationAngles);
  // The receiver multiplies by its own screen: 0.25 * 1280 = 320 and 0.25 * 720 = 180, with z left
  // at 0.
  EXPECT_EQ(read.GetPointerPosition({1280.0f, 720.0f}), Vector3(320.0f, 180.0f, 0.0f));
}

TEST(DiceRemoteEvent, ReadsOnlyTheComponentsOfAVectorAndChecksWhatItCarries) {
  DiceRemoteEvent read;
  ASSERT_TRUE(Vesko::Data::TryReadState(
      R"({"Type": 3, "NormalizedPointerPosition": {"x": 0.5, "y": 0.75, "z": 9, "magnitude": 2},
          "PointerDelta": {"$type": "anything", "x": 4, "y": 5}, "DiceRotationAngles": null})",
      read));
  EXPECT_EQ(read.Type, EType::Release);
  EXPECT_EQ(read.NormalizedPointerPosition, Vector2(0.5f, 0.75f));
  EXPECT_EQ(read.PointerDelta, Vector2(4.0f, 5.0f));
  // Problem takes the number of dice and returns an empty text when nothing is wrong. A release
  // may carry null spins, since the count is only held against a hold.
  EXPECT_EQ(read.Problem(2), "");

  struct Case {
    const char* name;
    const char* json;
    const char* problem;
  };
  // Reading and checking are separate steps: each of these texts is read successfully, and only
  // Problem objects. An empty object still counts as one spin, the strings "NaN" and "Infinity"
  // arrive as non-finite floats, and type 9 passes both steps.
  const Case cases[] = {
      {"a hold without spins", R"({"Type": 1})", "a hold names 0 spins for 2 dice"},
      {"a hold with one spin too many", R"({"Type": 1, "DiceRotationAngles": [{}, {}, {}]})",
       "a hold names 3 spins for 2 dice"},
      {"a position that is no number", R"({"Type": 2, "NormalizedPointerPosition": {"x": "NaN", "y": 0}})",
       "a pointer value is not a finite number"},
      {"an endless spin", R"({"Type": 1, "DiceRotationAngles": [{"x": "Infinity"}, {}]})",
       "a spin is not a finite number"},
      {"an unknown type", R"({"Type": 9})", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DiceRemoteEvent event;
    ASSERT_TRUE(Vesko::Data::TryReadState(c.json, event));
    EXPECT_EQ(event.Problem(2), c.problem);
  }
  // Plain float division of 10 by 0 would give infinity on both axes, so the zero size has to be
  // caught before dividing.
  EXPECT_EQ(DiceRemoteEvent::CreateEvent(EType::Drag, {10.0f, 10.0f}, {}, {0.0f, 0.0f}).NormalizedPointerPosition,
            Vector2(0.0f))
      << "a screen without a size normalises to 0, never to infinity";
}

}  // namespace
