// Each task rule shown a small match of the built content whose actions are
// laid down one by one (moves run on the board, so their rooms and passages
// are the board's), with the expected progress counted by hand.

#include <gtest/gtest.h>

#include <map>

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/ReadOnlyPersistentStorage.h"
#include "core/storage/SaveData.h"
#include "engine/core/Application.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionFollowUpQuestion.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionStartTurn.h"
#include "game/actions/ActionSuggest.h"
#include "game/actions/ActionViriCardPickedSingleCardToBeRevealed.h"
#include "game/actions/ViriCardChoiceActions.h"
#include "game/ai/AIStrategyManager.h"
#include "game/board/GameBoard.h"
#include "game/content/CaseFileTask.h"
#include "game/content/FolderContentSource.h"
#include "game/content/Room.h"
#include "game/content/Suspect.h"
#include "game/content/Weapon.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/PlayerData.h"
#include "progression/CaseFileTaskEvaluator.h"
#include "progression/CaseFileTaskEvaluators.h"

namespace {

using Vesko::Data::GameCardId;
using Vesko::Data::GameCardSet;
using Vesko::Data::GameData;
using Vesko::DataStore::VeskoDataStore;
using Coord = Vesko::Utils::Coord;

// Checks the case file task rules by laying actions into a match and asking each rule for its
// progress. The content store is loaded once and shared, while a Fixture builds a new three-seat
// match from it, with the local player in seat 0. Tests add actions to the match history through
// the fixture's helpers, then call Evaluate, which finds the evaluator for a method name and runs
// it on that match. Persistent storage is replaced for each test, so what a rule remembers lasts
// across several fixtures of one test but not into the next test.
constexpr const char* kTheme = "Harrowmere";
constexpr const char* kMe = "me";
constexpr const char* kOther = "player_1";

// The static is filled by the lambda on the first call, and later calls return the same store, so
// tests must treat it as read-only. A failed load is recorded as a test failure in whichever test
// calls first, and the store is returned all the same.
std::shared_ptr<VeskoDataStore> Store() {
  static std::shared_ptr<VeskoDataStore> store = [] {
    QztLogger::M::Init();
    Vesko::AI::AIStrategyManager::ResetForTests();
    auto s = std::make_shared<VeskoDataStore>(std::make_shared<Vesko::DataStore::FolderContentSource>(
        Engine::Application::StreamingAssetsPath() + "/pc/datastore"));
    EXPECT_TRUE(s->TryLoad());
    return s;
  }();
  return store;
}

// A board-phase match of three seats, the local player first.
class Fixture {
public:
  // The order matters: theme and board are set before the AI seats are generated from the data,
  // and the players must be in the data before Me() can find the local one.
  explicit Fixture(Vesko::Data::EGameMode mode = Vesko::Data::EGameMode::Classic, std::string theme = kTheme)
      : m_Theme(std::move(theme)), local(std::string(kMe), nullptr) {
    const auto& store = *Store();
    data = std::make_shared<GameData>();
    data->ACTION_SetGameType(Vesko::Data::EGameType::SinglePlayer);
    data->ACTION_SetGameMode(mode);
    // The theme argument has been moved into the member by now, so the body reads m_Theme.
    data->ACTION_SetThemeId(m_Theme);
    data->ACTION_SetBoardId(m_Theme);
    suspects = store.GetSuspectIdsForTheme(m_Theme);
    auto me = std::make_shared<Vesko::Data::PlayerData>(kMe, Vesko::Data::EPlayerType::Human, kMe, kMe, std::nullopt,
                                                        std::nullopt);
    std::vector<GameData::PlayerPtr> players{me};
    for (int i = 1; i < 3; ++i) players.push_back(Vesko::Data::PlayerData::GenerateAIPlayer(*data, store, i));
    // Seat i plays suspects[i], so the local player is suspects[0]; the suspect rules below rely
    // on this.
    for (std::size_t i = 0; i < players.size(); ++i) players[i]->ACTION_SetSuspectId(suspects[i], std::nullopt);
    data->ACTION_SetPlayers(players);
    data->ACTION_SetCurrentPhase(Vesko::Data::EPhase::Board);
    deck = Vesko::Data::GameCardDeck::Create(store, m_Theme, suspects);
    data->ACTION_SetCardDeck(deck);
    // Ids are kept in the store's order, so weapons[1] is the same weapon as entry 1 of
    // GetWeaponsForTheme.
    for (const auto& w : store.GetWeaponsForTheme(m_Theme)) weapons.push_back(w->UniqueId);
    for (const auto& r : store.GetRoomsForTheme(m_Theme)) rooms.push_back(r->UniqueId);
    board = store.GetGameBoardById(m_Theme);
    // These three item names are the ones in use for the local player, and the ThemeAndVanityItem
    // rules compare their item parameter with them.
    Me()->ACTION_SetCustomisationData(
        std::make_shared<Vesko::Data::PlayerCustomisationData>("BaseViriSheet", "BaseCardBack", "BaseDice", nullptr));
  }

