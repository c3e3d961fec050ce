#pragma once
// The enumerations the platform's wire records share. All are read by name
// or number; those marked ByName are written by name, ReportReasons by number.

#include "engine/json/EnumInfo.h"

namespace Orbix::Cloud::Shared::Domain::Values {

enum class DevicePlatform {
  Unknown = 0,
  Editor = 1,
  Android = 2,
  iOS = 3,
  Windows_Standalone = 4,
  MacOS_Standalone = 5,
  Linux_Standalone = 6,
  SkyTV = 7,
  Switch = 8,
  PS4 = 9,
  PS5 = 10,
  XboxSeriesX = 11,
  XboxOne = 12,
};
ENGINE_ENUM(DevicePlatform, ByName, "Orbix.Cloud.Shared.Domain.Values.DevicePlatform", Unknown, Editor, Android, iOS,
            Windows_Standalone, MacOS_Standalone, Linux_Standalone, SkyTV, Switch, PS4, PS5, XboxSeriesX, XboxOne)

// Whether the platform plays with others only when cross-play is enabled:
// false for Editor through Switch, true for every other value.
inline bool RequiresCrossPlayEnabled(DevicePlatform platform) {
  int v = static_cast<int>(platform);
  return !(v >= 1 && v <= 8);
}

enum class LoginProviderOption {
  Unknown = 0,
  Email = 1,
  Apple = 2,
  Facebook = 3,
  Google = 4,
  RemoteLogin = 5,
  Nintendo = 6,
  PS4 = 7,
  PS5 = 8,
  Xbox = 9,
};
ENGINE_ENUM(LoginProviderOption, ByName, "Orbix.Cloud.Shared.Domain.Values.LoginProviderOption", Unknown, Email,
            Apple, Facebook, Google, RemoteLogin, Nintendo, PS4, PS5, Xbox)

enum class FriendRequestState { Pending = 0, Accepted = 1, Ignored = 2 };
ENGINE_ENUM(FriendRequestState, ByName, "Orbix.Cloud.Shared.Domain.Values.FriendRequestState", Pending, Accepted,
            Ignored)

// The wire's record kinds. The client's own enumeration has no DeletedUser
// and numbers the later members one lower: both sides write it by name.
enum class RecordType {
  Unknown = 0,
  UserData = 1,
  DeletedUser = 2,
  FriendRequestSent = 3,
  FriendRequestReceived = 4,
  Friend = 5,
  Group = 6,
  GroupMember = 7,
  GroupInfo = 8,
};
ENGINE_ENUM(RecordType, ByName, "Orbix.Cloud.Shared.Domain.Values.RecordType", Unknown, UserData, DeletedUser,
            FriendRequestSent, FriendRequestReceived, Friend, Group, GroupMember, GroupInfo)

enum class ReportReasons {
  Cheating = 0,
  VerbalAbuse = 1,
  LeavingFromGameOrAfk = 2,
  HateSpeech = 3,
  OffensiveUsername = 4,
  Other = 5,
};
ENGINE_ENUM(ReportReasons, ByNumber, "Orbix.Cloud.Shared.Domain.Values.ReportReasons", Cheating, VerbalAbuse,
            LeavingFromGameOrAfk, HateSpeech, OffensiveUsername, Other)

struct ReportReasonsExtensions {
  static constexpr const char* CHEATING = "Cheating";
  static constexpr const char* VERBAL = "Verbal abuse, harassment and offensive language.";
  static constexpr const char* AFK = "Leaving the game or was AFK.";
  static constexpr const char* HATE_SPEECH = "Hate speech";
  static constexpr const char* OFFENSIVE_USERNAME = "Offensive or inappropriate username.";
  static constexpr const char* OTHER = "Other";

  static const char* GetReportedReasonDescription(ReportReasons reason) {
    switch (reason) {
      case ReportReasons::Cheating: return CHEATING;
      case ReportReasons::VerbalAbuse: return VERBAL;
      case ReportReasons::LeavingFromGameOrAfk: return AFK;
      case ReportReasons::HateSpeech: return HATE_SPEECH;
      case ReportReasons::OffensiveUsername: return OFFENSIVE_USERNAME;
      case ReportReasons::Other: return OTHER;
    }
    return "Reason not provided.";
  }
};

}  // namespace Orbix::Cloud::Shared::Domain::Values
