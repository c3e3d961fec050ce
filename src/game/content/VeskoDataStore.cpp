/*
 * Loads the game's content and answers lookups on it, from cards and boards to cosmetics and
 * platform records. Init fills the caches from the loaded records in a fixed order; where it meets
 * a key twice, the first entry is kept and the clash is logged. Queries then read either a cache,
 * keyed by id, enum value or upper-cased name, or the records of one type through _GetAll and
 * _GetRecord. A lookup that finds nothing returns null, an empty value or zero, in some cases with
 * a log entry. The selection of suspects for computer seats builds on these lookups and adds the
 * random order.
 */
#include "game/content/VeskoDataStore.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <unordered_set>

#include "core/logging/M.h"
#include "engine/core/Random.h"
#include "game/ai/AIStrategyManager.h"
#include "game/board/GameBoard.h"
#include "game/content/AIConfig.h"
#include "game/content/AIThinkingTimes.h"
#include "game/content/AOC.h"
#include "game/content/Achievement.h"
#include "game/content/AchievementStat.h"
#include "game/content/Audio.h"
#include "game/content/Board.h"
#include "game/content/BotsConfig.h"
#include "game/content/CardDeck.h"
#include "game/content/CaseFileTask.h"
#include "game/content/ContentTypes.h"
#include "game/content/GameDifficulty.h"
#include "game/content/MatCap.h"
#include "game/content/ResourceContentSource.h"
#include "game/content/Room.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/content/Token.h"
#include "game/content/UserNames.h"
#include "game/content/VanityItem.h"
#include "game/content/VanityPack.h"
#include "game/content/ViriSheetAssistantMode.h"
#include "game/content/ViriSheetNote.h"
#include "game/content/Weapon.h"
#include "game/host/IVanityRules.h"
#include "game/utils/SeededRandom.h"
#include "game/utils/UCollections.h"

