/*
 * Checks how tuning assets are looked up by class, read from JSON and loaded from the built
 * content. The tests build their root asset in memory through Root or from text through Parse,
 * except the last one, which loads the shipped root and so depends on the values in that content.
 * Lookups go through GetSettings, which gives null for a class without an entry, or through
 * GetSettingsOrDefaults, which reads the published root. That published root is shared by the
 * whole process, so the test that publishes one puts null back at its end.
 */
#include "presentation/settings/FeedbackAnimationSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/json/TypeRegistry.h"
#include "presentation/settings/EndGameFeedbackSettings.h"
#include "presentation/settings/GameSetupFeedbackSettings.h"
#include "presentation/settings/PlayerHandFeedbackSettings.h"
#include "presentation/settings/ReenactmentFeedbackSettings.h"
#include "presentation/settings/StartTurnFeedbackSettings.h"
#include "presentation/settings/ViriSheetFeedbackSettings.h"
#include "support/TestSupport.h"

namespace {

using namespace Vesko::Feedback::Settings;
using Engine::Tween::EGlidexEase;
using Vesko::Feedback::EEasing;

// A tuning class derived from another: never returned for its base.
class DerivedViriSheetSettings : public ViriSheetFeedbackSettings {
public:
  ENGINE_JSON_TYPE("Vesko.Tests.DerivedViriSheetSettings, Vesko")
};

// Entries go in unchecked, so nulls, duplicates and derived classes reach the lookup exactly as a
// case lists them.
std::shared_ptr<FeedbackAnimationSettings> Root(std::vector<std::shared_ptr<Engine::DataAsset>> entries) {
  auto root = std::make_shared<FeedbackAnimationSettings>();
  root->SetEntries(std::move(entries));
  return root;
}

// Types are registered on each call, before parsing, so that the "$type" names resolve whichever
// test runs first. A null result means either that the text was refused or that it held an asset
// of another class; the cast itself writes nothing to error.
std::shared_ptr<FeedbackAnimationSettings> Parse(const std::string& text, std::string& error) {
  FeedbackAnimationSettings::RegisterTypes();
  return std::dynamic_pointer_cast<FeedbackAnimationSettings>(Engine::DataAsset::Parse(text, "root", error));
}

TEST(FeedbackAnimationSettings, GetSettingsTakesTheFirstEntryOfExactlyThatClass) {
  auto derived = std::make_shared<DerivedViriSheetSettings>();
  auto first = std::make_shared<ViriSheetFeedbackSettings>();
  auto second = std::make_shared<ViriSheetFeedbackSettings>();
  auto hand = std::make_shared<PlayerHandFeedbackSettings>();
  struct Case {
    const char* what;
    std::shared_ptr<FeedbackAnimationSettings> root;
    std::shared_ptr<Engine::DataAsset> viriSheet, derived, hand;
  };
  // In the second case the lookup of ViriSheetFeedbackSettings passes entry 0, whose class is
  // derived, and entry 1, which is null, takes entry 2 and does not go on to entry 3. A lookup
  // that accepted derived classes would return entry 0 and fail both this case and the third.
  const Case cases[] = {
      {"empty list", Root({}), nullptr, nullptr, nullptr},
      {"first of duplicates, past a derived entry and a null one", Root({derived, nullptr, first, second, hand}), first,
       derived, hand},
      {"only a derived entry", Root({derived}), nullptr, derived, nullptr},
      {"the second duplicate alone", Root({hand, second}), second, nullptr, hand},
  };
  for (const Case& c : cases) {
    // Shared pointers compare by address, so first and second are told apart although their
    // contents are equal.
    EXPECT_EQ(c.root->GetSettings<ViriSheetFeedbackSettings>(), c.viriSheet) << c.what;
    EXPECT_EQ(c.root->GetSettings<DerivedViriSheetSettings>(), c.derived) << c.what;
    EXPECT_EQ(c.root->GetSettings<PlayerHandFeedbackSettings>(), c.hand) << c.what;
    // No case holds an end game entry, so this lookup must come back null even from a filled list.
    EXPECT_EQ(c.root->GetSettings<EndGameFeedbackSettings>(), nullptr) << c.what;
  }
}

TEST(FeedbackAnimationSettings, EntriesReadByTypeNameAndKeepTheDefaultsOfWhatTheyLeaveOut) {
  // Easings are given here in both accepted forms, by name and by number: the 16 has to arrive as
  // EaseInBack. PortraitSizeModes names only its y, to show that a partly given vector is merged
  // into its defaults.
  const std::string text = R"({
    "$type": "Vesko.Feedback.Settings.FeedbackAnimationSettings, Vesko",
    "m_Settings": [
      { "$type": "Vesko.Feedback.Settings.ViriSheetFeedbackSettings, Vesko",
        "EditAnchor": 0.55, "PortraitSizeModes": { "y": 50 },
        "Toolbar": { "ToolbarOpenEasing": "EaseOutBack", "ToolbarCloseEasing": 16 } },
      { "$type": "Vesko.Feedback.Settings.GameSetupFeedbackSettings, Vesko", "FlipDuration": 0.4 },
      { "$type": "Vesko.Feedback.Settings.PlayerHandFeedbackSettings, Vesko", "CardShowEasing": "EaseInBack" },
      { "$type": "Vesko.Feedback.Settings.EndGameFeedbackSettings, Vesko", "CorrectStampColor": "#FF000080" },
      { "$type": "Vesko.Feedback.Settings.ReenactmentFeedbackSettings, Vesko", "WeaponFadeOutMode": "Vertical" }
    ] })";
  std::string error;
  auto root = Parse(text, error);
  ASSERT_NE(root, nullptr) << error;
  auto sheet = root->GetSettings<ViriSheetFeedbackSettings>();
  ASSERT_NE(sheet, nullptr);
  EXPECT_FLOAT_EQ(sheet->EditAnchor, 0.55f);
  EXPECT_FLOAT_EQ(sheet->OverviewAnchor, 0.8f);  // default
  EXPECT_FLOAT_EQ(sheet->HideAnchor, 1.0f);
  EXPECT_FLOAT_EQ(sheet->TimeToTransionBetweenStates, 0.5f);
  // Only y comes from the text; x and z keep 0 and 72. Reading the vector as a whole would have
  // lost the 72.
  EXPECT_FLOAT_EQ(sheet->PortraitSizeModes.x, 0.0f);
  EXPECT_FLOAT_EQ(sheet->PortraitSizeModes.y, 50.0f);
  EXPECT_FLOAT_EQ(sheet->PortraitSizeModes.z, 72.0f);
  EXPECT_FLOAT_EQ(sheet->FontSize.w, 68.0f);
  EXPECT_EQ(sheet->Toolbar.ToolbarOpenEasing, EGlidexEase::EaseOutBack);
  EXPECT_EQ(sheet->Toolbar.ToolbarCloseEasing, EGlidexEase::EaseInBack);
  EXPECT_FLOAT_EQ(sheet->Toolbar.SidebarToolbarOpenCloseDuration, 0.25f);
  EXPECT_FLOAT_EQ(sheet->Toolbar.FloatingToolbarOpenCloseDuration, 0.0875f);

  auto setup = root->GetSettings<GameSetupFeedbackSettings>();
  ASSERT_NE(setup, nullptr);
  EXPECT_FLOAT_EQ(setup->CardFlipDuration, 0.4f);  // its former name
  EXPECT_FLOAT_EQ(setup->SlideInCardSeparation, 2.0f);
  EXPECT_FLOAT_EQ(setup->TokenTravelDelay, 0.05f);

  auto hand = root->GetSettings<PlayerHandFeedbackSettings>();
  ASSERT_NE(hand, nullptr);
  // The hand's easings are of type EEasing, the toolbar's of EGlidexEase. Both enums have an
  // EaseInBack, so the type has to be spelled out.
  EXPECT_EQ(hand->CardShowEasing, EEasing::EaseInBack);
  EXPECT_EQ(hand->InfoBannerShowEasing, EEasing::EaseIn);
  EXPECT_EQ(hand->InfoBannerHideEasing, EEasing::None);

  auto endGame = root->GetSettings<EndGameFeedbackSettings>();
  ASSERT_NE(endGame, nullptr);
  EXPECT_FLOAT_EQ(endGame->CorrectStampColor.r, 1.0f);
  // The last byte of the colour is 80 hex, or 128 of 255, about 0.502. Half is therefore met only
  // within a tolerance, while the red byte FF gives exactly 1.
  EXPECT_NEAR(endGame->CorrectStampColor.a, 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(endGame->IncorrectStampColor.a, 0.0f);  // no default: transparent black
  EXPECT_FLOAT_EQ(endGame->OverallEndRotation.z, -9.0f);
  EXPECT_FLOAT_EQ(endGame->PhotographStartPosition.x, -691.0f);

  auto reenactment = root->GetSettings<ReenactmentFeedbackSettings>();
  ASSERT_NE(reenactment, nullptr);
  EXPECT_EQ(reenactment->WeaponFadeOutMode, EWeaponFade::Vertical);
  EXPECT_EQ(reenactment->WeaponFadeInMode, EWeaponFade::BackToFront);
  // A class the file does not list stays null here; GetSettings does not make up an entry from
  // defaults.
  EXPECT_EQ(root->GetSettings<StartTurnFeedbackSettings>(), nullptr);
}

