/*
 * Converts player data between live objects, storage and compact text. Lobby line-ups live as one
 * Base64-wrapped JSON list under a single persistent key, so changing one theme means reading,
 * rebuilding and writing the whole list. Case-file progress is picked out by a marker in its keys,
 * then packed as JSON, gzip and Base64, and unpacked in the reverse order with a check at each
 * layer. The cloud-save functions edit the shared record in place and then save it. Unreadable
 * stored or received text is logged and treated as no data.
 */
#include "game/utils/UStoredData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>
#include <utility>

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/cloud/CloudSaveStorage.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Bytes.h"
#include "engine/codec/Gzip.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::U {

namespace {

constexpr std::string_view kChannel = "Utils";

using Network::SavedAISuspectData;
using Network::SavedThemeLobbyAIData;
using Qzt::Storage::PersistentStorage;
using Qzt::Storage::SaveData;
using Qzt::Storage::CloudSave::CloudSaveStorage;

// The marker may stand anywhere in the key: "my_casefile_3" counts, "my_CaseFile_3" does not.
bool IsCaseFileKey(const std::string& key) { return key.find(kCaseFileKeyMarker) != std::string::npos; }

// Adds to the target and overwrites equal keys; it does not empty the target first.
template <class Map>
void CopyCaseFileEntries(const Map& from, Map& to) {
  for (const auto& [key, value] : from) {
    if (IsCaseFileKey(key)) to[key] = value;
  }
}

// std::erase_if handles the iterators that erasing inside a plain range loop would invalidate.
template <class Map>
void EraseCaseFileEntries(Map& map) {
  std::erase_if(map, [](const auto& entry) { return IsCaseFileKey(entry.first); });
}

// The cloud-save record, or null (logged) before the storage is set up.
std::shared_ptr<Qzt::Storage::CloudSave::SyncedSaveData> CloudRecord(const char* operation) {
  // The caller's name goes into the log because several operations share this lookup. The record
  // returned is shared, so edits made through it reach the cache directly and callers finish with
  // CloudSaveStorage::Save.
  const auto& cache = CloudSaveStorage::CloudSaveCache();
  if (!cache) {
    QztLogger::M::LogError(kChannel, std::string(operation) + ": the cloud-save storage is not initialised");
    return nullptr;
  }
  return cache->GetSaveData();
}

// One map of a decoded progress text: only case-file keys, only values the
// map can hold.
template <class V, class Accept>
void ReadProgressMap(const Engine::Json::Value& root, const char* member, std::map<std::string, V>& into,
                     Accept accept) {
  // An absent or null map is a normal case meaning no entries, so it is passed over without a log
  // entry.
  auto it = root.find(member);
  if (it == root.end() || it->is_null()) return;
  if (!it->is_object()) {
    QztLogger::M::LogWarning(kChannel, std::string("GetCaseFileProgressFromBase64: '") + member +
                                           "' is not an object; ignored");
    return;
  }
  for (const auto& [key, value] : it->items()) {
    // Filters by key before looking at the value. MergeSaveData copies whatever it is given, so
    // this test keeps a progress text from bringing in unrelated settings.
    if (!IsCaseFileKey(key)) continue;
    // An empty result from accept costs only this entry; the rest of the map is still read.
    std::optional<V> read = accept(value);
    if (!read) {
      QztLogger::M::LogWarning(kChannel, std::string("GetCaseFileProgressFromBase64: ") + member + " entry '" + key +
                                             "' holds a value of the wrong type; ignored");
      continue;
    }
    into[key] = *read;
  }
}

}  // namespace

// [SECTION] Saved lobby line-up

void SaveUsedLobbySuspectData(const Data::GameData& gameData) {
  const std::string themeId = gameData.ThemeId().value_or("");
  std::vector<SavedThemeLobbyAIData> kept;
  // Drops the theme's old line-up, and the new one goes to the end: with A, B, C stored, saving B
  // leaves A, C, B. The entries can be moved from because the list is a fresh copy. If the stored
  // text was unreadable the list is empty, and the save replaces that text with this one line-up.
  for (SavedThemeLobbyAIData& entry : GetSavedLobbyData()) {
    if (entry.ThemeId != themeId) kept.push_back(std::move(entry));
  }
  SavedThemeLobbyAIData lineUp;
  lineUp.ThemeId = themeId;
  const int seats = gameData.GetNumPlayers(true);
  // Seat 0 is left out, so SuspectData[k] belongs to seat k + 1: four seats give entries 0 to 2
  // for seats 1 to 3.
  for (int seat = 1; seat < seats; ++seat) {
    Data::GameData::PlayerPtr player = gameData.GetPlayerByIndex(seat);
    if (!player) {
      // The null holds the place of the empty seat; skipping it would shift all later entries to
      // the wrong seat.
      lineUp.SuspectData.push_back(nullptr);
      continue;
    }
    lineUp.SuspectData.push_back(
        std::make_shared<SavedAISuspectData>(player->SuspectId().value_or(""), player->TokenId().value_or("")));
  }
  kept.push_back(std::move(lineUp));
  const std::string json = Engine::Json::Write(kept);
  PersistentStorage::SetString(kSavedLobbyDataKey, Engine::Base64::EncodeText(json));
  PersistentStorage::Save();
}