namespace Vesko::DataStore {

using QztLogger::M;

namespace {

// Upper case in the invariant culture; content names are ASCII.
std::string ToUpperInvariant(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// An empty text counts as blank, since all_of is true for an empty range.
bool IsNullOrWhiteSpace(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Keeps the order of the input and gives an empty list when nothing matches. Every pointer is
// dereferenced, so the input must not hold nulls; a list from GetCardsById could.
template <class T>
std::vector<std::shared_ptr<T>> OfTheme(const std::vector<std::shared_ptr<T>>& cards, const std::string& themeId) {
  std::vector<std::shared_ptr<T>> result;
  for (const auto& card : cards) {
    if (card->ThemeId == themeId) result.push_back(card);
  }
  return result;
}

}  // namespace

// A null source is replaced by a ResourceContentSource, so m_Source is set from here on and the
// loading methods use it without a check. The content types are registered here so that this comes
// before any load through this object.
VeskoDataStore::VeskoDataStore(std::shared_ptr<ContentSource> source)
    : m_Source(source ? std::move(source) : std::make_shared<ResourceContentSource>()),
      m_DefaultCardBackVanityItemId("BaseCardBack"),
      m_DefaultViriSheetStyleVanityItemId("BaseViriSheet"),
      m_DefaultDiceVanityItemId("BaseDice"),
      m_DefaultAvatarVanityItemId("BaseAvatar") {
  RegisterContentTypes();
}

VeskoDataStore::~VeskoDataStore() = default;

VeskoDataStore::Collections VeskoDataStore::_LoadMetadataCollections() { return m_Source->LoadMetadataCollections(); }

// Turns a std::exception that leaves Load into a log entry and false, for callers that do not want
// to handle exceptions themselves.
bool VeskoDataStore::TryLoad() {
  try {
    Load();
    return true;
  } catch (const std::exception& e) {
    M::LogError(kLogChannel, std::string("Content could not be loaded: ") + e.what());
    return false;
  }
}

// [SECTION] Init

void VeskoDataStore::Init(const Collections& collections) {
  // Each step reads what the steps before it cached.
  DataStore::Init(collections);
  _CacheCards();
  _CacheNoteRules();
  _CacheThemes();
  // Hands this store to each GameBoard while Init is still running. Cards, note rules and themes
  // are cached by then; scores, sounds and add-on packages come later, so a board's Init must not
  // depend on them.
  _BuildBoards();
  _LoadAIStrategies();
  _CacheScores();
  _CacheAudio();
  _CacheAddOnPackages();
  _LoadUserNames();
}

// Both steps clear their cache before filling it, so running them here as well as from Init gives
// the same result and no false duplicates.
void VeskoDataStore::_CacheData() {
  _CacheCards();
  _CacheNoteRules();
}

// Suspects, weapons and rooms share one id space. They are added in that order, so a weapon with
// the id of a suspect is logged and left out of the cache, and GetCardById returns the suspect.
void VeskoDataStore::_CacheCards() {
  m_CardCache.clear();
  const auto add = [this](const std::shared_ptr<Card>& card) {
    if (!m_CardCache.TryAdd(card->UniqueId, card)) {
      M::LogError(kLogChannel, "Duplicate card id '" + card->UniqueId + "'; the first card is kept");
    }
  };
  for (const auto& suspect : GetMetadataCollectionArray<Suspect>(EVeskoDataType::Suspect)) add(suspect);
  for (const auto& weapon : GetMetadataCollectionArray<Weapon>(EVeskoDataType::Weapon)) add(weapon);
  for (const auto& room : GetMetadataCollectionArray<Room>(EVeskoDataType::Room)) add(room);
}

// The key is the note and not the record's id: two rules with different ids clash when they
// describe the same note.
void VeskoDataStore::_CacheNoteRules() {
  m_ViriSheetNotesConfigurations.clear();
  for (const auto& rule : GetMetadataCollectionArray<ViriSheetNote>(EVeskoDataType::ViriSheetNote)) {
    if (!m_ViriSheetNotesConfigurations.TryAdd(rule->Note, rule)) {
      M::LogError(kLogChannel, "Duplicate note rule " + rule->UniqueId + "; the first rule of its note is kept");
    }
  }
}

void VeskoDataStore::_CacheThemes() {
  m_Themes.clear();
  for (const auto& theme : GetMetadataCollectionArray<Theme>(EVeskoDataType::Theme)) {
    if (!m_Themes.TryAdd(theme->UniqueId, theme)) {
      M::LogError(kLogChannel, "Duplicate theme id '" + theme->UniqueId + "'; the first theme is kept");
      // Skips the default-theme step below, so a rejected duplicate cannot become the default.
      continue;
    }
    // The default is the first kept theme with an empty LocationIAP. With A (set), B (empty) and C
    // (empty) in that order, B is chosen. An id that is already set is left alone.
    if (m_DefaultThemeId.empty() && theme->LocationIAP.empty()) m_DefaultThemeId = theme->UniqueId;
  }
}

// Both board caches are cleared and filled together under the same ids. A duplicate is skipped
// before its GameBoard is built, so each kept Board has exactly one GameBoard.
void VeskoDataStore::_BuildBoards() {
  m_Boards.clear();
  m_GameBoards.clear();
  for (const auto& board : GetMetadataCollectionArray<Board>(EVeskoDataType::Board)) {
    // The board id is the stored object's name, which is its unique id.
    const std::string& boardId = board->UniqueId;
    if (!m_Boards.TryAdd(boardId, board)) {
      M::LogError(kLogChannel, "Duplicate board id '" + boardId + "'; the first board is kept");
      continue;
    }
    auto gameBoard = std::make_shared<GameBoard>(boardId);
    gameBoard->Init(*this);
    m_GameBoards.TryAdd(boardId, std::move(gameBoard));
  }
}

void VeskoDataStore::_LoadAIStrategies() {
  // A difficulty whose strategy did not build would play every seat of it on
  // fallback choices without a word: such content does not load.
  std::string failures;
  if (!AI::AIStrategyManager::LoadStrategies(
          GetMetadataCollectionArray<AIConfig>(EVeskoDataType::AIConfig),
          GetMetadataCollectionArray<AIThinkingTimes>(EVeskoDataType::AIThinkingTimes),
          GetMetadataCollectionArray<BotsConfig>(EVeskoDataType::BotsConfig), &failures)) {
    // The exception leaves Init at this point, so the steps after this one do not run. Compare
    // _LoadUserNames, where missing content is only logged.
    throw Qzt::DataStore::DataStoreException("The computer strategies do not load: " + failures);
  }
}

// Keyed by component, so each component has one value and GetScoreComponentValue needs no search.
void VeskoDataStore::_CacheScores() {
  m_ScoreComponents.clear();
  for (const auto& score : GetMetadataCollectionArray<Score>(EVeskoDataType::Score)) {
    if (!m_ScoreComponents.TryAdd(score->Component, score)) {
      M::LogError(kLogChannel, "Duplicate score record " + score->UniqueId + "; the first of its component is kept");
    }
  }
}

// Names are stored in upper case, so "Ding" and "DING" are the same sound and the second one is
// rejected. GetAudio has to convert its argument in the same way, or it would miss entries.
void VeskoDataStore::_CacheAudio() {
  m_Audio.clear();
  for (const auto& audio : GetMetadataCollectionArray<Audio>(EVeskoDataType::Audio)) {
    if (!m_Audio.TryAdd(ToUpperInvariant(audio->Name), audio)) {
      M::LogError(kLogChannel, "Duplicate sound name '" + audio->Name + "'; the first sound is kept");
    }
  }
}

// Turns the packages inside out: from a list of bundles per package to a package index per bundle.
// A package with three bundles gives three entries with the same index.
void VeskoDataStore::_CacheAddOnPackages() {
  m_AssetBundleAocIndexes.clear();
  for (const auto& aoc : GetMetadataCollectionArray<AOC>(EVeskoDataType::AOC)) {
    for (const std::string& bundle : aoc->AssetBundleNames) {
      if (!m_AssetBundleAocIndexes.TryAdd(bundle, aoc->AOCIndex)) {
        M::LogError(kLogChannel, "Asset bundle '" + bundle + "' is listed by more than one add-on package");
      }
    }
  }
}

// Missing word lists do not stop the load. m_UserNames stays null, and GenerateUserName checks for
// that.
void VeskoDataStore::_LoadUserNames() {
  m_UserNames = m_Source->LoadUserNames();
  if (!m_UserNames) M::LogError(kLogChannel, "Could not load the display-name word lists (DataStore/UserNames)");
}

// [SECTION] Cards

std::shared_ptr<Card> VeskoDataStore::GetCardById(const std::string& cardId) const {
  // Find gives a pointer to the cached entry or null. A miss is logged and returned as null, so
  // callers have to check the result.
  if (const auto* card = m_CardCache.Find(cardId)) return *card;
  M::LogError(kLogChannel, "unable to find card with id '" + cardId + "'");
  return nullptr;
}

// The result has the length and order of the input, with null for each unknown id: a known, an
// unknown and a known id give card, null, card. Callers can match by index but must check each
// entry.
std::vector<std::shared_ptr<Card>> VeskoDataStore::GetCardsById(const std::vector<std::string>& cardIds) const {
  std::vector<std::shared_ptr<Card>> cards;
  cards.reserve(cardIds.size());
  for (const auto& id : cardIds) cards.push_back(GetCardById(id));
  return cards;
}

// An unknown id is logged by GetCardById, while the id of a weapon or room gives null without a
// log entry, because only the cast fails.
std::shared_ptr<Suspect> VeskoDataStore::GetSuspectById(const std::string& suspectId) const {
  return std::dynamic_pointer_cast<Suspect>(GetCardById(suspectId));
}

// Unlike GetCardsById, this drops unknown ids and cards that are not suspects, so the result can
// be shorter than the input and its indexes need not match.
VeskoDataStore::SuspectList VeskoDataStore::GetSuspectsById(const std::vector<std::string>& suspectIds) const {
  SuspectList suspects;
  for (const auto& card : GetCardsById(suspectIds)) {
    if (auto suspect = std::dynamic_pointer_cast<Suspect>(card)) suspects.push_back(std::move(suspect));
  }
  return suspects;
}

std::vector<std::string> VeskoDataStore::GetAllCardIds() const { return m_CardCache.Keys(); }

// Walks the merged card cache, so cards rejected there as duplicates do not appear.
std::vector<std::shared_ptr<Card>> VeskoDataStore::GetCategoryCards(ECardCategory category) const {
  std::vector<std::shared_ptr<Card>> cards;
  for (const auto& [id, card] : m_CardCache) {
    if (card->Category == category) cards.push_back(card);
  }
  return cards;
}

std::vector<std::shared_ptr<Card>> VeskoDataStore::GetCategoryCardsForTheme(ECardCategory category,
                                                                            const std::string& themeId) const {
  return OfTheme(GetCategoryCards(category), themeId);
}

// Reads by content type through _GetAll instead of filtering m_CardCache as GetCategoryCards does.
VeskoDataStore::SuspectList VeskoDataStore::GetAllSuspects() const {
  return _GetAll<Suspect>(EVeskoDataType::Suspect);
}

VeskoDataStore::SuspectList VeskoDataStore::GetSuspectsForTheme(const std::string& themeId) const {
  return OfTheme(GetAllSuspects(), themeId);
}

std::vector<std::shared_ptr<Weapon>> VeskoDataStore::GetWeaponsForTheme(const std::string& themeId) const {
  return OfTheme(_GetAll<Weapon>(EVeskoDataType::Weapon), themeId);
}

std::vector<std::shared_ptr<Room>> VeskoDataStore::GetRoomsForTheme(const std::string& themeId) const {
  return OfTheme(_GetAll<Room>(EVeskoDataType::Room), themeId);
}

std::vector<std::string> VeskoDataStore::GetSuspectIdsForTheme(const std::string& themeId) const {
  std::vector<std::string> ids;
  for (const auto& suspect : GetSuspectsForTheme(themeId)) ids.push_back(suspect->UniqueId);
  return ids;
}

// Room ids are the theme id, an underscore and the short id: "Manor" and "Hall" look for
// "Manor_Hall". The room's ThemeId must match as well, since only that theme's rooms are searched.
// A miss returns null without a log entry.
std::shared_ptr<Room> VeskoDataStore::GetRoom(const std::string& themeId, const std::string& roomId) const {
  const std::string uniqueId = themeId + "_" + roomId;
  for (const auto& room : GetRoomsForTheme(themeId)) {
    if (room->UniqueId == uniqueId) return room;
  }
  return nullptr;
}

// The comparison is exact, including case, and the first room with the name is returned.
std::shared_ptr<Room> VeskoDataStore::GetRoomByName(const std::string& themeId, const std::string& roomName) const {
  for (const auto& room : GetRoomsForTheme(themeId)) {
    if (room->Name == roomName) return room;
  }
  return nullptr;
}

// [SECTION] Tokens and suspect selection

std::vector<std::shared_ptr<Token>> VeskoDataStore::GetTokensForSuspectId(const std::string& suspectId) const {
  std::vector<std::shared_ptr<Token>> tokens;
  for (const auto& token : _GetAll<Token>(EVeskoDataType::Token)) {
    if (token->SuspectId == suspectId) tokens.push_back(token);
  }
  return tokens;
}

std::string VeskoDataStore::GetValidAITokenForSuspect(const std::string& suspectId) const {
  std::vector<std::string> ids;
  for (const auto& token : GetTokensForSuspectId(suspectId)) {
    // Tokens with "preorder" in their id are kept from computer players; the search is
    // case-sensitive.
    if (token->UniqueId.find("preorder") == std::string::npos) ids.push_back(token->UniqueId);
  }
  // This check has to come before the draw, which needs at least one entry to index.
  if (ids.empty()) {
    M::LogError(kLogChannel, "Suspect '" + suspectId + "' has no token a computer player can use");
    return {};
  }
  // The upper bound of Range is exclusive, so three ids give an index from 0 to 2.
  return ids[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(ids.size())))];
}

// Applies no filter: every suspect is returned, and the selection for computer seats starts from
// this list.
VeskoDataStore::SuspectList VeskoDataStore::GetSuspectsAvailableForPlayer() const { return GetAllSuspects(); }

// Without a chosen theme, all suspects go straight to RandomiseAndFilterSuspects. With one, the
// list is first narrowed to that theme's untaken suspects and widened again if they are too few.
// The minimum is compared before taken characters are removed by colour, so the returned map can
// hold fewer characters than asked for.
VeskoDataStore::SuspectsByColour VeskoDataStore::GetSuspectsAvailableForAIPlayer(
    const std::vector<std::string>& alreadyTakenSuspects, const std::optional<std::string>& chosenTheme,
    int minimumSuspectsRequired) const {
  SuspectList suspects = GetSuspectsAvailableForPlayer();
  if (chosenTheme) {
    const std::unordered_set<std::string> taken(alreadyTakenSuspects.begin(), alreadyTakenSuspects.end());
    SuspectList untaken;
    for (const auto& suspect : suspects) {
      if (!taken.count(suspect->UniqueId)) untaken.push_back(suspect);
    }
    SuspectList candidates = OfTheme(untaken, *chosenTheme);
    if (static_cast<int>(candidates.size()) < minimumSuspectsRequired) {
      // Every theme's version of a character the chosen theme cannot offer.
      std::unordered_set<std::string> offered;
      for (const auto& candidate : candidates) offered.insert(candidate->ColourId);
      // The set of offered colours is not extended in this loop, so all untaken versions of a
      // missing character are added, not just the first. With a minimum of 6 and 4 candidates,
      // every untaken suspect of any other colour joins, which can bring the list well above 6.
      for (const auto& suspect : untaken) {
        if (!offered.count(suspect->ColourId)) candidates.push_back(suspect);
      }
    }
    suspects = std::move(candidates);
  }
  return RandomiseAndFilterSuspects(suspects, alreadyTakenSuspects, chosenTheme);
}

// Groups the suspects by ColourId, leaves out characters already taken and shuffles each group. A
// colour without a remaining suspect has no entry in the map.
VeskoDataStore::SuspectsByColour VeskoDataStore::RandomiseAndFilterSuspects(
    const SuspectList& suspects, const std::vector<std::string>& alreadyTakenSuspects,
    const std::optional<std::string>& chosenTheme) const {
  const SuspectList copy = suspects;
  // A character can be taken once, whatever its theme.
  std::unordered_set<std::string> takenColours;
  for (const std::string& id : alreadyTakenSuspects) {
    // An empty id names no suspect; skipping it also avoids the error GetCardById would log.
    if (id.empty()) continue;
    // Taking one version blocks the whole colour, so the same character in another theme is left
    // out too.
    if (auto suspect = GetSuspectById(id)) takenColours.insert(suspect->ColourId);
  }
  SuspectsByColour byColour;
  for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
    if (takenColours.count((*it)->ColourId)) continue;
    byColour[(*it)->ColourId].push_back(*it);
  }
  // The seed is a number from 0 to 99. One generator serves all groups in turn, so the order of
  // each group depends on the groups shuffled before it.
  Utils::SeededRandom random(Engine::Random::Range(0, 100));
  const bool preferTheme = chosenTheme && !chosenTheme->empty();
  for (auto& [colour, list] : byColour) {
    U::Shuffle(list, random);
    if (preferTheme) {
      // Moves the chosen theme's suspects to the front. It must follow the shuffle, which would
      // undo it, and it is stable so that both parts keep their random order: B1, A1, B2 with
      // theme A becomes A1, B1, B2.
      std::stable_partition(list.begin(), list.end(),
                            [&](const std::shared_ptr<Suspect>& s) { return s->ThemeId == *chosenTheme; });
    }
  }
  return byColour;
}

