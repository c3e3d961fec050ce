/*
 * Gives reporting code one fixed spelling for each event and parameter, as compile-time text
 * constants in two structs. The first struct names what happened, the second names the values that
 * can go with it. Which parameters belong to which event is not recorded here. Neither struct has
 * data of its own, so the constants are used through the type name and no object is needed.
 */
#pragma once
// The analytics event and parameter names every subsystem reports with.

namespace Vesko::DataStore {

// These are plain C strings, so == between two of them compares addresses; compare the text
// through strcmp or a string_view.
struct AnalyticsEventNames {
  // A constant's name does not always show the word breaks of its text: this one has no underscore
  // where GAME_STARTED has one. Copy the text instead of rebuilding it from the name.
  static constexpr const char* GDPRCONFIRMED = "GDPRConfirmed";
  static constexpr const char* ATTINTERACTED = "ATTInteracted";
  static constexpr const char* LOGGED_IN_TO_ORBIX = "LoggedInToOrbix";
  static constexpr const char* GAME_STARTED = "GameStarted";
  static constexpr const char* JOINED_MULTIPLAYER_LOBBY = "JoinedMultiplayerLobby";
  static constexpr const char* VIRI_SHEET_HELP_ACCESSED = "ViriSheetHelpAccessed";
  static constexpr const char* TURNS_WITH_NO_KEY_QUESTION = "TurnsWithNoKeyQuestion";
  static constexpr const char* GAME_ENDED = "GameEnded";
  static constexpr const char* CASE_FILE_ACCESSED = "CaseFileAccessed";
  static constexpr const char* CASE_FILE_COMPLETION_THRESHOLD_REACHED = "CaseFileCompletionThresholdReached";
  static constexpr const char* APP_ENJOYED = "AppEnjoyed";
  static constexpr const char* RATE_APP = "RateApp";
  static constexpr const char* APP_FEEDBACK = "AppFeedback";
  static constexpr const char* ONLINE_CODE_SHARE_BUTTON_PRESSED = "OnlineCodeShareButtonPressed";
  static constexpr const char* FRIEND_INVITATION_SENT = "FriendInvitationSent";
  static constexpr const char* CROSS_PROMO_SELECTED = "CrossPromoSelected";
  static constexpr const char* VIRI_SHEET_AUTO_HIDE_SETTING_CHANGED = "ViriSheetAutoHideSettingChanged";
  static constexpr const char* VIRI_SHEET_AUTO_EDIT_MODE_SETTING_CHANGED = "ViriSheetAutoEditModeSettingChanged";
  static constexpr const char* GAME_HINTS_SETTING_CHANGED = "GameHintsSettingChanged";
  static constexpr const char* SETTINGS_VIRI_SHEET_ASSISTANCE_HELP_ACCESSED = "SettingsViriSheetAssistanceHelpAccessed";
  static constexpr const char* TURN_ENDED = "TurnEnded";
  static constexpr const char* DEEP_LINK_OPENED = "DeepLinkOpened";
  static constexpr const char* WRONG_ACCUSATION_CONTINUATION = "WrongAccusationContinuation";
};

struct AnalyticsParameters {
  static constexpr const char* DEVICE_ID = "DeviceId";
  static constexpr const char* RESPONSE = "Response";
  static constexpr const char* ORBIX_ID = "OrbixId";
  static constexpr const char* GAME_ID = "GameId";
  static constexpr const char* SUSPECT = "Suspect";
  static constexpr const char* TOKEN = "Token";
  static constexpr const char* AVATAR = "Avatar";
  static constexpr const char* VIRI_SHEET_SKIN = "ViriSheetSkin";
  static constexpr const char* CARD_BACK_SKIN = "CardBackSkin";
  static constexpr const char* DICE_SKIN = "DiceSkin";
  static constexpr const char* CRIME_SCENE = "CrimeScene";
  static constexpr const char* GAME_MODE = "GameMode";
  static constexpr const char* GAME_TYPE = "GameType";
  static constexpr const char* GAME_DIFFICULTY = "GameDifficulty";
  static constexpr const char* VIRI_SHEET_ASSISTANCE = "ViriSheetAssistance";
  static constexpr const char* NUMBER_OF_PLAYERS = "NumberOfPlayers";
  // GAME_TYPE, MULTIPLAYER_GAME_TYPE and this are three separate keys with similar names. All have
  // the same C++ type, so the compiler cannot notice when one is used for another.
  static constexpr const char* MULTIPLAYER_GAME_JOINED_TYPE = "MultiplayerGameJoinedType";
  static constexpr const char* NUM_AIPLAYERS = "NumAIPlayers";
  static constexpr const char* GAME_LENGTH = "GameLength";
  static constexpr const char* MULTIPLAYER_GAME_TYPE = "MultiplayerGameType";
  static constexpr const char* IS_WINNER = "IsWinner";
  static constexpr const char* THRESHOLD = "Threshold";
  static constexpr const char* CROSS_PROMO_ID = "CrossPromoId";
  static constexpr const char* VALUE = "Value";
  static constexpr const char* USER_ID = "UserId";
  static constexpr const char* SESSION_ID = "SessionId";
  static constexpr const char* TURN_ID = "TurnId";
  static constexpr const char* TURN_LENGTH = "TurnLength";
  static constexpr const char* DEEP_LINK = "DeepLink";
};

}  // namespace Vesko::DataStore
