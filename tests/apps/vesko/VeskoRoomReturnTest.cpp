// A copy of the program that ended inside a room, started again on its data
// folder: the main menu asks whether to go back (naming the theme and the
// mode), No forgets the room for good, and a room that is gone by then is
// refused with the connection-error popup and forgotten too.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "support/GameCopies.h"
#include "support/GameWindow.h"

namespace {

using Testing::GameCopies;
using Testing::GameWindow;

constexpr double kShowSeconds = 60.0;
constexpr const char* kUserId = "0123456789abcdef01234567";

std::filesystem::path RecordPath(const std::string& dataFolder) {
  return std::filesystem::path(dataFolder) / "room_return.json";
}

void WriteRecord(const std::string& dataFolder, const std::string& room) {
  std::filesystem::create_directories(dataFolder);
  nlohmann::json record = {{"userId", kUserId},
                           {"room",
                            {{"name", room},
                             {"gameType", "PlayWithFriends"},
                             {"gameMode", "Variant"},
                             {"themeId", "Harrowmere"},
                             {"token", "tok3n"}}}};
  std::ofstream(RecordPath(dataFolder)) << record.dump();
}

nlohmann::json ReadRecord(const std::string& dataFolder) {
  std::ifstream file(RecordPath(dataFolder));
  return nlohmann::json::parse(file, nullptr, false);
}

// Clicks the active menu's control that reads so; false when there is none.
bool ClickInMenus(GameWindow& game, const std::string& label) {
  const auto menus = game.Menus();
  if (!menus) return false;
  const auto rect = GameWindow::FindInMenus(*menus, label);
  if (!rect) return false;
  game.Click(rect->x + rect->width / 2, rect->y + rect->height / 2);
  return true;
}

// Every text the open menus show, for a failure's message.
std::string MenuTexts(GameWindow& game) {
  const auto menus = game.Menus();
  if (!menus) return "(no menus dump)";
  std::string texts;
  for (const auto& text : GameWindow::TextsInMenus(*menus)) texts += (texts.empty() ? "" : " | ") + text;
  return texts;
}

// Waits until the open menus show that text.
bool WaitForMenuText(GameWindow& game, const std::string& text, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (const auto menus = game.Menus()) {
      for (const auto& shown : GameWindow::TextsInMenus(*menus))
        if (shown == text) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  return false;
}

// Tries the click until the control is there (a menu still fading in).
bool ClickWhenShown(GameWindow& game, const std::string& label, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (ClickInMenus(game, label)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  return false;
}

// Clicks the control until the menus show the text its click brings (a
// window that just took the focus back may miss a first click).
bool ClickUntilShown(GameWindow& game, const std::string& label, const std::string& brought, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (ClickInMenus(game, label) && WaitForMenuText(game, brought, 3)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  return false;
}

// Waits for the board behind the loading screen, pressing Continue where
// one waits; false when neither comes.
bool OnTheBoard(GameWindow& game) {
  const auto found = game.WaitForAnyLine({"[VQA: LOADING DONE]", "toggle loading screen: False"}, kShowSeconds);
  if (!found) return false;
  if (found->pattern == 0) {
    game.TapKey("Escape");
    if (!game.WaitForLine("toggle loading screen: False", kShowSeconds)) return false;
  }
  return true;
}

// The room code a copy publishes once its room is made; empty when none came.
std::string WaitForRoomCode(GameCopies& copies, int i, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (const auto code = copies.RoomCode(i); code && !code->empty()) return *code;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  return {};
}

// The game a copy writes for diagnostics (the QA command); null when none.
nlohmann::json GatheredGame(GameWindow& game) {
  const std::size_t mark = game.Mark();
  const auto answer = game.QA("GatherDiagnosticsFiles", {"True"});
  if (!answer || !answer->starts_with("OK")) return nullptr;
  const auto line = game.WaitForLineAfter(mark, "GameData.json", 30);
  if (!line) return nullptr;
  const auto at = line->find("Wrote ");
  if (at == std::string::npos) return nullptr;
  std::ifstream file(line->substr(at + 6));
  return nlohmann::json::parse(file, nullptr, false);
}

// Each player's last chosen suspect, kept in its stored data: two of one
// theme never share a colour, while a suspect drawn at random may bring
// another theme's colour and hold the start back.
void ChooseSuspects(GameCopies& copies) {
  const char* suspects[] = {"Harrowmere_Quell", "Harrowmere_Vantreece"};
  for (int i = 0; i < copies.Count() && i < 2; ++i) {
    std::filesystem::create_directories(copies.DataFolder(i));
    std::ofstream(std::filesystem::path(copies.DataFolder(i)) / "SaveData.vz2")
        << R"({"Ints":{},"Floats":{},"Strings":{"last_selected_suspect":")" << suspects[i] << R"("}})";
  }
}

// A friends lobby of two copies: the first creates it, the second joins by
// its code; both wait in it. The code, empty when the room did not come.
std::string FriendsLobbyOfTwo(GameCopies& copies) {
  ChooseSuspects(copies);
  GameWindow& host = copies.Launch(0, {"--start", "PlayWithFriends", "Classic", "Harrowmere", "3"});
  if (!host.Started() || !host.WaitForLine("[VQA: LOBBY MENU REACHED]", kShowSeconds)) return {};
  const std::string code = WaitForRoomCode(copies, 0, 60);
  if (code.empty()) return {};
  // A computer seat first, so that the match has the three seats it needs.
  if (!ClickWhenShown(host, "Add Computer", 60)) {
    ADD_FAILURE() << "no Add Computer on the host's lobby: " << MenuTexts(host);
    return {};
  }
  if (!WaitForMenuText(host, "Remove", 30)) {
    host.Picture("no-computer-seat");
    ADD_FAILURE() << "the click on Add Computer added no seat: " << MenuTexts(host) << "\n" << *host.Menus();
    return {};
  }
  GameWindow& guest = copies.Launch(1, {"-invite", "+lobby " + code});
  if (!guest.Started() || !guest.WaitForLine("[VQA: LOBBY MENU REACHED]", kShowSeconds)) return {};
  if (WaitForRoomCode(copies, 1, 60) != code) return {};
  return code;
}

TEST(VeskoRoomReturn, TheMainMenuOffersTheRoomByThemeAndModeAndNoForgetsIt) {
  GameCopies copies(VESKO_EXECUTABLE, "VeskoRoomReturn/No", 1, {.arguments = {"-skipTitleWait", "-skipPrivacyFlow"}});
  VESKO_START_GAME_COPIES(copies);
  WriteRecord(copies.DataFolder(0), "90210");
  VESKO_LAUNCH_COPY(game, copies, 0);
  ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT MainMenu]", kShowSeconds));
  const auto offer = game.WaitForLine("[VQA: PROMPT ReturnToMatch]", kShowSeconds);
  ASSERT_TRUE(offer);
  const auto prompt = GameWindow::ReadPrompt(*offer);
  ASSERT_TRUE(prompt);
  EXPECT_NE(prompt->words.find("Harrowmere"), std::string::npos) << prompt->words;
  EXPECT_NE(prompt->words.find("Room to Room"), std::string::npos) << prompt->words;
  EXPECT_NE(prompt->words.find(" | No | Yes"), std::string::npos) << prompt->words;
  EXPECT_EQ(game.CountLines("tok3n"), 0) << "the token is never logged";
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  game.Picture("offer");
  ASSERT_TRUE(ClickInMenus(game, "No")) << "no No button in the offer";
  ASSERT_TRUE(game.WaitForLine("The return was declined", 30));
  const auto record = ReadRecord(copies.DataFolder(0));
  ASSERT_TRUE(record.is_object());
  EXPECT_FALSE(record.contains("room")) << record.dump();
  EXPECT_EQ(record.value("userId", ""), kUserId) << "the device's id stays";

  copies.Kill(0);
  VESKO_LAUNCH_COPY(again, copies, 0);
  ASSERT_TRUE(again.WaitForLine("[VQA: PROMPT MainMenu]", kShowSeconds));
  std::this_thread::sleep_for(std::chrono::seconds(2));
  EXPECT_EQ(again.CountLines("[VQA: PROMPT ReturnToMatch]"), 0) << "a declined return is not offered again";
}

// A friends match of two copies: the joiner is killed on the board and
// started again on its folder; it is offered the return, takes its own seat
// back, and both devices' games agree. The room closed by then, the next
// start's return is refused with the error popup and forgotten.
TEST(VeskoRoomReturn, AJoinerKilledOnTheBoardGoesBackToItsSeatAndBothGamesAgree) {
  GameCopies copies(VESKO_EXECUTABLE, "VeskoRoomReturn/FriendsMatch", 2,
                    {.arguments = {"-skipTitleWait", "-skipPrivacyFlow"}});
  VESKO_START_GAME_COPIES(copies);
  const std::string code = FriendsLobbyOfTwo(copies);
  ASSERT_FALSE(code.empty()) << "no friends lobby of two";
  GameWindow& host = copies.Copy(0);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(ClickUntilShown(copies.Copy(i), "StartOrReadyButton", "Not Ready", 60))
        << "copy " << i << " did not get ready: " << MenuTexts(copies.Copy(i));
  }
  // The countdown, then the board behind the loading screen (its Continue
  // pressed where one waits).
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(OnTheBoard(copies.Copy(i))) << "copy " << i << " reached no board";
  }
  const auto record = ReadRecord(copies.DataFolder(1));
  ASSERT_TRUE(record.is_object() && record.contains("room")) << record.dump();
  EXPECT_EQ(record["room"].value("name", ""), code);
  EXPECT_EQ(record["room"].value("gameType", ""), "PlayWithFriends");
  const std::string token = record["room"].value("token", "");
  ASSERT_FALSE(token.empty());
  EXPECT_EQ(copies.Copy(1).CountLines(token), 0) << "the token is never logged";
  const std::string userId = record.value("userId", "");

  EXPECT_EQ(copies.Kill(1), 128 + 9);
  VESKO_LAUNCH_COPY(again, copies, 1);
  ASSERT_TRUE(again.WaitForLine("[VQA: PROMPT ReturnToMatch]", kShowSeconds));
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  ASSERT_TRUE(ClickWhenShown(again, "Yes", 30));
  ASSERT_TRUE(again.WaitForLine("Received history from master, already past Lobby phase", kShowSeconds));
  // The game loads as a resumed one does, and the match goes on.
  std::this_thread::sleep_for(std::chrono::seconds(8));
  const auto back = ReadRecord(copies.DataFolder(1));
  EXPECT_EQ(back.value("userId", ""), userId);
  ASSERT_TRUE(back.contains("room")) << back.dump();
  EXPECT_NE(back["room"].value("token", ""), token) << "the rejoin's own token replaced the used one";
  EXPECT_EQ(again.CountLines(token), 0) << "the token is never logged";
  EXPECT_GE(host.CountLines("_OnMultiplayerPlayerEnteredRoomEvent: " + userId), 1) << "the same member came back";

  nlohmann::json hostGame = GatheredGame(host);
  nlohmann::json guestGame = GatheredGame(again);
  ASSERT_TRUE(hostGame.is_object());
  ASSERT_TRUE(guestGame.is_object());
  // Raised on each device until its own phase logic reads it: no part of the match.
  hostGame.erase("m_PhaseChanged");
  guestGame.erase("m_PhaseChanged");
  EXPECT_EQ(hostGame, guestGame) << "both devices hold the same game";

  // The service loses the room while the joiner is away; its next start is refused.
  copies.Kill(1);
  host.Stop();
  ASSERT_TRUE(copies.RestartServer()) << copies.Error();
  VESKO_LAUNCH_COPY(late, copies, 1);
  ASSERT_TRUE(late.WaitForLine("[VQA: PROMPT ReturnToMatch]", kShowSeconds));
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  ASSERT_TRUE(ClickWhenShown(late, "Yes", 30));
  ASSERT_TRUE(late.WaitForLine("The room could not be rejoined", kShowSeconds));
  EXPECT_TRUE(WaitForMenuText(late, "That game does not exist any more.", 30))
      << "the refusal's text in the connection-error popup: " << MenuTexts(late);
  late.Picture("refused");
  EXPECT_FALSE(ReadRecord(copies.DataFolder(1)).contains("room"));
  copies.Kill(1);
  VESKO_LAUNCH_COPY(last, copies, 1);
  ASSERT_TRUE(last.WaitForLine("[VQA: PROMPT MainMenu]", kShowSeconds));
  std::this_thread::sleep_for(std::chrono::seconds(2));
  EXPECT_EQ(last.CountLines("[VQA: PROMPT ReturnToMatch]"), 0);
}

// The slot names a lobby shows, left to right (the name row of its slots).
std::vector<std::string> SlotNames(GameWindow& game) {
  std::vector<std::pair<int, std::string>> names;
  const auto menus = game.Menus();
  if (!menus) return {};
  const auto dump = nlohmann::json::parse(*menus, nullptr, false);
  if (!dump.is_object()) return {};
  for (const auto& menu : dump["menus"]) {
    if (!menu.value("active", false)) continue;
    for (const auto& text : menu["texts"]) {
      const int y = text.value("y", 0);
      if (y > 150 && y < 200) names.emplace_back(text.value("x", 0), text.value("text", ""));
    }
  }
  std::sort(names.begin(), names.end());
  std::vector<std::string> ordered;
  for (auto& [x, name] : names) ordered.push_back(name);
  return ordered;
}

// One look at the lobby's countdown: the number shown (-1: none) and
// whether the cancel button takes clicks.
struct CountdownLook {
  int number = -1;
  bool cancelInteractable = false;
};

CountdownLook LookAtCountdown(GameWindow& game) {
  CountdownLook look;
  const auto menus = game.Menus(5);
  if (!menus) return look;
  const auto dump = nlohmann::json::parse(*menus, nullptr, false);
  if (!dump.is_object()) return look;
  for (const auto& menu : dump["menus"]) {
    if (!menu.value("active", false)) continue;
    for (const auto& text : menu["texts"]) {
      const std::string shown = text.value("text", "");
      if (shown.size() == 1 && shown[0] >= '0' && shown[0] <= '9') look.number = shown[0] - '0';
    }
    for (const auto& control : menu["controls"])
      if (control.value("name", "") == "CancelReadyButton") look.cancelInteractable = control.value("interactable", false);
  }
  return look;
}

// The numbers a countdown showed, each once in the order shown, with the
// cancel button's state at each; looks until the board's loading screen
// or the time is up.
std::vector<CountdownLook> CountdownTrace(GameWindow& game, double seconds) {
  std::vector<CountdownLook> trace;
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until && game.CountLines("toggle loading screen: True") == 0) {
    const CountdownLook look = LookAtCountdown(game);
    if (look.number >= 0 && (trace.empty() || trace.back().number != look.number)) trace.push_back(look);
  }
  return trace;
}