// [SECTION] Themes and boards

std::shared_ptr<Theme> VeskoDataStore::GetThemeById(const std::string& themeId) const {
  // An unknown id gives null without a log entry; VanityPack::GetDisplayName relies on the null to
  // try its next source.
  const auto* theme = m_Themes.Find(themeId);
  return theme ? *theme : nullptr;
}

std::vector<std::shared_ptr<Theme>> VeskoDataStore::GetAllThemes() const {
  return _GetAll<Theme>(EVeskoDataType::Theme);
}

std::shared_ptr<Theme> VeskoDataStore::GetThemeByBoardId(const std::string& boardId) const {
  // Matches by substring, not equality: a theme with BoardId "Manor" is found for the board
  // "Manor_Large". When several themes match, the first in cache order is returned.
  for (const auto& [id, theme] : m_Themes) {
    if (boardId.find(theme->BoardId) != std::string::npos) return theme;
  }
  return nullptr;
}

std::shared_ptr<Board> VeskoDataStore::GetBoardById(const std::string& boardId) const {
  const auto* board = m_Boards.Find(boardId);
  return board ? *board : nullptr;
}

// Returns the shared GameBoard built during Init, not a fresh one, so a change made through the
// pointer is seen by every holder.
std::shared_ptr<GameBoard> VeskoDataStore::GetGameBoardById(const std::string& boardId) const {
  const auto* board = m_GameBoards.Find(boardId);
  return board ? *board : nullptr;
}

