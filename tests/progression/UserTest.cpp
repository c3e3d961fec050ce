// The local player's identity and equipped cosmetics on this device.

#include <gtest/gtest.h>

#include "app/AppController.h"
#include "app/host/AppLocalProfile.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/FolderContentSource.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/ILocalProfile.h"
#include "game/state/GameData.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/avatar/AvatarProvider.h"
#include "game/state/avatar/AvatarTypes.h"
#include "game/state/avatar/PlatformAvatarProvider.h"
#include "game/state/avatar/VanityItemAvatarProvider.h"
#include "progression/User.h"
#include "progression/VanityController.h"
#include "support/TestSupport.h"

namespace {

using Qzt::Storage::PersistentStorage;
using Vesko::User;
using Vesko::DataStore::EVanityItemType;
using Vesko::DataStore::VeskoDataStore;

// The built content is loaded once for the suite and shared through the static members, while
// storage starts over for each test. A test therefore reads the content but must not change it,
// since the next test sees the same objects.
class UserTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    QztLogger::M::Init();
    // The strategy manager is static state that outlives a suite. It is reset before the load and
    // again after it, so this content's load starts from a reset manager and nothing the load
    // leaves there reaches the tests.
    Vesko::AI::AIStrategyManager::ResetForTests();
    s_Store = std::make_shared<VeskoDataStore>(std::make_shared<Vesko::DataStore::FolderContentSource>(
        Engine::Application::StreamingAssetsPath() + "/pc/datastore"));
    // A failed load is only remembered here. SetUp asserts on the flag, so each test reports the
    // failure instead of running on a half-loaded store.
    s_Loaded = s_Store->TryLoad();
    Vesko::AI::AIStrategyManager::ResetForTests();
  }
  static void TearDownTestSuite() { s_Store.reset(); }

  // A fatal failure on the first line makes GoogleTest skip the test body, so the bodies use
  // s_Store without checking it.
  void SetUp() override {
    ASSERT_TRUE(s_Loaded);
    Vesko::RegisterAvatarTypes();
    // Clears the preferences before the storage is set up. The fallback tests rely on this: they
    // expect no equipped item, avatar or name to be left over from an earlier test.
    Engine::Prefs::DeleteAll();
    PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
  }
  // The storage and the application instance are global, so both are taken out again.
  // AppControllerSeam uses no fixture and expects to start without an instance.
  void TearDown() override {
    PersistentStorage::Init(nullptr);
    Vesko::AppController::SetInstance(nullptr);
  }

  // Returns the first equippable item of the kind that is the default, or with defaultItem false
  // the first that is not. Comparing the two booleans covers both cases: for false, an item whose
  // id differs from the default gives false == false and is kept. The result is null when the
  // content has no such item, so callers have to check it.
  std::shared_ptr<Vesko::Data::VanityItem> ItemOfType(EVanityItemType type, bool defaultItem) const {
    Vesko::VanityController controller(s_Store);
    const std::string defaultId = controller.GetDefaultItemIdOfType(type);
    for (const auto& item : s_Store->GetVanityItemsByType(type)) {
      if ((item->UniqueId == defaultId) == defaultItem && controller.CanBeEquipped(*item)) return item;
    }
    return nullptr;
  }

  static std::shared_ptr<VeskoDataStore> s_Store;
  static bool s_Loaded;
};

// A platform's part of the name whose answers a test sets: the first
// changedNames names it is asked about come back "cleaned".
struct ScriptedNames {
  std::string displayName;
  int changedNames = 0;
  int profanityCalls = 0;
  std::string lastTested;
  // The first and third callbacks hold a pointer to this object, so it must stay in place and
  // outlive the returned names. In return, a test can change displayName or the counters after the
  // call and the callbacks see the new values.
  Vesko::Host::PlatformNames Names() {
    return {[this] { return displayName; }, [] { return std::string("user-1"); },
            [this](const std::string& name, const std::string&) {
              lastTested = name;
              // The counter is compared before it goes up. With changedNames = 3, calls 0, 1 and 2
              // answer "***" and the fourth gives the name back unchanged, which leaves
              // profanityCalls at 4.
              return profanityCalls++ < changedNames ? std::string("***") : name;
            }};
  }
};
std::shared_ptr<VeskoDataStore> UserTest::s_Store;
bool UserTest::s_Loaded = false;

