/*
 * Answers the invite popup through process-wide objects looked up at each call, so nothing is
 * cached between calls. The friends list comes from the platform binding and is rebuilt in the
 * menu's own type before it reaches the popup. Invitations become tasks on the application's
 * runner, and the popup hears of their end through the task's end event.
 */
#include "app/host/AppFriendInvites.h"

#include "app/AppController.h"
#include "app/Platform.h"
#include "app/VeskoAnalytics.h"
#include "app/platforms/PlatformFriend.h"
#include "app/tasks/AppTaskController.h"
#include "app/tasks/InviteFriendTask.h"
#include "core/analytics/AnalyticsEvent.h"
#include "core/logging/M.h"
#include "game/content/AnalyticsNames.h"

namespace Vesko {

namespace {
constexpr const char* kChannel = "AppFriendInvites";
}

AppFriendInvites& AppFriendInvites::Shared() {
  static AppFriendInvites s_Invites;
  return s_Invites;
}

void AppFriendInvites::GetPlatformFriends(FriendsCallback onSuccess, ErrorCallback onError) {
  Qzt::Platforms::Platform* platform = Qzt::Platforms::Platform::Get();
  if (!platform) {
    QztLogger::M::LogError(kChannel, "No platform to list the friends of");
    if (onError) onError("no platform");
    return;
  }
  // Both callbacks are moved into the request, so the missing-platform branch has to use onError
  // and return before this point.
  platform->GetPlatformFriends(
      [onSuccess = std::move(onSuccess)](const std::vector<Qzt::Platforms::Platform::FriendPtr>& friends) {
        std::vector<UI::MenuSystem::PlatformFriendInfo> infos;
        infos.reserve(friends.size());
        // Null entries are skipped, so the popup may get fewer infos than the platform listed:
        // three entries with one null give two.
        for (const auto& friend_ : friends)
          if (friend_) infos.push_back({friend_->Id, friend_->DisplayName, friend_->Avatar, friend_->IsOnline});
        if (onSuccess) onSuccess(infos);
      },
      std::move(onError));
}

void AppFriendInvites::LogFriendInvitationSent() {
  VeskoAnalytics::LogEvent(Analytics::AnalyticsEvent(DataStore::AnalyticsEventNames::FRIEND_INVITATION_SENT));
}

void AppFriendInvites::AppendInviteFriend(const std::string& friendId, const std::string& roomCode,
                                          std::function<void()> onEnd) {
  AppController* app = AppController::Instance();
  if (!app || !app->m_AppTaskController) {
    QztLogger::M::LogError(kChannel, "No task runner to invite " + friendId + " on");
    return;
  }
  auto task = std::make_shared<InviteFriendTask>(friendId, roomCode);
  // The listener is added before the task is moved to the runner, since the local pointer is empty
  // afterwards. An empty onEnd is not wrapped, because calling an empty std::function throws.
  if (onEnd) task->EndResults.Add([onEnd = std::move(onEnd)](IAppTask*, const AppTaskEndArgs*) { onEnd(); });
  app->m_AppTaskController->Append(std::move(task));
}

}  // namespace Vesko