  std::shared_ptr<Vesko::Data::PlayerData> Me() const { return data->GetPlayerById(kMe); }
  GameCardId Card(const std::string& id) const { return deck->GetGameCardIdForCardId(id); }
  GameCardSet Set(std::initializer_list<std::string> ids) const {
    GameCardSet set;
    // Add returns the enlarged set, so the result has to be assigned back.
    for (const auto& id : ids) set = set.Add(Card(id));
    return set;
  }
  // Takes indices into the fixture's lists, in the order suspect, weapon, room. An index past the
  // end throws through at().
  GameCardSet Triple(int suspect, int weapon, int room) const {
    return Set({suspects.at(suspect), weapons.at(weapon), rooms.at(room)});
  }
  // Puts the action into the history without calling its Do here. That is enough for rules that
  // read the actions themselves; a move needs Move() instead.
  void Root(Vesko::Action::BaseAction::Ptr action) { data->GameHistory().RegisterAction(std::move(action)); }
  void Suggest(const std::string& seat, GameCardSet cards) {
    Root(std::make_shared<Vesko::Action::ActionSuggest>(seat, cards));
  }
  void StartTurn(const std::string& seat) { Root(std::make_shared<Vesko::Action::ActionStartTurn>(seat)); }
  // A square of the room (as the board names it).
  Coord InRoom(const Vesko::GameBoard::Location& room) const { return *room.Spaces.begin(); }
  // Do runs on the match first, so the move is worked out from where the token stands, and the
  // finished action is then registered. A later move therefore starts where the previous one
  // ended.
  void Move(const std::string& seat, Coord to) {
    auto move = std::make_shared<Vesko::Action::ActionMove>(seat, to);
    move->Do(*data, *Store(), false);
    Root(move);
  }
  // Two rooms joined by a secret passage.
  std::pair<const Vesko::GameBoard::Location*, const Vesko::GameBoard::Location*> PassageRooms() const {
    // Returns the first passage found whose two ends lie in different rooms.
    for (const auto* room : board->Locations())
      for (const auto& passage : room->GetSecretPassages()) {
        const auto* a = board->GetBoardLocation(passage.PointA);
        const auto* b = board->GetBoardLocation(passage.PointB);
        // A passage does not say which end belongs to the room at hand, so the end that is not
        // this room is taken as the other one.
        const auto* other = a == room ? b : a;
        if (other && other != room) return {room, other};
      }
    // Without a passage both pointers are null, so callers must check before dereferencing.
    return {nullptr, nullptr};
  }

  // Returns the progress of one task on the current match. The extra data carries a suspect id for
  // the rules and lists kept per suspect. Some rules also write to persistent storage, so a
  // repeated call can give a different result.
  int Evaluate(const std::string& method, std::vector<std::string> parameters, const std::string& extraData = "") {
    Vesko::DataStore::CaseFileTask task;
    // This id becomes part of the storage keys that the SuggestedAll test spells out.
    task.UniqueId = "T";
    task.Method = method;
    task.MethodParameters = std::move(parameters);
    auto evaluators = Vesko::CaseFileTaskEvaluators::FindEvaluatorsWithParameters(
        {std::make_shared<Vesko::DataStore::CaseFileTask>(task)});
    // Evaluators are keyed by the full method name, so a name without an evaluator throws in at()
    // and is not mistaken for a progress of 0.
    return evaluators.at(task.FullMethodName())->EvaluateProgress(*Store(), *data, local, task, extraData);
  }

