// The suspect cards of one theme drawn offscreen as the suspect selection
// lays out a section, with one suspect given a name of five words: every
// card of the section grows to the tallest name, and each name stays on its
// own card. The pictures stand as their plain frames here (the test serves
// no pictures).
//
// Rebuild the picture after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/localization/Localizer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/ui/text/FontRegistry.h"
#include "frontend/suspects/SuspectSelectionItem.h"
#include "frontend/suspects/SuspectSelectionSection.h"
#include "tests/engine/ui/golden/UIGoldenTest.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "tests/game/logic/master/LobbyMatchSupport.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "tests/views/support/ShippedTexts.h"

namespace {

using Vesko::Suspects::SuspectSelectionItem;
using Vesko::Suspects::SuspectSelectionSection;

constexpr int kWidth = 1200, kHeight = 600;
constexpr const char* kLongNameTerm = "Harrowmere/Cards/FenwrightFull";

class SuspectCardGoldenTest : public Testing::UIGoldenTest {
protected:
  void SetUp() override {
    UIGoldenTest::SetUp();
    menus.emplace();
    match.emplace();
    canvas = BuildStage(kWidth, kHeight);
    auto sans = Testing::DejaVu("DejaVuSans");
    ASSERT_TRUE(sans);
    Engine::UI::FontRegistry::Register("DejaVuSans", sans);
    ASSERT_TRUE(Testing::UseShippedEnglish({"Harrowmere"}));
    Engine::Localization::Localizer::AddTermsText(
        "en-GB", nlohmann::json{{kLongNameTerm, "Doctor Lucan Bartholomew Fenwright-Ashcombe"}}.dump());
    match->Create(Vesko::Data::EGameType::SinglePlayer, 3);
  }
  void TearDown() override {
    menus.reset();
    match.reset();
    Engine::Localization::Localizer::Reset();
    UIGoldenTest::TearDown();
  }

  std::optional<MenuTesting::MenuTestSystem> menus;
  std::optional<LobbyTesting::LobbyMatch> match;
  Engine::UI::Canvas* canvas = nullptr;
};

TEST_F(SuspectCardGoldenTest, ALongNameMakesEveryCardOfItsSectionTallerAndStaysOnItsCard) {
  SuspectSelectionSection* section = SuspectSelectionSection::Build(canvas->sceneObject());
  section->Init(match->context, "me", "Harrowmere", nullptr);
  ASSERT_FALSE(section->Items().empty());
  for (int i = 0; i < 10; ++i) Engine::FrameLoop::Step(0.05f);

  float height = 0.0f;
  for (const auto& ref : section->Items()) {
    const SuspectSelectionItem* item = ref.get();
    ASSERT_NE(item, nullptr);
    const auto* card = item->sceneObject()->GetComponent<Engine::UI::RectTransform>();
    const auto* label = item->Label()->sceneObject()->GetComponent<Engine::UI::RectTransform>();
    if (height == 0.0f) height = card->sizeDelta().y;
    EXPECT_FLOAT_EQ(card->sizeDelta().y, height) << item->SuspectId() << ": one height for the section";
    // The whole name, as laid out, fits in its area under the picture.
    const float needed = item->Label()->GetPreferredValues(SuspectSelectionItem::kLabelWidth,
                                                            Engine::UI::TextGenerationSettings::kUnbounded).y;
    EXPECT_GE(label->sizeDelta().y + 0.01f, needed) << item->SuspectId();
    EXPECT_GE(label->anchoredPosition().y - label->sizeDelta().y / 2.0f, -height / 2.0f - 0.01f) << item->SuspectId();
  }
  EXPECT_GT(height, SuspectSelectionItem::kMinimumHeight) << "the long name needs more than two lines";

  Frame();
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  ExpectGolden(*shot, __FILE__, "suspect_cards_long_name.png");
}

}  // namespace
