#pragma once
// What this device needs to get back into its room after the program ended
// without leaving it (a crash, a kill, a power cut): kept in the data
// folder, one JSON file. It holds the user id every session of this device
// presents to the room service (made once, kept for good, so that a
// restarted program is still the member its seat belongs to), and, while
// the device is in a room, that room's name, the match's game type, theme
// and mode, and the room connection's latest reconnection token (only the
// latest one opens the seat again).
//
// Every change is written at once with an atomic replace, so a kill at any
// moment leaves the old or the new record. A file that does not read (torn
// by hand, not JSON, fields of the wrong kind, a user id that is no id) is
// logged and treated as absent: a new user id is made and written over it.
// The token is never written to the log.

#include <optional>
#include <string>

namespace Vesko::Network {

class RoomReturnRecord {
public:
  static constexpr const char* kLogChannel = "RoomReturn";
  // The file's name in the data folder.
  static constexpr const char* kFileName = "room_return.json";

  // The room part of the record.
  struct Room {
    std::string RoomName;
    // The names of the game type and mode ("PlayWithFriends", "Classic").
    std::string GameType;
    std::string GameMode;
    std::string ThemeId;
    std::string Token;
    bool operator==(const Room&) const = default;
  };

  // The record of the file at path (its folder need not exist yet).
  explicit RoomReturnRecord(std::string path);
  // The one in the application's data folder.
  static RoomReturnRecord InDataFolder();

  const std::string& Path() const { return m_Path; }

  // The user id this device presents: the stored one, or a new one made and
  // stored now (24 hex digits, as the room server makes them).
  std::string UserId();
  // The room to go back to; none when the device is in no room, or the
  // record lacks its name or token.
  std::optional<Room> Load() const;
  // Replaces the room part (the user id stays); false (logged) when the
  // file cannot be written or the room has no name or token.
  bool Save(const Room& room);
  // Drops the room part; the user id stays. Nothing to do is no error.
  bool Forget();

  // Whether text can be a user id of this record (1 to 64 of [0-9A-Za-z_-]).
  static bool IsUserId(const std::string& text);
  // A fresh user id: 24 random hex digits, as the room server makes them.
  static std::string NewUserId();

private:
  struct Contents {
    std::string UserId;
    std::optional<Room> Kept;
  };
  Contents _Read() const;
  bool _Write(const Contents& contents);

  std::string m_Path;
};

}  // namespace Vesko::Network
