#pragma once
// The QA scripts' commands by name. A command is a plain function; a call
// names it and gives its parameters as texts, which must be as many as the
// function takes and are converted to its parameter types: text, whole
// number, true/false ("True", "false"...), number, or an enumeration's
// member name ("Variant" for EGameMode). A text that begins with "%" names a
// shared script variable (set by SetVariable, for example from the value
// another test device published) and stands for its value.
//
// A call that cannot run (unknown name, wrong count, a text that does not
// convert, an unknown variable) runs nothing and is logged as an error;
// a command that throws is logged and the call reports it.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/EnumInfo.h"

namespace Vesko::Diagnostics {

class QACommandRegistry {
public:
  static constexpr const char* kLogChannel = "QACommands";

  enum class ECallStatus { Ran, UnknownName, WrongParameterCount, BadParameter, Failed };
  struct CallResult {
    ECallStatus Status = ECallStatus::Ran;
    // Why it did not run (empty when it ran).
    std::string Error;
    // What a command that answers with text gave.
    std::string Output;
    bool Ran() const { return Status == ECallStatus::Ran; }
  };

  // A function of any parameters of the supported types; a name registered
  // again replaces the earlier command.
  // A command returning text answers with it (one line: the remote caller
  // reads it after "OK ").
  template <class R, class... Args>
    requires(std::is_void_v<R> || std::is_same_v<R, std::string>)
  void Register(const std::string& name, R (*command)(Args...)) {
    _Add(name, sizeof...(Args),
         [command](const std::vector<std::string>& texts, std::string& error, std::string& output) {
           return _Invoke<std::decay_t<Args>...>(command, texts, error, output, std::index_sequence_for<Args...>{});
         });
  }

  CallResult Call(const std::string& name, const std::vector<std::string>& parameters);

  bool Has(const std::string& name) const { return m_Commands.count(name) != 0; }
  std::size_t Count() const { return m_Commands.size(); }
  std::vector<std::string> Names() const;
  // The parameter count of the command; none for an unknown name.
  std::optional<std::size_t> ParameterCount(const std::string& name) const;

  void SetVariable(const std::string& name, const std::string& value) { m_Variables[name] = value; }
  std::optional<std::string> Variable(const std::string& name) const;

  // Conversions of one text, empty when it does not convert.
  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<bool> ParseBool(std::string_view text);

private:
  // Converts and runs; false with error set when a text does not convert.
  using Invoker = std::function<bool(const std::vector<std::string>&, std::string&, std::string&)>;
  struct Entry {
    std::size_t ParameterCount = 0;
    Invoker Invoke;
  };

  template <class T>
  static std::optional<T> _Convert(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
      return text;
    } else if constexpr (std::is_same_v<T, bool>) {
      return ParseBool(text);
    } else if constexpr (std::is_same_v<T, int>) {
      return ParseInt(text);
    } else if constexpr (std::is_same_v<T, float>) {
      return ParseFloat(text);
    } else {
      static_assert(Engine::Json::HasEnumTable<T>, "a QA command takes text, int, bool, float or a named enumeration");
      // Member names only: a number is not a mode a script means.
      const auto value = Engine::Json::EnumTableOf<T>()->ValueOf(text);
      if (!value) return std::nullopt;
      return static_cast<T>(*value);
    }
  }
  template <class T>
  static const char* _TypeName() {
    if constexpr (std::is_same_v<T, std::string>) return "text";
    else if constexpr (std::is_same_v<T, bool>) return "true or false";
    else if constexpr (std::is_same_v<T, int>) return "a whole number";
    else if constexpr (std::is_same_v<T, float>) return "a number";
    else return "a member name of the enumeration";
  }

  template <class... Args, class Command, std::size_t... I>
  static bool _Invoke(Command command, const std::vector<std::string>& texts, std::string& error,
                      std::string& output, std::index_sequence<I...>) {
    std::tuple<std::optional<Args>...> values{_Convert<Args>(texts[I])...};
    bool ok = true;
    ((ok = ok && _Check(std::get<I>(values).has_value(), I, texts[I], _TypeName<Args>(), error)), ...);
    if (!ok) return false;
    if constexpr (std::is_void_v<decltype(command(std::move(*std::get<I>(values))...))>)
      command(std::move(*std::get<I>(values))...);
    else
      output = command(std::move(*std::get<I>(values))...);
    return true;
  }
  static bool _Check(bool converted, std::size_t index, const std::string& text, const char* typeName,
                     std::string& error);

  void _Add(const std::string& name, std::size_t parameterCount, Invoker invoke);
  CallResult _Refuse(ECallStatus status, const std::string& name, const std::string& why) const;

  std::map<std::string, Entry> m_Commands;
  std::map<std::string, std::string> m_Variables;
};

}  // namespace Vesko::Diagnostics