std::vector<std::string> VeskoDataStore::GetBoardIds() const { return m_Boards.Keys(); }

// [SECTION] Rules

std::shared_ptr<CardDeck> VeskoDataStore::GetCardDeck(const std::string& cardDeckId) const {
  return _GetRecord<CardDeck>(EVeskoDataType::CardDeck, cardDeckId);
}

std::shared_ptr<ViriSheetAssistantMode> VeskoDataStore::GetViriSheetAssistantMode(
    const std::string& assistantModeId) const {
  return _GetRecord<ViriSheetAssistantMode>(EVeskoDataType::ViriSheetAssistantMode, assistantModeId);
}

std::vector<std::shared_ptr<ViriSheetAssistantMode>> VeskoDataStore::GetViriSheetAssistantModes() const {
  return _GetAll<ViriSheetAssistantMode>(EVeskoDataType::ViriSheetAssistantMode);
}

std::shared_ptr<ViriSheetNote> VeskoDataStore::GetViriSheetNoteConfiguration(Data::EViriSheetNote note) const {
  const auto* rule = m_ViriSheetNotesConfigurations.Find(note);
  return rule ? *rule : nullptr;
}

std::shared_ptr<GameDifficulty> VeskoDataStore::GetGameDifficulty(const std::string& gameDifficulty) const {
  return _GetRecord<GameDifficulty>(EVeskoDataType::GameDifficulty, gameDifficulty);
}

