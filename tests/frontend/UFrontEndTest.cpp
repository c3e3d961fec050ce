// The front end's helpers: the community event's window, the application's
// themes, what the case files still lock, and the buttons' sounds.

#include "frontend/UFrontEnd.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/AppController.h"
#include "core/logging/M.h"
#include "engine/time/DateTime.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "game/utils/UPlayersBoard.h"
#include "game/utils/UPlayersTestSupport.h"
#include "progression/VanityController.h"
#include "support/TestSupport.h"
#include "tests/ui/menus/MenuTestSupport.h"

namespace Vesko {
namespace {

using Engine::LogLevel;

TEST(UFrontEndTest, TheEventWindowIncludesBothEndsOnTheSteamAndMobileMenus) {
  // The result of FromParts is dereferenced unchecked, so pass only dates and times that exist.
  const auto at = [](int month, int day, int h, int m, int s) {
    return *Engine::DateTime::FromParts(2024, month, day, h, m, s, 0, Engine::DateTimeKind::Local);
  };
  using T = UI::MenuSystem::MenuFactory::EMenuType;
  struct Case {
    Engine::DateTime when;
    T menuType;
    bool running;
  };
  // The window runs from 28 November 00:00:00 to 5 December 23:59:59 local time; one second before
  // it and one second after it are both outside. The last four menu types are tried at noon on 1
  // December, well inside the window, so only the type can turn them down.
  const Case cases[] = {
      {at(11, 27, 23, 59, 59), T::Mobile, false}, {at(11, 28, 0, 0, 0), T::Mobile, true},
      {at(12, 1, 12, 0, 0), T::Steam, true},      {at(12, 5, 23, 59, 59), T::Mobile, true},
      {at(12, 6, 0, 0, 0), T::Mobile, false},     {at(12, 6, 0, 0, 0), T::Steam, false},
      {at(12, 1, 12, 0, 0), T::Default, false},   {at(12, 1, 12, 0, 0), T::Switch, false},
      {at(12, 1, 12, 0, 0), T::Console, false},   {at(12, 1, 12, 0, 0), T::None, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(U::IsDiscordEventRunning(c.when, c.menuType), c.running)
        << c.when.ToIso8601() << " " << static_cast<int>(c.menuType);
  }
}

TEST(UFrontEndTest, TheRunningEventReadsTheMenuVariantAndTheClock) {
  using T = UI::MenuSystem::MenuFactory::EMenuType;
  // Noon UTC on 1 December is inside the window in every time zone, and noon on 7 December, used
  // below, is past it in every one, so the machine's zone does not matter.
  Engine::DateTime::SetFakeUtcNow(*Engine::DateTime::FromParts(2024, 12, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc));
  EXPECT_FALSE(U::IsDiscordEventRunning());  // no factory, no menus
  // Held in an optional because emplace destroys the old menu system before it builds the next, so
  // two never exist at once.
  std::optional<MenuTesting::MenuTestSystem> menus(std::in_place, T::Mobile);
  EXPECT_TRUE(U::IsDiscordEventRunning());  // the touch variant
  menus.emplace(T::Switch);
  EXPECT_FALSE(U::IsDiscordEventRunning());
  menus.emplace(T::Steam);
  EXPECT_TRUE(U::IsDiscordEventRunning());
  Engine::DateTime::SetFakeUtcNow(*Engine::DateTime::FromParts(2024, 12, 7, 12, 0, 0, 0, Engine::DateTimeKind::Utc));
  EXPECT_FALSE(U::IsDiscordEventRunning());
  menus.reset();
  // The fake time is shared by the whole process; left in place it would reach the tests that run
  // later.
  Engine::DateTime::SetFakeUtcNow(std::nullopt);
}

// Calls every item locked, so that an answer of "locked" for an ordinary item can have come only
// from the controller.
class LocksEverything : public VanityController {
public:
  bool IsLockedByCaseFile(const Data::VanityItem&) const override { return true; }
};

TEST(UFrontEndTest, OnlyItemsTheCaseFilesStillLockCannotBeEquipped) {
  Data::VanityItem base;
  base.UniqueId = "BaseCardBack";
  Data::VanityItem reward;
  reward.UniqueId = "Harrowmere_CardBack";
  reward.UnlockedBy = Data::VanityItem::kUnlockedByCaseFilePageComplete;
  reward.UnlockedByParameters = {"Harrowmere", "Weapons"};

  EXPECT_TRUE(U::IsItemEquipable(nullptr));
  EXPECT_TRUE(U::IsItemEquipable(&base));
  EXPECT_FALSE(U::IsItemEquipable(&reward));  // no progress yet

  AppController app;
  AppController::SetInstance(&app);
  app.m_VanityController = std::make_shared<LocksEverything>();
  // The same item could be equipped above, where no application was set; now the controller is
  // asked and its answer wins. No item at all stays equipable even so.
  EXPECT_FALSE(U::IsItemEquipable(&base));
  EXPECT_TRUE(U::IsItemEquipable(nullptr));
  // The instance is a plain pointer to the local app, so it has to be cleared before app goes out
  // of scope.
  AppController::SetInstance(nullptr);
}

TEST(UFrontEndTest, TheApplicationsDatabaseGivesTheOwnedThemes) {
  QztLogger::M::Init();
  {
    Testing::LogCapture log;
    // With no application set there is no database to ask: the result is an empty list and a
    // logged error, not a crash.
    EXPECT_TRUE(U::GetOwnedThemeIds().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Utils] GetOwnedThemeIds: no content database"));
  }
  AppController app;
  AppController::SetInstance(&app);
  // The built content is shared as const while the member takes a non-const pointer, hence the
  // cast. Other tests may use the same content, so it must not be changed through app.
  app.m_DataStore = std::const_pointer_cast<DataStore::VeskoDataStore>(UPlayersTesting::BuiltContent());
  // The form without arguments has to find the application's store and give what the other form
  // gives for that store.
  EXPECT_EQ(U::GetOwnedThemeIds(), U::GetOwnedThemeIds(*app.m_DataStore));
  EXPECT_FALSE(U::GetRandomOwnedThemeId().empty());
  AppController::SetInstance(nullptr);
}

TEST(UFrontEndTest, ButtonSoundsAndSwitches) {
  // Sound names do not follow from the enumerators by one rule: Play gives SFX_PressPlay and
  // ButtonHover gives SFX_Hover. Each pair is therefore spelt out.
  const std::pair<EButtonSound, const char*> cases[] = {
      {EButtonSound::None, "None"},           {EButtonSound::ButtonPress, "SFX_ButtonPress"},
      {EButtonSound::ButtonBack, "SFX_ButtonBack"}, {EButtonSound::Play, "SFX_PressPlay"},
      {EButtonSound::Accuse, "SFX_Accuse"},   {EButtonSound::Tick, "SFX_Tick"},
      {EButtonSound::StartGame, "SFX_StartGame"}, {EButtonSound::ButtonHover, "SFX_Hover"},
  };
  for (const auto& [sound, name] : cases) EXPECT_EQ(U::GetCorrespondingSound(sound), name);
  EXPECT_TRUE(U::IsShowingPrivacyPolicyButton());
  EXPECT_TRUE(U::IsHoverSoundActive());
}

}  // namespace
}  // namespace Vesko
