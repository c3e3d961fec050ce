/*
 * Keeps the presence data, the current status and the handlers in one function-local static, so
 * all calls work on the same process-wide state. SetStatus passes a status on as it is set; a
 * handler added afterwards is not told of it until the next SetStatus.
 */
#include "app/platforms/RichPresence.h"

namespace Qzt::Presence {

namespace {
struct State {
  std::map<std::string, std::string> data;
  RichPresence::RichPresenceStatus status;
  std::vector<std::shared_ptr<RichPresence::IRichPresenceHandler>> handlers;
};
State& Get() {
  static State s_State;
  return s_State;
}
}  // namespace

void RichPresence::SetData(const std::string& key, const std::string& value) { Get().data[key] = value; }

std::string RichPresence::GetData(const std::string& key) {
  // Looked up with find, as the index operator would add an empty entry for the missing key.
  auto it = Get().data.find(key);
  return it == Get().data.end() ? kUnknown : it->second;
}

void RichPresence::SetStatus(const RichPresenceStatus& status) {
  // Stored first, so a handler that asks GetCurrentStatus already sees the new status.
  Get().status = status;
  for (const auto& handler : Get().handlers) {
    if (handler) handler->SetStatus(status);
  }
}

const RichPresence::RichPresenceStatus& RichPresence::GetCurrentStatus() { return Get().status; }

void RichPresence::AddHandler(std::shared_ptr<IRichPresenceHandler> handler) {
  if (handler) Get().handlers.push_back(std::move(handler));
}

void RichPresence::Clear() {
  Get().data.clear();
  Get().status = RichPresenceStatus();
}

void RichPresence::Reset() { Get() = State(); }

}  // namespace Qzt::Presence