  std::string m_Theme;
  std::shared_ptr<GameData> data;
  std::shared_ptr<Vesko::Data::GameCardDeck> deck;
  std::shared_ptr<Vesko::GameBoard> board;
  std::vector<std::string> suspects, weapons, rooms;
  Vesko::LocalGameData local;
};

class EvaluatorMatches : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(Store(), nullptr);
    // Starts from empty save data, so cards remembered by an earlier test cannot lower the counts
    // here.
    Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::ReadOnlyPersistentStorage<Qzt::Storage::SaveData>>(
        std::make_shared<Qzt::Storage::SaveData>()));
  }
  void TearDown() override { Qzt::Storage::PersistentStorage::Init(nullptr); }
};

TEST_F(EvaluatorMatches, GamesPlayedWonAndPointsFollowTheEndAndTheKnockOut) {
  Fixture f;
  EXPECT_EQ(f.Evaluate("CrimeSceneGamePlayed", {}), 0) << "still in a running match";
  // Being out is enough to count as played, although the match has not ended.
  f.Me()->ACTION_SetOut();
  EXPECT_EQ(f.Evaluate("CrimeSceneGamePlayed", {}), 1) << "knocked out and left";
  EXPECT_EQ(f.Evaluate("CrimeScenePointsGained", {}), 0) << "no score before the end";
  EXPECT_EQ(f.Evaluate("CrimeSceneGamesWon", {}), 0);
  f.data->ACTION_SetWinnerPlayerId(std::string(kOther));
  // The match is now over with someone else as winner, so it counts as played but not as won.
  f.data->ACTION_SetGameEnded();
  EXPECT_EQ(f.Evaluate("CrimeSceneGamesWon", {}), 0);
  f.data->ACTION_SetWinnerPlayerId(std::string(kMe));
  EXPECT_EQ(f.Evaluate("CrimeSceneGamesWon", {}), 1);
  // Knocked out and ended together are still one game, not two.
  EXPECT_EQ(f.Evaluate("CrimeSceneGamePlayed", {}), 1);
}

TEST_F(EvaluatorMatches, SuggestionCountsPerRule) {
  Fixture f;
  // The local player holds weapon 0 and room 2; "own" below refers to these two cards.
  f.Me()->ACTION_SetCardHand(f.Set({f.weapons[0], f.rooms[2]}));
  f.Suggest(kMe, f.Triple(1, 0, 0));  // own weapon
  f.Suggest(kOther, f.Triple(2, 0, 0));  // not mine
  f.Suggest(kMe, f.Triple(2, 0, 0));  // own weapon, same room, other suspect
  f.Suggest(kMe, f.Triple(3, 1, 0));  // third suspect in room 0
  f.Suggest(kMe, f.Triple(1, 0, 2));  // own weapon and own room
  // Weapon 0 is in the first, second and fourth of the local player's suggestions.
  EXPECT_EQ(f.Evaluate("SuggestOwnCards", {"Weapon"}), 3);
  EXPECT_EQ(f.Evaluate("SuggestOwnCards", {"Room"}), 1);
  // The fourth suggestion names both held cards but counts once, which gives 3 and not 4.
  EXPECT_EQ(f.Evaluate("SuggestOwnCards", {"Count"}), 3);
  // The second parameter is a threshold and the result is 1 once it is reached. Weapon 0 was named
  // three times by the local player; the other seat's suggestion would make it four, so the 0 on
  // the next check shows that it is left out.
  EXPECT_EQ(f.Evaluate("SuggestSameCard", {"Weapon", "3"}), 1);
  EXPECT_EQ(f.Evaluate("SuggestSameCard", {"Weapon", "4"}), 0);
  EXPECT_EQ(f.Evaluate("SuggestSameCard", {"Room", "3"}), 1);
  // Room 0 was suggested with suspects 1, 2 and 3.
  EXPECT_EQ(f.Evaluate("SuggestDifferentSuspectsSameRoom", {"3"}), 1);
  EXPECT_EQ(f.Evaluate("SuggestDifferentSuspectsSameRoom", {"4"}), 0);
  EXPECT_EQ(f.Evaluate("PlayGamesAsSuspect", {}, f.suspects[0]), 1);
  EXPECT_EQ(f.Evaluate("PlayGamesAsSuspect", {}, f.suspects[1]), 0);
  // Four of the five suggestions are the local player's.
  EXPECT_EQ(f.Evaluate("MakeSuggestionsAsSuspect", {}, f.suspects[0]), 4);
  EXPECT_EQ(f.Evaluate("MakeSuggestionsAsSuspect", {}, f.suspects[1]), 0);
  EXPECT_EQ(f.Evaluate("WinGamesAsSuspect", {}, f.suspects[0]), 0);
  // Setting the winner is enough for this rule; the match is not marked as ended here.
  f.data->ACTION_SetWinnerPlayerId(std::string(kMe));
  EXPECT_EQ(f.Evaluate("WinGamesAsSuspect", {}, f.suspects[0]), 1);
  EXPECT_EQ(f.Evaluate("WinGamesAsSuspect", {}, f.suspects[1]), 0);
}

