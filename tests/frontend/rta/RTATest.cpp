// The rate-the-app flow over the real menu manager on an injected clock:
// arming by the stored time (equal counts as reached, later does not, an
// unreadable one arms nothing), the replies, the re-arm after 24 and then 72
// hours, the rate reply stored at once, and the flow ending for good.

#include "frontend/RTA.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/RecordingUrlOpener.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "frontend/RTA/RTAFeedbackPopup.h"
#include "frontend/RTA/RTAFinishPopup.h"
#include "frontend/RTA/RTAIntroPopup.h"
#include "frontend/RTA/RTARatePopup.h"
#include "support/TestSupport.h"
#include "tests/ui/menus/MenuTestSupport.h"

namespace {

using Qzt::Storage::PersistentStorage;
using Vesko::RTA;
using Vesko::UI::MenuSystem::Menu;
using Vesko::UI::MenuSystem::MenuFactory;
using namespace std::chrono_literals;

// A bare menu under the popups. The menu text reads "HostMenu[...]" while a popup is open and
// plain "HostMenu" once the flow has closed it.
class HostMenu : public Menu {
public:
  static constexpr const char* kMenuName = "HostMenu";
};

// The flow keeps its state in statics and its answers in storage, so both are emptied around each
// test. Time, store page and url opener are replaced, so nothing waits or leaves the process.
class RTATest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    // Stored answers and times would otherwise carry over and leave the flow off or unarmed in a
    // later test.
    Engine::Prefs::DeleteAll();
    PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    menus = std::make_unique<MenuTesting::MenuTestSystem>(MenuFactory::EMenuType::Steam);
    for (const char* name : {HostMenu::kMenuName, Vesko::RTAIntroPopup::kMenuName, Vesko::RTARatePopup::kMenuName,
                             Vesko::RTAFeedbackPopup::kMenuName, Vesko::RTAFinishPopup::kMenuName})
      menus->AddContent(name);
    host = MenuFactory::CreateInstance<HostMenu>("frontend");
    menus->manager.Show(host);
    ASSERT_TRUE(menus->Settle());
    opener = std::make_shared<Engine::RecordingUrlOpener>();
    Engine::Application::SetUrlOpener(opener);
    RTA::SetEndpoints(std::string("https://store.vesko-games.example/vesko"), std::string("help@vesko-games.example"));
    // The clock reads the member at each call, so changing now moves the flow's time. It captures
    // this fixture and has to be removed before the fixture is destroyed.
    RTA::SetClock([this] { return now; });
    RTA::Reset(false);
    // Init decides whether the flow is on from the endpoints and the stored answers, so it comes
    // after both are in place.
    RTA::Init();
  }
  void TearDown() override {
    // The flow goes first, while the menus, the storage and the clock it works with still exist.
    RTA::Reset(true);
    RTA::SetClock(nullptr);
    RTA::SetEndpoints(std::nullopt, std::nullopt);
    Engine::Application::SetUrlOpener(nullptr);
    host.reset();
    menus.reset();
    PersistentStorage::Init(nullptr);
    Engine::FrameLoop::ResetForTests();
  }

  // The flow armed and started, its intro answered.
  void ToRatePopup() {
    // Arming and starting are separate steps, and Start does nothing unless armed. A failed
    // assertion leaves only this helper, so callers that go on afterwards wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    RTA::CheckNextRTATrigger(false);
    ASSERT_TRUE(RTA::TriggerConditionsMet());
    RTA::Start(false);
    ASSERT_TRUE(menus->Settle());
    auto intro = std::dynamic_pointer_cast<Vesko::RTAIntroPopup>(RTA::StepMenu());
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(intro->IsFocused());
    intro->PositiveButton()->onClick().Invoke();
    ASSERT_TRUE(menus->Settle());
    ASSERT_EQ(RTA::Step(), RTA::EStep::Rate);
  }
  // Null when the flow stands at another step, so call it after ToRatePopup has succeeded.
  std::shared_ptr<Vesko::RTARatePopup> RatePopup() const {
    return std::dynamic_pointer_cast<Vesko::RTARatePopup>(RTA::StepMenu());
  }
  // The stored text itself, or an empty string when no next time has been written.
  std::string Next() const { return PersistentStorage::GetString(RTA::KEY_RATEAPP_NEXT_TRIGGER, ""); }

  // 30 December 2026, 20:00:00 UTC.
  std::chrono::system_clock::time_point now = std::chrono::system_clock::from_time_t(1798660800);
  std::unique_ptr<MenuTesting::MenuTestSystem> menus;
  std::shared_ptr<HostMenu> host;
  std::shared_ptr<Engine::RecordingUrlOpener> opener;
};

