#include "game/local/LocalActionInitializeLocalSystem.h"

#include <gtest/gtest.h>

#include "game/local/LocalDataSystemLogic.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"

namespace {

// Registered through the notes system, the action names this device's seat
// (replacing whatever the record held) and stays in the notes history.
TEST(LocalActionInitializeLocalSystem, RegisteringItNamesTheDevicesSeat) {
  Vesko::LocalDataSystemLogic notes(nullptr, nullptr);
  Vesko::LocalGameData local(std::string("old_seat"), nullptr);
  const Vesko::Data::GameData gameData;
  auto action = std::make_shared<Vesko::LocalActionInitializeLocalSystem>("player_2");
  notes.RegisterLocalAction(local, action, gameData);
  EXPECT_EQ(local.LocalPlayerId(), std::optional<std::string>("player_2"));
  ASSERT_EQ(local.History().size(), 1u);
  EXPECT_EQ(local.History()[0], action);
  EXPECT_EQ(local.LocalViriSheetNotes(), nullptr) << "the notes are the notes system's own work";
}

}  // namespace
