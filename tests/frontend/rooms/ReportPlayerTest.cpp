// Reporting a player from a match: the popup lists the other human seats in
// seat order (never this device's player), shows its no-one note for a
// match of computers, sends each report through the room service's
// controller by the seat owner's user id, confirms only what the service
// took, alerts on a failure, and starts fresh when opened again.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/rooms/ReportPlayerFlow.h"
#include "game/logic/EPlayerLogicType.h"
#include "tests/frontend/play/PlayTestSupport.h"
#include "tests/game/utils/UPlayersTestSupport.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/GenericPopup.h"
#include "ui/popups/ReportPlayerEntryView.h"
#include "ui/popups/ReportPlayerPopup.h"

namespace {

using namespace PlayTesting;
using Vesko::Data::EGameType;
using Vesko::Data::EPlayerType;
using Vesko::Logic::EPlayerLogicType;
using Vesko::UI::ReportPlayerEntryView;
using Vesko::UI::MenuSystem::GenericPopup;
using Vesko::UI::MenuSystem::ReportPlayerPopup;
using Names = std::vector<std::string>;

// Each test opens the real popup over a match from MakeMatch, with the room controller pointed at
// the fixture's ReportingRooms. A click on a row's button therefore ends in ReportPlayer, which
// stores the user id and the callback. The test then plays the service by calling that callback,
// and reads the outcome from the row or from the current overlay. Settle has to run after an open,
// an answer or a close before the overlay is read.
std::string L(const char* term) { return Vesko::U::GetLocalization(term); }

// A room service that keeps each report's answer for the test to give.
class ReportingRooms : public RoomService {
public:
  // A refused report returns false and drops the callback, so the caller can learn of it only from
  // the return value. A taken one returns true and stays pending until the test calls the stored
  // callback.
  bool ReportPlayer(const std::string& userId, std::function<void(bool)> done) override {
    if (!sends) return false;
    reported.push_back(userId);
    answers.push_back(std::move(done));
    return true;
  }
  bool sends = true;
  // This list and answers grow together, one entry per taken report, so answers.back() belongs to
  // the latest click that was sent.
  Names reported;
  std::vector<std::function<void(bool)>> answers;
};

class ReportPlayer : public PlayFixture {
protected:
  void SetUp() override {
    PlayFixture::SetUp();
    for (const char* name : {ReportPlayerPopup::kMenuName, GenericPopup::kMenuName}) menus->AddContent(name);
    // The controller is handed out as a plain pointer to a member, so the fixture keeps ownership.
    services->controller = [this]() -> Qzt::Network::IMultiplayerController* { return &reporting; };
  }

  // Seats in order; "me" is this device's player (presented as the human
  // here), other humans are remote, "cpu" seats computers.
  std::unique_ptr<UPlayersTesting::Match> MakeMatch(const Names& ids, EGameType type = EGameType::Online) {
    std::vector<UPlayersTesting::Seat> seats;
    // rfind with position 0 can match only at the start, which makes it a prefix test: "cpu1"
    // gives an AI seat, "ann" a human one shown as "Name ann".
    for (const std::string& id : ids)
      seats.push_back({id, id.rfind("cpu", 0) == 0 ? EPlayerType::AI : EPlayerType::Human, "", "Name " + id});
    auto match = std::make_unique<UPlayersTesting::Match>(seats, "me");
    match->gameData->ACTION_SetGameType(type);
    // Seat type and logic kind differ: "ann" is a Human seat with Remote logic. "me" is tested
    // first, so {"me", "cpu1", "bob"} becomes Human, AI, Remote.
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const EPlayerLogicType kind = ids[i] == "me" ? EPlayerLogicType::Human
                                    : ids[i].rfind("cpu", 0) == 0 ? EPlayerLogicType::AI
                                                                  : EPlayerLogicType::Remote;
      match->gameLogic.SetPlayerLogic(match->context, static_cast<int>(i), ids[i], kind, kind);
    }
    return match;
  }
  // Gives null while an alert is the current overlay, just as Alert gives null while the popup is.
  // Tests therefore keep the popup in a local before they raise an alert.
  std::shared_ptr<ReportPlayerPopup> Popup() const {
    return std::dynamic_pointer_cast<ReportPlayerPopup>(menus->manager.GetCurrentOverlay());
  }
  std::shared_ptr<GenericPopup> Alert() const {
    return std::dynamic_pointer_cast<GenericPopup>(menus->manager.GetCurrentOverlay());
  }
  // Folds the reported state into the name, so one comparison covers rows, order and state. Rows
  // whose pointer is null are left out.
  static Names Listed(const ReportPlayerPopup& popup) {
    Names names;
    for (const auto& row : popup.ReportEntryViews())
      if (ReportPlayerEntryView* live = row.get())
        names.push_back(live->m_PlayerName->text() +
                        (live->ReportedState() == ReportPlayerEntryView::EReportedState::Reported ? " (reported)" : ""));
    return names;
  }

  ReportingRooms reporting;
};