TEST(RTATime, WritesAndReadsTheStoredFormExactly) {
  const auto time = std::chrono::system_clock::from_time_t(1798660800);
  EXPECT_EQ(RTA::FormatTime(time), "12/30/2026 20:00:00");
  std::string error;
  EXPECT_EQ(RTA::ParseTime("12/30/2026 20:00:00", error), time);
  // Well-formed text is not enough: month 13, hour 24 and 29 February 2027, not a leap year, are
  // refused. So are text after the time and other date layouts.
  for (const char* bad : {"", "yesterday", "13/01/2026 00:00:00", "02/29/2027 10:00:00", "12/30/2026 24:00:00",
                          "12/30/2026 20:00:00 extra", "2026-12-30T20:00:00"}) {
    // Cleared so that the check below sees the message of this row and not of the one before.
    error.clear();
    EXPECT_FALSE(RTA::ParseTime(bad, error)) << bad;
    EXPECT_NE(error.find(bad), std::string::npos) << "the message names the text";
  }
}

TEST_F(RTATest, ANewPlayersFirstCorrectAccusationArmsAndTheNextFocusShowsTheIntro) {
  EXPECT_FALSE(RTA::Disabled());
  RTA::Start(false);
  EXPECT_FALSE(RTA::Started()) << "not armed: nothing starts";
  // Only arms the flow. No popup appears until the next Start.
  RTA::CheckNextRTATrigger(false);
  EXPECT_TRUE(RTA::TriggerConditionsMet()) << "no stored time counts as now";
  RTA::Start(false);
  ASSERT_TRUE(menus->Settle());
  EXPECT_TRUE(RTA::Started());
  // Starting uses up the arming, so a further start needs a new check.
  EXPECT_FALSE(RTA::TriggerConditionsMet());
  EXPECT_EQ(menus->Shown(), "HostMenu[RTAIntroPopup]");

  Testing::LogCapture log;
  // A second start, whatever its argument, neither restarts the flow nor stacks another popup.
  RTA::Start(true);
  EXPECT_TRUE(log.Contains("RTA process already started/not finished."));
  EXPECT_EQ(menus->Shown(), "HostMenu[RTAIntroPopup]") << "the running flow is kept";
  auto intro = std::dynamic_pointer_cast<Vesko::RTAIntroPopup>(RTA::StepMenu());
  ASSERT_NE(intro, nullptr);
  intro->OnBackPressed();
  ASSERT_TRUE(menus->Settle());
  EXPECT_EQ(menus->Shown(), "HostMenu[RTAIntroPopup]") << "only its buttons answer the intro";
}