std::vector<std::shared_ptr<GameDifficulty>> VeskoDataStore::GetGameDifficulties(bool selectablesOnly) const {
  std::vector<std::shared_ptr<GameDifficulty>> result;
  for (const auto& difficulty : _GetAll<GameDifficulty>(EVeskoDataType::GameDifficulty)) {
    // With selectablesOnly false, the difficulties not marked Selectable are included too.
    if (!selectablesOnly || difficulty->Selectable) result.push_back(difficulty);
  }
  return result;
}

// A missing record counts as 0 points. A stored value of 0 looks the same to the caller; only the
// log entry tells them apart.
int VeskoDataStore::GetScoreComponentValue(Score::EScoreComponent component) const {
  if (const auto* score = m_ScoreComponents.Find(component)) return (*score)->Value;
  M::LogError(kLogChannel, "No score record for the component " + Engine::Json::EnumToString(component));
  return 0;
}

// [SECTION] Sounds and looks

std::shared_ptr<Audio> VeskoDataStore::GetAudio(const std::string& name) const {
  if (const auto* audio = m_Audio.Find(ToUpperInvariant(name))) return *audio;
  M::LogWarning(kLogChannel, "Failed to get audio file " + name);
  return nullptr;
}

// Fills its cache on demand: the first request for a reference searches the records, later ones
// take the cached entry. A miss is not remembered, so an unknown reference is searched for again
// on each call.
std::shared_ptr<MatCap> VeskoDataStore::GetMatCapConfiguration(const std::string& reference) const {
  if (const auto* cached = m_MatCapConfigurations.Find(reference)) return *cached;
  for (const auto& matcap : _GetAll<MatCap>(EVeskoDataType::MatCap)) {
    if (matcap->Reference == reference) {
      m_MatCapConfigurations.TryAdd(reference, matcap);
      return matcap;
    }
  }
  return nullptr;
}

