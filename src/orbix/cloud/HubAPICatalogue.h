#pragma once
// One static method per cloud function of the platform: each packs its
// arguments, calls HubAPIManager::SendRequest (15 s unless said) and reads
// the reply into its result. A success reply that cannot be read as the
// result ends with InvalidJson naming the function. Both callbacks may be
// null; the Async forms fail with HubErrorException.
//
// The session token changes only here: a sign-in reply stores its token
// (one without a token is refused and the stored one stays), LoginWithToken
// may clear it on error, Logout clears it, and the two remote-code replies
// store a token they carry.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "orbix/HubError.h"
#include "orbix/WireSignIn.h"
#include "orbix/WireUseCases.h"

namespace Qzt::Hub {

class HubAPICatalogue {
public:
  using ErrorCallback = std::function<void(const HubError&)>;
  using Done = std::function<void()>;
  template <class T>
  using With = std::function<void(const T&)>;
  using Json = nlohmann::ordered_json;

  using EmailState = Orbix::Cloud::Shared::Application::UseCases::AppChecksEmailStateUseCase::AppChecksEmailStateResult;
  using ContinueArgs = Orbix::Cloud::Shared::Application::UseCases::PlayerContinuesWithProviderUseCase::PlayerContinuesWithProviderArgs;
  using PlayerProfile = Orbix::Cloud::Shared::Domain::Values::PlayerProfile;
  using FriendSummaryList = Orbix::Cloud::Shared::Domain::Values::FriendSummaryList;
  using PublicProfileSummaryData = Orbix::Cloud::Shared::Domain::Values::PublicProfileSummaryData;
  using FriendRequests = Orbix::Cloud::Shared::Application::UseCases::PlayerRequestsFriendRequestsUseCase::PlayerRequestsFriendRequestsResult;
  using SentFriendRequest = Orbix::Cloud::Shared::Application::UseCases::PlayerSendsFriendRequestUseCase::PlayerSendsFriendRequestResult;
  using CloudSavesArgs = Orbix::Cloud::Shared::Application::UseCases::PlayerRequestsCloudSavesUseCase::PlayerRequestsCloudSavesArgs;
  using CloudSavesResult = Orbix::Cloud::Shared::Application::UseCases::PlayerRequestsCloudSavesUseCase::PlayerRequestsCloudSavesResult;
  using SaveArgs = Orbix::Cloud::Shared::Application::UseCases::PlayerSavesCloudSaveUseCase::PlayerSavesCloudSaveArgs;
  using SaveResult = Orbix::Cloud::Shared::Application::UseCases::PlayerSavesCloudSaveUseCase::PlayerSavesCloudSaveResult;
  using RequestCodeArgs = Orbix::Cloud::Shared::Application::UseCases::AppRequestsRemoteLoginCodeUseCase::AppRequestsRemoteLoginCodeArgs;
  using RequestCodeResult = Orbix::Cloud::Shared::Application::UseCases::AppRequestsRemoteLoginCodeUseCase::AppRequestsRemoteLoginCodeResult;
  using EnterCodeArgs = Orbix::Cloud::Shared::Application::UseCases::PlayerEntersRemoteLoginCodeUseCase::PlayerEntersRemoteLoginCodeArgs;
  using EnterCodeResult = Orbix::Cloud::Shared::Application::UseCases::PlayerEntersRemoteLoginCodeUseCase::PlayerEntersRemoteLoginCodeResult;
  using PollCodeArgs = Orbix::Cloud::Shared::Application::UseCases::AppPollsRemoteLoginCodeUseCase::AppPollsRemoteLoginCodeArgs;
  using PollCodeResult = Orbix::Cloud::Shared::Application::UseCases::AppPollsRemoteLoginCodeUseCase::AppPollsRemoteLoginCodeResult;
  using CodeStatusArgs = Orbix::Cloud::Shared::Application::UseCases::AppChecksRemoteLoginCodeStatusUseCase::AppChecksRemoteLoginCodeStatusArgs;
  using CodeStatusResult = Orbix::Cloud::Shared::Application::UseCases::AppChecksRemoteLoginCodeStatusUseCase::AppChecksRemoteLoginCodeStatusResult;
  using EmailCodeArgs = Orbix::Cloud::Shared::Application::UseCases::PlayerRequestsEmailRemoteLoginCodeUseCase::PlayerRequestsEmailRemoteLoginCodeArgs;
  using EmailCodeResult = Orbix::Cloud::Shared::Application::UseCases::PlayerRequestsEmailRemoteLoginCodeUseCase::PlayerRequestsEmailRemoteLoginCodeResult;
  using EnterEmailCodeArgs = Orbix::Cloud::Shared::Application::UseCases::PlayerEntersEmailRemoteLoginCodeUseCase::PlayerEntersEmailRemoteLoginCodeArgs;
  using EnterEmailCodeResult = Orbix::Cloud::Shared::Application::UseCases::PlayerEntersEmailRemoteLoginCodeUseCase::PlayerEntersEmailRemoteLoginCodeResult;
  using DeletedAccount = Orbix::Cloud::Shared::Application::UseCases::PlayerDeletesAccountUseCase::PlayerDeletesAccountResult;