// A friends lobby on the room server: the code on the creator once its room
// is there, and the presence naming it; a joiner by the
// code given a later seat sees itself first; the countdown runs 3, 2, 1 on
// the match clock with cancel locked at 1, and an un-ready ends it.
TEST(VeskoRoomLobby, AFriendsLobbyShowsItsCodeSeatsTheJoinerFirstAndCountsDownThreeTwoOne) {
  GameCopies copies(VESKO_EXECUTABLE, "VeskoRoomLobby/Friends", 2, {.arguments = {"-skipTitleWait", "-skipPrivacyFlow"}});
  VESKO_START_GAME_COPIES(copies);
  ChooseSuspects(copies);
  VESKO_LAUNCH_COPY(host, copies, 0, {"--start", "PlayWithFriends", "Classic", "Harrowmere", "3"});
  ASSERT_TRUE(host.WaitForLine("[VQA: LOBBY MENU REACHED]", kShowSeconds));
  const std::string code = WaitForRoomCode(copies, 0, 60);
  ASSERT_FALSE(code.empty());
  EXPECT_TRUE(WaitForMenuText(host, code, 30)) << "the code on the creator's lobby: " << MenuTexts(host);
  // The status: in a lobby, then in a friends' room by its code.
  const auto presence = host.LinesSince(0);
  std::vector<std::string> statuses;
  for (const auto& line : presence)
    if (line.find("Setting rich presence to ") != std::string::npos) statuses.push_back(line);
  ASSERT_FALSE(statuses.empty());
  EXPECT_NE(statuses.front().find("Getting ready to play"), std::string::npos) << statuses.front();
  EXPECT_NE(statuses.back().find("Waiting for friends in room " + code), std::string::npos) << statuses.back();

  // The code field read "pending" until the room was there, then the code;
  // the presence values name the room and how to join it.
  const auto shownCodes = host.LinesSince(0);
  std::vector<std::string> codes;
  for (const auto& line : shownCodes)
    if (const auto at = line.find("Room code shown: "); at != std::string::npos) codes.push_back(line.substr(at + 17));
  EXPECT_EQ(codes, (std::vector<std::string>{"pending", code}));
  // Logged with the code (which the waits above may have read past already).
  EXPECT_TRUE(host.WaitForLineAfter(0, "Presence ROOM_CODE = " + code + ", join data \"+lobby " + code + "\"", 10));

  ASSERT_TRUE(ClickWhenShown(host, "Add Computer", 60));
  ASSERT_TRUE(WaitForMenuText(host, "Remove", 30));
  VESKO_LAUNCH_COPY(guest, copies, 1, {"-invite", "+lobby " + code});
  ASSERT_TRUE(guest.WaitForLine("[VQA: LOBBY MENU REACHED]", kShowSeconds));
  ASSERT_EQ(WaitForRoomCode(copies, 1, 60), code);
  // The host sees itself, its computer, then the guest; the guest itself first.
  std::vector<std::string> hostSlots, guestSlots;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < until) {
    hostSlots = SlotNames(host);
    guestSlots = SlotNames(guest);
    if (hostSlots.size() >= 3 && guestSlots.size() >= 3) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  ASSERT_EQ(hostSlots.size(), 3u) << MenuTexts(host);
  ASSERT_EQ(guestSlots.size(), 3u) << MenuTexts(guest);
  EXPECT_EQ(guestSlots[0], hostSlots[2]) << "the joiner at seat 2 sees itself in slot 0";
  EXPECT_NE(std::find(guestSlots.begin(), guestSlots.end(), hostSlots[0]), guestSlots.end());

  // Both ready: the countdown starts; the guest's un-ready ends it on both.
  ASSERT_TRUE(ClickUntilShown(host, "StartOrReadyButton", "Not Ready", 60)) << MenuTexts(host);
  ASSERT_TRUE(ClickUntilShown(guest, "StartOrReadyButton", "Not Ready", 60)) << MenuTexts(guest);
  CountdownLook first;
  for (int i = 0; i < 20 && first.number < 0; ++i) first = LookAtCountdown(guest);
  ASSERT_GE(first.number, 2) << "the countdown shows on the guest";
  EXPECT_TRUE(first.cancelInteractable);
  ASSERT_TRUE(ClickInMenus(guest, "CancelReadyButton"));
  ASSERT_TRUE(WaitForMenuText(guest, "Ready", 10)) << MenuTexts(guest);
  std::this_thread::sleep_for(std::chrono::seconds(4));
  EXPECT_EQ(LookAtCountdown(host).number, -1) << "the un-ready ended the host's countdown: " << MenuTexts(host);
  EXPECT_EQ(host.CountLines("toggle loading screen: True"), 0) << "no match started";

  // Ready again: the whole trace, cancel locked at 1, then the board. Both
  // copies count 3, 2, 1 on the match clock, each number once.
  const std::size_t hostMark = host.Mark(), guestMark = guest.Mark();
  ASSERT_TRUE(ClickUntilShown(guest, "StartOrReadyButton", "Not Ready", 60)) << MenuTexts(guest);
  const auto trace = CountdownTrace(guest, 15);
  std::vector<int> numbers;
  for (const auto& look : trace) numbers.push_back(look.number);
  ASSERT_FALSE(numbers.empty());
  EXPECT_EQ(numbers.back(), 1) << "the trace ends at 1";
  EXPECT_TRUE(std::is_sorted(numbers.rbegin(), numbers.rend())) << "counting down";
  for (const auto& look : trace)
    EXPECT_EQ(look.cancelInteractable, look.number > 1) << "cancel at " << look.number;
  EXPECT_TRUE(OnTheBoard(guest));
  EXPECT_TRUE(OnTheBoard(host));
  for (GameWindow* copy : {&host, &guest}) {
    std::vector<std::string> counted;
    for (const auto& line : copy->LinesSince(copy == &host ? hostMark : guestMark))
      if (const auto at = line.find("Countdown shows "); at != std::string::npos) counted.push_back(line.substr(at + 16));
    // The match may start on the frame that would show 0.
    if (!counted.empty() && counted.back().rfind("0,", 0) == 0) counted.pop_back();
    EXPECT_EQ(counted, (std::vector<std::string>{"3, cancel open", "2, cancel open", "1, cancel locked"}))
        << (copy == &host ? "host" : "guest");
  }
}