// [SECTION] Case files

std::shared_ptr<CaseFileTask> VeskoDataStore::GetCaseFileTask(ECaseFilePage page, int level) const {
  for (const auto& task : _GetAll<CaseFileTask>(EVeskoDataType::CaseFileTask)) {
    // Page and level must both match; the first such task in stored order is returned.
    if (task->Page == page && task->Level == level) return task;
  }
  M::LogError(kLogChannel, "No case-file task of the page " + Engine::Json::EnumToString(page) + " at level " +
                               std::to_string(level));
  return nullptr;
}

std::vector<std::shared_ptr<CaseFileTask>> VeskoDataStore::GetCaseFileTasksForPage(
    ECaseFilePage page, const std::optional<std::string>& extraCaseFileIdFilter) const {
  std::vector<std::shared_ptr<CaseFileTask>> tasks;
  for (const auto& task : _GetAll<CaseFileTask>(EVeskoDataType::CaseFileTask)) {
    if (task->Page != page) continue;
    // Without a filter, all tasks of the page pass. With the filter "X", tasks whose
    // ExtraCaseFileId is blank or "X" pass and one with "Y" is skipped, so tasks not tied to an
    // extra case file are part of every result.
    if (extraCaseFileIdFilter && !IsNullOrWhiteSpace(task->ExtraCaseFileId) &&
        task->ExtraCaseFileId != *extraCaseFileIdFilter) {
      continue;
    }
    tasks.push_back(task);
  }
  // The stable sort keeps tasks of equal level in their stored order.
  std::stable_sort(tasks.begin(), tasks.end(), [](const auto& a, const auto& b) { return a->Level < b->Level; });
  return tasks;
}

