// The invite-friends popup with a fake friends list that answers late, empty
// or with an error, or after the popup is gone; its rows' order, looks and
// invite flow (pressable until the invite task ends); and its 0.3 s show and
// hide animations, frame by frame.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PopupTestSupport.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/utils/ULocalization.h"
#include "ui/widgets/VeskoLoadingIndicator.h"
#include "support/TestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/MenuFactory.h"
#include "ui/popups/FriendEntryView.h"
#include "ui/popups/IFriendInvites.h"
#include "ui/popups/InviteFriendsPopup.h"

namespace {

using MenuTesting::MenuTestSystem;
using Vesko::UI::FriendEntryView;
using namespace Vesko::UI::MenuSystem;
using Strings = std::vector<std::string>;

// Holds each request's callbacks, and each invite task until it is ended.
class FakeFriendInvites final : public IFriendInvites {
public:
  // The fake installs itself for as long as it lives and clears the installation when destroyed,
  // so a popup finds it without being handed it.
  FakeFriendInvites() { Install(this); }
  ~FakeFriendInvites() override { Install(nullptr); }

  // Nothing is answered here: the test calls the stored callbacks when it wants the answer to
  // arrive. A later request replaces the callbacks of the one before.
  void GetPlatformFriends(FriendsCallback onSuccess, ErrorCallback onError) override {
    ++requests;
    answer = std::move(onSuccess);
    fail = std::move(onError);
  }
  void LogFriendInvitationSent() override { log.push_back("FriendInvitationSent"); }
  // The task stays unfinished until the test calls its entry in tasks, which makes the time
  // between the press and the end visible.
  void AppendInviteFriend(const std::string& friendId, const std::string& roomCode,
                          std::function<void()> onEnd) override {
    log.push_back("invite " + friendId + " +lobby " + roomCode);
    tasks.push_back(std::move(onEnd));
  }

  int requests = 0;
  FriendsCallback answer;
  ErrorCallback fail;
  Strings log;
  std::vector<std::function<void()>> tasks;
};

PlatformFriendInfo Friend(const char* id, bool online, bool withAvatar = false) {
  return {id, std::string("Name ") + id, withAvatar ? std::make_shared<Engine::Sprite>() : nullptr, online};
}

class InviteFriendsPopupTest : public ::testing::Test {
protected:
  InviteFriendsPopupTest() { menus.AddContent(InviteFriendsPopup::kMenuName); }

  // Returns with the popup focused and its list still unanswered, so its first screen is "open,
  // loading". Init gets the room code before the popup is shown.
  std::shared_ptr<InviteFriendsPopup> Open(const std::string& roomCode = "ABCD") {
    auto popup = MenuFactory::CreateInstance<InviteFriendsPopup>("frontend");
    EXPECT_NE(popup, nullptr);
    if (!popup) return nullptr;
    popup->Init(roomCode);
    PopupTesting::ShowAndFocus(menus, popup);
    return popup;
  }

  // What the popup shows: open or closed, loading, the no-friends note,
  // and each row as "id:status".
  static std::string Screen(const InviteFriendsPopup& popup) {
    if (!popup.IsOpen()) return "closed";  // its object may be gone with it
    std::string text = "open";
    if (popup.LoadingIndicatorObject()->activeSelf()) text += ", loading";
    if (popup.NoFriendsObject()->activeSelf()) text += ", no friends";
    for (const auto& row : popup.FriendEntryViews()) {
      const FriendEntryView* view = row.get();
      // A row's view may already be destroyed while its entry is still in the list; such entries
      // are passed over.
      if (!view) continue;
      text += ", " + view->Friend().Id + ":" + view->m_PlayerStatus->text();
    }
    return text;
  }

