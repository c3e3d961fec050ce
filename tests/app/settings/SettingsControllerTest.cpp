// The player's settings: the first-run defaults are written once, the typed
// accessors keep the stored types, and the audio levels stay usable whatever
// the stored file holds.

#include "app/settings/SettingsController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/QualitySettings.h"

#include <cmath>
#include <limits>
#include <memory>

#include "../RecordingStorage.h"
#include "core/storage/PersistentStorage.h"
#include "engine/core/Prefs.h"
#include "support/TestSupport.h"

namespace {

using Qzt::Storage::PersistentStorage;
using Vesko::SettingsController;

// Puts a recording storage behind the static PersistentStorage and keeps a handle to it, so tests
// can read which keys were written, in what order, and how often the storage was flushed. The
// preferences are wiped on both sides of a test so that no value carries over.
class SettingsControllerTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Prefs::DeleteAll();
    storage = std::make_shared<AppTesting::RecordingStorage>();
    PersistentStorage::Init(storage);
  }
  void TearDown() override {
    PersistentStorage::Init(nullptr);
    Engine::Prefs::DeleteAll();
  }

  std::shared_ptr<AppTesting::RecordingStorage> storage;
};

TEST_F(SettingsControllerTest, FirstRunWritesTheSixteenDefaultsAndFlushesOnceSecondRunWritesNothing) {
  Testing::LogCapture log;
  SettingsController::Init();
  // Comparing whole vectors fixes the order of the writes as well as the set of keys. A new
  // setting with a first-run default has to be added here at the position where it is written.
  EXPECT_EQ(storage->writtenKeys,
            (std::vector<std::string>{"settings_assist_mode", "settings_virisheet_auto_hide",
                                      "settings_virisheet_auto_edit", "settings_game_hints", "settings_music",
                                      "settings_sfx", "settings_created", "settings_resolution",
                                      "settings_fullscreen", "settings_graphics", "settings_display", "settings_fps",
                                      "settings_vsync", "settings_antialiasing", "settings_crossplay_enabled",
                                      "settings_vibration"}));
  // Sixteen writes share a single flush at the end of the first run.
  EXPECT_EQ(storage->flushes, 1);
  EXPECT_TRUE(log.Contains("[SettingsController] Settings Initialized"));

  EXPECT_EQ(PersistentStorage::GetString("settings_assist_mode", ""), "Assisted");
  EXPECT_FLOAT_EQ(PersistentStorage::GetFloat("settings_music", 0), 0.8f);
  // The fourth level, or the engine's best of fewer.
  EXPECT_EQ(PersistentStorage::GetInt("settings_graphics", 0), std::min(3, Engine::QualitySettings::levelCount() - 1));
  EXPECT_EQ(PersistentStorage::GetInt("settings_antialiasing", 0), 2);
  // The expected value is 0, so the fallback is 7: with a fallback of 0 a key that was never
  // written would pass unnoticed.
  EXPECT_EQ(PersistentStorage::GetInt("settings_display", 7), 0);
  EXPECT_FALSE(PersistentStorage::HasKey("settings_language")) << "the language has no first-run value";

  // The player changed a value; the next start leaves everything alone.
  SettingsController::SetFloat(SettingsController::KEY_MUSIC, 0.25f);
  // The recording is cleared after the player's change, so that write is not counted against the
  // second Init.
  storage->writtenKeys.clear();
  storage->flushes = 0;
  SettingsController::Init();
  EXPECT_TRUE(storage->writtenKeys.empty());
  EXPECT_EQ(storage->flushes, 0);
  EXPECT_FLOAT_EQ(SettingsController::GetMusicVolume(), 0.25f);
}

TEST_F(SettingsControllerTest, SettersStoreUnderTheGivenKeyWithoutFlushing) {
  SettingsController::SetInt("settings_fps", 2);
  // The setters take any key, not just the ones Init writes, and store it exactly as given.
  SettingsController::SetString("last_played_theme", "Wexford");
  SettingsController::SetFloat("settings_sfx", 0.5f);
  EXPECT_EQ(storage->flushes, 0);
  EXPECT_EQ(PersistentStorage::GetInt("settings_fps", 0), 2) << "no prefix is added";
  EXPECT_EQ(SettingsController::GetString("last_played_theme", "Harrowmere"), "Wexford");
  EXPECT_EQ(SettingsController::GetString("missing", "Harrowmere"), "Harrowmere");
  EXPECT_EQ(SettingsController::GetInt("missing", -4), -4);
  // The three setters above left the flush count at 0, so callers have to call SaveSettings to
  // have their changes flushed.
  EXPECT_TRUE(SettingsController::SaveSettings());
  EXPECT_EQ(storage->flushes, 1);
}

TEST_F(SettingsControllerTest, TheAudioLevelsDefaultToFullNotToTheFirstRunValue) {
  // An installation whose settings were written before the levels existed.
  PersistentStorage::SetInt("settings_created", 1);
  SettingsController::Init();
  EXPECT_FLOAT_EQ(SettingsController::GetMusicVolume(), 1.0f);
  EXPECT_FLOAT_EQ(SettingsController::GetSfxVolume(), 1.0f);
  EXPECT_FALSE(PersistentStorage::HasKey("settings_music")) << "the defaults were already written once";
}

TEST_F(SettingsControllerTest, LevelsOutsideTheRangeOrNotANumberAreClampedForTheMixerButNeverRewritten) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float stored, heard;
  };
  // Infinities go to the nearest end of the range from 0 to 1. NaN needs handling of its own,
  // because comparisons with it are false and an ordinary clamp would pass it through; it is heard
  // as full volume.
  const Case cases[] = {{1.7f, 1.0f},  {-0.3f, 0.0f}, {inf, 1.0f},   {-inf, 0.0f},
                        {0.4f, 0.4f},  {0.0f, 0.0f},  {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
  for (const Case& c : cases) {
    PersistentStorage::SetFloat("settings_music", c.stored);
    PersistentStorage::SetFloat("settings_sfx", c.stored);
    // Cleared after the values are stored, so that anything recorded from here on would have been
    // written by the getters.
    storage->writtenKeys.clear();
    EXPECT_FLOAT_EQ(SettingsController::GetMusicVolume(), c.heard) << c.stored;
    EXPECT_FLOAT_EQ(SettingsController::GetSfxVolume(), c.heard) << c.stored;
    EXPECT_TRUE(storage->writtenKeys.empty()) << c.stored;
    // The fallback of 0.5 is not among the stored cases, so a key that had been removed would show
    // up as a mismatch.
    const float kept = PersistentStorage::GetFloat("settings_music", 0.5f);
    // NaN never equals itself, so an equality check would fail even on an untouched value.
    if (std::isnan(c.stored)) EXPECT_TRUE(std::isnan(kept));
    else EXPECT_EQ(kept, c.stored);
  }
}

}  // namespace