// [SECTION] Cosmetics

std::shared_ptr<Data::VanityItem> VeskoDataStore::GetVanityItem(const std::string& vanityItemId) const {
  return _GetRecord<Data::VanityItem>(EVeskoDataType::VanityItem, vanityItemId);
}

std::vector<std::shared_ptr<Data::VanityItem>> VeskoDataStore::GetVanityItemsByType(EVanityItemType type) const {
  std::vector<std::shared_ptr<Data::VanityItem>> items;
  for (const auto& item : _GetAll<Data::VanityItem>(EVeskoDataType::VanityItem)) {
    if (item->Type == type) items.push_back(item);
  }
  return items;
}

std::vector<std::shared_ptr<Data::VanityItem>> VeskoDataStore::GetItemsInVanityPack(
    const std::string& vanityPackId) const {
  std::vector<std::shared_ptr<Data::VanityItem>> items;
  for (const auto& item : _GetAll<Data::VanityItem>(EVeskoDataType::VanityItem)) {
    if (item->VanityPackId == vanityPackId) items.push_back(item);
  }
  return items;
}

// Two passes give a theme match priority over an extra case file match, wherever the packs stand
// in the list. A single loop testing both fields would return whichever pack came first.
std::shared_ptr<Data::VanityPack> VeskoDataStore::GetVanityPackByCaseFileId(const std::string& caseFileId) const {
  const auto packs = _GetAll<Data::VanityPack>(EVeskoDataType::VanityPack);
  for (const auto& pack : packs) {
    if (pack->ThemeId == caseFileId) return pack;
  }
  for (const auto& pack : packs) {
    if (pack->ExtraCaseFileId == caseFileId) return pack;
  }
  return nullptr;
}