TEST_F(EvaluatorMatches, SuggestedAllCountsACardOnceOverMatchesAndAResetDoesNotForgetIt) {
  // The key is built from the theme, the task id and the category in the plural.
  const std::string key = std::string("casefile_") + kTheme + "_T_unique_Weapons";
  int total = 0;
  // Match 0 finds weapon 2 (1), match 1 finds weapon 3 as new (1), and match 2 finds nothing new
  // (0), so the total is 2.
  for (int match = 0; match < 3; ++match) {
    Fixture f;
    f.Suggest(kMe, f.Triple(0, 2, 0));
    if (match == 1) f.Suggest(kMe, f.Triple(0, 3, 1));
    // Evaluating also stores the weapons it counted, which is why the next match, with a new
    // fixture, does not count them again.
    total += f.Evaluate("SuggestedAll", {"Weapon"});
  }
  EXPECT_EQ(total, 2) << "weapon 2 in every match, weapon 3 once";
  EXPECT_EQ(Qzt::Storage::PersistentStorage::GetStringArray(key).size(), 2u);
  // A task reset leaves the list: the weapon seen is not counted again.
  Fixture f;
  f.Suggest(kMe, f.Triple(0, 2, 0));
  EXPECT_EQ(f.Evaluate("SuggestedAll", {"Weapon"}), 0);
  // Kept per page: a suspect's page keeps a list of its own.
  EXPECT_EQ(f.Evaluate("SuggestedAll", {"Weapon"}, f.suspects[0]), 1);
  // On a suspect's page the suspect id stands between the task id and the "unique" part of the
  // key.
  EXPECT_TRUE(Qzt::Storage::PersistentStorage::HasKey(std::string("casefile_") + kTheme + "_T_" + f.suspects[0] +
                                                      "_unique_Weapons"));
}

TEST_F(EvaluatorMatches, TheLastAccusationIsOnlyFoundSinceTheLatestTurnStart) {
  Fixture f;
  const GameCardSet solution = f.Triple(1, 1, 1);
  f.data->ACTION_SetSolution(solution);
  // The rule looks back no further than the latest turn start, so the accusation has to follow
  // one.
  f.StartTurn(kMe);
  f.Root(std::make_shared<Vesko::Action::ActionAccuse>(kMe, f.Triple(1, 2, 3)));  // right suspect only
  EXPECT_EQ(f.Evaluate("CorrectlyAccuse", {"Suspect"}), 1);
  EXPECT_EQ(f.Evaluate("CorrectlyAccuse", {"Weapon"}), 0);
  EXPECT_EQ(f.Evaluate("CorrectlyAccuse", {"Room"}), 0);
  f.StartTurn(kOther);
  EXPECT_EQ(f.Evaluate("CorrectlyAccuse", {"Suspect"}), 0) << "another turn has started since";
  // This accusation names the exact solution, so the 0 below can come only from who made it.
  f.Root(std::make_shared<Vesko::Action::ActionAccuse>(kOther, solution));
  EXPECT_EQ(f.Evaluate("CorrectlyAccuse", {"Suspect"}), 0) << "another player's accusation";
}