std::vector<SavedThemeLobbyAIData> GetSavedLobbyData() {
  const std::string stored = PersistentStorage::GetString(kSavedLobbyDataKey, "");
  if (stored.empty()) return {};
  std::optional<Engine::Bytes> bytes = Engine::Base64::Decode(stored);
  if (!bytes) {
    QztLogger::M::LogError(kChannel, std::string("GetSavedLobbyData: '") + kSavedLobbyDataKey +
                                         "' is not Base64; using no saved line-up");
    return {};
  }
  // If reading throws halfway, this list may be partly filled, which is why the handler returns a
  // new empty one.
  std::vector<SavedThemeLobbyAIData> entries;
  try {
    Engine::Json::Read(Engine::ToString(*bytes), entries);
  } catch (const std::exception& e) {
    QztLogger::M::LogError(kChannel, std::string("GetSavedLobbyData: '") + kSavedLobbyDataKey +
                                         "' is not a saved line-up (" + e.what() + "); using no saved line-up");
    return {};
  }
  return entries;
}

// The result is a separate object: changing it does not change the stored line-up.
std::shared_ptr<SavedThemeLobbyAIData> GetSavedThemeLobbyData(const std::string& themeId) {
  for (SavedThemeLobbyAIData& entry : GetSavedLobbyData()) {
    if (entry.ThemeId == themeId) return std::make_shared<SavedThemeLobbyAIData>(std::move(entry));
  }
  return nullptr;
}

std::vector<std::shared_ptr<SavedAISuspectData>> GetUsableSavedAISuspects(const SavedThemeLobbyAIData* saved,
                                                                          int numAISeats,
                                                                          const std::string& hostSuspectId,
                                                                          const std::string& themeId,
                                                                          const DataStore::VeskoDataStore& dataStore) {
  // A negative seat count is raised to 0 first, since casting it to an unsigned size would ask for
  // an enormous vector. All seats start as null, meaning a suspect has to be drawn.
  std::vector<std::shared_ptr<SavedAISuspectData>> usable(static_cast<std::size_t>(std::max(numAISeats, 0)));
  if (!saved) return usable;
  const auto host = dataStore.GetSuspectById(hostSuspectId);
  const DataStore::VeskoDataStore::SuspectsByColour available =
      dataStore.GetSuspectsAvailableForAIPlayer({hostSuspectId}, themeId, numAISeats);
  // Colours are claimed in seat order, so the earlier seat wins. With a red host and available
  // saved suspects blue, red, blue, green for four seats, the result is blue, null, null, green.
  std::vector<std::string> takenColours;
  if (host) takenColours.push_back(host->ColourId);
  // Stops at the shorter of the two lists: surplus saved entries are ignored, and surplus seats
  // stay null.
  for (std::size_t k = 0; k < usable.size() && k < saved->SuspectData.size(); ++k) {
    const auto& entry = saved->SuspectData[k];
    if (!entry) continue;
    const auto suspect = dataStore.GetSuspectById(entry->SuspectId);
    if (!suspect) continue;
    if (std::find(takenColours.begin(), takenColours.end(), suspect->ColourId) != takenColours.end()) continue;
    // A free colour is not enough: the very same suspect must be among the candidates of that
    // colour.
    const auto* candidates = available.Find(suspect->ColourId);
    if (!candidates || std::none_of(candidates->begin(), candidates->end(),
                                    [&](const auto& s) { return s && s->UniqueId == suspect->UniqueId; })) {
      continue;
    }
    // Claimed only once every test has passed, so a rejected entry does not block its colour for a
    // later seat.
    takenColours.push_back(suspect->ColourId);
    // A copy, so the result does not share its entries with the saved line-up. The token id is
    // carried over unchecked.
    usable[k] = std::make_shared<SavedAISuspectData>(*entry);
  }
  return usable;
}

// [SECTION] Case-file progress

SaveData FilterCaseFilesSaveData(const SaveData& saveData) {
  SaveData filtered;
  CopyCaseFileEntries(saveData.Strings, filtered.Strings);
  CopyCaseFileEntries(saveData.Ints, filtered.Ints);
  CopyCaseFileEntries(saveData.Floats, filtered.Floats);
  return filtered;
}