// The former name stands later in the entry and has the other value, so a reader that let the last
// key win would give 0.9 instead of 0.3.
TEST(FeedbackAnimationSettings, TheCurrentNameOfTheFlipDurationWinsOverTheFormerOne) {
  std::string error;
  auto root = Parse(R"({"$type": "Vesko.Feedback.Settings.FeedbackAnimationSettings, Vesko", "m_Settings": [
      {"$type": "Vesko.Feedback.Settings.GameSetupFeedbackSettings, Vesko", "CardFlipDuration": 0.3, "FlipDuration": 0.9}]})",
                    error);
  ASSERT_NE(root, nullptr) << error;
  EXPECT_FLOAT_EQ(root->GetSettings<GameSetupFeedbackSettings>()->CardFlipDuration, 0.3f);
}

TEST(FeedbackAnimationSettings, AFileThatDoesNotFitIsRefusedWithItsReason) {
  // One fault per file: an unknown type name, an unknown easing name, an easing number without a
  // member, and text where a number belongs. Each fault sits inside a single entry, yet the whole
  // root must be refused and not just that entry.
  const char* files[] = {
      R"({"$type": "Vesko.Feedback.Settings.FeedbackAnimationSettings, Vesko", "m_Settings": [{"$type": "Nope, Vesko"}]})",
      R"({"$type": "Vesko.Feedback.Settings.FeedbackAnimationSettings, Vesko", "m_Settings": [
          {"$type": "Vesko.Feedback.Settings.ViriSheetFeedbackSettings, Vesko", "Toolbar": {"ToolbarOpenEasing": "Wobble"}}]})",
      R"({"$type": "Vesko.Feedback.Settings.FeedbackAnimationSettings, Vesko", "m_Settings": [
          {"$type": "Vesko.Feedback.Settings.ViriSheetFeedbackSettings, Vesko", "Toolbar": {"ToolbarOpenEasing": 99}}]})",
      R"({"$type": "Vesko.Feedback.Settings.FeedbackAnimationSettings, Vesko", "m_Settings": [
          {"$type": "Vesko.Feedback.Settings.ViriSheetFeedbackSettings, Vesko", "EditAnchor": "wide"}]})",
  };
  for (const char* file : files) {
    // Declared inside the loop so that the reason left by one file cannot satisfy the check of the
    // next.
    std::string error;
    EXPECT_EQ(Parse(file, error), nullptr) << file;
    EXPECT_FALSE(error.empty()) << file;
  }
}