TEST_F(EvaluatorMatches, RevealsAndFollowUpQuestionsByCategory) {
  // Both modes get the same actions, so any difference in the results comes from the mode alone.
  for (auto mode : {Vesko::Data::EGameMode::Classic, Vesko::Data::EGameMode::Variant}) {
    Fixture f(mode);
    // Two kinds of action count as a reveal. The local player has one of the first and two of the
    // second: weapons 0 and 1 and room 0.
    f.Root(std::make_shared<Vesko::Action::ActionCardPickedToRevealForViriCard>(kMe, f.Card(f.weapons[0]).Value()));
    f.Root(std::make_shared<Vesko::Action::ActionViriCardPickedSingleCardToBeRevealed>(kMe, f.Card(f.rooms[0]).Value()));
    f.Root(std::make_shared<Vesko::Action::ActionViriCardPickedSingleCardToBeRevealed>(kMe, f.Card(f.weapons[1]).Value()));
    f.Root(std::make_shared<Vesko::Action::ActionCardPickedToRevealForViriCard>(kOther, f.Card(f.weapons[2]).Value()));
    f.Root(std::make_shared<Vesko::Action::ActionFollowUpQuestion>(kMe, kOther, f.Set({f.weapons[3]})));
    f.Root(std::make_shared<Vesko::Action::ActionFollowUpQuestion>(kMe, kOther, f.Set({f.suspects[2]})));
    f.Root(std::make_shared<Vesko::Action::ActionFollowUpQuestion>(kOther, kMe, f.Set({f.weapons[4]})));
    EXPECT_EQ(f.Evaluate("ViriCardRevealed", {"Weapon"}), 2);
    EXPECT_EQ(f.Evaluate("ViriCardRevealed", {"Room"}), 1);
    EXPECT_EQ(f.Evaluate("ViriCardRevealed", {"Count"}), 3);
    // Follow-up questions count in the Variant mode alone. There the local player's two, about a
    // weapon and a suspect, are counted, and the one asked by the other seat is not.
    const bool variant = mode == Vesko::Data::EGameMode::Variant;
    EXPECT_EQ(f.Evaluate("NumFollowUpQuestions", {"Weapon"}), variant ? 1 : 0);
    EXPECT_EQ(f.Evaluate("NumFollowUpQuestions", {"Count"}), variant ? 2 : 0);
    EXPECT_EQ(f.Evaluate("NumFollowUpQuestions", {"Room"}), 0);
  }
}

TEST_F(EvaluatorMatches, RoomsEnteredAndSecretPassagesComeFromTheBoard) {
  Fixture f;
  const auto [from, to] = f.PassageRooms();
  ASSERT_NE(from, nullptr) << "the board has a secret passage";
  // A room without a passage of its own.
  const Vesko::GameBoard::Location* third = nullptr;
  // There is no break, so the last matching room is kept. Having no passage, it cannot add a
  // passage use when the token leaves it.
  for (const auto* room : f.board->Locations())
    if (room != from && room != to && room->GetSecretPassages().empty()) third = room;
  ASSERT_NE(third, nullptr);
  f.Move(kMe, f.InRoom(*third));
  f.Move(kMe, f.InRoom(*third));  // staying in the room
  f.Move(kMe, f.InRoom(*from));
  f.Move(kMe, f.InRoom(*to));     // through the passage
  f.Move(kOther, f.InRoom(*to));  // not mine
  // The local player has been in three different rooms: third, from and to. Staying put and the
  // other seat's move add nothing, so a target of 4 is not met.
  EXPECT_EQ(f.Evaluate("EnterRooms", {"3"}), 1);
  EXPECT_EQ(f.Evaluate("EnterRooms", {"4"}), 0);
  // Of the moves made, only the one from "from" to "to" joins the two ends of a passage.
  EXPECT_EQ(f.Evaluate("UseSecretPassages", {}), 1);

  const std::string item = "BaseDice";
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemEnterRoom", {kTheme, item, third->Name, "1"}), 1);
  // The second move within this room is not a second entry, so a target of 2 is missed.
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemEnterRoom", {kTheme, item, third->Name, "2"}), 0);
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemUseAnySecretPassage", {kTheme, item}), 1);
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemUseSecretPassage", {kTheme, item, from->Name, to->Name}), 1);
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemUseSecretPassage", {kTheme, item, to->Name, from->Name}), 1)
      << "the other way round";
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemUseSecretPassage", {kTheme, item, third->Name, to->Name}), 0);

  // The local token stands in the passage's end room when someone accuses.
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemMakeAccusationInRoom", {kTheme, item, to->Name}), 0) << "no accusation";
  f.StartTurn(kOther);
  f.Root(std::make_shared<Vesko::Action::ActionAccuse>(kOther, f.Triple(0, 0, 0)));
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemMakeAccusationInRoom", {kTheme, item, to->Name}), 1);
  // The token passed through this room earlier, but what counts is where it stands at the
  // accusation.
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemMakeAccusationInRoom", {kTheme, item, from->Name}), 0);
}