// How many of the open menus' texts read so.
int CountMenuText(GameWindow& game, const std::string& text) {
  const auto menus = game.Menus();
  if (!menus) return -1;
  const auto texts = GameWindow::TextsInMenus(*menus);
  return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// A data folder whose player has answered the cross-play question and
// chose that suspect, as a returning player's has.
void ReturningPlayer(GameCopies& copies, int i, const std::string& suspect) {
  std::filesystem::create_directories(copies.DataFolder(i));
  std::ofstream(std::filesystem::path(copies.DataFolder(i)) / "SaveData.vz2")
      << R"({"Ints":{"crossplay_popup_shown":1},"Floats":{},"Strings":{"last_selected_suspect":")" << suspect
      << R"("}})";
}

// Presses the named controls one after the other: each again until the
// next one shows (a menu fading in may miss a click), the last once it has
// shown for a moment.
::testing::AssertionResult PressInTurn(GameWindow& game, const std::vector<std::string>& controls) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (i + 1 == controls.size()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(700));
      if (!ClickWhenShown(game, controls[i], 60))
        return ::testing::AssertionFailure() << "no " << controls[i] << ": " << MenuTexts(game);
      break;
    }
    bool next = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!next && std::chrono::steady_clock::now() < until) {
      if (ClickInMenus(game, controls[i]))
        for (int look = 0; look < 6 && !next; ++look) {
          std::this_thread::sleep_for(std::chrono::milliseconds(500));
          const auto menus = game.Menus();
          next = menus && GameWindow::FindInMenus(*menus, controls[i + 1]);
        }
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    if (!next) return ::testing::AssertionFailure() << controls[i] << " never led to " << controls[i + 1] << ": " << MenuTexts(game);
  }
  return ::testing::AssertionSuccess();
}

