#pragma once
// The texts a console game binding supplies to the console's dialogs.

namespace Qzt::PS4 {

enum class ELocalizationKey {
  GAME_TITLE = 0,
  INVITATION_ROOM_NAME = 1,
  INVITATION_USER_MESSAGE = 2,
  INVITATION_CREATED = 3,
  ACCESS_ONLINE_FEATURES_SIGNIN = 4,
};

}  // namespace Qzt::PS4