TEST_F(RTATest, ClosingTheRatePopupRearmsAfter24HoursThenEvery72) {
  ToRatePopup();
  RatePopup()->CloseButton()->onClick().Invoke();
  ASSERT_TRUE(menus->Settle());
  EXPECT_EQ(PersistentStorage::GetInt(RTA::KEY_RATEAPP_TRIGGER_COUNTER, 0), 1);
  // The first close stores 12/31/2026 20:00:00, one day after the fixture's time, and raises the
  // counter to 1.
  EXPECT_EQ(Next(), RTA::FormatTime(now + 24h));
  EXPECT_FALSE(RTA::Started());
  EXPECT_FALSE(RTA::Disabled());
  EXPECT_EQ(menus->Shown(), "HostMenu");

  now += 24h - 1s;
  // At 19:59:59 the check arms nothing. It leaves the stored time alone, so the same check
  // succeeds one second later.
  RTA::CheckNextRTATrigger(false);
  EXPECT_FALSE(RTA::TriggerConditionsMet()) << "a second early";
  now += 1s;
  ASSERT_NO_FATAL_FAILURE(ToRatePopup()) << "a stored time equal to now counts as reached";
  RatePopup()->OnBackPressed();  // the back key closes it as the button does
  ASSERT_TRUE(menus->Settle());
  EXPECT_EQ(PersistentStorage::GetInt(RTA::KEY_RATEAPP_TRIGGER_COUNTER, 0), 2);
  // From the second close on the wait is 72 hours, counted from the moment of closing: 12/31/2026
  // 20:00:00 gives 01/03/2027 20:00:00.
  EXPECT_EQ(Next(), RTA::FormatTime(now + 72h));

  now += 72h;
  ASSERT_NO_FATAL_FAILURE(ToRatePopup());
  RatePopup()->CloseButton()->onClick().Invoke();
  // Read without letting the menus settle: counter and time are written by the click itself, not
  // once the popup has gone.
  EXPECT_EQ(PersistentStorage::GetInt(RTA::KEY_RATEAPP_TRIGGER_COUNTER, 0), 3);
  EXPECT_EQ(Next(), RTA::FormatTime(now + 72h));
}

TEST_F(RTATest, RatingOpensTheStorePageAndIsKeptBeforeTheFinishPopupCloses) {
  ToRatePopup();
  RatePopup()->RateButton()->onClick().Invoke();
  ASSERT_TRUE(menus->Settle());
  // The recording opener keeps the address instead of opening a browser, and exactly one request
  // is expected.
  EXPECT_EQ(opener->Urls(), std::vector<std::string>{"https://store.vesko-games.example/vesko"});
  EXPECT_EQ(PersistentStorage::GetInt(RTA::KEY_RATEAPP_RATED, 0), 1) << "stored at once";
  auto finish = std::dynamic_pointer_cast<Vesko::RTAFinishPopup>(RTA::StepMenu());
  ASSERT_NE(finish, nullptr);
  EXPECT_EQ(menus->Shown(), "HostMenu[RTAFinishPopup]");
  // Both endings share this popup and differ in which of its two contents is active.
  EXPECT_TRUE(finish->AppRatedContent()->activeSelf());
  EXPECT_FALSE(finish->FeedbackProvidedContent()->activeSelf());

  // Quitting here: the next run's flow is off.
  RTA::Init();
  // Init finds the stored rating and turns the flow off while the finish popup is still open.
  EXPECT_TRUE(RTA::Disabled());
  // The open popup must still close properly although the flow is already disabled.
  finish->CloseButton()->onClick().Invoke();
  ASSERT_TRUE(menus->Settle());
  EXPECT_EQ(menus->Shown(), "HostMenu");
  EXPECT_TRUE(RTA::Disabled());
  // Once disabled, a check can no longer arm the flow.
  RTA::CheckNextRTATrigger(false);
  EXPECT_FALSE(RTA::TriggerConditionsMet());
}