TEST_F(ReportPlayer, ListsTheOtherHumansInSeatOrderOrTheNoOneNote) {
  struct Case {
    Names seats;
    Names listed;
  };
  // The first case seats "me" second, so the local player has to be left out by identity and not
  // by being first.
  const std::vector<Case> cases = {
      {{"ann", "me", "cpu1", "bob"}, {"Name ann", "Name bob"}},
      {{"me", "ann", "cpu1"}, {"Name ann"}},
      {{"me", "cpu1", "cpu2"}, {}},
  };
  for (const Case& c : cases) {
    auto match = MakeMatch(c.seats);
    ASSERT_TRUE(Vesko::Rooms::OpenReportPlayerPopup(match->context));
    menus->Settle();
    auto popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Listed(*popup), c.listed) << c.seats.size() << " seats";
    EXPECT_EQ(popup->NoHumanPlayersObject()->activeSelf(), c.listed.empty());
    // Closed and settled in each pass, so that the next pass cannot read this popup as its own.
    popup->CloseMenu();
    menus->Settle();
  }
}

TEST_F(ReportPlayer, AReportTheServiceTookConfirmsAndAFailureAlertsAndStaysReportable) {
  auto match = MakeMatch({"me", "ann", "cpu1", "bob"}, EGameType::PlayWithFriends);
  ASSERT_TRUE(Vesko::Rooms::OpenReportPlayerPopup(match->context));
  menus->Settle();
  auto popup = Popup();
  // Stops the test before the indexing below if a row is missing. Four seats give two rows, as
  // "me" and "cpu1" get none.
  ASSERT_EQ(popup->ReportEntryViews().size(), 2u);
  ReportPlayerEntryView* ann = popup->ReportEntryViews()[0].get();
  ReportPlayerEntryView* bob = popup->ReportEntryViews()[1].get();

  bob->ReportUserButton()->InvokeClick();
  ASSERT_EQ(reporting.reported, Names{"bob"});
  EXPECT_TRUE(bob->ReportPending());
  reporting.answers.back()(false);
  menus->Settle();
  ASSERT_NE(Alert(), nullptr);
  EXPECT_EQ(Alert()->TitleText(), L(ReportPlayerPopup::kFailedTitleTerm));
  EXPECT_EQ(Alert()->ContentText(), L(ReportPlayerPopup::kFailedTextTerm));
  EXPECT_EQ(bob->ReportedState(), ReportPlayerEntryView::EReportedState::NotReported);
  EXPECT_TRUE(bob->ReportUserButton()->interactable());
  // With the first alert gone, the alert found after ann's report can only be the new one.
  menus->manager.CloseMenu(Alert(), false);
  menus->Settle();

  ann->ReportUserButton()->InvokeClick();
  reporting.answers.back()(true);
  menus->Settle();
  ASSERT_NE(Alert(), nullptr);
  EXPECT_EQ(Alert()->TitleText(), L(ReportPlayerEntryView::kReportedTitleTerm));
  EXPECT_EQ(ann->ReportedState(), ReportPlayerEntryView::EReportedState::Reported);
  EXPECT_FALSE(ann->ReportUserButton()->interactable());
  // The failed report to bob stays in the record, which counts what was sent and not what
  // succeeded.
  EXPECT_EQ(reporting.reported, (Names{"bob", "ann"}));
}

TEST_F(ReportPlayer, NothingSentAlertsAndReopeningStartsFresh) {
  auto match = MakeMatch({"me", "ann"});
  ASSERT_TRUE(Vesko::Rooms::OpenReportPlayerPopup(match->context));
  menus->Settle();
  auto popup = Popup();
  // Here no callback will ever come, so the alert must follow from the false return alone.
  reporting.sends = false;
  popup->ReportEntryViews()[0]->ReportUserButton()->InvokeClick();
  menus->Settle();
  ASSERT_NE(Alert(), nullptr);
  EXPECT_EQ(Alert()->TitleText(), L(ReportPlayerPopup::kFailedTitleTerm));
  EXPECT_EQ(Alert()->ContentText(), L(ReportPlayerPopup::kFailedTextTerm));
  menus->manager.CloseMenu(Alert(), false);
  menus->Settle();
  reporting.sends = true;
  // The same row is pressed again, which shows that a refused send leaves it usable.
  popup->ReportEntryViews()[0]->ReportUserButton()->InvokeClick();
  reporting.answers.back()(true);
  menus->Settle();
  menus->manager.CloseMenu(Alert(), false);
  menus->Settle();
  EXPECT_EQ(Listed(*popup), Names{"Name ann (reported)"});
  popup->CloseMenu();
  menus->Settle();

  // The same match is used again, so a reported mark kept with the match would show up here.
  ASSERT_TRUE(Vesko::Rooms::OpenReportPlayerPopup(match->context));
  menus->Settle();
  EXPECT_EQ(Listed(*Popup()), Names{"Name ann"}) << "a new popup, rows not reported";
}

TEST_F(ReportPlayer, OnlyMatchesWithFriendsOrOnlineOfferIt) {
  for (auto [type, offered] : {std::pair{EGameType::Online, true}, std::pair{EGameType::PlayWithFriends, true},
                               std::pair{EGameType::SinglePlayer, false}, std::pair{EGameType::LocalPlay, false}}) {
    auto match = MakeMatch({"me", "ann"}, type);
    EXPECT_EQ(Vesko::Rooms::OffersPlayerReports(&match->context), offered) << static_cast<int>(type);
  }
  // A null context is a valid argument and means that reports are not offered.
  EXPECT_FALSE(Vesko::Rooms::OffersPlayerReports(nullptr));
}

}  // namespace
