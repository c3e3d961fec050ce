/*
 * Scores a match against case-file tasks: each evaluator turns the match's actions and state into
 * a number, largely through MatchReadings. A table pairs each evaluator's class name with its
 * parameter types and a factory. FindEvaluatorsWithParameters looks up a task's method there,
 * converts the text parameters to typed values and builds one evaluator per distinct full method
 * name; CheckMethod runs the same lookup and conversion but returns the problem as text. The
 * parameter list and the factory of an entry must agree, because the factories read the values by
 * position and type.
 */
#include "progression/CaseFileTaskEvaluators.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <unordered_map>

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionSuggest.h"
#include "game/board/GameBoard.h"
#include "game/content/Card.h"
#include "game/content/CaseFileTask.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/PlayerData.h"
#include "game/state/PlayerScoreEntry.h"
#include "game/state/ScoreController.h"
#include "progression/CaseFileTaskEvaluator.h"
#include "progression/MatchReadings.h"

namespace Vesko {

using DataStore::CaseFileTask;
using DataStore::ECardCategory;
using DataStore::VeskoDataStore;
using Data::GameData;
namespace R = MatchReadings;

Data::GameCardSet CaseFileTaskEvaluator::_GetCardForCategory(Data::GameCardSet cardSet, const GameData& gameData,
                                                             ECardCategory category) {
  return R::CardsOfCategory(cardSet, gameData, category);
}

namespace {

std::string Lower(std::string text) {
  // The lambda takes an unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold. It works byte by byte, so letters that take several
  // bytes are not folded.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// These plurals end up in the storage key of SuggestedAllCaseFileTaskEvaluator; changing one would
// start a new list, and cards already counted would count again.
std::string CategoryName(ECardCategory category) {
  switch (category) {
    case ECardCategory::Suspect: return "Suspects";
    case ECardCategory::Weapon: return "Weapons";
    case ECardCategory::Room: return "Rooms";
    case ECardCategory::Count: break;
  }
  return Engine::Json::EnumToString(category) + "s";
}

using Suggestions = std::vector<std::shared_ptr<const Action::ActionSuggest>>;
// Shared by the evaluators that go through suggestions, so that they agree on which actions belong
// to the local player.
Suggestions LocalSuggestions(const GameData& gameData, const LocalGameData& local) {
  return R::LocalActions<Action::ActionSuggest>(gameData, local);
}

// [SECTION] Plain evaluators

class CrimeSceneGamePlayedCaseFileTaskEvaluator : public CaseFileTaskEvaluator {
public:
  // A match that is still running counts as played once the local player is out of it; with no
  // local player only an ended match counts.
  int EvaluateProgress(const VeskoDataStore&, const GameData& gameData, const LocalGameData& local,
                       const CaseFileTask&, const std::string&) const override {
    if (gameData.Ended()) return 1;
    const auto player = R::LocalPlayer(gameData, local);
    return player && player->Out() ? 1 : 0;
  }
};

class CrimeScenePointsGainedCaseFileTaskEvaluator : public CaseFileTaskEvaluator {
public:
  // Returns the score itself rather than 0 or 1. It comes from the static ScoreController and not
  // from gameData, so the controller has to hold the scores of the same match.
  int EvaluateProgress(const VeskoDataStore&, const GameData& gameData, const LocalGameData& local,
                       const CaseFileTask&, const std::string&) const override {
    if (!gameData.Ended()) return 0;
    const auto entry = Data::ScoreController::GetPlayerScoreEntry(R::LocalPlayerId(local));
    return entry ? entry->FinalScore : 0;
  }
};

bool LocalPlayerWon(const GameData& gameData, const LocalGameData& local) {
  const std::string id = R::LocalPlayerId(local);
  // The empty id is ruled out first, so a missing local player cannot equal an empty winner id.
  // The optional is tested before it is dereferenced, so a match without a winner gives false.
  return !id.empty() && gameData.WinnerPlayerId() && *gameData.WinnerPlayerId() == id;
}

class CrimeSceneGamesWonCaseFileTaskEvaluator : public CaseFileTaskEvaluator {
public:
  int EvaluateProgress(const VeskoDataStore&, const GameData& gameData, const LocalGameData& local,
                       const CaseFileTask&, const std::string&) const override {
    return LocalPlayerWon(gameData, local) ? 1 : 0;
  }
};

class SuggestedAllCaseFileTaskEvaluator : public CaseFileTaskEvaluatorOf<ECardCategory> {
public:
  using CaseFileTaskEvaluatorOf::CaseFileTaskEvaluatorOf;
  // Counts the cards of the category that the local player suggested and that the stored list does
  // not hold yet, then stores the longer list. With A and B stored and suggestions naming A, C and
  // C, only the first C counts: the result is 1 and A, B, C are stored. Because of that write, a
  // repeated call for the same match finds nothing new and returns 0.
  int EvaluateProgress(const VeskoDataStore&, const GameData& gameData, const LocalGameData& local,
                       const CaseFileTask& task, const std::string& extraData) const override {
    using Qzt::Storage::PersistentStorage;
    // Without storage there is no record of what was counted before, so nothing is counted.
    if (!PersistentStorage::Handler()) return 0;
    // One list is kept per theme, task, page and category. Theme t1, task 7, extra data s2 and the
    // weapon category give casefile_t1_7_s2_unique_Weapons; with empty extra data the s2 part and
    // its underscore drop out.
    const std::string key = "casefile_" + gameData.ThemeId().value_or("") + "_" + task.UniqueId +
                            (extraData.empty() ? "" : "_" + extraData) + "_unique_" + CategoryName(m_Value);
    std::vector<std::string> seen = PersistentStorage::GetStringArray(key);
    const auto& deck = gameData.CardDeck();
    int count = 0;
    for (const auto& suggestion : LocalSuggestions(gameData, local)) {
      const Data::GameCardSet cards = _GetCardForCategory(suggestion->Suggestion(), gameData, m_Value);
      // The ids cannot be resolved without a deck, so the loop stops with a count of 0 and the
      // list is written back unchanged.
      if (!deck) break;
      for (std::int64_t card : cards.Unpack()) {
        const std::string& id = deck->GetCardIdByGameCardId(Data::GameCardId(card));
        // The list outlives the match, so it is compared by card id and not by the number the card
        // has in this match's deck. It also grows inside the loop, which keeps a repeat within one
        // match from counting twice.
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        seen.push_back(id);
        ++count;
      }
    }
    PersistentStorage::SetStringArray(key, seen);
    return count;
  }
};

class CorrectlyAccuseCaseFileTaskEvaluator : public CaseFileTaskEvaluatorOf<ECardCategory> {
public:
  using CaseFileTaskEvaluatorOf::CaseFileTaskEvaluatorOf;
  // Compares only the category's part of the accusation with the same part of the solution, so the
  // right weapon scores 1 even when the room named with it is wrong. An accusation by another
  // player gives 0.
  int EvaluateProgress(const VeskoDataStore&, const GameData& gameData, const LocalGameData& local,
                       const CaseFileTask&, const std::string&) const override {
    const auto accusation = R::LastAccusation(gameData);
    if (!accusation || accusation->PlayerId() != R::LocalPlayerId(local)) return 0;
    const Data::GameCardSet named = _GetCardForCategory(accusation->Accusation(), gameData, m_Value);
    const Data::GameCardSet solution = _GetCardForCategory(gameData.Solution(), gameData, m_Value);
    // Two empty sets would be equal, so an accusation with no card of the category is ruled out
    // before the comparison.
    return !named.Empty() && named == solution ? 1 : 0;
  }
};

class ViriCardRevealedCaseFileTaskEvaluator : public CaseFileTaskEvaluatorOf<ECardCategory> {
public:
  using CaseFileTaskEvaluatorOf::CaseFileTaskEvaluatorOf;
  int EvaluateProgress(const VeskoDataStore&, const GameData& gameData, const LocalGameData& local,
                       const CaseFileTask&, const std::string&) const override {
    return R::NumViriCardsRevealedForCategory(gameData, local, m_Value);
  }
};

class NumFollowUpQuestionsCaseFileTaskEvaluator : public CaseFileTaskEvaluatorOf<ECardCategory> {
public:
  using CaseFileTaskEvaluatorOf::CaseFileTaskEvaluatorOf;
  int EvaluateProgress(const VeskoDataStore&, const GameData& gameData, const LocalGameData& local,
                       const CaseFileTask&, const std::string&) const override {
    return R::NumFollowUpQuestions(gameData, local, m_Value);
  }
};

class SuggestSameCardCaseFileTaskEvaluator : public CaseFileTaskEvaluatorOf<ECardCategory, int> {
public:
  using CaseFileTaskEvaluatorOf::CaseFileTaskEvaluatorOf;
  // Scores 1 as soon as one card of the category has come up m_Value2 times in the local player's
  // suggestions. With m_Value2 at 3 and the weapons rope, knife, rope, rope, the rope reaches 3 at
  // the fourth suggestion. Further repeats add nothing, since the method returns there.
  int EvaluateProgress(const VeskoDataStore&, const GameData& gameData, const LocalGameData& local,
                       const CaseFileTask&, const std::string&) const override {
    std::unordered_map<std::int64_t, int> counts;
    for (const auto& suggestion : LocalSuggestions(gameData, local)) {
      // A new key starts at 0 and is raised before the comparison, so the current suggestion is
      // included in the count.
      for (std::int64_t card : _GetCardForCategory(suggestion->Suggestion(), gameData, m_Value).Unpack())
        if (++counts[card] >= m_Value2) return 1;
    }
    return 0;
  }
};

class SuggestOwnCardsCaseFileTaskEvaluator : public CaseFileTaskEvaluatorOf<ECardCategory> {
public:
  using CaseFileTaskEvaluatorOf::CaseFileTaskEvaluatorOf;
  // Counts suggestions, not cards: a suggestion adds 1 when at least one of its cards of the
  // category is in the player's own hand. Three suggestions, two of them naming an own card, give
  // 2.
  int EvaluateProgress(const VeskoDataStore&, const GameData& gameData, const LocalGameData& local,
                       const CaseFileTask&, const std::string&) const override {
    const auto player = R::LocalPlayer(gameData, local);
    if (!player) return 0;
    int count = 0;
    for (const auto& suggestion : LocalSuggestions(gameData, local))
      if (!_GetCardForCategory(suggestion->Suggestion(), gameData, m_Value).Intersection(player->CardHand()).Empty())
        ++count;
    return count;
  }
};

class EnterRoomsCaseFileTaskEvaluator : public CaseFileTaskEvaluatorOf<int> {
public:
  using CaseFileTaskEvaluatorOf::CaseFileTaskEvaluatorOf;
  int EvaluateProgress(const VeskoDataStore&, const GameData& gameData, const LocalGameData& local,
                       const CaseFileTask&, const std::string&) const override {
    // Reduces the number of rooms to a yes or no for the match: with m_Value at 5, 4 rooms give 0
    // while 5 and 9 both give 1.
    return R::NumRoomsEntered(gameData, local) >= m_Value ? 1 : 0;
  }
};

class SuggestDifferentSuspectsSameRoomCaseFileTaskEvaluator : public CaseFileTaskEvaluatorOf<int> {
public:
  using CaseFileTaskEvaluatorOf::CaseFileTaskEvaluatorOf;
  // Groups the suggested suspects by room and scores 1 once one room has m_Value different ones.
  // With m_Value at 2 and the suggestions hall and A, study and B, hall and A, hall and B, the
  // hall's set stays at one suspect until the fourth suggestion makes it two.
  int EvaluateProgress(const VeskoDataStore&, const GameData& gameData, const LocalGameData& local,
                       const CaseFileTask&, const std::string&) const override {
    std::map<std::int64_t, std::set<std::int64_t>> suspectsByRoom;
    for (const auto& suggestion : LocalSuggestions(gameData, local)) {
      // The key is the value of the filtered room set, not a card id; it only has to be equal for
      // equal rooms.
      const auto room = _GetCardForCategory(suggestion->Suggestion(), gameData, ECardCategory::Room).Value();
      auto& suspects = suspectsByRoom[room];
      for (std::int64_t suspect :
           _GetCardForCategory(suggestion->Suggestion(), gameData, ECardCategory::Suspect).Unpack())
        suspects.insert(suspect);
      // Checked after each suggestion, since only the set just extended can have reached the
      // number.
      if (static_cast<int>(suspects.size()) >= m_Value) return 1;
    }
    return 0;
  }
};

class UseSecretPassagesCaseFileTaskEvaluator : public CaseFileTaskEvaluator {
public:
  int EvaluateProgress(const VeskoDataStore& dataStore, const GameData& gameData, const LocalGameData& local,
                       const CaseFileTask&, const std::string&) const override {
    return R::NumSecretPassageUsed(dataStore, gameData, local, "", "", true);
  }
};

class PlayGamesAsSuspectCaseFileTaskEvaluator : public CaseFileTaskEvaluator {
public:
  // The suspect id to match arrives as extraData and not as a constructor parameter, so one
  // evaluator serves the pages of different suspects. It does not ask whether the match has ended.
  // The two classes derived from this one use its result as their gate.
  int EvaluateProgress(const VeskoDataStore&, const GameData& gameData, const LocalGameData& local,
                       const CaseFileTask&, const std::string& extraData) const override {
    const auto player = R::LocalPlayer(gameData, local);
    return player && player->SuspectId() && *player->SuspectId() == extraData ? 1 : 0;
  }
};

class MakeSuggestionsAsSuspectCaseFileTaskEvaluator : public PlayGamesAsSuspectCaseFileTaskEvaluator {
public:
  int EvaluateProgress(const VeskoDataStore& dataStore, const GameData& gameData, const LocalGameData& local,
                       const CaseFileTask& task, const std::string& extraData) const override {
    // Calls the base by its qualified name, because a plain call would come back to this override.
    // Past the gate each suggestion counts, so four suggestions as the page's suspect give 4.
    if (PlayGamesAsSuspectCaseFileTaskEvaluator::EvaluateProgress(dataStore, gameData, local, task, extraData) != 1)
      return 0;
    return static_cast<int>(LocalSuggestions(gameData, local).size());
  }
};

class WinGamesAsSuspectCaseFileTaskEvaluator : public PlayGamesAsSuspectCaseFileTaskEvaluator {
public:
  int EvaluateProgress(const VeskoDataStore& dataStore, const GameData& gameData, const LocalGameData& local,
                       const CaseFileTask& task, const std::string& extraData) const override {
    // The suspect is tested first; a win as somebody else gives 0.
    if (PlayGamesAsSuspectCaseFileTaskEvaluator::EvaluateProgress(dataStore, gameData, local, task, extraData) != 1)
      return 0;
    return LocalPlayerWon(gameData, local) ? 1 : 0;
  }
};

// [SECTION] Evaluators of one theme and one cosmetic item

class ThemeAndVanityItemCaseFileTaskEvaluator : public CaseFileTaskEvaluator {
public:
  ThemeAndVanityItemCaseFileTaskEvaluator(std::string themeId, std::string vanityItemId)
      : m_ThemeId(std::move(themeId)), m_VanityItemId(std::move(vanityItemId)) {}

  // 0 unless the match is of the theme and the local player uses the item
  // as dice, viri sheet or card back (the avatar does not count).
  int EvaluateProgress(const VeskoDataStore& dataStore, const GameData& gameData, const LocalGameData& local,
                       const CaseFileTask& task, const std::string& extraData) const override {
    // A match without a theme is compared as an empty text.
    if (gameData.ThemeId().value_or("") != m_ThemeId) return 0;
    const auto player = R::LocalPlayer(gameData, local);
    // The conditional yields a temporary pointer, whose lifetime the const reference extends to
    // the end of the method.
    const auto& looks = player ? player->Customisation() : nullptr;
    if (!looks) return 0;
    // One matching item is enough: the match is turned down only when all three ids differ.
    if (looks->DiceId() != m_VanityItemId && looks->ViriSheetId() != m_VanityItemId &&
        looks->CardBackId() != m_VanityItemId)
      return 0;
    return OnEvaluateProgress(dataStore, gameData, local, task, extraData);
  }

protected:
  // Subclasses override this and leave EvaluateProgress alone, so by the time it runs the theme
  // and the item have matched and a local player is known to exist.
  virtual int OnEvaluateProgress(const VeskoDataStore& dataStore, const GameData& gameData,
                                 const LocalGameData& local, const CaseFileTask& task,
                                 const std::string& extraData) const = 0;

  // Theme and item ids are compared exactly, case included, unlike the suspect and card names that
  // some subclasses lower first.
  std::string m_ThemeId;
  std::string m_VanityItemId;
};

// "any" (any case) or a category member name.
ECardCategory CategoryOfText(const std::string& text) {
  if (Lower(text) == "any") return ECardCategory::Count;
  // Text that cannot be parsed becomes Count too, the same value as "any". _ConvertObjectToType
  // refuses such text earlier for parameters declared as CategoryText, so a misspelt category does
  // not quietly turn into "any" on that path.
  return Engine::Json::EnumParse<ECardCategory>(text).value_or(ECardCategory::Count);
}

class ThemeAndVanityItemPlayGamesAsSuspectCaseFileTaskEvaluator : public ThemeAndVanityItemCaseFileTaskEvaluator {
public:
  ThemeAndVanityItemPlayGamesAsSuspectCaseFileTaskEvaluator(std::string themeId, std::string itemId,
                                                            std::string suspectName)
      : ThemeAndVanityItemCaseFileTaskEvaluator(std::move(themeId), std::move(itemId)),
        m_SuspectName(Lower(std::move(suspectName))) {}

protected:
  // Goes from the player's suspect id to the suspect's record and compares the names in lower
  // case; the task's name was lowered once in the constructor. A missing player, suspect id or
  // record gives 0. The extra data is ignored, since the suspect comes from the task's parameters.
  int OnEvaluateProgress(const VeskoDataStore& dataStore, const GameData& gameData, const LocalGameData& local,
                         const CaseFileTask&, const std::string&) const override {
    const auto player = R::LocalPlayer(gameData, local);
    const auto suspect = player && player->SuspectId() ? dataStore.GetSuspectById(*player->SuspectId()) : nullptr;
    return suspect && Lower(suspect->Name) == m_SuspectName ? 1 : 0;
  }

private:
  std::string m_SuspectName;
};

class ThemeAndVanityItemSuggestCaseFileTaskEvaluator : public ThemeAndVanityItemCaseFileTaskEvaluator {
public:
  ThemeAndVanityItemSuggestCaseFileTaskEvaluator(std::string themeId, std::string itemId, std::string cardName,
                                                 int numTimesPerGame)
      : ThemeAndVanityItemCaseFileTaskEvaluator(std::move(themeId), std::move(itemId)),
        m_CardName(Lower(std::move(cardName))),
        m_NumTimesPerGame(numTimesPerGame) {}

protected:
  // First gathers the cards in the match's deck that bear the name, then counts the local player's
  // suggestions that contain one of them. If no card bears the name the set stays empty and the
  // count is 0.
  int OnEvaluateProgress(const VeskoDataStore& dataStore, const GameData& gameData, const LocalGameData& local,
                         const CaseFileTask&, const std::string&) const override {
    const auto& deck = gameData.CardDeck();
    if (!deck) return 0;
    Data::GameCardSet named;
    for (std::int64_t card : deck->CardSet().Unpack()) {
      const auto record = deck->GetCardByGameCardId(dataStore, Data::GameCardId(card));
      // The search does not stop at the first hit, so several cards with the same name are all
      // gathered.
      if (record && Lower(record->Name) == m_CardName) named = named.Add(Data::GameCardId(card));
    }
    int count = 0;
    for (const auto& suggestion : LocalSuggestions(gameData, local))
      if (!suggestion->Suggestion().Intersection(named).Empty()) ++count;
    // The raw count is not the result: it goes through PerGameCount with the task's number per
    // game, as in the room-entering evaluator.
    return R::PerGameCount(count, m_NumTimesPerGame);
  }

private:
  std::string m_CardName;
  int m_NumTimesPerGame;
};

class ThemeAndVanityItemViriCardRevealedCaseFileTaskEvaluator : public ThemeAndVanityItemCaseFileTaskEvaluator {
public:
  ThemeAndVanityItemViriCardRevealedCaseFileTaskEvaluator(std::string themeId, std::string itemId,
                                                          std::string category)
      : ThemeAndVanityItemCaseFileTaskEvaluator(std::move(themeId), std::move(itemId)),
        m_Category(CategoryOfText(category)) {}

protected:
  int OnEvaluateProgress(const VeskoDataStore&, const GameData& gameData, const LocalGameData& local,
                         const CaseFileTask&, const std::string&) const override {
    return R::NumViriCardsRevealedForCategory(gameData, local, m_Category);
  }

private:
  // Holds Count when the task says "any", and is passed to the reading as it is.
  ECardCategory m_Category;
};

class ThemeAndVanityItemUseSecretPassageCaseFileTaskEvaluator : public ThemeAndVanityItemCaseFileTaskEvaluator {
public:
  ThemeAndVanityItemUseSecretPassageCaseFileTaskEvaluator(std::string themeId, std::string itemId,
                                                          std::string roomNameFrom, std::string roomNameTo)
      : ThemeAndVanityItemCaseFileTaskEvaluator(std::move(themeId), std::move(itemId)),
        m_RoomNameFrom(std::move(roomNameFrom)),
        m_RoomNameTo(std::move(roomNameTo)) {}

protected:
  // The theme and item tests have passed by now, so what remains is the same reading as in
  // UseSecretPassagesCaseFileTaskEvaluator, here with the task's two room names.
  int OnEvaluateProgress(const VeskoDataStore& dataStore, const GameData& gameData, const LocalGameData& local,
                         const CaseFileTask&, const std::string&) const override {
    return R::NumSecretPassageUsed(dataStore, gameData, local, m_RoomNameFrom, m_RoomNameTo, true);
  }

private:
  // Room names are kept as written in the task, without lowering, so the comparison is left to the
  // reading.
  std::string m_RoomNameFrom;
  std::string m_RoomNameTo;
};

class ThemeAndVanityItemUseAnySecretPassageCaseFileTaskEvaluator
    : public ThemeAndVanityItemUseSecretPassageCaseFileTaskEvaluator {
public:
  // Adds no logic of its own: it fixes both room names as empty, which lets the table offer a form
  // with two parameters.
  ThemeAndVanityItemUseAnySecretPassageCaseFileTaskEvaluator(std::string themeId, std::string itemId)
      : ThemeAndVanityItemUseSecretPassageCaseFileTaskEvaluator(std::move(themeId), std::move(itemId), "", "") {}
};

class ThemeAndVanityItemEnterRoomCaseFileTaskEvaluator : public ThemeAndVanityItemCaseFileTaskEvaluator {
public:
  ThemeAndVanityItemEnterRoomCaseFileTaskEvaluator(std::string themeId, std::string itemId, std::string roomName,
                                                   int numTimesPerGame)
      : ThemeAndVanityItemCaseFileTaskEvaluator(std::move(themeId), std::move(itemId)),
        m_RoomName(std::move(roomName)),
        m_NumTimesPerGame(numTimesPerGame) {}

protected:
  int OnEvaluateProgress(const VeskoDataStore&, const GameData& gameData, const LocalGameData& local,
                         const CaseFileTask&, const std::string&) const override {
    // The entries into the named room are counted first, and that number is then measured against
    // the task's number per game.
    return R::PerGameCount(R::NumRoomsEntered(gameData, local, m_RoomName), m_NumTimesPerGame);
  }

private:
  std::string m_RoomName;
  int m_NumTimesPerGame;
};

class ThemeAndVanityItemNumFollowUpQuestionsCaseFileTaskEvaluator : public ThemeAndVanityItemCaseFileTaskEvaluator {
public:
  ThemeAndVanityItemNumFollowUpQuestionsCaseFileTaskEvaluator(std::string themeId, std::string itemId,
                                                              std::string category)
      : ThemeAndVanityItemCaseFileTaskEvaluator(std::move(themeId), std::move(itemId)),
        m_Category(CategoryOfText(category)) {}

protected:
  int OnEvaluateProgress(const VeskoDataStore&, const GameData& gameData, const LocalGameData& local,
                         const CaseFileTask&, const std::string&) const override {
    return R::NumFollowUpQuestions(gameData, local, m_Category);
  }

private:
  ECardCategory m_Category;
};

class ThemeAndVanityItemMakeAccusationInRoomCaseFileTaskEvaluator : public ThemeAndVanityItemCaseFileTaskEvaluator {
public:
  ThemeAndVanityItemMakeAccusationInRoomCaseFileTaskEvaluator(std::string themeId, std::string itemId,
                                                              std::string roomName)
      : ThemeAndVanityItemCaseFileTaskEvaluator(std::move(themeId), std::move(itemId)),
        m_RoomName(std::move(roomName)) {}

protected:
  // Takes the room from the local player's position in gameData, looked up on the match's board,
  // and not from the cards of the accusation.
  int OnEvaluateProgress(const VeskoDataStore& dataStore, const GameData& gameData, const LocalGameData& local,
                         const CaseFileTask&, const std::string&) const override {
    if (!R::LastAccusation(gameData)) return 0;
    const auto player = R::LocalPlayer(gameData, local);
    // The board id is optional, so it is tested before use; without a board the position cannot be
    // turned into a room and the result is 0.
    const auto board = gameData.BoardId() ? dataStore.GetGameBoardById(*gameData.BoardId()) : nullptr;
    if (!player || !board) return 0;
    const auto* location = board->GetBoardLocation(player->BoardPosition());
    // The location can be null, which gives 0; the name has to match exactly, case included.
    return location && location->Name == m_RoomName ? 1 : 0;
  }

private:
  std::string m_RoomName;
};

class ThemeAndVanityItemWinGameCaseFileTaskEvaluator : public ThemeAndVanityItemCaseFileTaskEvaluator {
public:
  using ThemeAndVanityItemCaseFileTaskEvaluator::ThemeAndVanityItemCaseFileTaskEvaluator;

protected:
  int OnEvaluateProgress(const VeskoDataStore&, const GameData& gameData, const LocalGameData& local,
                         const CaseFileTask&, const std::string&) const override {
    return LocalPlayerWon(gameData, local) ? 1 : 0;
  }
};

// [SECTION] The table

using P = CaseFileTaskEvaluators::EParameterType;
using Values = std::vector<CaseFileTaskEvaluators::Value>;

// The three readers fail loudly: at throws for a missing value and std::get for one of another
// type. An entry whose parameter list disagrees with its factory therefore throws when an
// evaluator is built.
int I(const Values& v, std::size_t i) { return std::get<int>(v.at(i)); }
std::string T(const Values& v, std::size_t i) { return std::get<std::string>(v.at(i)); }
ECardCategory C(const Values& v, std::size_t i) { return std::get<ECardCategory>(v.at(i)); }

template <class E>
CaseFileTaskEvaluators::EvaluatorType Entry(const char* name, std::vector<P> parameters,
                                            CaseFileTaskEvaluators::Factory create) {
  // The full name starts as the namespace plus the simple name; BuildTable replaces it afterwards
  // for some of the themed evaluators.
  return {name, std::string("Vesko::") + name, std::move(parameters), std::move(create)};
}

// The helpers from here on return factories, not evaluators: the lambda runs later, with the
// converted values of one task, and makes a new evaluator on each call. The positions it reads
// have to follow the order of the entry's parameter list.
template <class E>
CaseFileTaskEvaluators::Factory NoArguments() {
  return [](const Values&) { return std::make_unique<E>(); };
}
template <class E>
CaseFileTaskEvaluators::Factory OneCategory() {
  return [](const Values& v) { return std::make_unique<E>(C(v, 0)); };
}
template <class E>
CaseFileTaskEvaluators::Factory TwoTexts() {
  return [](const Values& v) { return std::make_unique<E>(T(v, 0), T(v, 1)); };
}
template <class E>
CaseFileTaskEvaluators::Factory ThreeTexts() {
  return [](const Values& v) { return std::make_unique<E>(T(v, 0), T(v, 1), T(v, 2)); };
}
template <class E>
CaseFileTaskEvaluators::Factory ThreeTextsAndInt() {
  // The number is read from position 3, after the three texts, so this fits only entries declared
  // as Text, Text, Text, Int.
  return [](const Values& v) { return std::make_unique<E>(T(v, 0), T(v, 1), T(v, 2), I(v, 3)); };
}

// Derives both the class and its name in the table from NAME, so the two cannot drift apart. A
// parameter list with a comma inside its braces needs its own parentheses, because the
// preprocessor would otherwise split it into two arguments.
#define VESKO_EVALUATOR(NAME, PARAMS, FACTORY) \
  Entry<NAME##CaseFileTaskEvaluator>(#NAME "CaseFileTaskEvaluator", PARAMS, FACTORY<NAME##CaseFileTaskEvaluator>())

std::vector<CaseFileTaskEvaluators::EvaluatorType> BuildTable() {
  using Cat = std::vector<P>;
  // An evaluator can be named by a task only if it has an entry here. The entries written without
  // the macro have argument lists that none of the factory helpers covers, such as a category
  // followed by a number.
  std::vector<CaseFileTaskEvaluators::EvaluatorType> table = {
      VESKO_EVALUATOR(CrimeSceneGamePlayed, Cat{}, NoArguments),
      VESKO_EVALUATOR(CrimeScenePointsGained, Cat{}, NoArguments),
      VESKO_EVALUATOR(CrimeSceneGamesWon, Cat{}, NoArguments),
      VESKO_EVALUATOR(SuggestedAll, Cat{P::Category}, OneCategory),
      VESKO_EVALUATOR(CorrectlyAccuse, Cat{P::Category}, OneCategory),
      VESKO_EVALUATOR(ViriCardRevealed, Cat{P::Category}, OneCategory),
      VESKO_EVALUATOR(NumFollowUpQuestions, Cat{P::Category}, OneCategory),
      Entry<SuggestSameCardCaseFileTaskEvaluator>(
          "SuggestSameCardCaseFileTaskEvaluator", {P::Category, P::Int},
          [](const Values& v) { return std::make_unique<SuggestSameCardCaseFileTaskEvaluator>(C(v, 0), I(v, 1)); }),
      VESKO_EVALUATOR(SuggestOwnCards, Cat{P::Category}, OneCategory),
      Entry<EnterRoomsCaseFileTaskEvaluator>(
          "EnterRoomsCaseFileTaskEvaluator", {P::Int},
          [](const Values& v) { return std::make_unique<EnterRoomsCaseFileTaskEvaluator>(I(v, 0)); }),
      Entry<SuggestDifferentSuspectsSameRoomCaseFileTaskEvaluator>(
          "SuggestDifferentSuspectsSameRoomCaseFileTaskEvaluator", {P::Int},
          [](const Values& v) {
            return std::make_unique<SuggestDifferentSuspectsSameRoomCaseFileTaskEvaluator>(I(v, 0));
          }),
      VESKO_EVALUATOR(UseSecretPassages, Cat{}, NoArguments),
      VESKO_EVALUATOR(PlayGamesAsSuspect, Cat{}, NoArguments),
      VESKO_EVALUATOR(MakeSuggestionsAsSuspect, Cat{}, NoArguments),
      VESKO_EVALUATOR(WinGamesAsSuspect, Cat{}, NoArguments),
      VESKO_EVALUATOR(ThemeAndVanityItemPlayGamesAsSuspect, (Cat{P::Text, P::Text, P::Text}), ThreeTexts),
      VESKO_EVALUATOR(ThemeAndVanityItemSuggest, (Cat{P::Text, P::Text, P::Text, P::Int}), ThreeTextsAndInt),
      VESKO_EVALUATOR(ThemeAndVanityItemViriCardRevealed, (Cat{P::Text, P::Text, P::CategoryText}), ThreeTexts),
      Entry<ThemeAndVanityItemUseSecretPassageCaseFileTaskEvaluator>(
          "ThemeAndVanityItemUseSecretPassageCaseFileTaskEvaluator", {P::Text, P::Text, P::Text, P::Text},
          [](const Values& v) {
            return std::make_unique<ThemeAndVanityItemUseSecretPassageCaseFileTaskEvaluator>(T(v, 0), T(v, 1),
                                                                                              T(v, 2), T(v, 3));
          }),
      VESKO_EVALUATOR(ThemeAndVanityItemUseAnySecretPassage, (Cat{P::Text, P::Text}), TwoTexts),
      VESKO_EVALUATOR(ThemeAndVanityItemEnterRoom, (Cat{P::Text, P::Text, P::Text, P::Int}), ThreeTextsAndInt),
      VESKO_EVALUATOR(ThemeAndVanityItemNumFollowUpQuestions, (Cat{P::Text, P::Text, P::CategoryText}), ThreeTexts),
      VESKO_EVALUATOR(ThemeAndVanityItemMakeAccusationInRoom, (Cat{P::Text, P::Text, P::Text}), ThreeTexts),
      VESKO_EVALUATOR(ThemeAndVanityItemWinGame, (Cat{P::Text, P::Text}), TwoTexts),
  };
  // The nested evaluators are known by their own simple names; the table
  // keeps the namespace of the enclosing class in their full names.
  for (auto& entry : table) {
    // Searching backwards from position 0 can match only at the very beginning, so this is a
    // prefix test. ClassName stays as it is, which matters because the lookup compares that one;
    // the full name is used in the messages about parameter counts.
    if (entry.ClassName.rfind("ThemeAndVanityItem", 0) == 0 &&
        entry.ClassName != "ThemeAndVanityItemPlayGamesAsSuspectCaseFileTaskEvaluator" &&
        entry.ClassName != "ThemeAndVanityItemSuggestCaseFileTaskEvaluator")
      entry.FullClassName = "Vesko::ThemeAndVanityItemSuggestCaseFileTaskEvaluator::" + entry.ClassName;
  }
  return table;
}

#undef VESKO_EVALUATOR

std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  // The separator goes before each part but the first, so a and b become "a, b" and an empty list
  // gives an empty text.
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? separator : "") + parts[i];
  return text;
}

}  // namespace

