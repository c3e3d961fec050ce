#include "game/utils/UPlayersBoard.h"

#include <cmath>
#include <limits>
#include <utility>

#include "app/AppController.h"
#include "core/logging/M.h"
#include "engine/core/Random.h"
#include "engine/time/DateTime.h"
#include "game/content/ExtraCaseFile.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "vocabulary/AudioFiles.h"
#include "game/utils/UCollections.h"
#include "progression/CaseFiles.h"
#include "progression/VanityController.h"

namespace Vesko::U {

namespace {

constexpr std::string_view kChannel = "Utils";

using Utils::Coord;

}  // namespace

// [SECTION] Moves

int DistanceToCoord(const Coord& a, const Coord& b) {
  const float dx = static_cast<float>(a.x) - static_cast<float>(b.x);
  const float dy = static_cast<float>(a.y) - static_cast<float>(b.y);
  return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

Coord GetGameBoardRandomTargetSpaceFromReachableSpaces(const std::string& playerId, const Logic::GameContext& context,
                                                       const GameBoard& board,
                                                       const std::vector<Coord>& reachableSpaces,
                                                       const std::optional<GameBoard::LocationSpaces>& reachableLocations) {
  const GameBoard::LocationSpaces rooms =
      reachableLocations ? *reachableLocations : board.GetLocationsForSpaces(reachableSpaces);
  if (!rooms.empty()) {
    const Data::GameData* gameData = context.GetGameData();
    if (gameData == nullptr) {
      QztLogger::M::LogErrorF(kChannel, "Move target for {0}: the context has no match state", playerId);
      return Coord::UNINITIALISED;
    }
    const int pick = Engine::Random::Range(0, static_cast<std::int32_t>(rooms.size()));
    return board.GetUnoccupiedLocatorInRoom(playerId, *rooms.At(static_cast<std::size_t>(pick)).first, *gameData);
  }

  // No room in reach: aim for the square nearest to some room's door.
  const std::vector<Coord> doors = board.GetLocationsDoorCoordinates();
  std::optional<std::pair<int, Coord>> best;
  for (const Coord& square : reachableSpaces) {
    for (const Coord& door : doors) {
      const std::pair<int, Coord> candidate{DistanceToCoord(square, door), square};
      if (!best || candidate < *best) best = candidate;
    }
  }
  if (!best) {
    QztLogger::M::LogErrorF(kChannel, "Move target for {0}: no reachable square and no door to aim for", playerId);
    return Coord::UNINITIALISED;
  }
  return best->second;
}

// [SECTION] Themes

std::vector<std::string> GetOwnedThemeIds(const DataStore::VeskoDataStore& dataStore) {
  std::vector<std::string> ids;
  for (const auto& theme : dataStore.GetAllThemes())
    if (theme) ids.push_back(theme->UniqueId);
  return ids;
}

std::vector<std::string> GetOwnedThemeIds() {
  const AppController* app = AppController::Instance();
  if (!app || !app->m_DataStore) {
    QztLogger::M::LogError(kChannel, "GetOwnedThemeIds: no content database");
    return {};
  }
  return GetOwnedThemeIds(*app->m_DataStore);
}

std::string GetRandomOwnedThemeId(const DataStore::VeskoDataStore& dataStore) {
  return SelectRandom(GetOwnedThemeIds(dataStore));
}

std::string GetRandomOwnedThemeId() { return SelectRandom(GetOwnedThemeIds()); }

MatcapReference GetMatcapReference(const std::string& themeId, const std::optional<std::string>& suffix,
                                   const CaseFiles* caseFiles) {
  const std::string suffixPart = suffix ? "_" + *suffix : std::string();
  const std::shared_ptr<DataStore::ExtraCaseFile> caseFile =
      caseFiles ? caseFiles->GetActiveTimeLimitedExtraCaseFileForTheme(themeId) : nullptr;
  if (caseFile) return {caseFile->CaseFileId + suffixPart, themeId + suffixPart};
  return {themeId + suffixPart, std::nullopt};
}

// [SECTION] Front end

bool IsDiscordEventRunning() {
  const UI::MenuSystem::MenuFactory* factory = UI::MenuSystem::MenuFactory::Instance();
  if (factory == nullptr) return false;
  return IsDiscordEventRunning(Engine::DateTime::Now(), factory->m_MenuType);
}

bool IsDiscordEventRunning(const Engine::DateTime& localNow, UI::MenuSystem::MenuFactory::EMenuType menuType) {
  using EMenuType = UI::MenuSystem::MenuFactory::EMenuType;
  if (menuType != EMenuType::Steam && menuType != EMenuType::Mobile) return false;
  const auto start = Engine::DateTime::FromParts(2024, 11, 28, 0, 0, 0);
  const auto end = Engine::DateTime::FromParts(2024, 12, 5, 23, 59, 59);
  return localNow.Ticks() >= start->Ticks() && localNow.Ticks() <= end->Ticks();
}

bool IsShowingPrivacyPolicyButton() { return true; }

bool IsHoverSoundActive() { return true; }

bool IsItemEquipable(const Data::VanityItem* item) {
  if (item == nullptr) return true;
  const AppController* app = AppController::Instance();
  if (app && app->m_VanityController) return !app->m_VanityController->IsLockedByCaseFile(*item);
  return !VanityController().IsLockedByCaseFile(*item);
}

std::string GetCorrespondingSound(EButtonSound buttonSound) {
  switch (buttonSound) {
    case EButtonSound::ButtonPress: return Audio::AudioFiles::SFX_BUTTON_PRESS;
    case EButtonSound::ButtonBack: return Audio::AudioFiles::SFX_BUTTON_BACK;
    case EButtonSound::Play: return Audio::AudioFiles::SFX_PRESS_PLAY;
    case EButtonSound::Accuse: return Audio::AudioFiles::SFX_ACCUSE;
    case EButtonSound::Tick: return Audio::AudioFiles::SFX_TICK;
    case EButtonSound::StartGame: return Audio::AudioFiles::SFX_START_GAME;
    case EButtonSound::ButtonHover: return Audio::AudioFiles::SFX_HOVER;
    default: return Engine::Json::EnumToString(buttonSound);
  }
}

}  // namespace Vesko::U
