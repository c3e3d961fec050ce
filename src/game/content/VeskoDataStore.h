#pragma once
// The game's read-only content database: every board, card, theme, token,
// AI configuration, score value, sound, cosmetic and progression record,
// looked up by id. Built once by Load (or Init with collections at hand);
// cards, themes, boards and their models, scores, sounds, note rules and
// add-on indexes are cached at load so the hot lookups are single map
// look-ups. Nothing changes afterwards except the matcap cache.
//
// Load throws when the content cannot be indexed (an unknown collection
// type, a duplicate collection or group, a collection the database needs
// missing, a computer strategy record that does not build, named in the
// message); TryLoad logs that on the channel "VeskoDataStore" and returns
// false. Lookups never throw for an id that names no record.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/achievements/Achievement.h"
#include "core/achievements/AchievementStat.h"
#include "core/datastore/DataStore.h"
#include "game/content/Card.h"
#include "game/content/ContentSource.h"
#include "game/content/ECaseFilePage.h"
#include "game/content/EVanityItemType.h"
#include "game/content/EVeskoDataType.h"
#include "game/content/Score.h"
#include "game/content/Status.h"
#include "game/content/StatusParameter.h"
#include "game/state/EViriSheetNote.h"

namespace Vesko {
class GameBoard;
}  // namespace Vesko
namespace Vesko::Host {
class IVanityRules;
}

namespace Vesko::Data {
class VanityItem;
class VanityPack;
}  // namespace Vesko::Data

namespace Vesko::DataStore {

class Audio;
class Board;
class CardDeck;
class CaseFileTask;
class GameDifficulty;
class MatCap;
class Room;
class Suspect;
class Theme;
class Token;
class UserNames;
class ViriSheetAssistantMode;
class ViriSheetNote;
class Weapon;

class VeskoDataStore : public Qzt::DataStore::DataStore<EVeskoDataType> {
public:
  static constexpr const char* kLogChannel = "VeskoDataStore";

  using SuspectList = std::vector<std::shared_ptr<Suspect>>;
  // Colour id -> the suspects of that character, in selection order.
  using SuspectsByColour = Qzt::DataStore::OrderedMap<std::string, SuspectList>;

  // Without a source the content comes from the resource system.
  explicit VeskoDataStore(std::shared_ptr<ContentSource> source = nullptr);
  ~VeskoDataStore() override;

  bool TryLoad();
  void Init(const Collections& collections) override;

  const std::string& DefaultCardBackVanityItemId() const { return m_DefaultCardBackVanityItemId; }
  const std::string& DefaultViriSheetStyleVanityItemId() const { return m_DefaultViriSheetStyleVanityItemId; }
  const std::string& DefaultDiceVanityItemId() const { return m_DefaultDiceVanityItemId; }
  const std::string& DefaultAvatarVanityItemId() const { return m_DefaultAvatarVanityItemId; }
  const std::string& DefaultThemeId() const { return m_DefaultThemeId; }

  // [SECTION] Cards
  std::shared_ptr<Card> GetCardById(const std::string& cardId) const;
  std::vector<std::shared_ptr<Card>> GetCardsById(const std::vector<std::string>& cardIds) const;
  std::shared_ptr<Suspect> GetSuspectById(const std::string& suspectId) const;
  SuspectList GetSuspectsById(const std::vector<std::string>& suspectIds) const;
  std::vector<std::string> GetAllCardIds() const;
  std::vector<std::shared_ptr<Card>> GetCategoryCards(ECardCategory category) const;
  std::vector<std::shared_ptr<Card>> GetCategoryCardsForTheme(ECardCategory category, const std::string& themeId) const;
  SuspectList GetAllSuspects() const;
  SuspectList GetSuspectsForTheme(const std::string& themeId) const;
  std::vector<std::shared_ptr<Weapon>> GetWeaponsForTheme(const std::string& themeId) const;
  std::vector<std::shared_ptr<Room>> GetRoomsForTheme(const std::string& themeId) const;
  std::vector<std::string> GetSuspectIdsForTheme(const std::string& themeId) const;
  std::shared_ptr<Room> GetRoom(const std::string& themeId, const std::string& roomId) const;
  std::shared_ptr<Room> GetRoomByName(const std::string& themeId, const std::string& roomName) const;

  // [SECTION] Tokens and suspect selection
  std::vector<std::shared_ptr<Token>> GetTokensForSuspectId(const std::string& suspectId) const;
  // A token for a computer player, drawn among the suspect's tokens that are
  // not pre-order items; empty (logged) when the suspect has none.
  std::string GetValidAITokenForSuspect(const std::string& suspectId) const;
  SuspectList GetSuspectsAvailableForPlayer() const;
  // Every untaken character mapped to its suspects, the chosen theme's
  // version first; only the chosen theme's when it alone has enough.
  // Taken ids that are empty count as none.
  SuspectsByColour GetSuspectsAvailableForAIPlayer(const std::vector<std::string>& alreadyTakenSuspects,
                                                   const std::optional<std::string>& chosenTheme,
                                                   int minimumSuspectsRequired) const;
  SuspectsByColour RandomiseAndFilterSuspects(const SuspectList& suspects,
                                              const std::vector<std::string>& alreadyTakenSuspects,
                                              const std::optional<std::string>& chosenTheme) const;