// The seat names a lobby shows, without the warning marks on their line.
std::vector<std::string> SeatNames(GameWindow& game) {
  std::vector<std::string> seats;
  for (const auto& name : SlotNames(game))
    if (name != "!" && name != "Waiting for a player…") seats.push_back(name);
  return seats;
}

// Both lobbies show both players, each itself first.
void ExpectEachSeesTheOther(GameWindow& a, GameWindow& b) {
  std::vector<std::string> seatsA, seatsB;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < until) {
    seatsA = SeatNames(a);
    seatsB = SeatNames(b);
    if (seatsA.size() >= 2 && seatsB.size() >= 2) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  ASSERT_GE(seatsA.size(), 2u) << MenuTexts(a);
  ASSERT_GE(seatsB.size(), 2u) << MenuTexts(b);
  EXPECT_NE(seatsA[0], seatsB[0]) << "each sees itself first";
  EXPECT_NE(std::find(seatsA.begin() + 1, seatsA.end(), seatsB[0]), seatsA.end()) << MenuTexts(a);
  EXPECT_NE(std::find(seatsB.begin() + 1, seatsB.end(), seatsA[0]), seatsB.end()) << MenuTexts(b);
}

// An online lobby on the room server: its empty seats only wait for
// players (nobody adds, edits or removes a computer there).
TEST(VeskoRoomLobby, AnOnlineLobbysEmptySeatsOnlyWaitForPlayers) {
  constexpr const char* kWaiting = "Waiting for a player…";
  GameCopies copies(VESKO_EXECUTABLE, "VeskoRoomLobby/Online", 2, {.arguments = {"-skipTitleWait", "-skipPrivacyFlow"}});
  VESKO_START_GAME_COPIES(copies);
  VESKO_LAUNCH_COPY(first, copies, 0, {"--start", "Online", "Classic", "Harrowmere", "3"});
  ASSERT_TRUE(first.WaitForLine("[VQA: LOBBY MENU REACHED]", kShowSeconds));
  const std::string room = WaitForRoomCode(copies, 0, 60);
  ASSERT_FALSE(room.empty());
  ASSERT_TRUE(WaitForMenuText(first, kWaiting, 30)) << MenuTexts(first);
  EXPECT_EQ(CountMenuText(first, kWaiting), 2) << MenuTexts(first);
  for (const char* control : {"Add Computer", "AddCPUButton", "EditAIPlayerButton", "RemovePlayerButton"}) {
    const auto menus = first.Menus();
    ASSERT_TRUE(menus);
    EXPECT_FALSE(GameWindow::FindInMenus(*menus, control)) << control << " offered in an online lobby";
  }
  first.Picture("waiting-seats");

  // The second player's quick game from the play menu finds that room: its
  // arrival takes a waiting seat on both screens, each showing itself first
  // and the other among its seats (the room may fill its last seat with a
  // computer player at the same time).
  ReturningPlayer(copies, 1, "Harrowmere_Vantreece");
  VESKO_LAUNCH_COPY(second, copies, 1);
  ASSERT_TRUE(second.WaitForLine("[VQA: MAIN MENU REACHED]", kShowSeconds));
  ASSERT_TRUE(PressInTurn(second, {"PlayButton", "OMP", "QuickGameButton"}));
  ASSERT_TRUE(second.WaitForLine("[VQA: LOBBY MENU REACHED]", kShowSeconds));
  EXPECT_EQ(WaitForRoomCode(copies, 1, 60), room) << "the quick game joined the waiting room";
  ExpectEachSeesTheOther(first, second);
  EXPECT_LT(CountMenuText(first, kWaiting), 2) << MenuTexts(first);
  second.Picture("second-arrival");
}

