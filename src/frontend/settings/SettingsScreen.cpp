/*
 * Applies display choices to the engine's window and keeps the outcome for the next start.
 * ApplyDisplay and ApplyResolution change the window first and then call Remember, which reads the
 * state back from Engine::Screen instead of trusting the request. RestoreRemembered feeds the same
 * three keys back at start. StoredAntiAliasing stands apart: it parses the store file itself and
 * does not use PersistentStorage.
 */
#include "frontend/settings/SettingsScreen.h"

#include <string>

#include "app/settings/SettingsController.h"
#include "core/filesystem/File.h"
#include "core/storage/SaveData.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/platform/Screen.h"
#include "frontend/settings/SettingsOptions.h"

namespace Vesko {

namespace {

// The local static is made on first use, so a source can be set whatever the order in which other
// statics are set up.
SettingsScreen::ResolutionSource& Source() {
  static SettingsScreen::ResolutionSource s_Source;
  return s_Source;
}

std::string Describe() {
  return std::to_string(Engine::Screen::width()) + "x" + std::to_string(Engine::Screen::height()) + ", display entry " +
         std::to_string(SettingsOptions::DisplayIndex(Engine::Screen::fullScreenMode()));
}

}  // namespace

std::vector<Engine::Resolution> SettingsScreen::SupportedResolutions() {
  if (Source()) return Source()();
  return Engine::Screen::resolutions();
}

void SettingsScreen::SetResolutionSource(ResolutionSource source) { Source() = std::move(source); }

void SettingsScreen::ApplyDisplay(int index) {
  const auto mode = SettingsOptions::DisplayMode(index);
  if (!mode) return;
  Engine::Screen::SetFullScreenMode(*mode);
  QztLogger::M::Log(kLogChannel, "display mode " + std::to_string(index) + ": the window is " + Describe());
  Remember();
}

void SettingsScreen::ApplyResolution(const Engine::Resolution& resolution) {
  Engine::Screen::SetResolution(resolution.width, resolution.height, Engine::Screen::fullScreenMode());
  QztLogger::M::Log(kLogChannel, "resolution " + SettingsOptions::ResolutionText(resolution) + ": the window is " +
                                     Describe());
  Remember();
}

void SettingsScreen::Remember() {
  using Qzt::Storage::PersistentStorage;
  // Without a storage handler the window change still holds for this run, it is just not
  // remembered.
  if (!PersistentStorage::Handler()) return;
  PersistentStorage::SetInt(kModeKey, SettingsOptions::DisplayIndex(Engine::Screen::fullScreenMode()));
  PersistentStorage::SetInt(kWidthKey, Engine::Screen::width());
  PersistentStorage::SetInt(kHeightKey, Engine::Screen::height());
}

void SettingsScreen::RestoreRemembered(bool keepSize) {
  using Qzt::Storage::PersistentStorage;
  // The mode key alone tells whether a window was ever remembered.
  if (!PersistentStorage::Handler() || !PersistentStorage::HasKey(kModeKey)) return;
  const auto mode = SettingsOptions::DisplayMode(PersistentStorage::GetInt(kModeKey, 2));
  int width = PersistentStorage::GetInt(kWidthKey, 0);
  int height = PersistentStorage::GetInt(kHeightKey, 0);
  // One bad side drops both. A missing width reads as 0, which is below 320, so width and height
  // both come from the current window; 1920 x 1080 passes.
  if (keepSize || width < 320 || height < 240 || width > 7680 || height > 4320) {
    width = Engine::Screen::width();
    height = Engine::Screen::height();
  }
  // A stored index that has no mode opens the window windowed.
  Engine::Screen::SetResolution(width, height, mode.value_or(Engine::FullScreenMode::Windowed));
  QztLogger::M::Log(kLogChannel, "the window as the settings left it: " + Describe());
}

int SettingsScreen::StoredAntiAliasing(const std::string& storeFile) {
  // Stays 2 when the file, the record or the key is missing, the same default entry the settings
  // menu gives its dropdown.
  int index = 2;
  try {
    if (Qzt::FileSystem::File::Exists(storeFile)) {
      Qzt::Storage::Serializers::JsonSerializer<Qzt::Storage::SaveData> serializer;
      const auto record = serializer.Deserialize(Qzt::FileSystem::File::ReadAllBytes(storeFile));
      if (record) {
        const auto found = record->Ints.find(SettingsController::KEY_ANTIALIASING);
        if (found != record->Ints.end()) index = found->second;
      }
    }
  } catch (const std::exception&) {
    // The store's own opening says what is wrong with the file.
  }
  const auto samples = SettingsOptions::AntiAliasingSamples(index);
  return samples ? *samples : -1;
}

}  // namespace Vesko
