#pragma once
// The process-wide channel logger. Every component logs with a channel name
// (usually its class name; dotted names have their prefixes as parents) and a
// message; each channel can be switched off, and the switches survive
// restarts in player preferences under PlayerPrefsKey() as "name:1" / "name:0"
// entries joined by PREFS_ARRAY_SEPARATOR.
//
// Info lines of a channel print only when the channel and all its parents are
// on; warnings and errors of switched-off channels still print unless the
// matching suppress flag is set.

#include <string>
#include <string_view>
#include <type_traits>

#include "core/logging/CompositeFormat.h"

namespace QztLogger {

class M {
public:
  static constexpr std::string_view PREFS_ARRAY_SEPARATOR = "##||##";

  // Records the calling thread as the main thread (the only one that writes
  // the stored switches) and reloads the channel table from the store.
  static void Init();

  static void Log(std::string_view channel, std::string_view message);
  static void LogWarning(std::string_view channel, std::string_view message);
  static void LogError(std::string_view channel, std::string_view message);

  // "{0}", "{1}" ... replaced by the arguments; formatted before any channel test.
  template <class... Args>
  static void LogF(std::string_view channel, std::string_view format, const Args&... args) {
    Log(channel, Format(format, args...));
  }
  template <class... Args>
  static void LogWarningF(std::string_view channel, std::string_view format, const Args&... args) {
    LogWarning(channel, Format(format, args...));
  }
  template <class... Args>
  static void LogErrorF(std::string_view channel, std::string_view format, const Args&... args) {
    LogError(channel, Format(format, args...));
  }
  // The forms with an engine object as context: the context is accepted for
  // the callers' convenience and not used.
  template <class C, class... Args>
    requires(std::is_class_v<std::remove_cvref_t<C>> && !std::is_convertible_v<const C&, std::string_view>)
  static void LogF(std::string_view channel, const C& /*context*/, std::string_view format, const Args&... args) {
    Log(channel, Format(format, args...));
  }
  template <class C, class... Args>
    requires(std::is_class_v<std::remove_cvref_t<C>> && !std::is_convertible_v<const C&, std::string_view>)
  static void LogWarningF(std::string_view channel, const C& /*context*/, std::string_view format,
                          const Args&... args) {
    LogWarning(channel, Format(format, args...));
  }
  template <class C, class... Args>
    requires(std::is_class_v<std::remove_cvref_t<C>> && !std::is_convertible_v<const C&, std::string_view>)
  static void LogErrorF(std::string_view channel, const C& /*context*/, std::string_view format,
                        const Args&... args) {
    LogError(channel, Format(format, args...));
  }

  // "[channel] message", or the message alone for an empty channel.
  static std::string BuildMessage(std::string_view message, std::string_view channel);

  // Whether the channel (and, with checkParents, every prefix) is on. Names
  // not yet known are registered as on and stored.
  static bool ChannelIsEnabled(std::string_view channel, bool checkParents);
  // Switches a channel and stores the switch.
  static void EnableChannel(std::string_view channel, bool enable);

  static bool LogsEnabled();
  static void SetLogsEnabled(bool enabled);
  static std::string PlayerPrefsKey();
  static void SetPlayerPrefsKey(std::string_view key);
  static bool DisabledChannelsSuppressErrors();
  static void SetDisabledChannelsSuppressErrors(bool suppress);
  static bool DisabledChannelsSuppressWarnings();
  static void SetDisabledChannelsSuppressWarnings(bool suppress);

  // Back to the state before any Init (tests).
  static void ResetForTests();

private:
  static bool _IsMainThread();
  static void _AddChannelIfNew(std::string_view channel, bool enable);
};

}  // namespace QztLogger