const std::vector<CaseFileTaskEvaluators::EvaluatorType>& CaseFileTaskEvaluators::Types() {
  // Built on the first call and const from then on, so pointers to its entries stay valid for as
  // long as the table lives.
  static const std::vector<EvaluatorType> table = BuildTable();
  return table;
}

// Maps each method name, as the tasks write it, to its entry in the table. The first unknown name
// throws and lists the known class names in the message. A name given twice simply stores the same
// pointer again.
std::map<std::string, const CaseFileTaskEvaluators::EvaluatorType*> CaseFileTaskEvaluators::FindEvaluatorTypes(
    const std::vector<std::string>& methodNames) {
  std::map<std::string, const EvaluatorType*> found;
  for (const std::string& name : methodNames) {
    const std::string className = name + kSuffix;
    const auto& types = Types();
    // The comparison is exact, so a method name in the wrong case is not found.
    const auto it = std::find_if(types.begin(), types.end(), [&](const auto& t) { return t.ClassName == className; });
    if (it == types.end()) {
      std::vector<std::string> candidates;
      for (const auto& t : types) candidates.push_back(t.ClassName);
      throw std::runtime_error("Couldn't find " + className + ". Found: " + Joined(candidates, ", "));
    }
    // Points into the static table; callers must not delete it.
    found[name] = &*it;
  }
  return found;
}