// Walks down the order of preference: the custom name, then the platform's, then the stored
// generated one. Each step removes the source above it, so the next one has to answer.
TEST_F(UserTest, DisplayNameOrder) {
  ScriptedNames platform;
  const Vesko::Host::PlatformNames names = platform.Names();
  platform.displayName = "PlatformName";
  EXPECT_EQ(User::GetDisplayName(*s_Store, &names), "PlatformName");
  User::SetCustomUserName("Chosen");
  EXPECT_EQ(User::GetDisplayName(*s_Store, &names), "Chosen");
  EXPECT_EQ(platform.profanityCalls, 0) << "the custom name needs no generated one";
  User::SetCustomUserName("");
  EXPECT_EQ(User::GetDisplayName(*s_Store, &names), "PlatformName") << "an empty custom name is none";

  // Takes the custom name away entirely, where the step before only emptied it. With the
  // platform's name cleared as well, only the stored generated name is left.
  PersistentStorage::DeleteKey(User::kCustomUserNameKey);
  platform.displayName.clear();
  PersistentStorage::SetString(User::kGeneratedUserNameKey, "Stored Generated");
  EXPECT_EQ(User::GetDisplayName(*s_Store, &names), "Stored Generated");
  EXPECT_EQ(User::GetDisplayName(*s_Store), "Stored Generated") << "without a platform";
}

// The platform's displayName stays empty and nothing is stored, so GetDisplayName has to generate
// a name and pass it through the filter.
TEST_F(UserTest, AGeneratedNameIsRegeneratedWhileTheFilterChangesItAndThenStored) {
  ScriptedNames platform;
  const Vesko::Host::PlatformNames names = platform.Names();
  platform.changedNames = 3;
  const std::string name = User::GetDisplayName(*s_Store, &names);
  EXPECT_FALSE(name.empty());
  // Three changed names plus the one that passes. The count is still 4 after the second
  // GetDisplayName below, which shows that a stored name is not filtered again.
  EXPECT_EQ(platform.profanityCalls, 4);
  EXPECT_EQ(PersistentStorage::GetString(User::kGeneratedUserNameKey), name);
  EXPECT_EQ(User::GetDisplayName(*s_Store, &names), name) << "the stored name is used from then on";
  EXPECT_EQ(platform.profanityCalls, 4);

  // Without this the stored name would be returned and no new one drawn. The call counter runs on
  // across draws, so it goes back to zero for the second count.
  PersistentStorage::DeleteKey(User::kGeneratedUserNameKey);
  platform.profanityCalls = 0;
  // More refusals than there are attempts, so the filter never accepts a name and the limit has to
  // end the loop.
  platform.changedNames = 1000;
  Testing::LogCapture log;
  const std::string kept = User::GetDisplayName(*s_Store, &names);
  EXPECT_EQ(platform.profanityCalls, 101) << "the first name and 100 redraws";
  EXPECT_EQ(kept, platform.lastTested) << "the 101st name is kept";
  EXPECT_EQ(PersistentStorage::GetString(User::kGeneratedUserNameKey), kept);
  const std::string error =
      "[User] Failed to generate a name that doesn't trip up the profanity filter after 100 attempts - skipping "
      "check. Generated: " + kept + ", filtered: ***";
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, error));
  int errors = 0;
  // Each matching line adds one. The sum shows that giving up is logged once, not once per redraw.
  for (const auto& line : log.Lines()) errors += line.text.find("Failed to generate a name") != std::string::npos;
  EXPECT_EQ(errors, 1);
}