TEST_F(RTATest, AFeedbackOptionEndsTheFlowWithTheFeedbackThanks) {
  RTA::CheckNextRTATrigger(false);
  RTA::Start(false);
  ASSERT_TRUE(menus->Settle());
  // The negative reply leads to the feedback popup instead of the rate popup.
  std::dynamic_pointer_cast<Vesko::RTAIntroPopup>(RTA::StepMenu())->NegativeButton()->onClick().Invoke();
  ASSERT_TRUE(menus->Settle());
  auto feedback = std::dynamic_pointer_cast<Vesko::RTAFeedbackPopup>(RTA::StepMenu());
  ASSERT_NE(feedback, nullptr);
  ASSERT_EQ(feedback->OptionButtons().size(), 6u);
  // Any one option is a full answer; the flow moves on to the finish popup without a further step.
  feedback->OptionButtons()[2]->onClick().Invoke();
  ASSERT_TRUE(menus->Settle());
  EXPECT_EQ(PersistentStorage::GetInt(RTA::KEY_RATEAPP_FEEDBACK_PROVIDED, 0), 1);
  auto finish = std::dynamic_pointer_cast<Vesko::RTAFinishPopup>(RTA::StepMenu());
  ASSERT_NE(finish, nullptr);
  EXPECT_TRUE(finish->FeedbackProvidedContent()->activeSelf());
  // The back key works here, unlike on the intro, and the flow is already off when the call
  // returns.
  finish->OnBackPressed();
  EXPECT_TRUE(RTA::Disabled());
  // The feedback path never opens the store page.
  EXPECT_TRUE(opener->Urls().empty());
}

TEST_F(RTATest, AStoredTimeInTheFutureOrUnreadableArmsNothing) {
  // One second ahead is enough to keep the flow unarmed.
  PersistentStorage::SetString(RTA::KEY_RATEAPP_NEXT_TRIGGER, RTA::FormatTime(now + 1s));
  RTA::CheckNextRTATrigger(false);
  EXPECT_FALSE(RTA::TriggerConditionsMet());

  PersistentStorage::SetString(RTA::KEY_RATEAPP_NEXT_TRIGGER, "30.12.2026 20:00");
  Testing::LogCapture log;
  // The parse failure is caught inside the check and ends up in the log, so a damaged stored value
  // cannot stop the caller.
  EXPECT_NO_THROW(RTA::CheckNextRTATrigger(false));
  EXPECT_FALSE(RTA::TriggerConditionsMet());
  EXPECT_TRUE(log.Contains("[RTA] Exception caught when running CheckNextRTATrigger: String '30.12.2026 20:00' was "
                           "not recognized as a valid DateTime.. string was: '30.12.2026 20:00'"));
}

TEST_F(RTATest, InitLeavesTheFlowOffOnceAnsweredOrWithoutAStorePage) {
  struct Case {
    const char* key;
    std::string store;
    bool disabled;
  };
  // Either stored answer turns the flow off, and so does an empty store address with no answer at
  // all.
  for (const Case& c : {Case{nullptr, "https://store.vesko-games.example/vesko", false},
                        Case{RTA::KEY_RATEAPP_RATED, "https://store.vesko-games.example/vesko", true},
                        Case{RTA::KEY_RATEAPP_FEEDBACK_PROVIDED, "https://store.vesko-games.example/vesko", true},
                        Case{nullptr, "", true}}) {
    RTA::Reset(false);
    // The answer and the store address have to be set before Init, which reads them.
    if (c.key) PersistentStorage::SetInt(c.key, 1);
    // The missing help address does not matter: the first row has none and stays enabled.
    RTA::SetEndpoints(c.store, std::nullopt);
    RTA::Init();
    EXPECT_EQ(RTA::Disabled(), c.disabled) << (c.key ? c.key : "no key") << " store '" << c.store << "'";
    RTA::CheckNextRTATrigger(false);
    // No next time is stored here, which counts as now, so an enabled flow arms at the first
    // check.
    EXPECT_EQ(RTA::TriggerConditionsMet(), !c.disabled);
  }
  // Leaves the same mark as a rating, so the next Init keeps the flow off as well.
  RTA::DisableRTA();
  EXPECT_EQ(PersistentStorage::GetInt(RTA::KEY_RATEAPP_RATED, 0), 1);
  EXPECT_TRUE(RTA::Disabled());
}

}  // namespace