// A code of the platform-only range joined from a device that allows
// cross-play finds no room there: the not-allowed popup tells why, and its
// button leaves the player on the main menu.
TEST(VeskoRoomLobby, AJoinRefusedForTheCrossPlayConflictShowsTheNotAllowedPopup) {
  GameCopies copies(VESKO_EXECUTABLE, "VeskoRoomLobby/CrossPlay", 1, {.arguments = {"-skipTitleWait", "-skipPrivacyFlow"}});
  VESKO_START_GAME_COPIES(copies);
  VESKO_LAUNCH_COPY(game, copies, 0, {"-invite", "+lobby 9500"});
  const auto line = game.WaitForLine("[VQA: PROMPT CrossplayNotAllowedPopup]", kShowSeconds);
  ASSERT_TRUE(line) << "no not-allowed popup";
  EXPECT_NE(line->find("This room was created without cross-play"), std::string::npos) << *line;
  EXPECT_EQ(game.CountLines("[VQA: PROMPT CrossplayRequiredPopup]"), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  game.Picture("not-allowed");
  game.TapKey("Escape");
  ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT MainMenu]", kShowSeconds)) << "back on the main menu";
  EXPECT_FALSE(ReadRecord(copies.DataFolder(0)).contains("room")) << "a refused join is no room to return to";
}

