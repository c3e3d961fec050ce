/*
 * Keeps the started handlers in one process-wide state and passes events and consent to them in
 * turn. Init fills the list once; until then it is empty, so LogEvent and ConsentGiven do nothing.
 * Calls into handlers run through Guarded, which turns a throw into a log line.
 */
#include "core/analytics/QztAnalytics.h"

#include <exception>
#include <string>

#include "core/analytics/AnalyticsEvent.h"
#include "core/logging/M.h"

namespace Vesko::Analytics {

namespace {

struct FanOut {
  bool initialized = false;
  std::vector<std::shared_ptr<IAnalyticsHandler>> handlers;
};

FanOut& State() {
  static FanOut s_State;
  return s_State;
}

template <class Call>
void Guarded(const char* what, Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    QztLogger::M::LogError(QztAnalytics::kLogChannel, std::string("An analytics handler failed to ") + what + ": " +
                                                          e.what());
  } catch (...) {
    // The thrown object is not a std::exception, so there is no text to append.
    QztLogger::M::LogError(QztAnalytics::kLogChannel, std::string("An analytics handler failed to ") + what);
  }
}

}  // namespace

void QztAnalytics::Init(const AnalyticsHandlerTable& handlersWithInitOptions) {
  FanOut& state = State();
  if (state.initialized) {
    QztLogger::M::LogWarning(kLogChannel, "Analytics is already initialised; the new handlers are ignored");
    return;
  }
  for (const auto& entry : handlersWithInitOptions) {
    // Named, not a structured binding: clang 14 cannot capture those.
    const auto& handler = entry.first;
    const auto& options = entry.second;
    if (!handler) continue;
    // Guarded swallows the throw and returns nothing, so this flag tells whether Init came back
    // normally.
    bool started = false;
    Guarded("start", [&] {
      handler->Init(options);
      started = true;
    });
    if (started) state.handlers.push_back(handler);
  }
  // Set even when no handler started, so an empty or wholly failed table still blocks a second
  // Init.
  state.initialized = true;
}

bool QztAnalytics::IsInitialized() { return State().initialized; }

void QztAnalytics::LogEvent(const AnalyticsEvent& analyticsEvent) {
  // A copy: a handler may log an event of its own.
  const auto handlers = State().handlers;
  for (const auto& handler : handlers) Guarded("log an event", [&] { handler->LogEvent(analyticsEvent); });
}

void QztAnalytics::ConsentGiven() {
  // The copied pointers also keep the handlers alive if the state is reset during the loop.
  const auto handlers = State().handlers;
  for (const auto& handler : handlers) Guarded("take the consent", [&] { handler->ConsentGiven(); });
}

void QztAnalytics::ResetForTests() { State() = FanOut{}; }

}  // namespace Vesko::Analytics