TEST(FeedbackAnimationSettings, AMissingTuningAssetIsLoggedOnceAndReadAsItsDefaults) {
  // An empty root is published, not a null one, so that what is missing is the entry and not the
  // root.
  FeedbackAnimationSettings::Publish(Root({}));
  Testing::LogCapture log;
  auto first = FeedbackAnimationSettings::GetSettingsOrDefaults<StartTurnFeedbackSettings>();
  auto second = FeedbackAnimationSettings::GetSettingsOrDefaults<StartTurnFeedbackSettings>();
  ASSERT_NE(first, nullptr);
  // Both calls return the same object, so the defaults are kept after the first request, and the
  // second one adds no further error to the log.
  EXPECT_EQ(first, second);
  EXPECT_FLOAT_EQ(first->WaitDuration, 0.0f);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("StartTurnFeedbackSettings"));

  auto own = std::make_shared<StartTurnFeedbackSettings>();
  own->WaitDuration = 2.0f;
  // Once a root with a real entry is published, that entry has to win over the defaults handed out
  // before.
  FeedbackAnimationSettings::Publish(Root({own}));
  EXPECT_EQ(FeedbackAnimationSettings::GetSettingsOrDefaults<StartTurnFeedbackSettings>(), own);
  FeedbackAnimationSettings::Publish(nullptr);
}

