// The inactivity overlays: the wording of each menu variant for both, the
// soft gamepad rumble of the warning only, and the countdown shown as given.

#include "ui/menus/InactivityOverlays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "game/utils/ULocalization.h"
#include "ui/input/IDeviceRumbler.h"

namespace {

using MenuTesting::MenuTestSystem;
using namespace Vesko::UI::MenuSystem;
using Vesko::UI::Input::IDeviceRumbler;

// Puts itself in place as the device rumbler when constructed and takes itself out when destroyed,
// so the overlays reach it with no further wiring. One may exist at a time, because a second would
// replace the first and clear the instance on its way out.
class RecordingRumbler final : public IDeviceRumbler {
public:
  RecordingRumbler() { Instance() = this; }
  ~RecordingRumbler() override { Instance() = nullptr; }
  void RumbleHandheld(ERumbleMode mode) override {
    calls.push_back(mode == ERumbleMode::Soft ? "handheld soft" : "handheld hard");
  }
  void RumbleGamepad(ERumbleMode mode) override {
    calls.push_back(mode == ERumbleMode::Soft ? "gamepad soft" : "gamepad hard");
  }
  std::vector<std::string> calls;
};

TEST(InactivityOverlays, EachVariantHasItsWordingAndOnlyTheWarningRumblesSoftly) {
  using EMenuType = MenuFactory::EMenuType;
  struct Case {
    EMenuType variant;
    const char* term;
  };
  // Guards the comparisons below: if the two terms gave the same text, for instance because no
  // translations were loaded, a wrong variant would pass unnoticed.
  EXPECT_NE(Vesko::U::GetLocalization("Buttons/ClickKeepPlaying"), Vesko::U::GetLocalization("Buttons/KeepPlaying"));
  for (const Case& c :
       {Case{EMenuType::Steam, "Buttons/ClickKeepPlaying"}, Case{EMenuType::Console, "Buttons/PressKeepPlaying"},
        Case{EMenuType::Switch, "Buttons/PressKeepPlaying"}, Case{EMenuType::Mobile, "Buttons/KeepPlaying"},
        Case{EMenuType::Default, "Buttons/KeepPlaying"}}) {
    SCOPED_TRACE(c.term);
    // The variant is fixed when the menu system is built, so each case gets a new system and, with
    // it, an empty rumbler.
    MenuTestSystem menus(c.variant);
    menus.AddContent(InactivityWarningOverlay::kMenuName);
    menus.AddContent(InactivityReplacedOverlay::kMenuName);
    RecordingRumbler rumbler;
    auto warning = MenuFactory::CreateInstance<InactivityWarningOverlay>("ingame");
    auto replaced = MenuFactory::CreateInstance<InactivityReplacedOverlay>("ingame");
    ASSERT_NE(warning, nullptr);
    ASSERT_NE(replaced, nullptr);
    menus.manager.Show(warning);
    EXPECT_EQ(warning->TextShown(), Vesko::U::GetLocalization(c.term));
    EXPECT_EQ(rumbler.calls, std::vector<std::string>{"gamepad soft"});
    menus.manager.Show(replaced);
    EXPECT_EQ(replaced->TextShown(), Vesko::U::GetLocalization(c.term));
    // The list still holds the warning's call from above, so a size of 1 means that showing the
    // second overlay added none.
    EXPECT_EQ(rumbler.calls.size(), 1u) << "the takeover notice does not rumble";
  }
}

TEST(InactivityOverlays, TheWarningShowsTheCountdownItIsGiven) {
  MenuTestSystem menus;
  menus.AddContent(InactivityWarningOverlay::kMenuName);
  auto warning = MenuFactory::CreateInstance<InactivityWarningOverlay>("ingame");
  ASSERT_NE(warning, nullptr);
  // Zero and a negative number are shown as they come: -3 gives "-3", with no clamping and no
  // special text at the end of the count.
  for (int value : {11, 1, 0, -3}) {
    warning->SetCountdownValue(value);
    EXPECT_EQ(warning->CountdownShown(), std::to_string(value));
  }
}

}  // namespace
