/*
 * Describes leaderboard data as plain records that turn into JSON and back through Reflect, which
 * hands the members and their wire names to an archive in both directions. Replies derive from
 * HubResult and reflect it first, so "Status" leads, while most of the records nested in them
 * stand alone. Failures take two forms: a HubError record that can be written out, and an
 * exception for use in code. The enums travel by name. ReadWire and WriteWire are the templates
 * that can drive such a record with the shared wire options.
 */
#pragma once
// The leaderboard records of the wire library. This client sends and reads
// none of them; they fix the JSON of the server's leaderboard replies.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "orbix/WireDomainValues.h"

namespace Orbix::Cloud::Shared::Application::TolleranLeaderboards {

// The JSON carries the enumerator's name rather than its number, so renaming one changes the wire
// format.
enum class LeaderboardErrorCode {
  Unknown = 0,
  LeaderboardNotFound = 1,
  UserNotFound = 2,
  InvalidResultSubmission = 3,
  TooManyResultsRequested = 4,
  DatabaseAccessError = 5,
  LeaderboardOutOfRange = 6,
  InvalidLeaderboardDefinition = 7,
  InternalServerError = 8,
  FeatureDisabled = 9,
};
// A new enumerator has to be listed here as well, since this list supplies the names used in the
// JSON.
ENGINE_ENUM(LeaderboardErrorCode, ByName, "Orbix.Cloud.Shared.Application.TolleranLeaderboards.LeaderboardErrorCode",
            Unknown, LeaderboardNotFound, UserNotFound, InvalidResultSubmission, TooManyResultsRequested,
            DatabaseAccessError, LeaderboardOutOfRange, InvalidLeaderboardDefinition, InternalServerError,
            FeatureDisabled)

struct LeaderboardErrorResponse : HubError {
  ENGINE_JSON_VALUE_TYPE("LeaderboardErrorResponse")
  std::int32_t HttpStatusCode = 0;
  // The type is qualified because the member takes the enum's own name and hides it inside the
  // struct.
  TolleranLeaderboards::LeaderboardErrorCode LeaderboardErrorCode = TolleranLeaderboards::LeaderboardErrorCode::Unknown;
  void Reflect(Engine::Json::Archive& a) {
    // Reflect is not virtual and this one hides the base's, so without this call "Status",
    // "HubErrorCode" and "ErrorMessage" would drop out of the JSON.
    HubError::Reflect(a);
    a("HttpStatusCode", HttpStatusCode);
    a("LeaderboardErrorCode", LeaderboardErrorCode);
  }
};

class LeaderboardException : public std::runtime_error {
public:
  // The base class is built first and copies the message; after that the parameter is moved into
  // ErrorMessage. So what() and ErrorMessage start with the same text.
  LeaderboardException(std::int32_t httpStatusCode, TolleranLeaderboards::LeaderboardErrorCode code, std::string message)
      : std::runtime_error(message), HttpStatusCode(httpStatusCode), ErrorCode(code), ErrorMessage(std::move(message)) {}
  // Builds the exception with status 503 and a fixed text, which a handler can read from what() or
  // ErrorMessage.
  static LeaderboardException FeatureDisabled() {
    return {503, TolleranLeaderboards::LeaderboardErrorCode::FeatureDisabled, "LEADERBOARD_FEATURE_DISABLED"};
  }
  std::int32_t HttpStatusCode;
  TolleranLeaderboards::LeaderboardErrorCode ErrorCode;
  std::string ErrorMessage;
};

struct LeaderboardGameInfo {
  ENGINE_JSON_VALUE_TYPE("LeaderboardGameInfo")
  std::string GameId;
  // A reply without this member reads the same as one that sends false.
  bool DoesExist = false;
  Engine::DateTime RecordedAt;
  void Reflect(Engine::Json::Archive& a) {
    a("GameId", GameId);
    a("DoesExist", DoesExist);
    a("RecordedAt", RecordedAt);
  }
};

struct LeaderboardGameInfoResponse : HubResult {
  ENGINE_JSON_VALUE_TYPE("LeaderboardGameInfoResponse")
  std::vector<LeaderboardGameInfo> GameInfo;
  void Reflect(Engine::Json::Archive& a) {
    HubResult::Reflect(a);
    a("GameInfo", GameInfo);
  }
};

struct LeaderboardRank {
  ENGINE_JSON_VALUE_TYPE("LeaderboardRank")
  std::string Name;
  std::int32_t Threshold = 0;
  std::int32_t GracePeriod = 0;
  void Reflect(Engine::Json::Archive& a) {
    a("Name", Name);
    a("Threshold", Threshold);
    a("GracePeriod", GracePeriod);
  }
};

struct LeaderboardOverviewResponse : HubResult {
  ENGINE_JSON_VALUE_TYPE("LeaderboardOverviewResponse")
  std::string LeaderboardId;
  std::int32_t NumPositions = 0;
  std::int32_t NumEntries = 0;
  bool WillReset = false;
  // Reflect passes the date whether or not WillReset is true, so a reader has to look at that flag
  // too.
  Engine::DateTime NextResetDateTime;
  std::vector<LeaderboardRank> Rankings;
  void Reflect(Engine::Json::Archive& a) {
    HubResult::Reflect(a);
    a("LeaderboardId", LeaderboardId);
    a("NumPositions", NumPositions);
    a("NumEntries", NumEntries);
    a("WillReset", WillReset);
    a("NextResetDateTime", NextResetDateTime);
    a("Rankings", Rankings);
  }
};

struct LeaderboardInfo {
  ENGINE_JSON_VALUE_TYPE("LeaderboardInfo")
  std::string LeaderboardId;
  std::int32_t Version = 0;
  Engine::DateTime Timestamp;
  void Reflect(Engine::Json::Archive& a) {
    a("LeaderboardId", LeaderboardId);
    a("Version", Version);
    a("Timestamp", Timestamp);
  }
};

struct LeaderboardChange {
  ENGINE_JSON_VALUE_TYPE("LeaderboardChange")
  std::string TolleranId;
  // Null when the JSON has no such member, so test it before use; a null pointer is left out when
  // written.
  std::shared_ptr<TolleranLeaderboards::LeaderboardInfo> LeaderboardInfo;
  std::int32_t StartingScore = 0, ScoreChange = 0, StartingTieBreaker = 0, TieBreakerChange = 0;
  // Positions and ranks come as pairs of old and new values, while score and tie-breaker come as a
  // start and a change.
  std::int32_t PreviousPosition = 0, UpdatedPosition = 0;
  std::string PreviousRank, UpdatedRank;
  std::int32_t RemainingGracePeriod = 0;
  bool DidWin = false;
  std::int32_t GamesPlayed = 0;
  void Reflect(Engine::Json::Archive& a) {
    a("TolleranId", TolleranId);
    a("LeaderboardInfo", LeaderboardInfo);
    a("StartingScore", StartingScore);
    a("ScoreChange", ScoreChange);
    a("StartingTieBreaker", StartingTieBreaker);
    a("TieBreakerChange", TieBreakerChange);
    a("PreviousPosition", PreviousPosition);
    a("UpdatedPosition", UpdatedPosition);
    a("PreviousRank", PreviousRank);
    a("UpdatedRank", UpdatedRank);
    a("RemainingGracePeriod", RemainingGracePeriod);
    a("DidWin", DidWin);
    a("GamesPlayed", GamesPlayed);
  }
};

// Each row is itself a HubResult, so an element of "Items" carries its own "Status" beside the one
// of the whole reply.
struct LeaderboardResponseItem : HubResult {
  ENGINE_JSON_VALUE_TYPE("LeaderboardResponseItem")
  std::int32_t Position = 0;
  std::string TolleranId, DisplayName;
  std::int32_t Score = 0;
  std::string Ranking;
  std::int32_t GamesPlayed = 0, GamesWon = 0, GamesPlayedSinceReset = 0, TieBreakerValue = 0;
  void Reflect(Engine::Json::Archive& a) {
    HubResult::Reflect(a);
    a("Position", Position);
    a("TolleranId", TolleranId);
    a("DisplayName", DisplayName);
    a("Score", Score);
    a("Ranking", Ranking);
    a("GamesPlayed", GamesPlayed);
    a("GamesWon", GamesWon);
    a("GamesPlayedSinceReset", GamesPlayedSinceReset);
    a("TieBreakerValue", TieBreakerValue);
  }
};

struct LeaderboardResponse : HubResult {
  ENGINE_JSON_VALUE_TYPE("LeaderboardResponse")
  std::shared_ptr<TolleranLeaderboards::LeaderboardInfo> LeaderboardInfo;
  std::vector<LeaderboardResponseItem> Items;
  void Reflect(Engine::Json::Archive& a) {
    HubResult::Reflect(a);
    a("LeaderboardInfo", LeaderboardInfo);
    a("Items", Items);
  }
};

struct ScoreSubmissionResponse : HubResult {
  ENGINE_JSON_VALUE_TYPE("ScoreSubmissionResponse")
  std::shared_ptr<TolleranLeaderboards::LeaderboardChange> LeaderboardChange;
  // This nested reply brings its own "Status" and its own LeaderboardInfo, apart from the one
  // inside LeaderboardChange. Either pointer may be null.
  std::shared_ptr<LeaderboardResponse> UpdatedLeaderboard;
  void Reflect(Engine::Json::Archive& a) {
    HubResult::Reflect(a);
    a("LeaderboardChange", LeaderboardChange);
    a("UpdatedLeaderboard", UpdatedLeaderboard);
  }
};

// Another of the maker's games.
enum class TrevaneGameMode {
  Unknown = 0,
  SinglePlayer = 1,
  PlayWithFriends = 2,
  LocalPlay = 3,
  UnlimitedAsync = 4,
  LimitedTimeAsync = 5,
  OnlineMultiplayer = 6,
};
ENGINE_ENUM(TrevaneGameMode, ByName, "Orbix.Cloud.Shared.Application.TolleranLeaderboards.TrevaneGameMode", Unknown,
            SinglePlayer, PlayWithFriends, LocalPlay, UnlimitedAsync, LimitedTimeAsync, OnlineMultiplayer)

enum class TrevaneBotRanking { Unknown = 0, HumanPlayer = 1, ResignedHumanPlayer = 2, Easy = 3, Medium = 4, Hard = 5 };
ENGINE_ENUM(TrevaneBotRanking, ByName, "Orbix.Cloud.Shared.Application.TolleranLeaderboards.TrevaneBotRanking",
            Unknown, HumanPlayer, ResignedHumanPlayer, Easy, Medium, Hard)

struct TrevanePlayerResult {
  ENGINE_JSON_VALUE_TYPE("TrevanePlayerResult")
  std::string TolleranId;
  std::int32_t Score = 0;
  // The value also covers people: HumanPlayer is 1 and ResignedHumanPlayer is 2, so a value other
  // than Unknown does not by itself mean a bot.
  TrevaneBotRanking BotRanking = TrevaneBotRanking::Unknown;
  void Reflect(Engine::Json::Archive& a) {
    a("TolleranId", TolleranId);
    a("Score", Score);
    a("BotRanking", BotRanking);
  }
};

}  // namespace Orbix::Cloud::Shared::Application::TolleranLeaderboards