  static void AppChecksEmailState(const std::string& emailAddress, With<EmailState> onComplete, ErrorCallback onError);

  // Sign-in: onComplete gets the reply's "PlayerProfile" (null when absent).
  static void PlayerContinuesWithProvider(const ContinueArgs& args, With<std::shared_ptr<PlayerProfile>> onComplete,
                                          ErrorCallback onError);
  static void LoginWithToken(const std::string& token, bool clearTokenOnError,
                             With<std::shared_ptr<PlayerProfile>> onComplete, ErrorCallback onError);
  // No call: the stored token goes, then onComplete.
  static void Logout(Done onComplete, ErrorCallback onError);
  // A sign-in's success body: the token stored, the profile given on. A body
  // without a token (or that does not read) ends with InvalidJson, and the
  // stored token stays.
  static void HandleLoginResult(const std::string& functionName, const std::string& body,
                                const With<std::shared_ptr<PlayerProfile>>& onComplete, const ErrorCallback& onError);

  static void RegisterPushNotificationToken(const std::string& pushNotificationToken, Done onComplete,
                                            ErrorCallback onError);
  static void SearchByFriendCode(const std::string& friendCode, With<std::shared_ptr<FriendSummaryList>> onComplete,
                                 ErrorCallback onError);
  static void PlayerSendsFriendRequestByTolleranId(const std::string& friendTolleranId, const std::string& message,
                                                   With<SentFriendRequest> onComplete, ErrorCallback onError);
  static void RequestFriendRequests(With<FriendRequests> onComplete, ErrorCallback onError);
  static void MarkFriendRequestsAsSeen(const std::vector<std::string>& requestIds, Done onComplete,
                                       ErrorCallback onError);
  // "FriendList" as JSON (null when absent); the friend records read it.
  static void RequestFriendsList(With<Json> onComplete, ErrorCallback onError);
  static void DeleteFriend(const std::string& friendId, Done onComplete, ErrorCallback onError);
  // "Groups" as JSON; a reply without it ends with InvalidJson.
  static void RequestGroupsList(With<Json> onComplete, ErrorCallback onError);
  static void GetGroupMembers(const std::string& groupId, With<std::vector<PublicProfileSummaryData>> onComplete,
                              ErrorCallback onError);
  static void AddGroupMembers(const std::string& groupId, const std::vector<std::string>& memberIdList,
                              Done onComplete, ErrorCallback onError);
  static void DeleteGroupMember(const std::string& groupId, const std::string& memberId, Done onComplete,
                                ErrorCallback onError);
  // onComplete gets the new group's id.
  static void CreateNewGroup(const std::string& groupName, const std::string& groupDescription,
                             const std::vector<std::string>& memberIds, With<std::string> onComplete,
                             ErrorCallback onError);
  static void MarkFriendMessageAsRead(const std::string& friendId, long long lastReadMsgId, Done onComplete,
                                      ErrorCallback onError);
  static void MarkGroupMessageAsRead(const std::string& groupId, long long lastReadMsgId, Done onComplete,
                                     ErrorCallback onError);
  static void GenerateVideoToken(const std::string& channelName, With<std::string> onComplete, ErrorCallback onError);
  static void ResendVerificationEmail(const std::string& language, Done onComplete, ErrorCallback onError);
  static void SendForgotPasswordEmail(const std::string& emailAddress, const std::string& language, Done onComplete,
                                      ErrorCallback onError);
  // No recipients: InvalidArguments, nothing sent.
  static void SendPushNotification(const std::vector<std::string>& recipientIds, const std::string& subject,
                                   const std::string& message,
                                   const std::optional<std::map<std::string, std::string>>& data, Done onComplete,
                                   ErrorCallback onError);

  static void AppRequestsRemoteLoginCode(const RequestCodeArgs& args, With<RequestCodeResult> onComplete,
                                         ErrorCallback onError);
  static void PlayerEntersRemoteLoginCode(const EnterCodeArgs& args, With<EnterCodeResult> onComplete,
                                          ErrorCallback onError);
  static void AppPollsRemoteLoginCode(const PollCodeArgs& args, With<PollCodeResult> onComplete, ErrorCallback onError);
  static void AppChecksRemoteLoginCodeStatus(const CodeStatusArgs& args, With<CodeStatusResult> onComplete,
                                             ErrorCallback onError);
  static void PlayerRequestsEmailRemoteLoginCode(const EmailCodeArgs& args, With<EmailCodeResult> onComplete,
                                                 ErrorCallback onError);
  static void PlayerEntersEmailRemoteLoginCode(const EnterEmailCodeArgs& args, With<EnterEmailCodeResult> onComplete,
                                               ErrorCallback onError);
  static void PlayerDeletesAccount(With<DeletedAccount> onComplete, ErrorCallback onError);

  static Engine::Task<CloudSavesResult> PlayerRequestsCloudSavesAsync(const CloudSavesArgs& args, int timeoutSeconds);
  static Engine::Task<SaveResult> PlayerSavesCloudSaveAsync(const SaveArgs& args);
  static Engine::Task<Json> RequestFriendsListAsync();
  static Engine::Task<Json> RequestGroupsListAsync();
};

}  // namespace Qzt::Hub
