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
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "diagnostics/qa/NamedFunction.h"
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

  // The described functions, in the order they were described: debug
  // functions, remote commands (a remote command is a debug function too)
  // and QA commands, each with its parameters' names and defaults. Several
  // may share a name. (The QA scripts' own commands stay registered with
  // Register and keep its conversion.)
  template <class R, class... Args>
  void Describe(const FunctionDescription& description, R (*function)(Args...)) {
    NamedFunction entry = _Entry(description);
    std::size_t index = 0;
    ((entry.Parameters.push_back(NamedFunctionConversion::Describe<std::decay_t<Args>>(
          index < description.ParameterNames.size() ? description.ParameterNames[index] : "arg" + std::to_string(index),
          index < description.Defaults.size() ? description.Defaults[index] : std::nullopt)),
      ++index),
     ...);
    entry.Invoke = [function](const std::vector<std::string>& texts, char separator) {
      _CallConverted<std::decay_t<Args>...>(function, texts, separator, std::index_sequence_for<Args...>{});
    };
    m_Functions.push_back(std::move(entry));
  }
  // A member function marked as a debug function or remote command: kept
  // as not static, never called.
  void DescribeMember(const FunctionDescription& description, std::vector<ParameterInfo> parameters = {});
  // Entries stay where they are as more are described.
  const std::deque<NamedFunction>& Functions() const { return m_Functions; }
  std::vector<const NamedFunction*> Functions(EFunctionTag tag, const std::string& assembly) const;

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
  template <class... Args, class Function, std::size_t... I>
  static void _CallConverted(Function function, const std::vector<std::string>& texts, char separator,
                             std::index_sequence<I...>) {
    if (texts.size() != sizeof...(Args))
      throw std::invalid_argument(std::to_string(texts.size()) + " parameters given, " +
                                  std::to_string(sizeof...(Args)) + " expected");
    // Converted in order, left to right, before the call.
    std::tuple<Args...> values{NamedFunctionConversion::Convert<Args>(texts[I], separator)...};
    function(std::move(std::get<I>(values))...);
  }
  static NamedFunction _Entry(const FunctionDescription& description);

  static bool _Check(bool converted, std::size_t index, const std::string& text, const char* typeName,
                     std::string& error);

  void _Add(const std::string& name, std::size_t parameterCount, Invoker invoke);
  CallResult _Refuse(ECallStatus status, const std::string& name, const std::string& why) const;

  std::map<std::string, Entry> m_Commands;
  std::map<std::string, std::string> m_Variables;
  std::deque<NamedFunction> m_Functions;
};

}  // namespace Vesko::Diagnostics
