// The text glyph indicator: the tag and its rounding, which texts may be
// kept as raw text, where a translation or a label takes the glyph, and the
// glyph swap as the player moves between the keyboard and a pad.

#include "ui/widgets/VeskoInputIndicatorText.h"

#include <gtest/gtest.h>

#include <string>

#include "InputIndicatorTestSupport.h"
#include "engine/localization/Localize.h"
#include "engine/localization/Localizer.h"
#include "engine/ui/text/TextLabel.h"
#include "support/TestSupport.h"
#include "tests/engine/localization/LocalizationTestSupport.h"

namespace {

using namespace IndicatorTesting;
using Vesko::UI::EIndicatorAppendMode;
using Engine::Localization::Localize;
using Engine::Localization::Localizer;
using Vesko::UI::VeskoInputIndicatorText;
using Vesko::UI::Input::EInputAction;
using Vesko::UI::Input::EInputActionMap;

TEST(VeskoInputIndicatorTextRulesTest, TheGlyphTagRoundsItsSizeHalfToEven) {
  const struct {
    float scale;
    int percent;
  } rows[] = {{0.125f, 12}, {0.875f, 88}, {1.0f, 100}, {0.375f, 38}, {0.625f, 62},
              {0.005f, 0},  {0.015625f, 2}, {2.0f, 200}, {0.0f, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.scale);
    EXPECT_EQ(VeskoInputIndicatorText::GlyphSizePercent(row.scale), row.percent);
  }
  EXPECT_EQ(VeskoInputIndicatorText::GlyphTag(0.125f, "XBoxOne_buttonSouth"),
            "<size=12%><sprite name=\"XBoxOne_buttonSouth\"></size>");
}

TEST(VeskoInputIndicatorTextRulesTest, PlaceholdersAndSpriteTagsAreNeverRawText) {
  const struct {
    const char* text;
    bool placeholder;
    bool raw;
  } rows[] = {
      {"Continue", false, true},
      {"Press {0} to continue", true, false},
      {"{12}", true, false},
      {"Press {0", false, true},
      {"Braces {} and {a}", false, true},
      {"Ready <sprite name=\"XBoxOne_buttonSouth\">", false, false},
      {"<sprite=3>", false, false},
      {"", false, false},
      {"  \t", false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(VeskoInputIndicatorText::HoldsPlaceholder(row.text), row.placeholder);
    EXPECT_EQ(VeskoInputIndicatorText::IsRawTextCandidate(row.text), row.raw);
  }
  // Every {0} takes the tag; other arguments are not ours to fill.
  EXPECT_EQ(VeskoInputIndicatorText::FormatWithGlyph("{0} or {0}, then {1}", "T"), "T or T, then {1}");
}

class VeskoInputIndicatorTextTest : public InputIndicatorTest {
protected:
  void SetUp() override {
    InputIndicatorTest::SetUp();
    Localizer::Reset();
    Localizer::SetSystemLanguageCode(std::string("en-GB"));
    Localizer::SetStorage(std::make_shared<Testing::NoLanguageStorage>());
    ASSERT_TRUE(Localizer::AddLanguagesText(R"j([{"name": "English", "code": "en-GB"}])j"));
    ASSERT_TRUE(Localizer::AddTermsText("en-GB", R"j({"Test/PressToRoll": "Press {0} to roll",
        "Test/Rolls": "{0} rolls", "Test/Roll": "Roll", "Test/Back": "Back", "Test/BackGlyph": "Back {0}"})j"));
    Localizer::Initialize();
  }
  void TearDown() override {
    InputIndicatorTest::TearDown();
    Localizer::Reset();
  }

  struct Indicator {
    Engine::UI::TextLabel* label;
    VeskoInputIndicatorText* text;
  };
  // A label with that text and an indicator of the action; with a term, the
  // label is localised by it.
  Indicator Add(const char* text, EIndicatorAppendMode mode, EInputAction action = EInputAction::Submit,
                const char* term = nullptr) {
    Engine::SceneObject* object = UIObject("Label");
    auto* label = object->AddComponent<Engine::UI::TextLabel>();
    label->SetText(text);
    Localize* localize = nullptr;
    if (term) {
      localize = object->AddComponent<Localize>();
      localize->SetTerm(term);
    }
    auto* indicator = object->AddComponent<VeskoInputIndicatorText>();
    indicator->SetLabel(label);
    indicator->SetLocalize(localize);
    indicator->SetAppendMode(mode);
    indicator->SetInputAction(action);
    return {label, indicator};
  }
};

// The glyph swap the player sees: each label shows its glyph exactly while
// the pad is in use, in the place its text or translation gives it.
TEST_F(VeskoInputIndicatorTextTest, TheGlyphSwapsWithTheSchemeBetweenKeyboardAndPad) {
  const Indicator append = Add("Continue", EIndicatorAppendMode::Append);
  const Indicator prepend = Add("Back", EIndicatorAppendMode::Prepend);
  const Indicator translated = Add("", EIndicatorAppendMode::None, EInputAction::Submit, "Test/PressToRoll");
  const Indicator small = Add("Ready", EIndicatorAppendMode::Append);
  small.text->SetScaleFactor(0.875f);
  Frame();
  auto expectKeyboard = [&] {
    EXPECT_EQ(append.label->text(), "Continue");
    EXPECT_EQ(prepend.label->text(), "Back");
    EXPECT_EQ(translated.label->text(), "Press  to roll");
    EXPECT_EQ(small.label->text(), "Ready");
  };
  auto expectPad = [&] {
    EXPECT_EQ(append.label->text(), "Continue" + SouthTag());
    EXPECT_EQ(prepend.label->text(), SouthTag() + "Back");
    EXPECT_EQ(translated.label->text(), "Press " + SouthTag() + " to roll");
    EXPECT_EQ(small.label->text(), "Ready<size=88%><sprite name=\"XBoxOne_buttonSouth\"></size>");
  };
  {
    SCOPED_TRACE("keyboard at start");
    expectKeyboard();
  }
  UsePad();
  {
    SCOPED_TRACE("pad");
    expectPad();
    EXPECT_EQ(append.label->spriteAsset(), glyphs->GetCurrentAsset());
    EXPECT_EQ(append.text->RawText(), "Continue");
  }
  UseKeyboard();
  {
    SCOPED_TRACE("keyboard again");
    expectKeyboard();
  }
  UsePad();
  {
    SCOPED_TRACE("pad again");
    expectPad();
  }
  // A label that lays out again keeps what it shows.
  append.label->ForceMeshUpdate(true);
  EXPECT_EQ(append.label->text(), "Continue" + SouthTag());
}

// Where a translation takes the glyph, under the pad (and, last, under the
// keyboard): a placeholder whatever the append mode, else the append mode.
TEST_F(VeskoInputIndicatorTextTest, ATranslationTakesTheGlyphByPlaceholderElseByAppendMode) {
  using M = EIndicatorAppendMode;
  const std::string tag = SouthTag();
  const struct Row {
    const char* what;
    const char* term;
    M mode;
    EInputAction action;
    bool pad;
    std::string shown;
  } rows[] = {
      {"placeholder, None", "Test/PressToRoll", M::None, EInputAction::Submit, true, "Press " + tag + " to roll"},
      {"placeholder, Append", "Test/PressToRoll", M::Append, EInputAction::Submit, true, "Press " + tag + " to roll"},
      {"placeholder, Prepend", "Test/Rolls", M::Prepend, EInputAction::Submit, true, tag + " rolls"},
      {"Append", "Test/Roll", M::Append, EInputAction::Submit, true, "Roll" + tag},
      {"Prepend", "Test/Roll", M::Prepend, EInputAction::Submit, true, tag + "Roll"},
      {"None", "Test/Roll", M::None, EInputAction::Submit, true, "Roll"},
      // Cancel is the east button, which the glyphs lack.
      {"no sprite, Append", "Test/Back", M::Append, EInputAction::Cancel, true, "Back"},
      {"no sprite, placeholder left empty", "Test/BackGlyph", M::Append, EInputAction::Cancel, true, "Back "},
      {"keyboard, Append", "Test/Roll", M::Append, EInputAction::Submit, false, "Roll"},
      {"keyboard, placeholder left empty", "Test/PressToRoll", M::Append, EInputAction::Submit, false,
       "Press  to roll"},
  };
  for (const bool usePad : {true, false}) {
    if (usePad)
      UsePad();
    else
      UseKeyboard();
    for (const Row& row : rows) {
      if (row.pad != usePad) continue;
      SCOPED_TRACE(row.what);
      const Indicator indicator = Add("", row.mode, row.action, row.term);
      Frame();
      EXPECT_EQ(indicator.label->text(), row.shown);
    }
  }
  // The glyph follows a change of language too.
  const Indicator roll = Add("", M::Append, EInputAction::Submit, "Test/Roll");
  Frame();
  ASSERT_TRUE(Localizer::AddLanguagesText(R"j([{"name": "French", "code": "fr-FR"}])j"));
  ASSERT_TRUE(Localizer::AddTermsText("fr-FR", R"j({"Test/Roll": "Lancer"})j"));
  ASSERT_TRUE(Localizer::SetCurrentLanguage("French"));
  EXPECT_EQ(roll.label->text(), "Lancer");  // under the keyboard
  UsePad();
  EXPECT_EQ(roll.label->text(), "Lancer" + tag);
}

// Texts holding a tag or a placeholder are never taken as raw text: the
// label keeps them. A new plain text written by someone else is taken.
TEST_F(VeskoInputIndicatorTextTest, OnlyPlainLabelTextsAreTakenAsRawText) {
  UsePad();
  const Indicator placeholder = Add("Press {0}", EIndicatorAppendMode::Append);
  const Indicator tagged = Add("Go <sprite name=\"Other\">", EIndicatorAppendMode::Append);
  Frame();
  EXPECT_EQ(placeholder.label->text(), "Press {0}");
  EXPECT_EQ(placeholder.text->RawText(), "");
  EXPECT_EQ(tagged.label->text(), "Go <sprite name=\"Other\">");
  EXPECT_EQ(tagged.text->RawText(), "");

  tagged.label->SetText("Back");
  Frame();
  EXPECT_EQ(tagged.label->text(), "Back" + SouthTag());
  EXPECT_EQ(tagged.text->RawText(), "Back");
  UseKeyboard();
  EXPECT_EQ(tagged.label->text(), "Back");
}

// With show-only-when-responding the glyph follows the action's map too.
TEST_F(VeskoInputIndicatorTextTest, ShowOnlyWhenRespondingFollowsTheActionsMap) {
  UsePad();
  const Indicator cursor = Add("Choose", EIndicatorAppendMode::Append, EInputAction::Ingame_CursorSubmit);
  cursor.text->SetShowOnlyWhenResponding(true);
  cursor.text->SetLogStatusUpdates(true);
  Frame();
  EXPECT_EQ(cursor.label->text(), "Choose");

  Testing::LogCapture log;
  manager->EnableActionMap(EInputActionMap::Ingame_Move);
  Frame();
  EXPECT_EQ(cursor.label->text(), "Choose" + SouthTag());
  EXPECT_TRUE(log.Contains("_OnActionMapChanged on /Canvas/Label, new action map UI_Core, Ingame_Move"));
  manager->DisableActionMap(EInputActionMap::Ingame_Move);
  Frame();
  EXPECT_EQ(cursor.label->text(), "Choose");
}

// A newly loaded sprite asset reaches the label, and the tag names its sprite.
TEST_F(VeskoInputIndicatorTextTest, ANewSpriteAssetRebuildsTheGlyph) {
  UsePad();
  const Indicator append = Add("Continue", EIndicatorAppendMode::Append);
  const Indicator translated = Add("", EIndicatorAppendMode::None, EInputAction::Submit, "Test/Rolls");
  Frame();
  ASSERT_EQ(append.label->text(), "Continue" + SouthTag());

  glyphs->LoadLayout("DualSense");
  Frame();
  EXPECT_EQ(append.label->spriteAsset(), glyphs->GetCurrentAsset());
  EXPECT_EQ(append.label->text(), "Continue" + SouthTag("DualSense"));
  EXPECT_EQ(translated.label->text(), SouthTag("DualSense") + " rolls");
  UseKeyboard();
  EXPECT_EQ(append.label->text(), "Continue");
}

// A hidden label catches up when it is shown again.
TEST_F(VeskoInputIndicatorTextTest, AHiddenLabelCatchesUpWhenShown) {
  const Indicator append = Add("Continue", EIndicatorAppendMode::Append);
  Frame();
  append.label->sceneObject()->SetActive(false);
  UsePad();
  append.label->sceneObject()->SetActive(true);
  Frame();
  EXPECT_EQ(append.label->text(), "Continue" + SouthTag());
}

TEST_F(VeskoInputIndicatorTextTest, WithoutLocalizeOrAppendModeItWarnsAndLeavesTheLabel) {
  UsePad();
  Testing::LogCapture log;
  const Indicator idle = Add("Continue", EIndicatorAppendMode::None);
  Frame();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, VeskoInputIndicatorText::kNothingToDoWarning));
  EXPECT_EQ(idle.label->text(), "Continue");
}

// No input manager (headless): the raw text, and nothing breaks.
TEST_F(VeskoInputIndicatorTextTest, WithoutAnInputManagerTheRawTextShows) {
  UsePad();
  VeskoInputManager::Instance() = nullptr;
  const Indicator append = Add("Continue", EIndicatorAppendMode::Append);
  const Indicator translated = Add("", EIndicatorAppendMode::None, EInputAction::Submit, "Test/BackGlyph");
  Frame();
  EXPECT_EQ(append.label->text(), "Continue");
  EXPECT_EQ(translated.label->text(), "Back ");
  EXPECT_EQ(append.text->PrintInputConfig(), "");
}

}  // namespace
