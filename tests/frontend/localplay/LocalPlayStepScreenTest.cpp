// Which local-play set-up screen a device shows, per device, step and seat
// state; the main screen's seat markers; the phone's instruction while it
// waits.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/localplay/LocalPlaySetupScreens.h"
#include "frontend/localplay/LocalPlayStepScreen.h"
#include "game/host/IMatchShell.h"
#include "game/host/MatchServices.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"

namespace {

using Vesko::Data::EGameSetupStep;
using Vesko::LocalPlay::LocalPlayStepScreen;
using EKind = LocalPlayStepScreen::EKind;

// Asks the real set-up screens which of them a device would show. Shown builds a fresh local-play
// match with one seat for each question, binds every screen to it in turn and collects the names
// of those that accept the step. A device counts as a phone when its services carry this shell,
// whose AppType is CompanionApp; otherwise the headless services stay as they are. The seat
// markers and the waiting instruction are static functions and need no match.
class CompanionShell final : public Vesko::Host::IMatchShell {
public:
  Vesko::Host::EAppType AppType() const override { return Vesko::Host::EAppType::CompanionApp; }
  void SetSceneLoading(bool) override {}
  bool ReloadReceivedGame(Vesko::Logic::GameContext&, std::shared_ptr<Vesko::Data::GameData>) override { return false; }
  bool LeaveMatchToCaseFileProgress(Vesko::Logic::GameContext&) override { return false; }
};

// The seat's two flags. The player is called "Ann" in every case, so an unnamed seat means a
// username not yet confirmed, not an empty one.
struct SeatState {
  bool named;
  bool primary;
};

// The screens a device shows at that step, by name.
std::vector<std::string> Shown(bool phone, EGameSetupStep step, SeatState seat, bool changingTheme = false) {
  auto gameData = std::make_shared<Vesko::Data::GameData>();
  gameData->ACTION_SetGameType(Vesko::Data::EGameType::LocalPlay);
  gameData->ACTION_SetChangingThemeFlag(changingTheme);
  // The id "me" is also given to the local game data below, which makes this seat the device's
  // own.
  auto own = std::make_shared<Vesko::Data::PlayerData>("me", Vesko::Data::EPlayerType::Human, "Ann", "me", std::nullopt,
                                                       std::nullopt);
  own->ACTION_SetLocalPlayUsernameConfirmed(seat.named);
  own->ACTION_SetLocalPlaySettingUpGame(seat.primary);
  gameData->ACTION_SetPlayers({own});
  Vesko::Logic::GameContext context(gameData, nullptr,
                                    std::make_shared<Vesko::LocalGameData>(std::optional<std::string>("me"), nullptr));
  // Static because the services receive only its address, so the shell must outlive each context
  // that uses it.
  static CompanionShell companion;
  Vesko::Host::MatchServices services = Vesko::Host::HeadlessServices();
  if (phone) services.Shell = &companion;
  context.SetServices(services);
  std::vector<std::string> names;
  Vesko::LocalPlay::LocalPlaySetupScreens screens;
  for (const auto& screen : screens.Screens()) {
    screen->Bind(&context);
    // The step reaches the screen only through this argument; the game data's own step is never
    // set here. A screen is bound just for its question and released before the next one is asked.
    if (screen->ShouldShowNewStep(step)) names.push_back(screen->Name());
    screen->Bind(nullptr);
  }
  return names;
}

TEST(LocalPlayStepScreenTest, EachDeviceShowsOneScreenPerStepAsItsSeatStands) {
  struct Case {
    bool phone;
    EGameSetupStep step;
    SeatState seat;
    std::vector<std::string> expected;
  };
  // A primary seat without a confirmed name is not among the combinations.
  const SeatState unnamed{false, false}, guest{true, false}, primary{true, true};
  const std::vector<Case> cases = {
      // The phone without a name chooses one whatever the step.
      {true, EGameSetupStep::GatherPlayers, unnamed, {"SelectUsernameCompanionAppView"}},
      {true, EGameSetupStep::CrimeSceneSelection, unnamed, {"SelectUsernameCompanionAppView"}},
      {true, EGameSetupStep::Lobby, unnamed, {"SelectUsernameCompanionAppView"}},
      {true, EGameSetupStep::GatherPlayers, guest, {"CompanionAppReadyForGameSetupView"}},
      {true, EGameSetupStep::GatherPlayers, primary, {"CompanionAppReadyForGameSetupView"}},
      // The primary phone chooses; the others look at the main screen.
      {true, EGameSetupStep::CrimeSceneSelection, primary, {"ThemeSelectionCompanionApp"}},
      {true, EGameSetupStep::CrimeSceneSelection, guest, {"LookAtScreenCompanionApp"}},
      {true, EGameSetupStep::GameModeSelection, primary, {"GameModeSelectionCompanionAppView"}},
      {true, EGameSetupStep::GameModeSelection, guest, {"LookAtScreenCompanionApp"}},
      {true, EGameSetupStep::Lobby, primary, {}},
      // The main screen's, whatever its own seat says.
      {false, EGameSetupStep::GatherPlayers, unnamed, {"GatherPreLocalPlayersView"}},
      {false, EGameSetupStep::CrimeSceneSelection, unnamed, {"ThemeSelectionLocalPlay"}},
      {false, EGameSetupStep::GameModeSelection, unnamed, {"GameModeSelectionLocalPlayView"}},
      {false, EGameSetupStep::Lobby, unnamed, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.phone ? "phone" : "main screen") + ", step " + std::to_string(static_cast<int>(c.step)) +
                 (c.seat.named ? ", named" : "") + (c.seat.primary ? ", primary" : ""));
    // The whole list is compared, so an additional screen fails the case just as a missing one
    // does, and an empty list means that no set-up screen may show.
    EXPECT_EQ(Shown(c.phone, c.step, c.seat), c.expected);
  }
  // A theme change asked from the lobby brings the primary phone's list back.
  EXPECT_EQ(Shown(true, EGameSetupStep::Lobby, primary, true), std::vector<std::string>{"ThemeSelectionCompanionApp"});
  // The guest gets nothing, not even the look-at-the-screen view it has during theme selection.
  EXPECT_EQ(Shown(true, EGameSetupStep::Lobby, guest, true), std::vector<std::string>{});
}