  MenuTestSystem menus;
  PopupTesting::FakePopupTasks popupTasks;
  // Declared last and so destroyed first: the fake is uninstalled before the menus are taken down.
  FakeFriendInvites invites;
};

TEST_F(InviteFriendsPopupTest, ALateListPutsOnlineFriendsFirst) {
  auto popup = Open();
  ASSERT_NE(popup, nullptr);
  const std::string on = Vesko::U::GetLocalization(FriendEntryView::kOnlineTerm);
  const std::string off = Vesko::U::GetLocalization(FriendEntryView::kOfflineTerm);
  Strings trace{Screen(*popup)};
  // Thirty frames without an answer must change nothing: the popup goes on loading and does not
  // give up.
  menus.Frames(30);
  trace.push_back(Screen(*popup));
  // Given as b, a, c, d with a and d online, the rows come out as a, d, b, c.
  invites.answer({Friend("b", false), Friend("a", true, true), Friend("c", false), Friend("d", true)});
  menus.Frames(1);
  trace.push_back(Screen(*popup));
  EXPECT_EQ(trace, (Strings{"open, loading", "open, loading",
                            "open, a:" + on + ", d:" + on + ", b:" + off + ", c:" + off}));
  EXPECT_EQ(invites.requests, 1);
  EXPECT_FALSE(popup->IndicatorIconObject()->activeSelf());  // only on the console variant

  // After the reordering the rows 0 and 2 are a, who is online and has an avatar, and b, who is
  // offline and has none. The pointers are good only until the popup unloads.
  const FriendEntryView* a = popup->FriendEntryViews()[0].get();
  const FriendEntryView* b = popup->FriendEntryViews()[2].get();
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(a->sceneObject()->activeSelf());
  EXPECT_EQ(a->m_PlayerName->text(), "Name a");
  EXPECT_TRUE(a->m_PlayerIcon->sceneObject()->activeSelf());
  EXPECT_FALSE(b->m_PlayerIcon->sceneObject()->activeSelf());  // no avatar, no icon
  EXPECT_EQ(a->m_PlayerOnlineIndicator->color(), FriendEntryView::kOnlineColour);
  EXPECT_EQ(b->m_PlayerOnlineIndicator->color(), FriendEntryView::kOfflineColour);
  EXPECT_FALSE(a->m_PlatformImage->sceneObject()->activeSelf());
  EXPECT_FLOAT_EQ(a->MaxNameWidth(), 770.0f);
  EXPECT_FLOAT_EQ(a->m_ContentSizeFitterLimiter->sizeDelta().x, 770.0f);

  // Unloading destroys the rows.
  popup->CloseMenu();
  // The rows go during the closing transition, so it has to play out first. The test's own
  // reference keeps the popup readable afterwards.
  menus.Settle();
  EXPECT_TRUE(popup->FriendEntryViews().empty());
}

// While the list loads the indicator's mark circles; an empty list shows
// the note's words.
TEST_F(InviteFriendsPopupTest, AnEmptyListShowsTheNoFriendsNote) {
  auto popup = Open();
  ASSERT_NE(popup, nullptr);
  auto* loading = popup->LoadingIndicatorObject()->GetComponent<Vesko::UI::VeskoLoadingIndicator>();
  ASSERT_NE(loading, nullptr) << "the loading indicator has no animated mark";
  int drawn = 0;
  // Fully transparent images are left out of the count, as they draw nothing.
  for (const auto* image : popup->LoadingIndicatorObject()->GetComponentsInChildren<Engine::UI::Image>(false))
    if (image->color().a > 0.0f) ++drawn;
  EXPECT_EQ(drawn, 2) << "the fingerprint and the glass";
  menus.Frames(10);
  EXPECT_GT(loading->CurrentAngle(), 0.0f);

  invites.answer({});
  // Read with no frame run in between: the answer itself switches from loading to the note.
  EXPECT_EQ(Screen(*popup), "open, no friends");
  const auto* note = popup->NoFriendsObject()->GetComponentInChildren<Engine::UI::TextLabel>(true);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), "You have no friends to invite yet");
}

TEST_F(InviteFriendsPopupTest, AFailedListIsLoggedAndClosesThePopup) {
  auto popup = Open();
  ASSERT_NE(popup, nullptr);
  // Started before the failure is delivered, so that its error is caught.
  Testing::LogCapture logs;
  invites.fail("offline");
  menus.Settle();
  EXPECT_EQ(Screen(*popup), "closed");
  EXPECT_TRUE(logs.Contains(Engine::LogLevel::Error, InviteFriendsPopup::kFriendsError));
}

TEST_F(InviteFriendsPopupTest, AListAnsweringAfterThePopupIsGoneIsIgnored) {
  auto popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->CloseMenu();
  menus.Settle();
  // The popup is closed but the test still holds it, so the late answer reaches a living object
  // and must add no rows to it.
  invites.answer({Friend("a", true)});
  EXPECT_TRUE(popup->FriendEntryViews().empty());
  // And once the popup itself is dropped.
  auto second = Open();
  ASSERT_NE(second, nullptr);
  second->CloseMenu();
  menus.Settle();
  // The stored callbacks are now the second popup's, since its request replaced the first's.
  // Dropping this reference leaves them without a popup to answer to.
  second.reset();
  popup.reset();
  invites.answer({Friend("a", true)});
  invites.fail("late");
  // There is nothing left to inspect; getting here without a crash is the result.
  SUCCEED();
}