  // [SECTION] Themes and boards
  std::shared_ptr<Theme> GetThemeById(const std::string& themeId) const;
  std::vector<std::shared_ptr<Theme>> GetAllThemes() const;
  // The first theme whose BoardId the board id contains.
  std::shared_ptr<Theme> GetThemeByBoardId(const std::string& boardId) const;
  std::shared_ptr<Board> GetBoardById(const std::string& boardId) const;
  std::shared_ptr<GameBoard> GetGameBoardById(const std::string& boardId) const;
  std::vector<std::string> GetBoardIds() const;

  // [SECTION] Rules
  std::shared_ptr<CardDeck> GetCardDeck(const std::string& cardDeckId) const;
  std::shared_ptr<ViriSheetAssistantMode> GetViriSheetAssistantMode(const std::string& assistantModeId) const;
  std::vector<std::shared_ptr<ViriSheetAssistantMode>> GetViriSheetAssistantModes() const;
  std::shared_ptr<ViriSheetNote> GetViriSheetNoteConfiguration(Data::EViriSheetNote note) const;
  std::shared_ptr<GameDifficulty> GetGameDifficulty(const std::string& gameDifficulty) const;
  std::vector<std::shared_ptr<GameDifficulty>> GetGameDifficulties(bool selectablesOnly) const;
  // 0 (logged) for a component without a record.
  int GetScoreComponentValue(Score::EScoreComponent component) const;

  // [SECTION] Sounds and looks
  // Case-insensitive; null with a warning when no sound has the name.
  std::shared_ptr<Audio> GetAudio(const std::string& name) const;
  std::shared_ptr<MatCap> GetMatCapConfiguration(const std::string& reference) const;

  // [SECTION] Case files
  // Null (logged) when the content lacks it.
  std::shared_ptr<CaseFileTask> GetCaseFileTask(ECaseFilePage page, int level) const;
  // Ordered by level; with a filter, the tasks of no extra case file and those of the filter's.
  std::vector<std::shared_ptr<CaseFileTask>> GetCaseFileTasksForPage(
      ECaseFilePage page, const std::optional<std::string>& extraCaseFileIdFilter) const;

  // [SECTION] Cosmetics
  std::shared_ptr<Data::VanityItem> GetVanityItem(const std::string& vanityItemId) const;
  std::vector<std::shared_ptr<Data::VanityItem>> GetVanityItemsByType(EVanityItemType type) const;
  std::vector<std::shared_ptr<Data::VanityItem>> GetItemsInVanityPack(const std::string& vanityPackId) const;
  std::shared_ptr<Data::VanityPack> GetVanityPackByCaseFileId(const std::string& caseFileId) const;
  std::vector<std::shared_ptr<Data::VanityItem>> GetVanityItemsAvailableForAIPlayer(
      const Host::IVanityRules& vanityRules, bool allowAll) const;

  // [SECTION] Platform
  std::shared_ptr<Status> GetStatusByType(EStatus status) const;
  std::shared_ptr<StatusParameter> GetStatusParameterByType(EStatusParameter type) const;
  std::vector<Qzt::Achievements::Achievement> GetAchievements() const;
  std::vector<Qzt::Achievements::AchievementStat> GetAchievementStats() const;
  // 0 for a bundle that no add-on package lists.
  int GetAssetBundleAocIndex(const std::string& assetBundleName) const;

  std::string GenerateUserName() const;
  const std::shared_ptr<UserNames>& GetUserNames() const { return m_UserNames; }

  // Rebuilds the card cache and the note rules.
  void _CacheData();

protected:
  Collections _LoadMetadataCollections() override;

private:
  // The records of a kind; empty when the content has no collection of it.
  template <class T>
  std::vector<std::shared_ptr<T>> _GetAll(EVeskoDataType kind) const {
    if (!HasMetadataOfType(kind)) return {};
    return GetMetadataCollectionArray<T>(kind);
  }
  template <class T>
  std::shared_ptr<T> _GetRecord(EVeskoDataType kind, const std::string& id) const {
    return GetMetadata<T>(kind, id);
  }

  void _CacheCards();
  void _CacheNoteRules();
  void _CacheThemes();
  void _BuildBoards();
  void _LoadAIStrategies();
  void _CacheScores();
  void _CacheAudio();
  void _CacheAddOnPackages();
  void _LoadUserNames();

  std::shared_ptr<ContentSource> m_Source;

  Qzt::DataStore::OrderedMap<std::string, int> m_AssetBundleAocIndexes;
  std::string m_DefaultThemeId;
  std::string m_DefaultCardBackVanityItemId;
  std::string m_DefaultViriSheetStyleVanityItemId;
  std::string m_DefaultDiceVanityItemId;
  std::string m_DefaultAvatarVanityItemId;
  Qzt::DataStore::OrderedMap<std::string, std::shared_ptr<Board>> m_Boards;
  Qzt::DataStore::OrderedMap<std::string, std::shared_ptr<Theme>> m_Themes;
  Qzt::DataStore::OrderedMap<std::string, std::shared_ptr<GameBoard>> m_GameBoards;
  Qzt::DataStore::OrderedMap<Score::EScoreComponent, std::shared_ptr<Score>> m_ScoreComponents;
  Qzt::DataStore::OrderedMap<std::string, std::shared_ptr<Audio>> m_Audio;
  Qzt::DataStore::OrderedMap<std::string, std::shared_ptr<Card>> m_CardCache;
  std::shared_ptr<UserNames> m_UserNames;
  Qzt::DataStore::OrderedMap<Data::EViriSheetNote, std::shared_ptr<ViriSheetNote>> m_ViriSheetNotesConfigurations;
  mutable Qzt::DataStore::OrderedMap<std::string, std::shared_ptr<MatCap>> m_MatCapConfigurations;
};

}  // namespace Vesko::DataStore