TEST(LocalPlayStepScreenTest, SeatMarkersShowTheTakenSeatsFirstAndTheOpenOnesAtHalf) {
  // Six markers come back whatever the count: with 3 seats taken, the first three are 1 and the
  // other three 0.5.
  EXPECT_EQ(LocalPlayStepScreen::SeatMarkerAlphas(3), (std::vector<float>{1, 1, 1, 0.5f, 0.5f, 0.5f}));
  // The parentheses matter: (6, 0.5f) is six copies of 0.5, while braces would make a vector of
  // the two values 6 and 0.5. Zero and six are the ends of the range, with every seat open and
  // every seat taken.
  EXPECT_EQ(LocalPlayStepScreen::SeatMarkerAlphas(0), std::vector<float>(6, 0.5f));
  EXPECT_EQ(LocalPlayStepScreen::SeatMarkerAlphas(6), std::vector<float>(6, 1.0f));
}

TEST(LocalPlayStepScreenTest, TheWaitingInstructionIsEmptyUntilAPrimaryPlayerHasAName) {
  // With the flag false, the name decides: none gives an empty text, "Ann" gives an instruction.
  EXPECT_EQ(LocalPlayStepScreen::ReadyInstruction(false, ""), "");
  EXPECT_NE(LocalPlayStepScreen::ReadyInstruction(false, "Ann"), "");
  EXPECT_NE(LocalPlayStepScreen::ReadyInstruction(true, ""), "");
  // With the flag true, there is an instruction even without a name, and it must differ from the
  // other one. The wording itself is not compared, so the texts can change without breaking this
  // test.
  EXPECT_NE(LocalPlayStepScreen::ReadyInstruction(true, ""), LocalPlayStepScreen::ReadyInstruction(false, "Ann"));
}

}  // namespace