std::vector<std::shared_ptr<Data::VanityItem>> VeskoDataStore::GetVanityItemsAvailableForAIPlayer(
    const Host::IVanityRules& vanityRules, bool allowAll) const {
  std::vector<std::shared_ptr<Data::VanityItem>> items;
  for (const auto& item : _GetAll<Data::VanityItem>(EVeskoDataType::VanityItem)) {
    // With allowAll set, the rules are not consulted at all.
    if (allowAll || vanityRules.CanBeEquipped(*item)) items.push_back(item);
  }
  return items;
}

// [SECTION] Platform

std::shared_ptr<Status> VeskoDataStore::GetStatusByType(EStatus status) const {
  // Records store the status as text, so the value is turned into its member name first:
  // EStatus::InLobby finds the record whose Type is "InLobby".
  const std::string name = Engine::Json::EnumToString(status);
  for (const auto& record : _GetAll<Status>(EVeskoDataType::Status)) {
    if (record->Type == name) return record;
  }
  return nullptr;
}

std::shared_ptr<StatusParameter> VeskoDataStore::GetStatusParameterByType(EStatusParameter type) const {
  const std::string name = Engine::Json::EnumToString(type);
  for (const auto& record : _GetAll<StatusParameter>(EVeskoDataType::StatusParameter)) {
    // Key holds the member name, such as "ROOM_CODE", and is compared exactly; no match gives null
    // without a log entry.
    if (record->Key == name) return record;
  }
  return nullptr;
}

// Converts each stored record into the platform-facing type, so callers get values and not
// pointers into the store.
std::vector<Qzt::Achievements::Achievement> VeskoDataStore::GetAchievements() const {
  std::vector<Qzt::Achievements::Achievement> achievements;
  for (const auto& record : _GetAll<Achievement>(EVeskoDataType::Achievement)) {
    achievements.push_back(record->ToAchievement());
  }
  return achievements;
}

std::vector<Qzt::Achievements::AchievementStat> VeskoDataStore::GetAchievementStats() const {
  std::vector<Qzt::Achievements::AchievementStat> stats;
  for (const auto& record : _GetAll<AchievementStat>(EVeskoDataType::AchievementStat)) {
    stats.push_back(record->ToAchievementStat());
  }
  return stats;
}

// A bundle that no package lists gives 0, so a package with the index 0 could not be told apart
// from no package.
int VeskoDataStore::GetAssetBundleAocIndex(const std::string& assetBundleName) const {
  const int* index = m_AssetBundleAocIndexes.Find(assetBundleName);
  return index ? *index : 0;
}

std::string VeskoDataStore::GenerateUserName() const {
  // The lists can be missing even after a successful load, and the caller then gets an empty name.
  if (!m_UserNames) {
    M::LogError(kLogChannel, "No display-name word lists are loaded");
    return {};
  }
  return m_UserNames->GenerateName();
}

}  // namespace Vesko::DataStore
