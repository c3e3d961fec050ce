#pragma once
// The player's presence on a console or store service: a status text, named
// parameters inside it, data with which a friend can join, and the group
// (room) the player is in. RichPresence is the static facade the game calls
// and the base of the per-service presence handlers it forwards every call
// to. With no handler registered, presence lives only here: the game reads
// the parameter values back to build its status texts.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qzt::Presence {

class RichPresence {
public:
  struct RichPresenceStatus {
    std::string Full;  // for the service, resolved in English
    std::string Simple;
    std::map<std::string, std::string> FullResolvedAllLanguages;  // by language code
  };

  static constexpr const char* kUnknown = "<unknown>";

  virtual ~RichPresence() = default;

  // Keeps the handlers (null ones dropped), initialises each in order,
  // then clears.
  static void Init(std::vector<std::shared_ptr<RichPresence>> richPresenceHandlers);
  static void SetStatus(const RichPresenceStatus& status);
  // Adds or replaces the value under the key.
  static void SetData(const std::string& key, const std::string& value);
  // Handed on only; not kept.
  static void SetConnectData(const std::string& data);
  static void SetGroup(const std::string& group, int groupSize);
  // Forgets every value and the current status.
  static void Clear();
  // Null at start and after Clear.
  static const RichPresenceStatus* GetCurrentStatus();
  // kUnknown for a key that has no value.
  static std::string GetData(const std::string& key);
  // Tests: forget data, status and handlers.
  static void Reset();

protected:
  virtual void _Init() = 0;
  virtual void _SetStatus(const RichPresenceStatus& status) = 0;
  virtual void _SetData(const std::string& key, const std::string& value) = 0;
  virtual void _SetConnectData(const std::string& data) = 0;
  virtual void _SetGroup(const std::string& group, int groupSize) = 0;
  virtual void _Clear() = 0;
};

}  // namespace Qzt::Presence
