// The console-side descriptions and records: what the console libraries
// read of the game's content, the enumerations' numbers, and the sign-in
// component the console drives.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "core/unreached/gamecore/IGameCoreAchievement.h"
#include "core/unreached/gamecore/VeskoXboxUserStateMachine.h"
#include "core/unreached/ps4/ELocalizationKey.h"
#include "core/unreached/ps4/ERegion.h"
#include "core/unreached/ps4/ITrophyGroupMetadata.h"
#include "core/unreached/ps4/ITrophyMetadata.h"
#include "core/unreached/ps4/PS4FriendInvite.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace {

using Qzt::PS4::ETrophyGrade;

// A content record as the game's achievement records describe themselves.
struct Record : Qzt::PS4::ITrophyMetadata, Qzt::PS4::ITrophyGroupMetadata, Qzt::GameCore::IGameCoreAchievement {
  // Kept as members because the getters return references, which need strings that live as long as
  // the record.
  std::string icon = "trophies/first.png", name = "First", description = "Win once", key = "ACH_FIRST",
              descriptionKey = "ACH_FIRST_DESC";
  std::vector<Engine::RuntimePlatform> platforms{Engine::RuntimePlatform::LinuxPlayer};

  ETrophyGrade GetTrophyGrade() const override { return ETrophyGrade::G; }
  int GetTrophyId() const override { return 7; }
  const std::string& GetIconPath() const override { return icon; }
  // One override serves each inherited interface that declares the same signature, so no
  // description can differ from another.
  const std::string& GetName() const override { return name; }
  const std::string& GetDescription() const override { return description; }
  int GetGroupId() const override { return 1; }
  const std::string& GetLocalizationKey() const override { return key; }
  const std::string& GetDescriptionLocalizationKey() const override { return descriptionKey; }
  const std::vector<Engine::RuntimePlatform>& GetPlatforms() const override { return platforms; }
};

// The calls go through base references, so each interface's own virtual dispatch is tested and not
// just the members of Record. Name and icon path are read through different interfaces but come
// from the same object.
TEST(ConsoleContentDescriptionsTest, OneRecordAnswersEveryDescription) {
  Record record;
  const Qzt::PS4::ITrophyMetadata& trophy = record;
  const Qzt::PS4::ITrophyGroupMetadata& group = record;
  const Qzt::GameCore::IGameCoreAchievement& achievement = record;
  EXPECT_EQ(trophy.GetTrophyGrade(), ETrophyGrade::G);
  EXPECT_EQ(trophy.GetName(), "First");
  EXPECT_EQ(group.GetGroupId(), 1);
  EXPECT_EQ(group.GetIconPath(), "trophies/first.png");
  EXPECT_EQ(achievement.GetDescriptionLocalizationKey(), "ACH_FIRST_DESC");
  EXPECT_EQ(achievement.GetPlatforms().size(), 1u);
}

// The values are compared as plain integers, so inserting or reordering an enumerator fails here
// even where code using the names still compiles. For the trophy grades the first and the last are
// pinned, 0 and 3.
TEST(ConsoleContentDescriptionsTest, TheEnumerationsKeepTheConsolesNumbers) {
  EXPECT_EQ(static_cast<int>(ETrophyGrade::B), 0);
  EXPECT_EQ(static_cast<int>(ETrophyGrade::P), 3);
  EXPECT_EQ(static_cast<int>(Qzt::PS4::ERegion::SIEA), 0);
  EXPECT_EQ(static_cast<int>(Qzt::PS4::ERegion::SIEE), 1);
  EXPECT_EQ(static_cast<int>(Qzt::PS4::ERegion::SIEJA), 2);
  EXPECT_EQ(static_cast<int>(Qzt::PS4::ERegion::Regionless), 3);
  EXPECT_EQ(static_cast<int>(Qzt::PS4::ELocalizationKey::GAME_TITLE), 0);
  EXPECT_EQ(static_cast<int>(Qzt::PS4::ELocalizationKey::INVITATION_ROOM_NAME), 1);
  EXPECT_EQ(static_cast<int>(Qzt::PS4::ELocalizationKey::INVITATION_USER_MESSAGE), 2);
  EXPECT_EQ(static_cast<int>(Qzt::PS4::ELocalizationKey::INVITATION_CREATED), 3);
  EXPECT_EQ(static_cast<int>(Qzt::PS4::ELocalizationKey::ACCESS_ONLINE_FEATURES_SIGNIN), 4);
  // Only has to compile and construct; the attribute silences the unused-variable warning.
  [[maybe_unused]] Qzt::PS4::PS4FriendInvite invite;
}

// The two type relations are checked at compile time, the rest on a live scene object.
TEST(ConsoleContentDescriptionsTest, TheSignInComponentIsAbstractAndTheGamesAddsNothing) {
  static_assert(std::is_abstract_v<Qzt::GameCore::XboxUserStateMachine>);
  static_assert(std::is_base_of_v<Qzt::GameCore::XboxUserStateMachine, Vesko::VeskoXboxUserStateMachine>);
  // The frame loop is shared by the process: the reset here clears what earlier tests left, and
  // the one at the end clears this object's traces.
  Engine::FrameLoop::ResetForTests();
  Engine::SceneObject* object = Engine::SceneObject::Create("Users");
  // The derived type has to be named, as the abstract base cannot be constructed.
  EXPECT_NE(object->AddComponent<Vesko::VeskoXboxUserStateMachine>(), nullptr);
  // Looking up by the base type must find the derived component.
  EXPECT_NE(object->GetComponent<Qzt::GameCore::XboxUserStateMachine>(), nullptr);
  // Runs one frame of a sixtieth of a second with the component attached; there is no result to
  // compare, it just has to complete.
  Engine::FrameLoop::Step(1.0f / 60);
  Engine::FrameLoop::ResetForTests();
}

}  // namespace