// Turns one text parameter into the type its evaluator expects. Text that does not fit throws
// std::invalid_argument, which both callers catch to add the method or the task to the message.
CaseFileTaskEvaluators::Value CaseFileTaskEvaluators::_ConvertObjectToType(const std::string& parameter,
                                                                           EParameterType type) {
  switch (type) {
    case EParameterType::Int: {
      const auto value = Engine::Json::ParseDecimal(parameter);
      // The range is checked before the narrowing cast: 2147483647 still passes, while 2147483648
      // is refused instead of turning into another number.
      if (!value || *value < INT32_MIN || *value > INT32_MAX)
        throw std::invalid_argument("'" + parameter + "' is no whole number");
      return static_cast<int>(*value);
    }
    case EParameterType::Category: {
      // A number is taken as the member of that value; one naming no member is refused.
      const auto value = Engine::Json::EnumParse<ECardCategory>(parameter);
      if (!value || !Engine::Json::EnumName(*value)) throw std::invalid_argument("'" + parameter + "' is no ECardCategory member");
      return *value;
    }
    case EParameterType::CategoryText:
      if (Lower(parameter) != "any" && !Engine::Json::EnumParse<ECardCategory>(parameter))
        throw std::invalid_argument("'" + parameter + "' is neither \"any\" nor an ECardCategory member");
      // The text is only checked here and handed on unchanged, since the evaluators' constructors
      // take it as text and convert it with CategoryOfText.
      return parameter;
    case EParameterType::Text: return parameter;
  }
  return parameter;
}

