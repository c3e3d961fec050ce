/*
 * Stores, in one JSON file, the user id this device presents and the room it can return to.
 * UserId, Load, Save and Forget each begin with _Read and hold nothing between calls, and changes
 * go back through _Write, which rewrites the whole file. A room counts only together with a valid
 * user id, so a file without one yields neither.
 */
#include "net/rejoin/RoomReturnRecord.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "core/filesystem/Application.h"
#include "core/filesystem/File.h"
#include "core/logging/M.h"
#include "engine/core/Text.h"

namespace Vesko::Network {

using nlohmann::json;
using QztLogger::M;
namespace fs = std::filesystem;

namespace {

// The longest name or id a record keeps; longer ones are no room of ours.
constexpr std::size_t kMaxField = 256;

}  // namespace

// Two 32-bit draws seed the generator, one for each half. The text is 16 plus 8 hex digits, 24
// characters and the terminator in 25 bytes; the mask keeps the second number within its 8 digits.
// The result satisfies IsUserId.
std::string RoomReturnRecord::NewUserId() {
  std::random_device device;
  std::mt19937_64 random((static_cast<std::uint64_t>(device()) << 32) ^ device());
  char text[25];
  std::snprintf(text, sizeof text, "%016llx%08llx", static_cast<unsigned long long>(random()),
                static_cast<unsigned long long>(random() & 0xffffffffULL));
  return text;
}

namespace {

// A missing key, a value that is not a string and one that is too long all give nullopt. The limit
// counts bytes: 256 pass, 257 do not.
std::optional<std::string> Text(const json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  std::string value = it->get<std::string>();
  if (value.size() > kMaxField) return std::nullopt;
  return value;
}

}  // namespace

RoomReturnRecord::RoomReturnRecord(std::string path) : m_Path(std::move(path)) {}

RoomReturnRecord RoomReturnRecord::InDataFolder() {
  return RoomReturnRecord((fs::path(Qzt::FileSystem::Application::persistentDataPath()) / kFileName).string());
}

// Takes 1 to 64 ASCII letters, digits, "_" or "-": "ab-1" passes, "a b" does not. The explicit
// ranges keep the result independent of the locale.
bool RoomReturnRecord::IsUserId(const std::string& text) {
  if (text.empty() || text.size() > 64) return false;
  for (const char c : text) {
    const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// Reports problems by what it leaves empty: an unreadable file gives empty contents, while a bad
// room still leaves the user id usable.
RoomReturnRecord::Contents RoomReturnRecord::_Read() const {
  Contents contents;
  std::error_code error;
  // This overload does not throw; a path that cannot be examined counts as no file.
  if (!fs::exists(m_Path, error)) return contents;
  json file;
  try {
    file = json::parse(Qzt::FileSystem::File::ReadAllText(m_Path));
  } catch (const std::exception& e) {
    M::LogWarning(kLogChannel, "The return record " + m_Path + " does not read, it is ignored: " +
                                   Engine::Text::Excerpt(e.what()));
    return contents;
  }
  if (!file.is_object()) {
    M::LogWarning(kLogChannel, "The return record " + m_Path + " is no JSON object, it is ignored");
    return contents;
  }
  const auto userId = Text(file, "userId");
  if (userId && IsUserId(*userId)) {
    contents.UserId = *userId;
  } else if (file.contains("userId")) {
    M::LogWarning(kLogChannel, "The return record's user id is no id: a new one is made");
  }
  const auto room = file.find("room");
  if (contents.UserId.empty() || room == file.end() || !room->is_object()) return contents;
  Room kept;
  const auto name = Text(*room, "name");
  const auto token = Text(*room, "token");
  // Name and token are required; the three fields below fall back to empty strings.
  if (!name || name->empty() || !token || token->empty()) {
    M::LogWarning(kLogChannel, "The return record names no room or has no token: there is nothing to go back to");
    return contents;
  }
  kept.RoomName = *name;
  kept.Token = *token;
  kept.GameType = Text(*room, "gameType").value_or("");
  kept.GameMode = Text(*room, "gameMode").value_or("");
  kept.ThemeId = Text(*room, "themeId").value_or("");
  contents.Kept = std::move(kept);
  return contents;
}

bool RoomReturnRecord::_Write(const Contents& contents) {
  json file = json::object();
  file["userId"] = contents.UserId;
  // Without a kept room no "room" member is written, which is how Forget removes it from the file.
  if (contents.Kept) {
    const Room& room = *contents.Kept;
    file["room"] = {{"name", room.RoomName},   {"gameType", room.GameType}, {"gameMode", room.GameMode},
                    {"themeId", room.ThemeId}, {"token", room.Token}};
  }
  try {
    const fs::path folder = fs::path(m_Path).parent_path();
    // A bare file name has an empty parent path, and there is no folder to create for it.
    if (!folder.empty()) fs::create_directories(folder);
    // Stays inside the try, because dump throws on strings that are not valid UTF-8.
    const std::string text = file.dump(2) + "\n";
    Qzt::FileSystem::File::WriteAllBytesAtomic(m_Path, Engine::Bytes(text.begin(), text.end()));
  } catch (const std::exception& e) {
    M::LogError(kLogChannel, "The return record " + m_Path + " cannot be written: " + Engine::Text::Excerpt(e.what()));
    return false;
  }
  return true;
}

// The first call creates the id and writes it; later calls read it back. The new id is returned
// even when the write fails.
std::string RoomReturnRecord::UserId() {
  Contents contents = _Read();
  if (!contents.UserId.empty()) return contents.UserId;
  contents.UserId = NewUserId();
  contents.Kept.reset();
  M::Log(kLogChannel, "This device presents the new user id " + contents.UserId);
  _Write(contents);
  return contents.UserId;
}

std::optional<RoomReturnRecord::Room> RoomReturnRecord::Load() const { return _Read().Kept; }

bool RoomReturnRecord::Save(const Room& room) {
  // Applies the same limit as Text, since a longer name or token would be written and then ignored
  // by the next _Read.
  if (room.RoomName.empty() || room.Token.empty() || room.RoomName.size() > kMaxField || room.Token.size() > kMaxField) {
    M::LogError(kLogChannel, "A return record needs a room name and a token: nothing is written");
    return false;
  }
  Contents contents = _Read();
  if (contents.UserId.empty()) contents.UserId = NewUserId();
  // Skips a needless write. A user id made just above is not lost here: without an id _Read
  // returns no room, so the comparison fails and the file is written.
  if (contents.Kept == room) return true;
  contents.Kept = room;
  if (!_Write(contents)) return false;
  M::Log(kLogChannel, "Return record written for room " + Engine::Text::Excerpt(room.RoomName) + " (" + room.GameType + ")");
  return true;
}

// Keeps the user id and removes just the room. Having no room to forget counts as success.
bool RoomReturnRecord::Forget() {
  Contents contents = _Read();
  if (!contents.Kept) return true;
  // Copied because the reset destroys the room before its name is logged.
  const std::string name = contents.Kept->RoomName;
  contents.Kept.reset();
  if (!_Write(contents)) return false;
  M::Log(kLogChannel, "Return record of room " + Engine::Text::Excerpt(name) + " forgotten");
  return true;
}

}  // namespace Vesko::Network