// A copy killed in the lobby and kept away past its seat's time-to-live:
// the return is refused (the seat expired) with the refusal's text, and the
// code joins again as a new member.
TEST(VeskoRoomLobby, AJoinerKilledInTheLobbyPastItsSeatsTimeJoinsAgainAsANewMember) {
  GameCopies copies(VESKO_EXECUTABLE, "VeskoRoomLobby/Expired", 2, {.arguments = {"-skipTitleWait", "-skipPrivacyFlow"}});
  VESKO_START_GAME_COPIES(copies);
  const std::string code = FriendsLobbyOfTwo(copies);
  ASSERT_FALSE(code.empty());
  GameWindow& host = copies.Copy(0);
  ASSERT_TRUE(ReadRecord(copies.DataFolder(1)).contains("room")) << "the lobby's room is one to return to";
  copies.Kill(1);
  // The lobby's room is public: a member away longer than 5 s is gone.
  ASSERT_TRUE(host.WaitForLine("_OnMultiplayerPlayerLeftRoomEvent", 30));
  std::this_thread::sleep_for(std::chrono::seconds(8));
  VESKO_LAUNCH_COPY(again, copies, 1);
  ASSERT_TRUE(again.WaitForLine("[VQA: PROMPT ReturnToMatch]", kShowSeconds));
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  ASSERT_TRUE(ClickWhenShown(again, "Yes", 30));
  ASSERT_TRUE(again.WaitForLine("The room could not be rejoined (JoinFailedWithRejoinerNotFound)", kShowSeconds));
  EXPECT_TRUE(WaitForMenuText(again, "Your seat in that game is no longer kept.", 30)) << MenuTexts(again);
  EXPECT_FALSE(ReadRecord(copies.DataFolder(1)).contains("room"));

  const int arrivals = host.CountLines("added to lobby at index");
  VESKO_LAUNCH_COPY(joiner, copies, 1, {"-invite", "+lobby " + code});
  ASSERT_TRUE(joiner.WaitForLine("[VQA: LOBBY MENU REACHED]", kShowSeconds));
  ASSERT_EQ(WaitForRoomCode(copies, 1, 60), code);
  ASSERT_TRUE(host.WaitForLine("added to lobby at index", 30));
  EXPECT_EQ(host.CountLines("added to lobby at index"), arrivals + 1) << "a new member of the lobby";
}

