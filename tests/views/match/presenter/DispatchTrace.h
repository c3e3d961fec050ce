#pragma once
// Records every view-presentation dispatch of a registry while it lives:
// "Name(arg, arg)" with the frame it happened in, in dispatch order. String,
// bool, number and enum payloads are written out; other payloads as "_".
//
//   PresenterTesting::DispatchTrace trace(registry);
//   ... play steps ...
//   EXPECT_EQ(trace.Names(), (Strings{"EnableFadeScreenDispatcher", ...}));

#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/runtime/Time.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"

namespace PresenterTesting {

class DispatchTrace {
public:
  struct Entry {
    std::string text;  // "Name(arg, ...)"
    std::int64_t frame = 0;
  };

  explicit DispatchTrace(Vesko::Events::EventDispatcherRegistry& registry) : m_Views(registry.ViewFeedbackDispatchers) {
    Group::ForEach(m_Views, [this](const char* name, auto& dispatcher) {
      using Handler = typename std::remove_reference_t<decltype(dispatcher)>::Handler;
      dispatcher.Subscribe(Handler::FromCallable(this, name, [this, name](const auto&... args) {
        std::string text = std::string(name) + "(";
        int i = 0;
        ((text += (i++ ? ", " : "") + Describe(args)), ...);
        m_Entries.push_back({text + ")", Engine::Time::frameCount()});
        return Vesko::Feedback::FeedbackPtr();
      }));
    });
  }
  ~DispatchTrace() {
    Group::ForEach(m_Views, [this](const char* name, auto& dispatcher) {
      using Handler = typename std::remove_reference_t<decltype(dispatcher)>::Handler;
      dispatcher.Unsubscribe(Handler::FromCallable(this, name, [](const auto&...) { return Vesko::Feedback::FeedbackPtr(); }));
    });
  }
  DispatchTrace(const DispatchTrace&) = delete;
  DispatchTrace& operator=(const DispatchTrace&) = delete;

  const std::vector<Entry>& Entries() const { return m_Entries; }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Entry& e : m_Entries) texts.push_back(e.text);
    return texts;
  }
  void Clear() { m_Entries.clear(); }
  // A line of the test's own among the dispatches (a step that is no
  // dispatch, seen by a probe), with the frame it happened in.
  void Note(const std::string& text) { m_Entries.push_back({text, Engine::Time::frameCount()}); }

private:
  using Group = Vesko::Events::Feedback::ViewFeedbackEventDispatchers;

  template <class T>
  static std::string Describe(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      return value;
    } else if constexpr (std::is_same_v<T, bool>) {
      return value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
      return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
      std::ostringstream out;
      out << value;
      return out.str();
    } else {
      return "_";
    }
  }

  Group& m_Views;
  std::vector<Entry> m_Entries;
};

}  // namespace PresenterTesting
