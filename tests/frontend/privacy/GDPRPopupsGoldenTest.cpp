// The age gate (a date picked, then its day list open) and the privacy
// popup (one tick set), drawn offscreen as the front end builds them and
// compared with their stored pictures.
//
// Rebuild the pictures after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/core/Prefs.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/DateTime.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/text/FontRegistry.h"
#include "frontend/privacy/GDPRAgeGate.h"
#include "frontend/privacy/GDPRPrivacyPolicy.h"
#include "frontend/privacy/PrivacyMenus.h"
#include "tests/engine/ui/golden/UIGoldenTest.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/widgets/VeskoDropdown.h"
#include "ui/widgets/VeskoInputField.h"
#include "ui/widgets/VeskoToggle.h"

namespace {

using Qzt::Storage::PersistentStorage;
using namespace Vesko::UI::MenuSystem;

// Draws the two privacy popups on a stage of this fixed size and compares the captured pixels with
// stored pictures, which have to be rebuilt if the size changes. The fixture pins down what could
// alter a picture: the preferences, the clock and the font. Show then brings a popup up and steps
// time until its animations have ended, and Compare draws a frame and captures it. Where nothing
// can be drawn, a test skips at its first comparison, after the checks before it have run.
constexpr int kWidth = 960, kHeight = 540;

class GDPRPopupsGoldenTest : public Testing::UIGoldenTest {
protected:
  void SetUp() override {
    UIGoldenTest::SetUp();
    Engine::Prefs::DeleteAll();
    PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    // The gate judges a date against today, so today must be the same on every run.
    Engine::DateTime::SetFakeUtcNow(Engine::DateTime::FromParts(2026, 6, 15, 12, 0, 0, 0, Engine::DateTimeKind::Utc));
    // First: the menu system resets the frame loop.
    menus.emplace();
    for (const char* name : {GDPRAgeGatePopup::kMenuName, GDPRPrivacyPolicyPopup::kMenuName})
      menus->AddContent(name);
    Vesko::RegisterPrivacyMenus(menus->factory);
    BuildStage(kWidth, kHeight);
    auto sans = Testing::DejaVu("DejaVuSans");
    // Without the font the letters could not match the pictures, so the test stops here.
    ASSERT_TRUE(sans);
    Engine::UI::FontRegistry::Register("DejaVuSans", sans);
  }
  void TearDown() override {
    menus.reset();
    Engine::DateTime::SetFakeUtcNow(std::nullopt);
    PersistentStorage::Init(nullptr);
    UIGoldenTest::TearDown();
  }

  // The factory is asked for the menu type and the result is cast to the front end's class, so a
  // null return also means that another class was registered for that menu.
  template <class T, class Popup>
  std::shared_ptr<T> Show() {
    auto popup = std::dynamic_pointer_cast<T>(MenuFactory::CreateInstance<Popup>(GDPRFlow::kContextTag));
    if (!popup) return nullptr;
    popup->Setup();
    popup->SetStandaloneOverlay(Menu::LAYER_PRIO_1);
    menus->manager.Show(popup, MenuOptions::Overlay());
    menus->Settle();
    // The menu manager's settling is followed by this fixture's own, which runs the animations
    // out.
    Settle();
    return popup;
  }
  static void Settle() {
    // Twenty steps of 0.05 make one second of game time.
    for (int i = 0; i < 20; ++i) Engine::FrameLoop::Step(0.05f);  // the scale-in and the controls' fades done
  }
  void Compare(const char* name) {
    Frame();
    if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
    const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    ExpectGolden(*shot, __FILE__, name);
  }

  // Optional, so that the menus can be built after the base class's setup and destroyed before its
  // teardown.
  std::optional<MenuTesting::MenuTestSystem> menus;
};

TEST_F(GDPRPopupsGoldenTest, TheAgeGateWithADateAndWithItsDayListOpen) {
  auto gate = Show<Vesko::GDPRAgeGate, GDPRAgeGatePopup>();
  ASSERT_NE(gate, nullptr);
  ASSERT_TRUE(gate->IsFocused());
  // Row 0 of each list is empty, so a row's index is the number it stands for: 7 and 3 give 7
  // March.
  gate->DayDropDown()->SetValue(7);
  gate->MonthDropDown()->SetValue(3);
  gate->YearInputField()->SetText("1990");
  // Setting the text only fills the field; the end of the edit is reported by hand, and with it
  // the date is complete and confirm lights up.
  gate->OnYearEndEdit("1990");
  Settle();
  EXPECT_TRUE(gate->ConfirmButton()->interactable());
  Compare("age_gate.png");

  gate->DayDropDown()->Show();
  Settle();
  ASSERT_TRUE(gate->DayDropDown()->IsExpanded());
  EXPECT_EQ(gate->DayDropDown()->value(), 7) << "the open list keeps the day in its middle row";
  Compare("age_gate_day_list.png");
}

TEST_F(GDPRPopupsGoldenTest, ThePrivacyPopupWithOneTickSet) {
  auto privacy = Show<Vesko::GDPRPrivacyPolicy, GDPRPrivacyPolicyPopup>();
  ASSERT_NE(privacy, nullptr);
  privacy->TermsToggle()->SetIsOn(true);
  // Lets the tick's fade finish before the capture.
  Settle();
  EXPECT_FALSE(privacy->ConfirmButton()->interactable());
  Compare("privacy_popup.png");
}

}  // namespace
