#pragma once
// The player's presence text on the platform. This is the seam the rich
// presence subsystem fills (statuses from content, localisation); here it
// keeps the data and the current status and hands statuses to the handlers.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qzt::Presence {

class RichPresence {
public:
  struct RichPresenceStatus {
    std::string Full;
    std::string Simple;
    std::map<std::string, std::string> FullResolvedAllLanguages;
  };

  class IRichPresenceHandler {
  public:
    virtual ~IRichPresenceHandler() = default;
    virtual void SetStatus(const RichPresenceStatus& status) = 0;
  };

  static constexpr const char* kUnknown = "<unknown>";

  static void SetData(const std::string& key, const std::string& value);
  // "<unknown>" for a key never set.
  static std::string GetData(const std::string& key);
  static void SetStatus(const RichPresenceStatus& status);
  static const RichPresenceStatus& GetCurrentStatus();
  static void AddHandler(std::shared_ptr<IRichPresenceHandler> handler);
  // Forgets the data and the current status; the handlers stay.
  static void Clear();
  // Tests: forget data, status and handlers.
  static void Reset();
};

}  // namespace Qzt::Presence