// [SECTION] Rooms through the play menu

// Play with friends by X events: the first copy creates a room through the
// create-or-join menu, the theme and the mode; the second types its code
// into the same menu and joins that lobby.
TEST(VeskoPlayMenuRooms, FriendsCreateARoomAndTheSecondCopyJoinsItByItsCode) {
  GameCopies copies(VESKO_EXECUTABLE, "VeskoPlayMenuRooms/Friends", 2, {.arguments = {"-skipTitleWait", "-skipPrivacyFlow"}});
  VESKO_START_GAME_COPIES(copies);
  ReturningPlayer(copies, 0, "Harrowmere_Quell");
  ReturningPlayer(copies, 1, "Harrowmere_Vantreece");
  VESKO_LAUNCH_COPY(host, copies, 0);
  ASSERT_TRUE(host.WaitForLine("[VQA: MAIN MENU REACHED]", kShowSeconds));
  ASSERT_TRUE(PressInTurn(host, {"PlayButton", "OWF", "CreateGameButton"}));
  ASSERT_TRUE(host.WaitForLine("[VQA: THEME SELECTION MENU REACHED]", kShowSeconds)) << MenuTexts(host);
  ASSERT_TRUE(PressInTurn(host, {"Harrowmere"}));
  ASSERT_TRUE(host.WaitForLine("[VQA: GAME MODES MENU REACHED]", kShowSeconds)) << MenuTexts(host);
  ASSERT_TRUE(PressInTurn(host, {"ClassicModeButton"}));
  ASSERT_TRUE(host.WaitForLine("[VQA: LOBBY MENU REACHED]", kShowSeconds)) << MenuTexts(host);
  const std::string code = WaitForRoomCode(copies, 0, 60);
  ASSERT_EQ(code.size(), 4u) << "a four-character code: " << code;
  EXPECT_TRUE(WaitForMenuText(host, code, 30)) << MenuTexts(host);

  VESKO_LAUNCH_COPY(guest, copies, 1);
  ASSERT_TRUE(guest.WaitForLine("[VQA: MAIN MENU REACHED]", kShowSeconds));
  ASSERT_TRUE(PressInTurn(guest, {"PlayButton", "OWF", "CodeInputField"}));
  guest.TypeText(code);
  ASSERT_TRUE(PressInTurn(guest, {"JoinGameButton"}));
  ASSERT_TRUE(guest.WaitForLine("[VQA: LOBBY MENU REACHED]", kShowSeconds)) << MenuTexts(guest);
  EXPECT_EQ(WaitForRoomCode(copies, 1, 60), code);
  ExpectEachSeesTheOther(host, guest);
  guest.Picture("joined-by-code");
}

