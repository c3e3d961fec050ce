#pragma once
// Records every view-presentation dispatch of a registry while it lives:
// "Name(arg, arg)" with the frame it happened in, in dispatch order.
// Strings, bools, numbers, enums (as numbers), colours ("rgba(r, g, b, a)"),
// lists ("[a, b]"), note and row-highlight payloads are written out; other
// payloads as "_". Lines of a test's own (a step that is no dispatch, seen
// by a probe) go in with Note.
//
//   PresenterTesting::DispatchTrace trace(registry);
//   ... play steps ...
//   EXPECT_EQ(trace.Texts(), (Strings{"EnableFadeScreenDispatcher(rgba(0, 0, 0, 1), 0.5)", ...}));
//
// Text() is the trace with the frames counted from the first entry's, one
// "frame text" line per entry: the form of a golden trace (GoldenTrace.h).

#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/runtime/Time.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/events/payloads/HighlightColumnsArgs.h"
#include "game/events/payloads/HighlightRowsArgs.h"
#include "game/state/GameCardSet.h"
#include "game/events/payloads/NewViriSheetNote.h"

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
        _Add(text + ")");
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
  // "frame text" lines, frames counted from the first entry's.
  std::string Text() const {
    std::string out;
    const std::int64_t first = m_Entries.empty() ? 0 : m_Entries.front().frame;
    for (const Entry& e : m_Entries) out += std::to_string(e.frame - first) + " " + e.text + "\n";
    return out;
  }
  void Clear() { m_Entries.clear(); }
  // A line of the test's own among the dispatches, with the frame it
  // happened in.
  void Note(const std::string& text) { _Add(text); }
  // Called before each entry goes in, so that a test can first put in what
  // its other recorders saw (with Note, which does not call it again).
  std::function<void()> beforeEntry;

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
    } else if constexpr (std::is_same_v<T, Engine::Color>) {
      return "rgba(" + Describe(value.r) + ", " + Describe(value.g) + ", " + Describe(value.b) + ", " +
             Describe(value.a) + ")";
    } else if constexpr (std::is_same_v<T, Vesko::View::NewViriSheetNote>) {
      return "note{" + value.PlayerId + " " + Describe(value.CardIndex) + " " + Describe(value.Note) +
             (value.Enable ? " on" : " off") + (value.Automatic ? " auto" : " manual") + "}";
    } else if constexpr (std::is_same_v<T, Vesko::View::HighlightRowsArgs>) {
      return "rows{" + Describe(value.CardsToHighlight) + " clear " +
             (value.CardsToClearHighlight ? Describe(*value.CardsToClearHighlight) : std::string("-")) + " " +
             Describe(value.NewState) + " " + Describe(value.Duration) + "}";
    } else if constexpr (std::is_same_v<T, Vesko::View::HighlightColumnsArgs>) {
      return "columns{" + value.PlayerColumnToHighlight + " " + Describe(value.CardIds) + " " +
             Describe(value.NewState) + " target " + Describe(value.HighlightTargetCell) + " " +
             Describe(value.Duration) + "}";
    } else if constexpr (std::is_same_v<T, Vesko::Data::GameCardSet>) {
      return value.Value() == -1 ? std::string("cards[all]") : "cards" + Describe(value.Unpack());
    } else if constexpr (IsVector<T>::value) {
      std::string out = "[";
      for (std::size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + Describe(value[i]);
      return out + "]";
    } else {
      return "_";
    }
  }

private:
  using Group = Vesko::Events::Feedback::ViewFeedbackEventDispatchers;
  template <class T>
  struct IsVector : std::false_type {};
  template <class T, class A>
  struct IsVector<std::vector<T, A>> : std::true_type {};

  void _Add(const std::string& text) {
    if (beforeEntry && !m_InBeforeEntry) {
      m_InBeforeEntry = true;
      beforeEntry();
      m_InBeforeEntry = false;
    }
    m_Entries.push_back({text, Engine::Time::frameCount()});
  }

  Group& m_Views;
  std::vector<Entry> m_Entries;
  bool m_InBeforeEntry = false;
};

}  // namespace PresenterTesting
