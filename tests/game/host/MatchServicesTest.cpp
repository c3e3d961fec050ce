// The answers a match gets from the layers above it when no application
// set them up: those of a device without a shell, platform, menus, input,
// front end or analytics.

#include <gtest/gtest.h>

#include "../actions/ActionTestSupport.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "game/host/DisplayNameResolver.h"
#include "game/host/IFrontEnd.h"
#include "game/host/IInputActivity.h"
#include "game/host/ILocalProfile.h"
#include "game/host/IMatchShell.h"
#include "game/host/IMenus.h"
#include "game/host/IPlatformServices.h"
#include "game/logic/GameContext.h"

namespace {

using Qzt::Storage::PersistentStorage;
using Vesko::Host::HeadlessServices;
using Vesko::Host::MatchServices;

// Service members are plain pointers, so identity can be compared: a fresh context must hand out
// the very objects HeadlessServices holds, not equivalents of its own.
TEST(MatchServices, AContextNobodySetUpAnswersHeadlessAndOneMemberCanBeReplaced) {
  const MatchServices& headless = HeadlessServices();
  // The members have unrelated interface types, and the cast to const void* lets one loop check
  // them all for null. Callers use these pointers without a null check, as the tests below do.
  for (const void* member : {static_cast<const void*>(headless.Shell), static_cast<const void*>(headless.Platform),
                             static_cast<const void*>(headless.Profile), static_cast<const void*>(headless.Analytics),
                             static_cast<const void*>(headless.FrontEnd), static_cast<const void*>(headless.Menus),
                             static_cast<const void*>(headless.Input), static_cast<const void*>(headless.Presentation)})
    EXPECT_NE(member, nullptr);

  Vesko::Logic::GameContext context;
  EXPECT_EQ(context.Services().Shell, headless.Shell);
  EXPECT_EQ(context.Services().Presentation, headless.Presentation);

  // Records only the seconds of the last warning. The other overrides exist because the interface
  // has to be complete before an object can be made.
  class WatchedMenus : public Vesko::Host::IMenus {
  public:
    void ShowInactivityWarning(int secondsLeft) override { shown = secondsLeft; }
    void SetInactivityCountdown(int) override {}
    void ShowInactivityTakeover() override {}
    void DismissInactivityOverlays() override {}
    bool OpenSuspectSelection(Vesko::Logic::GameContext&, const std::string&) override { return true; }
    bool OpenProfile(Vesko::Logic::GameContext&) override { return true; }
    int shown = 0;
  } menus;
  // Start from a copy of the headless set and change one pointer. Filling a new MatchServices by
  // hand would risk leaving the other members unset. The context reaches the local object through
  // its address, so that object must be alive whenever the menus are called.
  MatchServices services = HeadlessServices();
  services.Menus = &menus;
  context.SetServices(services);
  context.Services().Menus->ShowInactivityWarning(5);
  EXPECT_EQ(menus.shown, 5);
  EXPECT_EQ(context.Services().Platform, headless.Platform);
}

TEST(MatchServices, HeadlessAnswersAreThoseOfADeviceWithoutAnApplication) {
  const MatchServices& headless = HeadlessServices();
  Vesko::Logic::GameContext context;
  EXPECT_EQ(headless.Shell->AppType(), Vesko::Host::EAppType::MainBinary);
  // No received game is passed here, and the answer is a plain false.
  EXPECT_FALSE(headless.Shell->ReloadReceivedGame(context, nullptr));
  EXPECT_FALSE(headless.Shell->LeaveMatchToCaseFileProgress(context));
  EXPECT_EQ(headless.Platform->UserId(), std::nullopt);
  EXPECT_FALSE(headless.Platform->ShowShareSheet("code"));
  EXPECT_EQ(headless.Profile->EquippedItemId(Vesko::DataStore::EVanityItemType::Dice), std::nullopt);
  EXPECT_EQ(headless.Profile->VanityRules(), nullptr);
  EXPECT_EQ(headless.FrontEnd->MultiplayerGameType(), 0);
  // Unlike VanityRules above, which may be null, this one must be an object even without a front
  // end.
  EXPECT_NE(headless.FrontEnd->HideTutorialHints(), nullptr);
  EXPECT_FALSE(headless.Menus->OpenProfile(context));
  EXPECT_FALSE(headless.Input->PlayerActedThisFrame());
}

// Both preferences and the installed storage are global, so this fixture resets them around each
// test. Otherwise a name stored by one test would be found by the next and no new one would be
// generated.
class HeadlessProfileTest : public ::testing::Test {
protected:
  void SetUp() override {
    store = ActionTesting::Content();
    // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
    // store without checking it.
    ASSERT_NE(store, nullptr);
    Engine::Prefs::DeleteAll();
  }
  void TearDown() override {
    // Takes the storage away again, which the test without storage relies on whatever order the
    // tests run in.
    PersistentStorage::Init(nullptr);
    Engine::Prefs::DeleteAll();
  }
  std::shared_ptr<Vesko::DataStore::VeskoDataStore> store;
};

// The simulation asks for the host's name: it must draw what the generator
// draws, no more, so that a seed plays the same match.
TEST_F(HeadlessProfileTest, WithoutStorageTheNameIsGeneratedDrawingAsTheGeneratorDoes) {
  // Seed 7 is set twice. The first run draws a name straight from the store and then one more
  // number; the second asks the profile for the name instead. An equal name shows the same draws
  // were used, and an equal following number shows that none was added or left out.
  Vesko::Host::ILocalProfile& profile = *HeadlessServices().Profile;
  Engine::Random::InitState(7);
  const std::string expected = store->GenerateUserName();
  const std::int32_t next = Engine::Random::NextInt();
  Engine::Random::InitState(7);
  EXPECT_EQ(profile.DisplayName(*store), expected);
  EXPECT_EQ(Engine::Random::NextInt(), next);
}

// The names are tried in a fixed order: the custom one, then the stored generated one, then a new
// one. The steps below fill the storage from the last of these to the first.
TEST_F(HeadlessProfileTest, WithStorageTheChosenThenTheStoredGeneratedNameHoldAndANewOneIsStored) {
  PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
  Vesko::Host::ILocalProfile& profile = *HeadlessServices().Profile;
  const std::string generated = profile.DisplayName(*store);
  EXPECT_FALSE(generated.empty());
  EXPECT_EQ(PersistentStorage::GetString(Vesko::Host::kGeneratedUserNameKey), generated);
  // The second call has to find the name stored by the first; generating again would change the
  // player's name between calls.
  EXPECT_EQ(profile.DisplayName(*store), generated);
  // The generated name is still stored at this point, so this shows that the custom one takes
  // precedence.
  PersistentStorage::SetString(Vesko::Host::kCustomUserNameKey, "Chosen");
  EXPECT_EQ(profile.DisplayName(*store), "Chosen");
  PersistentStorage::SetString(Vesko::Host::kAssistModeSettingKey, "Assisted");
  // The argument is a fallback, and the stored setting wins over it.
  EXPECT_EQ(profile.AssistMode("Default"), "Assisted");
}

}  // namespace
