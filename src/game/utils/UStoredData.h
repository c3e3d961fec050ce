#pragma once
// Stored-data helpers of the game's static helper U: the computer line-up a
// single-player lobby of each theme last used (persistent storage, key
// "saved_lobby_sp_data"), the case-file progress in the compact text a
// local-play room carries to its other devices, the case-file entries of the
// cloud-save storage, and the theme behind the front end.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/storage/SaveData.h"
#include "game/state/SavedThemeLobbyAIData.h"

namespace Vesko::Data {
class GameData;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::U {

inline constexpr const char* kSavedLobbyDataKey = "saved_lobby_sp_data";
inline constexpr const char* kLastPlayedThemeKey = "last_played_theme";
inline constexpr const char* kDefaultThemeId = "Harrowmere";
// The substring (exact case) that marks a case-file progress key.
inline constexpr const char* kCaseFileKeyMarker = "casefile";
// A peer's progress text is refused when it would decompress to more than this.
inline constexpr std::size_t kMaxCaseFileProgressBytes = 256u * 1024u;

// [SECTION] Saved lobby line-up

// Replaces the stored line-up of the match's theme (seats 1 and up; null for
// an empty seat) and saves the persistent store.
void SaveUsedLobbySuspectData(const Data::GameData& gameData);
// Every stored line-up, the most recently saved theme last; empty when
// nothing is stored or the stored text cannot be read (logged).
std::vector<Network::SavedThemeLobbyAIData> GetSavedLobbyData();
// The stored line-up of the theme (exact id), or null.
std::shared_ptr<Network::SavedThemeLobbyAIData> GetSavedThemeLobbyData(const std::string& themeId);
// What a new single-player lobby can keep of a saved line-up: for each of
// the numAISeats computer seats, the saved entry when its suspect exists, is
// available to a computer player beside the host and does not share a colour
// with the host's suspect (or an earlier kept seat); null where the lobby
// has to draw a suspect.
std::vector<std::shared_ptr<Network::SavedAISuspectData>> GetUsableSavedAISuspects(
    const Network::SavedThemeLobbyAIData* saved, int numAISeats, const std::string& hostSuspectId,
    const std::string& themeId, const DataStore::VeskoDataStore& dataStore);

// [SECTION] Case-file progress

// A copy with only the entries whose key contains "casefile" (exact case).
Qzt::Storage::SaveData FilterCaseFilesSaveData(const Qzt::Storage::SaveData& saveData);
// Base64 of the gzip of the JSON of the filtered data.
std::string GetCaseFileProgressAsBase64(const Qzt::Storage::SaveData& saveData);
// The case-file entries of a progress text. Text that is not Base64, gzip or
// JSON, or that would decompress to more than kMaxCaseFileProgressBytes,
// gives empty data (logged); entries without the marker or with a value of
// the wrong type are dropped (logged).
Qzt::Storage::SaveData GetCaseFileProgressFromBase64(const std::string& progressText);
// Removes every case-file entry from the cloud-save storage, then saves it.
void ClearCaseFileProgression();
// Copies every entry into the cloud-save storage (overwriting equal keys,
// removing none), then saves it.
void MergeSaveData(const Qzt::Storage::SaveData& saveData);

// [SECTION] Front end

// The last played theme when it is one of those, else "Harrowmere"
// (frontend/UFrontEnd.h: of the application's themes).
std::string GetThemeIdForFrontendBackground(const std::vector<std::string>& ownedThemeIds);

}  // namespace Vesko::U