// The shipped root, as the application loads it from its resources.
TEST(FeedbackAnimationSettings, TheShippedRootHoldsEveryTuningAssetOnceWithEveryValueSet) {
  // The capture starts before the load so that errors logged while reading the content are
  // counted.
  Testing::LogCapture log;
  auto root = FeedbackAnimationSettings::LoadFromResources();
  ASSERT_NE(root, nullptr) << "no Resources/FeedbackAnimationSettings.json in the built content";
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
  std::set<std::string> classes;
  for (const auto& entry : root->Entries()) {
    ASSERT_NE(entry, nullptr);
    // insert reports false in second when the name is already in the set, which is how a duplicate
    // class shows up.
    EXPECT_TRUE(classes.insert(entry->JsonTypeName()).second) << "twice: " << entry->JsonTypeName();
  }
  // This count has to change whenever a tuning asset is added to the shipped root or taken out of
  // it.
  EXPECT_EQ(classes.size(), 14u);

  auto startTurn = root->GetSettings<StartTurnFeedbackSettings>();
  ASSERT_NE(startTurn, nullptr);
  // WaitDuration defaults to 0, as the test of the missing asset shows, so a value above 0 proves
  // that the content sets it. The stamp alphas below work the same way: the default of
  // IncorrectStampColor is transparent.
  EXPECT_GT(startTurn->WaitDuration, 0.0f);
  EXPECT_GT(startTurn->TransitionDuration, 0.0f);
  EXPECT_GT(startTurn->CharacterBannerEndWidth, startTurn->CharacterBannerStartWidth);
  EXPECT_GT(startTurn->InfoBannerEndWidth, startTurn->InfoBannerStartWidth);
  EXPECT_NE(startTurn->StartAvatarPosition.x, startTurn->EndAvatarPosition.x);
  auto endGame = root->GetSettings<EndGameFeedbackSettings>();
  ASSERT_NE(endGame, nullptr);
  for (const Engine::Color& stamp :
       {endGame->CorrectStampColor, endGame->IncorrectStampColor, endGame->NoAccusationStampColor})
    EXPECT_FLOAT_EQ(stamp.a, 1.0f);
  auto sheet = root->GetSettings<ViriSheetFeedbackSettings>();
  ASSERT_NE(sheet, nullptr);
  EXPECT_FLOAT_EQ(sheet->EditAnchor, 0.6f);
  EXPECT_EQ(sheet->Toolbar.ToolbarCloseEasing, EGlidexEase::EaseInCubic);
}

}  // namespace