// Goes through three states of the stored key: absent, valid and unreadable. The first and the
// last both give the base avatar, and the unreadable one also logs an error.
TEST_F(UserTest, EquippedAvatarProviderIsStoredWithItsKindAndFallsBackToTheBaseAvatar) {
  auto fallback = User::GetEquippedAvatarProvider();
  ASSERT_NE(fallback, nullptr);
  EXPECT_TRUE(*fallback == Vesko::VanityItemAvatarProvider("BaseAvatar"));

  Vesko::PlatformAvatarProvider mine("me");
  mine.SetExtraData("https://avatars.example/me.png");
  User::SetEquippedAvatarProvider(mine);
  auto stored = User::GetEquippedAvatarProvider();
  ASSERT_NE(stored, nullptr);
  EXPECT_TRUE(*stored == mine);
  // Compared separately, so the test does not depend on whether the equality above covers the
  // extra data.
  EXPECT_EQ(stored->ExtraData(), "https://avatars.example/me.png") << "stored with its extra data";

  Testing::LogCapture log;
  PersistentStorage::SetString(User::kEquippedAvatarProviderKey, "{broken");
  EXPECT_TRUE(*User::GetEquippedAvatarProvider() == Vesko::VanityItemAvatarProvider("BaseAvatar"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not an avatar provider"));
}

// Nothing is equipped at the start, so each kind must answer with its own default rather than
// null.
TEST_F(UserTest, EquippedItemsFallBackToTheKindsDefault) {
  Vesko::VanityController controller(s_Store);
  for (EVanityItemType type : {EVanityItemType::Avatar, EVanityItemType::CardBack, EVanityItemType::ViriSheetStyle,
                               EVanityItemType::Dice}) {
    auto equipped = controller.GetEquippedItemOfType(type);
    ASSERT_NE(equipped, nullptr);
    EXPECT_EQ(equipped->UniqueId, controller.GetDefaultItemIdOfType(type));
  }
  auto other = ItemOfType(EVanityItemType::CardBack, false);
  // Whether an equippable card back besides the default exists depends on the content. Without one
  // this part is passed over and the checks below still hold.
  if (other) {
    Vesko::VanityController::EquipVanityItem(*other);
    EXPECT_EQ(PersistentStorage::GetString("equipped_vanity_card_back"), other->UniqueId);
    EXPECT_EQ(controller.GetEquippedItemOfType(EVanityItemType::CardBack)->UniqueId, other->UniqueId);
  }
  // A key that names an item of another kind, or nothing, gives the default.
  auto dice = controller.GetEquippedItemOfType(EVanityItemType::Dice);
  // The dice id names a real item, so finding it is not enough: its kind has to match the key's
  // kind as well.
  PersistentStorage::SetString("equipped_vanity_card_back", dice->UniqueId);
  EXPECT_EQ(controller.GetEquippedItemOfType(EVanityItemType::CardBack)->UniqueId,
            controller.GetDefaultItemIdOfType(EVanityItemType::CardBack));
  PersistentStorage::SetString("equipped_vanity_card_back", "NoSuchItem");
  EXPECT_EQ(controller.GetEquippedItemOfType(EVanityItemType::CardBack)->UniqueId,
            controller.GetDefaultItemIdOfType(EVanityItemType::CardBack));
}

// Asks for the customisation in three settings: without an application, with one that has no
// cosmetics controller yet, and with one that has it. Only the last may show the equipped dice.
TEST_F(UserTest, LocalCustomisationUsesTheEquippedItemsOnlyWithAnApplication) {
  auto other = ItemOfType(EVanityItemType::Dice, false);
  Vesko::VanityController controller(s_Store);
  // Equipped before the headless profile is asked, so that its "BaseDice" below shows the stored
  // choice being ignored, not merely absent.
  if (other) Vesko::VanityController::EquipVanityItem(*other);

  auto headless = Vesko::Host::HeadlessLocalProfile().LocalCustomisation();
  EXPECT_EQ(headless->DiceId(), "BaseDice");
  EXPECT_EQ(headless->ViriSheetId(), "BaseViriSheet");
  ASSERT_NE(headless->AvatarProvider(), nullptr);
  EXPECT_EQ(headless->AvatarProvider()->AvatarId(), "BaseAvatar");

  Vesko::AppController app;
  app.m_DataStore = s_Store;
  const Vesko::AppLocalProfile profile(app);
  auto early = profile.LocalCustomisation();
  EXPECT_EQ(early->DiceId(), "BaseDice") << "before the application's cosmetics controller";
  EXPECT_EQ(early->ViriSheetId(), "BaseViriSheet");
  // Set after the profile was built and still seen by the next call, so the profile looks at the
  // application each time it is asked.
  app.m_VanityController = std::make_shared<Vesko::VanityController>(s_Store);
  auto local = profile.LocalCustomisation();
  // When the content offers no other dice nothing was equipped, and the default is expected. The
  // card back was never equipped, so it is the default in either case.
  EXPECT_EQ(local->DiceId(), other ? other->UniqueId : controller.GetDefaultItemIdOfType(EVanityItemType::Dice));
  EXPECT_EQ(local->CardBackId(), controller.GetDefaultItemIdOfType(EVanityItemType::CardBack));
}

// Computer seats draw from the built content, with the progression's rules or
// without, and never the platform's rewards.
TEST_F(UserTest, ComputerCosmeticsComeFromTheContentAndNeverThePlatformsRewards) {
  const Vesko::Data::GameData g;
  using Vesko::DataStore::EVanityItemType;
  // A fixed seed makes the 40 draws repeatable, so a failing item can be reproduced.
  Engine::Random::InitState(99);
  Vesko::VanityController controller;
  for (int i = 0; i < 40; ++i) {
    // Odd rounds pass the controller and even rounds pass null, which gives 20 draws with the
    // progression's rules and 20 without.
    auto picked = Vesko::Data::PlayerCustomisationData::GetRandomCustomisationDataForBot(
        g, *s_Store, i % 2 ? &controller : nullptr, false);
    const std::pair<std::string, EVanityItemType> items[] = {{picked->ViriSheetId(), EVanityItemType::ViriSheetStyle},
                                                             {picked->CardBackId(), EVanityItemType::CardBack},
                                                             {picked->DiceId(), EVanityItemType::Dice},
                                                             {picked->AvatarProvider()->AvatarId(), EVanityItemType::Avatar}};
    for (const auto& [id, type] : items) {
      auto item = s_Store->GetVanityItem(id);
      // Fatal because the lines below dereference the item.
      ASSERT_NE(item, nullptr) << id;
      EXPECT_EQ(item->Type, type) << id;
      EXPECT_NE(item->UnlockedBy, Vesko::Data::VanityItem::kUnlockedByOrbix) << id;
      // Checked only for the rounds that drew with the controller, as the others were not held to
      // its rules.
      if (i % 2) EXPECT_TRUE(controller.CanBeEquipped(*item)) << id;
    }
  }
}

TEST(AppControllerSeam, AbsentUnlessInstalled) {
  EXPECT_EQ(Vesko::AppController::Instance(), nullptr);
  {
    // The inner scope ends the controller's life while it is still installed. Nobody calls
    // SetInstance(nullptr) here, so the check after the scope passes only if its destructor does
    // the clearing.
    Vesko::AppController app;
    Vesko::AppController::SetInstance(&app);
    EXPECT_EQ(app.m_AppType, Vesko::AppController::EAppType::MainBinary);
    EXPECT_TRUE(app.m_IsCrossPlayAllowed);
  }
  EXPECT_EQ(Vesko::AppController::Instance(), nullptr) << "a controller that goes clears itself";
}

}  // namespace
