#include "app/platforms/RichPresence.h"

#include <optional>

namespace Qzt::Presence {

namespace {

struct State {
  std::map<std::string, std::string> data;
  std::optional<RichPresence::RichPresenceStatus> status;
  std::vector<std::shared_ptr<RichPresence>> handlers;
};

State& Get() {
  static State s_State;
  return s_State;
}

// A copy: a handler may call back into the facade.
template <class F>
void ForEachHandler(F&& call) {
  const std::vector<std::shared_ptr<RichPresence>> handlers = Get().handlers;
  for (const auto& handler : handlers) call(*handler);
}

}  // namespace

void RichPresence::Init(std::vector<std::shared_ptr<RichPresence>> richPresenceHandlers) {
  std::erase(richPresenceHandlers, nullptr);
  Get().handlers = std::move(richPresenceHandlers);
  ForEachHandler([](RichPresence& h) { h._Init(); });
  Clear();
}

void RichPresence::SetStatus(const RichPresenceStatus& status) {
  Get().status = status;
  ForEachHandler([&](RichPresence& h) { h._SetStatus(status); });
}

void RichPresence::SetData(const std::string& key, const std::string& value) {
  Get().data[key] = value;
  ForEachHandler([&](RichPresence& h) { h._SetData(key, value); });
}

void RichPresence::SetConnectData(const std::string& data) {
  ForEachHandler([&](RichPresence& h) { h._SetConnectData(data); });
}

void RichPresence::SetGroup(const std::string& group, int groupSize) {
  ForEachHandler([&](RichPresence& h) { h._SetGroup(group, groupSize); });
}

void RichPresence::Clear() {
  Get().data.clear();
  Get().status.reset();
  ForEachHandler([](RichPresence& h) { h._Clear(); });
}

const RichPresence::RichPresenceStatus* RichPresence::GetCurrentStatus() {
  return Get().status ? &*Get().status : nullptr;
}

std::string RichPresence::GetData(const std::string& key) {
  auto it = Get().data.find(key);
  return it == Get().data.end() ? kUnknown : it->second;
}

void RichPresence::Reset() { Get() = State(); }

}  // namespace Qzt::Presence