std::string GetCaseFileProgressAsBase64(const SaveData& saveData) {
  const std::string json = Engine::Json::Write(FilterCaseFilesSaveData(saveData));
  // Gzip output is binary, so Base64 has to come last to make it text again.
  return Engine::Base64::Encode(Engine::Gzip::Compress(Engine::AsBytes(json)));
}

SaveData GetCaseFileProgressFromBase64(const std::string& progressText) {
  SaveData progress;
  std::optional<Engine::Bytes> compressed = Engine::Base64::Decode(progressText);
  if (!compressed) {
    QztLogger::M::LogError(kChannel, "GetCaseFileProgressFromBase64: the progress text is not Base64");
    return progress;
  }
  // The limit is enforced during decompression because a short text can expand to a huge one. It
  // is 256 * 1024 = 262144 bytes of JSON, not of received text.
  std::optional<Engine::Bytes> json = Engine::Gzip::Decompress(*compressed, kMaxCaseFileProgressBytes);
  if (!json) {
    QztLogger::M::LogError(kChannel, "GetCaseFileProgressFromBase64: the progress text is not gzip data of at most " +
                                         std::to_string(kMaxCaseFileProgressBytes) + " bytes");
    return progress;
  }
  Engine::Json::Value root;
  try {
    root = Engine::Json::Parse(Engine::ToString(*json));
  } catch (const std::exception& e) {
    QztLogger::M::LogError(kChannel, std::string("GetCaseFileProgressFromBase64: the progress text is not JSON: ") +
                                         e.what());
    return progress;
  }
  // Valid JSON can also be a list or a bare number, in which the named maps cannot be looked up.
  if (!root.is_object()) {
    QztLogger::M::LogError(kChannel, "GetCaseFileProgressFromBase64: the progress text is not a JSON object");
    return progress;
  }
  ReadProgressMap(root, "Ints", progress.Ints, [](const Engine::Json::Value& v) -> std::optional<std::int32_t> {
    if (v.is_number_integer()) {
      const auto n = v.get<std::int64_t>();
      // The range is tested before narrowing: 2147483647 is kept, while 2147483648 is dropped
      // instead of turning negative.
      if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max()) {
        return static_cast<std::int32_t>(n);
      }
    } else if (v.is_number_unsigned() && v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()) {
      return static_cast<std::int32_t>(v.get<std::uint64_t>());
    }
    return std::nullopt;
  });
  ReadProgressMap(root, "Floats", progress.Floats, [](const Engine::Json::Value& v) -> std::optional<float> {
    // Whole numbers are accepted too, so 2 is read as 2.0; the value is then narrowed to single
    // precision.
    if (!v.is_number()) return std::nullopt;
    return v.get<float>();
  });
  ReadProgressMap(root, "Strings", progress.Strings, [](const Engine::Json::Value& v) -> std::optional<std::string> {
    if (!v.is_string()) return std::nullopt;
    return v.get<std::string>();
  });
  return progress;
}

// Entries without the marker stay in the record. One save after all three maps are cleared covers
// the whole change.
void ClearCaseFileProgression() {
  auto record = CloudRecord("ClearCaseFileProgression");
  if (!record) return;
  EraseCaseFileEntries(record->Strings);
  EraseCaseFileEntries(record->Ints);
  EraseCaseFileEntries(record->Floats);
  CloudSaveStorage::Save();
}

// Applies no key filter and compares no values: the incoming value wins even if it is lower. A
// record with a=1, b=2 merged with b=5, c=3 becomes a=1, b=5, c=3.
void MergeSaveData(const SaveData& saveData) {
  auto record = CloudRecord("MergeSaveData");
  if (!record) return;
  for (const auto& [key, value] : saveData.Strings) record->Strings[key] = value;
  for (const auto& [key, value] : saveData.Ints) record->Ints[key] = value;
  for (const auto& [key, value] : saveData.Floats) record->Floats[key] = value;
  CloudSaveStorage::Save();
}

// [SECTION] Front end

std::string GetThemeIdForFrontendBackground(const std::vector<std::string>& ownedThemeIds) {
  const std::string last = PersistentStorage::GetString(kLastPlayedThemeKey, kDefaultThemeId);
  // The stored theme may no longer be in the list, so it is used only on an exact id match. The
  // default is returned without that test, even for an empty list.
  if (std::find(ownedThemeIds.begin(), ownedThemeIds.end(), last) != ownedThemeIds.end()) return last;
  return kDefaultThemeId;
}

}  // namespace Vesko::U