TEST_F(EvaluatorMatches, TheThemeAndItemGateAndThePerGameCount) {
  Fixture f;
  // The vanity rules take a card's display name, while the fixture's lists hold ids; entry 1 here
  // is weapons[1] used below.
  const std::string weaponName = Store()->GetWeaponsForTheme(kTheme)[1]->Name;
  f.Suggest(kMe, f.Triple(0, 1, 0));
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemSuggest", {kTheme, "BaseDice", weaponName, "1"}), 1);
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemSuggest", {kTheme, "BaseDice", weaponName, "2"}), 0) << "one of two";
  f.Suggest(kMe, f.Triple(2, 1, 3));
  f.Suggest(kMe, f.Triple(2, 1, 4));
  // The last parameter says how many suggestions make one step of progress: three suggestions give
  // 3 in ones and 1 in twos, with the odd one dropped.
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemSuggest", {kTheme, "BaseDice", weaponName, "1"}), 3);
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemSuggest", {kTheme, "BaseDice", weaponName, "2"}), 1);
  // Any letter case of the card's name.
  std::string upper = weaponName;
  // The cast is needed because toupper is undefined for a negative char value.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Another item in use passes the gate just as the dice do.
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemSuggest", {kTheme, "BaseViriSheet", upper, "2"}), 1);
  // The gate: another theme, an item not in use, or the avatar.
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemSuggest", {"Saltmarsh", "BaseDice", weaponName, "1"}), 0);
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemSuggest", {kTheme, "OxbloodDice", weaponName, "1"}), 0);
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemSuggest", {kTheme, "BaseAvatar", weaponName, "1"}), 0);
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemWinGame", {kTheme, "BaseCardBack"}), 0);
  f.data->ACTION_SetWinnerPlayerId(std::string(kMe));
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemWinGame", {kTheme, "BaseCardBack"}), 1);
  // This rule matches the suspect's name, and the local player sits in seat 0 with suspects[0].
  const std::string myName = Store()->GetSuspectById(f.suspects[0])->Name;
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemPlayGamesAsSuspect", {kTheme, "BaseDice", myName}), 1);
  EXPECT_EQ(f.Evaluate("ThemeAndVanityItemPlayGamesAsSuspect",
                       {kTheme, "BaseDice", Store()->GetSuspectById(f.suspects[1])->Name}),
            0);

  // A second match in the Variant mode is needed, as follow-up questions count for nothing in
  // Classic.
  Fixture variant(Vesko::Data::EGameMode::Variant);
  variant.Root(std::make_shared<Vesko::Action::ActionFollowUpQuestion>(kMe, kOther, variant.Set({variant.rooms[0]})));
  variant.Root(std::make_shared<Vesko::Action::ActionViriCardPickedSingleCardToBeRevealed>(
      kMe, variant.Card(variant.suspects[4]).Value()));
  // "Any" in whatever letter case accepts every category; here it matches a question about a room,
  // which "Weapon" on the next check does not.
  EXPECT_EQ(variant.Evaluate("ThemeAndVanityItemNumFollowUpQuestions", {kTheme, "BaseDice", "aNy"}), 1);
  EXPECT_EQ(variant.Evaluate("ThemeAndVanityItemNumFollowUpQuestions", {kTheme, "BaseDice", "Weapon"}), 0);
  EXPECT_EQ(variant.Evaluate("ThemeAndVanityItemViriCardRevealed", {kTheme, "BaseDice", "Suspect"}), 1);
  EXPECT_EQ(variant.Evaluate("ThemeAndVanityItemViriCardRevealed", {kTheme, "BaseDice", "ANY"}), 1);
  EXPECT_EQ(variant.Evaluate("ThemeAndVanityItemViriCardRevealed", {kTheme, "BaseDice", "Room"}), 0);
}

}  // namespace