// Returns the first problem found, or an empty text when the method and its parameters fit. It
// builds no evaluator, so values can be checked without side effects on a task list.
std::string CaseFileTaskEvaluators::CheckMethod(const std::string& method, const std::vector<std::string>& parameters) {
  const EvaluatorType* type = nullptr;
  try {
    // The at cannot miss, because the lookup either returns an entry for the name or throws.
    type = FindEvaluatorTypes({method}).at(method);
  } catch (const std::exception& e) {
    return e.what();
  }
  // Has to come before the loop, which reads both lists with one index.
  if (type->Parameters.size() != parameters.size())
    return "Parameter count mismatch for " + type->FullClassName + ". Constructor has " +
           std::to_string(type->Parameters.size()) + ", but metadata supplies " + std::to_string(parameters.size());
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    try {
      _ConvertObjectToType(parameters[i], type->Parameters[i]);
    } catch (const std::exception& e) {
      // Positions are reported from 1, so a problem at index 1 is called parameter 2.
      return "parameter " + std::to_string(i + 1) + " of " + method + ": " + e.what();
    }
  }
  return {};
}

// Works in two passes: the first resolves each distinct method, the second converts parameters and
// builds the evaluators. Tasks with the same full method name share one evaluator, which works
// because EvaluateProgress is const and receives the task as an argument. A single bad task
// throws, so the caller gets either the whole map or none.
CaseFileTaskEvaluators::EvaluatorMap CaseFileTaskEvaluators::FindEvaluatorsWithParameters(
    const std::vector<std::shared_ptr<CaseFileTask>>& tasks) {
  std::map<std::string, const EvaluatorType*> types;
  for (const auto& task : tasks) {
    if (types.count(task->Method)) continue;
    try {
      types.merge(FindEvaluatorTypes({task->Method}));
    } catch (const std::exception& e) {
      QztLogger::M::LogError(kLogChannel, e.what());
      // Thrown again with the task's id, which the lookup does not know.
      throw std::runtime_error("The case-file task " + task->UniqueId + ": " + e.what());
    }
  }
  EvaluatorMap evaluators;
  for (const auto& task : tasks) {
    const std::string key = task->FullMethodName();
    // Skips the count check and the conversion as well, so they run once per full method name.
    if (evaluators.count(key)) continue;
    // The first pass has added the method of each task or thrown, so the entry is there.
    const EvaluatorType& type = *types.at(task->Method);
    // The loop below runs to the table's count while indexing the task's parameters, so a shorter
    // list must be stopped here.
    if (type.Parameters.size() != task->MethodParameters.size()) {
      QztLogger::M::LogErrorF(kLogChannel, "Parameter count mismatch for {0}. Constructor has {1}, but metadata supplies {2}",
                              type.FullClassName, type.Parameters.size(), task->MethodParameters.size());
      throw std::runtime_error("The case-file task " + task->UniqueId + " names " + key +
                               ", which has the wrong number of parameters");
    }
    std::vector<Value> values;
    for (std::size_t i = 0; i < type.Parameters.size(); ++i) {
      try {
        values.push_back(_ConvertObjectToType(task->MethodParameters[i], type.Parameters[i]));
      } catch (const std::exception& e) {
        QztLogger::M::LogError(kLogChannel, std::string(e.what()));
        throw std::runtime_error("The case-file task " + task->UniqueId + " names " + key + ": " + e.what());
      }
    }
    // By now there is one converted value per declared parameter, in the order the factory reads
    // them. The map takes ownership of the new evaluator.
    evaluators[key] = type.Create(values);
  }
  return evaluators;
}

}  // namespace Vesko