// Online play's quick game by X events: with no room on the server the
// first copy's makes one and waits in it; the second copy's joins it.
TEST(VeskoPlayMenuRooms, AQuickGameWithNoRoomMakesOneAndTheNextQuickGameJoinsIt) {
  GameCopies copies(VESKO_EXECUTABLE, "VeskoPlayMenuRooms/QuickGame", 2, {.arguments = {"-skipTitleWait", "-skipPrivacyFlow"}});
  VESKO_START_GAME_COPIES(copies);
  for (int i = 0; i < 2; ++i) ReturningPlayer(copies, i, i == 0 ? "Harrowmere_Quell" : "Harrowmere_Vantreece");
  VESKO_LAUNCH_COPY(first, copies, 0);
  ASSERT_TRUE(first.WaitForLine("[VQA: MAIN MENU REACHED]", kShowSeconds));
  ASSERT_TRUE(PressInTurn(first, {"PlayButton", "OMP", "QuickGameButton"}));
  ASSERT_TRUE(first.WaitForLine("[VQA: LOBBY MENU REACHED]", kShowSeconds)) << MenuTexts(first);
  const std::string room = WaitForRoomCode(copies, 0, 60);
  ASSERT_FALSE(room.empty()) << "the first quick game made a room";

  VESKO_LAUNCH_COPY(second, copies, 1);
  ASSERT_TRUE(second.WaitForLine("[VQA: MAIN MENU REACHED]", kShowSeconds));
  ASSERT_TRUE(PressInTurn(second, {"PlayButton", "OMP", "QuickGameButton"}));
  ASSERT_TRUE(second.WaitForLine("[VQA: LOBBY MENU REACHED]", kShowSeconds)) << MenuTexts(second);
  EXPECT_EQ(WaitForRoomCode(copies, 1, 60), room) << "the second quick game joined the first's room";
  ExpectEachSeesTheOther(first, second);
}

// Online game creation by X events: the theme, mode and seat count of a
// waiting room offer that room; denying starts a room of this copy's own.
TEST(VeskoPlayMenuRooms, GameCreationOffersTheMatchingRoomAndDenyStartsANewOne) {
  GameCopies copies(VESKO_EXECUTABLE, "VeskoPlayMenuRooms/Create", 2, {.arguments = {"-skipTitleWait", "-skipPrivacyFlow"}});
  VESKO_START_GAME_COPIES(copies);
  for (int i = 0; i < 2; ++i) ReturningPlayer(copies, i, i == 0 ? "Harrowmere_Quell" : "Harrowmere_Vantreece");
  VESKO_LAUNCH_COPY(first, copies, 0, {"--start", "Online", "Classic", "Harrowmere", "3"});
  ASSERT_TRUE(first.WaitForLine("[VQA: LOBBY MENU REACHED]", kShowSeconds));
  const std::string room = WaitForRoomCode(copies, 0, 60);
  ASSERT_FALSE(room.empty());

  VESKO_LAUNCH_COPY(second, copies, 1);
  ASSERT_TRUE(second.WaitForLine("[VQA: MAIN MENU REACHED]", kShowSeconds));
  ASSERT_TRUE(PressInTurn(second, {"PlayButton", "OMP", "OnlineCreateGameButton"}));
  ASSERT_TRUE(second.WaitForLine("[VQA: THEME SELECTION MENU REACHED]", kShowSeconds)) << MenuTexts(second);
  ASSERT_TRUE(PressInTurn(second, {"Harrowmere"}));
  ASSERT_TRUE(second.WaitForLine("[VQA: GAME MODES MENU REACHED]", kShowSeconds)) << MenuTexts(second);
  ASSERT_TRUE(PressInTurn(second, {"ClassicModeButton"}));
  ASSERT_TRUE(WaitForMenuText(second, "Players", 30)) << "the number of seats: " << MenuTexts(second);
  ASSERT_TRUE(PressInTurn(second, {"3"}));
  const auto offered = second.WaitForLine("Offered room: ", 30);
  ASSERT_TRUE(offered) << MenuTexts(second);
  EXPECT_NE(offered->find("Offered room: " + room + " (1 players)"), std::string::npos) << *offered;
  ASSERT_TRUE(PressInTurn(second, {"DenyButton"}));
  ASSERT_TRUE(second.WaitForLine("[VQA: LOBBY MENU REACHED]", kShowSeconds)) << MenuTexts(second);
  const std::string own = WaitForRoomCode(copies, 1, 60);
  EXPECT_FALSE(own.empty());
  EXPECT_NE(own, room) << "deny made a room of its own";
  const auto firstSeats = SeatNames(first);
  const auto secondSeats = SeatNames(second);
  ASSERT_FALSE(firstSeats.empty()) << MenuTexts(first);
  EXPECT_EQ(std::find(secondSeats.begin(), secondSeats.end(), firstSeats[0]), secondSeats.end())
      << "the first copy's player is not in the new room: " << MenuTexts(second);
}

}  // namespace
