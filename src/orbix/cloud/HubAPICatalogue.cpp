#include "orbix/cloud/HubAPICatalogue.h"

#include <exception>
#include <memory>
#include <utility>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "orbix/WireJson.h"
#include "orbix/cloud/HubAPIManager.h"
#include "orbix/cloud/HubReply.h"
#include "orbix/cloud/IOrbixCloudTokenStore.h"

namespace Qzt::Hub {

namespace {

using Json = HubAPICatalogue::Json;
using ErrorCallback = HubAPICatalogue::ErrorCallback;
constexpr int kTimeout = HubAPIManager::DefaultTimeoutSeconds;

HubError Unreadable(const std::string& functionName, const std::string& body, const std::string& why) {
  return {HubErrorType::InvalidJson, "Returned Json of [" + functionName + "] cannot be read (" + why + "): [" +
                                         RedactReplyBody(body) + "]"};
}

void Fail(const ErrorCallback& onError, const HubError& error) {
  if (onError) onError(error);
}

Json Object() { return Json::object(); }

// A use-case call: one member "<UseCase>Args"; the reply read as the result.
Json UseCaseArgs(const char* member, Json record) {
  Json args = Object();
  args[member] = std::move(record);
  return args;
}

template <class R>
void CallFor(const std::string& name, Json args, bool session, std::function<void(const R&)> onComplete,
             ErrorCallback onError, int timeout = kTimeout) {
  HubAPIManager::SendRequest(
      name, std::move(args),
      [name, onComplete = std::move(onComplete), onError](const std::string& body) {
        R result{};
        try {
          result = Orbix::Cloud::Shared::ReadWire<R>(body);
        } catch (const std::exception& e) {
          Fail(onError, Unreadable(name, body, e.what()));
          return;
        }
        if (onComplete) onComplete(result);
      },
      onError, session, timeout);
}

void CallNoValue(const std::string& name, Json args, bool session, HubAPICatalogue::Done onComplete,
                 ErrorCallback onError) {
  HubAPIManager::SendRequest(
      name, std::move(args),
      [onComplete = std::move(onComplete)](const std::string&) {
        if (onComplete) onComplete();
      },
      std::move(onError), session, kTimeout);
}

// The reply's member (read by the caller); absent: null, or an error when required.
void CallForMember(const std::string& name, Json args, const char* member, bool required,
                   std::function<void(const std::string& body, const Json&)> onComplete, ErrorCallback onError) {
  HubAPIManager::SendRequest(
      name, std::move(args),
      [name, member, required, onComplete = std::move(onComplete), onError](const std::string& body) {
        const HubReply reply = HubReply::Read(body);
        const auto it = reply.Body.find(member);
        if (it == reply.Body.end() || it->is_null()) {
          if (required) {
            Fail(onError, Unreadable(name, body, std::string("no \"") + member + "\""));
            return;
          }
          onComplete(body, Json());
          return;
        }
        onComplete(body, *it);
      },
      onError, true, kTimeout);
}

void StoreToken(const std::string& token) {
  if (auto* store = HubAPIManager::CloudTokenStore()) store->SetToken(token);
}

template <class R>
Engine::Task<R> AsTask(const std::function<void(std::function<void(const R&)>, ErrorCallback)>& call) {
  Engine::TaskCompletionSource<R> source;
  call([source](const R& result) mutable { source.TrySetResult(result); },
       [source](const HubError& error) mutable {
         source.TrySetException(std::make_exception_ptr(HubErrorException(error)));
       });
  return source.GetTask();
}

}  // namespace

void HubAPICatalogue::AppChecksEmailState(const std::string& emailAddress, With<EmailState> onComplete,
                                          ErrorCallback onError) {
  Json args = Object();
  args["Email"] = emailAddress;
  CallFor<EmailState>("AppChecksEmailState", std::move(args), false, std::move(onComplete), std::move(onError));
}

void HubAPICatalogue::HandleLoginResult(const std::string& functionName, const std::string& body,
                                        const With<std::shared_ptr<PlayerProfile>>& onComplete,
                                        const ErrorCallback& onError) {
  using Members = Orbix::Cloud::Shared::Application::UseCases::LoginResultMembers;
  Members members;
  try {
    members = Orbix::Cloud::Shared::ReadWire<Members>(body);
  } catch (const std::exception& e) {
    Fail(onError, Unreadable(functionName, body, e.what()));
    return;
  }
  // A success without a session would leave the player looking signed in
  // while every later call fails: refused, and the stored session stays.
  if (members.Token.empty()) {
    Fail(onError, Unreadable(functionName, body, "no \"Token\""));
    return;
  }
  StoreToken(members.Token);
  if (onComplete) onComplete(members.PlayerProfile);
}

void HubAPICatalogue::PlayerContinuesWithProvider(const ContinueArgs& args,
                                                  With<std::shared_ptr<PlayerProfile>> onComplete,
                                                  ErrorCallback onError) {
  HubAPIManager::SendRequest(
      "PlayerContinuesWithProvider", UseCaseArgs("PlayerContinuesWithProviderArgs", HubArg(args)),
      [onComplete, onError](const std::string& body) {
        HandleLoginResult("PlayerContinuesWithProvider", body, onComplete, onError);
      },
      onError, false, kTimeout);
}

void HubAPICatalogue::LoginWithToken(const std::string& token, bool clearTokenOnError,
                                     With<std::shared_ptr<PlayerProfile>> onComplete, ErrorCallback onError) {
  Json args = Object();
  args["Token"] = token;
  HubAPIManager::SendRequest(
      "LoginWithToken", std::move(args),
      [onComplete, onError](const std::string& body) {
        HandleLoginResult("LoginWithToken", body, onComplete, onError);
      },
      [clearTokenOnError, onError](const HubError& error) {
        if (clearTokenOnError)
          if (auto* store = HubAPIManager::CloudTokenStore()) store->ClearToken();
        Fail(onError, error);
      },
      false, kTimeout);
}

void HubAPICatalogue::Logout(Done onComplete, ErrorCallback) {
  Engine::Log::Info("HubAPIManager: Logging out of Orbix. Removing token");
  if (auto* store = HubAPIManager::CloudTokenStore()) store->ClearToken();
  if (onComplete) onComplete();
}

void HubAPICatalogue::RegisterPushNotificationToken(const std::string& pushNotificationToken, Done onComplete,
                                                    ErrorCallback onError) {
  Json args = Object();
  args["PushNotificationToken"] = pushNotificationToken;
  CallNoValue("UpdateProfile", std::move(args), true, std::move(onComplete), std::move(onError));
}

void HubAPICatalogue::SearchByFriendCode(const std::string& friendCode,
                                         With<std::shared_ptr<FriendSummaryList>> onComplete, ErrorCallback onError) {
  using Result = Orbix::Cloud::Shared::Application::UseCases::PlayerSearchesByFriendCodeUseCase::PlayerSearchesByFriendCodeResult;
  Orbix::Cloud::Shared::Application::UseCases::PlayerSearchesByFriendCodeUseCase::PlayerSearchesByFriendCodeArgs a;
  a.FriendCode = friendCode;
  CallFor<Result>(
      "PlayerSearchesByFriendCode", UseCaseArgs("PlayerSearchesByFriendCodeArgs", HubArg(a)), true,
      [onComplete = std::move(onComplete)](const Result& r) {
        if (onComplete) onComplete(r.FriendSummaries);
      },
      std::move(onError));
}

void HubAPICatalogue::PlayerSendsFriendRequestByTolleranId(const std::string& friendTolleranId,
                                                           const std::string& message,
                                                           With<SentFriendRequest> onComplete, ErrorCallback onError) {
  Json args = Object();
  args["FriendTolleranId"] = friendTolleranId;
  args["Message"] = message;
  CallFor<SentFriendRequest>("PlayerSendsFriendRequestByTolleranId", std::move(args), true, std::move(onComplete),
                             std::move(onError));
}

void HubAPICatalogue::RequestFriendRequests(With<FriendRequests> onComplete, ErrorCallback onError) {
  CallFor<FriendRequests>("PlayerRequestsFriendRequests", Object(), true, std::move(onComplete), std::move(onError));
}

void HubAPICatalogue::MarkFriendRequestsAsSeen(const std::vector<std::string>& requestIds, Done onComplete,
                                               ErrorCallback onError) {
  Json args = Object();
  args["RequestIds"] = requestIds;
  CallNoValue("MarkFriendDataAsSeen", std::move(args), true, std::move(onComplete), std::move(onError));
}

void HubAPICatalogue::RequestFriendsList(With<Json> onComplete, ErrorCallback onError) {
  CallForMember(
      "GetFriends", Object(), "FriendList", false,
      [onComplete = std::move(onComplete)](const std::string&, const Json& list) {
        if (onComplete) onComplete(list);
      },
      std::move(onError));
}

void HubAPICatalogue::DeleteFriend(const std::string& friendId, Done onComplete, ErrorCallback onError) {
  Json args = Object();
  args["FriendId"] = friendId;
  CallNoValue("DeleteFriend", std::move(args), true, std::move(onComplete), std::move(onError));
}

void HubAPICatalogue::RequestGroupsList(With<Json> onComplete, ErrorCallback onError) {
  CallForMember(
      "GetGroups", Object(), "Groups", true,
      [onComplete = std::move(onComplete), onError](const std::string& body, const Json& list) {
        if (!list.is_array()) {
          Fail(onError, Unreadable("GetGroups", body, "\"Groups\" is no list"));
          return;
        }
        if (onComplete) onComplete(list);
      },
      std::move(onError));
}

void HubAPICatalogue::GetGroupMembers(const std::string& groupId,
                                      With<std::vector<PublicProfileSummaryData>> onComplete, ErrorCallback onError) {
  Json args = Object();
  args["GroupId"] = groupId;
  CallForMember(
      "GetGroupMembers", std::move(args), "MemberList", true,
      [onComplete = std::move(onComplete), onError](const std::string& body, const Json& list) {
        std::vector<PublicProfileSummaryData> members;
        try {
          members = Orbix::Cloud::Shared::ReadWire<std::vector<PublicProfileSummaryData>>(Engine::Json::Dump(list));
        } catch (const std::exception& e) {
          Fail(onError, Unreadable("GetGroupMembers", body, e.what()));
          return;
        }
        if (onComplete) onComplete(members);
      },
      std::move(onError));
}

void HubAPICatalogue::AddGroupMembers(const std::string& groupId, const std::vector<std::string>& memberIdList,
                                      Done onComplete, ErrorCallback onError) {
  Json args = Object();
  args["GroupId"] = groupId;
  args["MemberList"] = memberIdList;
  CallNoValue("AddGroupMember", std::move(args), true, std::move(onComplete), std::move(onError));
}

void HubAPICatalogue::DeleteGroupMember(const std::string& groupId, const std::string& memberId, Done onComplete,
                                        ErrorCallback onError) {
  Json args = Object();
  args["GroupId"] = groupId;
  args["MemberId"] = memberId;
  CallNoValue("DeleteGroupMember", std::move(args), true, std::move(onComplete), std::move(onError));
}

void HubAPICatalogue::CreateNewGroup(const std::string& groupName, const std::string& groupDescription,
                                     const std::vector<std::string>& memberIds, With<std::string> onComplete,
                                     ErrorCallback onError) {
  Json args = Object();
  args["GroupName"] = groupName;
  args["GroupDescription"] = groupDescription;
  args["MemberList"] = memberIds;
  CallForMember(
      "CreateNewGroup", std::move(args), "NewGroupId", true,
      [onComplete = std::move(onComplete), onError](const std::string& body, const Json& id) {
        if (!id.is_string()) {
          Fail(onError, Unreadable("CreateNewGroup", body, "\"NewGroupId\" is no text"));
          return;
        }
        if (onComplete) onComplete(id.get<std::string>());
      },
      std::move(onError));
}

void HubAPICatalogue::MarkFriendMessageAsRead(const std::string& friendId, long long lastReadMsgId, Done onComplete,
                                              ErrorCallback onError) {
  Json args = Object();
  args["FriendId"] = friendId;
  args["LastMessageId"] = lastReadMsgId;
  CallNoValue("MarkFriendMessageAsRead", std::move(args), true, std::move(onComplete), std::move(onError));
}

void HubAPICatalogue::MarkGroupMessageAsRead(const std::string& groupId, long long lastReadMsgId, Done onComplete,
                                             ErrorCallback onError) {
  Json args = Object();
  args["GroupId"] = groupId;
  args["LastMessageId"] = lastReadMsgId;
  CallNoValue("MarkGroupMessageAsRead", std::move(args), true, std::move(onComplete), std::move(onError));
}

void HubAPICatalogue::GenerateVideoToken(const std::string& channelName, With<std::string> onComplete,
                                         ErrorCallback onError) {
  Json args = Object();
  args["ChannelName"] = channelName;
  CallForMember(
      "GenerateVideoToken", std::move(args), "VideoToken", true,
      [onComplete = std::move(onComplete), onError](const std::string& body, const Json& token) {
        if (!token.is_string()) {
          Fail(onError, Unreadable("GenerateVideoToken", body, "\"VideoToken\" is no text"));
          return;
        }
        if (onComplete) onComplete(token.get<std::string>());
      },
      std::move(onError));
}

void HubAPICatalogue::ResendVerificationEmail(const std::string& language, Done onComplete, ErrorCallback onError) {
  Json args = Object();
  args["Language"] = language;
  CallNoValue("ResendVerificationEmail", std::move(args), true, std::move(onComplete), std::move(onError));
}

void HubAPICatalogue::SendForgotPasswordEmail(const std::string& emailAddress, const std::string& language,
                                              Done onComplete, ErrorCallback onError) {
  Json args = Object();
  args["Email"] = emailAddress;
  args["Language"] = language;
  CallNoValue("SendForgotPasswordEmail", std::move(args), false, std::move(onComplete), std::move(onError));
}

void HubAPICatalogue::SendPushNotification(const std::vector<std::string>& recipientIds, const std::string& subject,
                                           const std::string& message,
                                           const std::optional<std::map<std::string, std::string>>& data,
                                           Done onComplete, ErrorCallback onError) {
  if (recipientIds.empty()) {
    Engine::Log::Info("HubAPIManager: SendPushNotification: No recipients listed not sending push notification");
    Fail(onError, HubError::InvalidArguments());
    return;
  }
  if (subject.empty())
    Engine::Log::Info("HubAPIManager: SendPushNotification: Subject is null, push notification may not arrive on device");
  if (message.empty())
    Engine::Log::Info(
        "HubAPIManager: SendPushNotification: Message / Body is null, push notification may not arrive on device");
  Json args = Object();
  args["ReceiverIds"] = recipientIds;
  args["Title"] = subject.empty() ? Json() : Json(subject);
  args["Body"] = message.empty() ? Json() : Json(message);
  if (data) {
    Json map = Object();
    for (const auto& [k, v] : *data) map[k] = v;
    Json wrapped = Object();
    wrapped["PushNotificationData"] = Engine::Json::Dump(map);
    args["Data"] = std::move(wrapped);
  }
  CallNoValue("SendPushNotification", std::move(args), true, std::move(onComplete), std::move(onError));
}

void HubAPICatalogue::AppRequestsRemoteLoginCode(const RequestCodeArgs& args, With<RequestCodeResult> onComplete,
                                                 ErrorCallback onError) {
  CallFor<RequestCodeResult>("AppRequestsRemoteLoginCode", UseCaseArgs("AppRequestsRemoteLoginCodeArgs", HubArg(args)),
                             false, std::move(onComplete), std::move(onError));
}

void HubAPICatalogue::PlayerEntersRemoteLoginCode(const EnterCodeArgs& args, With<EnterCodeResult> onComplete,
                                                  ErrorCallback onError) {
  CallFor<EnterCodeResult>("PlayerEntersRemoteLoginCode",
                           UseCaseArgs("PlayerEntersRemoteLoginCodeArgs", HubArg(args)), true, std::move(onComplete),
                           std::move(onError));
}

void HubAPICatalogue::AppPollsRemoteLoginCode(const PollCodeArgs& args, With<PollCodeResult> onComplete,
                                              ErrorCallback onError) {
  CallFor<PollCodeResult>(
      "AppPollsRemoteLoginCode", UseCaseArgs("AppPollsRemoteLoginCodeArgs", HubArg(args)), false,
      [onComplete = std::move(onComplete)](const PollCodeResult& r) {
        if (!r.Token.empty()) StoreToken(r.Token);
        if (onComplete) onComplete(r);
      },
      std::move(onError));
}

void HubAPICatalogue::AppChecksRemoteLoginCodeStatus(const CodeStatusArgs& args, With<CodeStatusResult> onComplete,
                                                     ErrorCallback onError) {
  CallFor<CodeStatusResult>("AppChecksRemoteLoginCodeStatus",
                            UseCaseArgs("AppChecksRemoteLoginCodeStatusArgs", HubArg(args)), false,
                            std::move(onComplete), std::move(onError));
}

void HubAPICatalogue::PlayerRequestsEmailRemoteLoginCode(const EmailCodeArgs& args, With<EmailCodeResult> onComplete,
                                                         ErrorCallback onError) {
  CallFor<EmailCodeResult>("PlayerRequestsEmailRemoteLoginCode",
                           UseCaseArgs("PlayerRequestsEmailRemoteLoginCodeArgs", HubArg(args)), false,
                           std::move(onComplete), std::move(onError));
}

void HubAPICatalogue::PlayerEntersEmailRemoteLoginCode(const EnterEmailCodeArgs& args,
                                                       With<EnterEmailCodeResult> onComplete, ErrorCallback onError) {
  CallFor<EnterEmailCodeResult>(
      "PlayerEntersEmailRemoteLoginCode", UseCaseArgs("PlayerEntersEmailRemoteLoginCodeArgs", HubArg(args)), false,
      [onComplete = std::move(onComplete)](const EnterEmailCodeResult& r) {
        if (!r.Token.empty()) StoreToken(r.Token);
        if (onComplete) onComplete(r);
      },
      std::move(onError));
}

void HubAPICatalogue::PlayerDeletesAccount(With<DeletedAccount> onComplete, ErrorCallback onError) {
  CallFor<DeletedAccount>("PlayerDeletesAccount", Object(), true, std::move(onComplete), std::move(onError));
}

Engine::Task<HubAPICatalogue::CloudSavesResult> HubAPICatalogue::PlayerRequestsCloudSavesAsync(
    const CloudSavesArgs& args, int timeoutSeconds) {
  return AsTask<CloudSavesResult>([&](auto done, ErrorCallback onError) {
    CallFor<CloudSavesResult>("PlayerRequestsCloudSaves", UseCaseArgs("PlayerRequestsCloudSavesArgs", HubArg(args)),
                              true, std::move(done), std::move(onError), timeoutSeconds);
  });
}

Engine::Task<HubAPICatalogue::SaveResult> HubAPICatalogue::PlayerSavesCloudSaveAsync(const SaveArgs& args) {
  return AsTask<SaveResult>([&](auto done, ErrorCallback onError) {
    CallFor<SaveResult>("PlayerSavesCloudSave", UseCaseArgs("PlayerSavesCloudSaveArgs", HubArg(args)), true,
                        std::move(done), std::move(onError));
  });
}

Engine::Task<Json> HubAPICatalogue::RequestFriendsListAsync() {
  return AsTask<Json>([](auto done, ErrorCallback onError) { RequestFriendsList(std::move(done), std::move(onError)); });
}

Engine::Task<Json> HubAPICatalogue::RequestGroupsListAsync() {
  return AsTask<Json>([](auto done, ErrorCallback onError) { RequestGroupsList(std::move(done), std::move(onError)); });
}

}  // namespace Qzt::Hub