TEST_F(InviteFriendsPopupTest, TheInviteButtonStaysPressableUntilTheTaskEnds) {
  // A code other than the default, so the log shows that the invite carries the one given to Init.
  auto popup = Open("QX7Z");
  ASSERT_NE(popup, nullptr);
  invites.answer({Friend("a", true), Friend("b", true)});
  // The rows exist as soon as the answer returns, with no frame needed.
  FriendEntryView* a = popup->FriendEntryViews()[0].get();
  FriendEntryView* b = popup->FriendEntryViews()[1].get();
  ASSERT_TRUE(a && b);
  auto state = [](const FriendEntryView* row) {
    return row->InviteFriendButton()->GetText() + (row->InviteFriendButton()->interactable() ? " on" : " off");
  };
  const std::string invite = Vesko::U::GetLocalization(FriendEntryView::kInviteTerm);
  const std::string sent = Vesko::U::GetLocalization(FriendEntryView::kInviteSentTerm);
  Strings trace{state(a)};
  a->InviteFriendButton()->InvokeClick();
  trace.push_back(state(a));
  a->InviteFriendButton()->InvokeClick();  // before the task ended: still taken
  // Two tasks are pending and only the first ends; that is enough to change the text to sent and
  // switch the button off.
  invites.tasks.at(0)();
  trace.push_back(state(a));
  a->InviteFriendButton()->InvokeClick();  // after it: the button takes no press
  EXPECT_EQ(trace, (Strings{invite + " on", invite + " on", sent + " off"}));
  // Two presses were taken, each logging a sent entry and then an invite; the third, on the
  // disabled button, adds nothing.
  EXPECT_EQ(invites.log, (Strings{"FriendInvitationSent", "invite a +lobby QX7Z", "FriendInvitationSent",
                                  "invite a +lobby QX7Z"}));
  EXPECT_EQ(state(b), invite + " on");

  // A task ending after the popup closed changes nothing and does not crash.
  popup->CloseMenu();
  menus.Settle();
  // The second press's task is still pending, and its row went with the popup, so its end callback
  // must cope with a missing row.
  invites.tasks.at(1)();
}

TEST_F(InviteFriendsPopupTest, TheInputHintShowsOnlyOnTheConsoleVariant) {
  // Set before the popup is created, because the variant is chosen at creation.
  menus.factory.SetMenuType(MenuFactory::EMenuType::Console);
  auto popup = MenuFactory::CreateInstance<InviteFriendsPopup>("frontend");
  ASSERT_NE(popup, nullptr);
  popup->Init("ABCD");
  EXPECT_TRUE(popup->IndicatorIconObject()->activeSelf());
}

TEST_F(InviteFriendsPopupTest, ShowAndHideAnimateOverAThirdOfASecond) {
  auto popup = MenuFactory::CreateInstance<InviteFriendsPopup>("frontend");
  ASSERT_NE(popup, nullptr);
  popup->Init("ABCD");
  // Gives "scale/alpha" with two decimals. Both stay between 0 and 1, so the texts have equal
  // length and compare in the same order as the numbers. Once the popup's objects are destroyed it
  // gives "gone".
  auto sample = [&] {
    if (!popup->MainTransform() || !popup->Background()) return std::string("gone");
    char text[48];
    std::snprintf(text, sizeof text, "%.2f/%.2f", popup->MainTransform()->localScale().x,
                  popup->Background()->color().a);
    return std::string(text);
  };
  // The background's alpha at rest, read before the animation changes it; the first hiding frame
  // is measured against it below.
  const float shade = popup->Background()->color().a;
  menus.manager.Show(popup, MenuOptions::Overlay());
  Strings shown;
  for (int i = 0; i < 24; ++i) {
    menus.Frames(1);
    // From the frame the show animation starts.
    if (!shown.empty() || popup->MainTransform()->localScale().x < 1.0f) shown.push_back(sample());
  }
  // 0.3 * 60 = 18 frames, and the 24 played leave some for the start.
  ASSERT_GE(shown.size(), 18u);  // 0.3 s at 60 frames a second
  EXPECT_LT(shown.front().substr(0, 4), "0.20");
  EXPECT_EQ(shown.back().substr(0, 4), "1.00");
  // Equal neighbours are allowed, since two frames can round to the same two decimals.
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i - 1].substr(0, 4), shown[i].substr(0, 4));
  popup->CloseMenu();
  Strings hidden;
  for (int i = 0; i < 30; ++i) {
    menus.Frames(1);
    const std::string now = sample();
    if (now == "gone") break;  // the hidden popup is destroyed
    hidden.push_back(now);
  }
  ASSERT_GE(hidden.size(), 18u);
  // Scale and background fall together and end at nothing.
  EXPECT_EQ(hidden.back(), "0.00/0.00");
  char first[48];
  std::snprintf(first, sizeof first, "1.00/%.2f", shade);
  EXPECT_LE(hidden.front(), std::string(first));
  // The whole text is compared, scale first, so the alpha decides where two scales round to the
  // same value.
  for (std::size_t i = 1; i < hidden.size(); ++i) EXPECT_LE(hidden[i], hidden[i - 1]);
}

}  // namespace
