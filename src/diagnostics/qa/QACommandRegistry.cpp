/*
 * Keeps two separate tables: commands, called by name with texts, and described functions, which
 * are only listed here. Call looks up the name, checks the count, replaces script variables and
 * then lets the stored invoker convert the texts and run the command. Every way of not succeeding
 * goes through _Refuse, which logs the reason and returns it to the caller.
 */
#include "diagnostics/qa/QACommandRegistry.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>

#include "core/logging/M.h"

namespace Vesko::Diagnostics {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

// Stricter than the conversions for described functions: white space is not trimmed, so " 5" is
// refused. The whole text must be used and must fit an int, so "12x" and "99999999999" give none
// too.
std::optional<int> QACommandRegistry::ParseInt(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The decimal point is '.' in every locale, so "1,5" stops at the comma and is refused. "inf" and
// "nan" parse but fail the isfinite test.
std::optional<float> QACommandRegistry::ParseFloat(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<bool> QACommandRegistry::ParseBool(std::string_view text) {
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

// Writes error only on failure and counts from one for the reader: index 0 gives "parameter 1
// 'abc' is not a whole number". _Invoke stops checking at the first failure, so the message names
// the first bad parameter.
bool QACommandRegistry::_Check(bool converted, std::size_t index, const std::string& text, const char* typeName,
                               std::string& error) {
  if (converted) return true;
  error = "parameter " + std::to_string(index + 1) + " '" + text + "' is not " + typeName;
  return false;
}

void QACommandRegistry::_Add(const std::string& name, std::size_t parameterCount, Invoker invoke) {
  m_Commands[name] = Entry{parameterCount, std::move(invoke)};
}

// Shared by both ways of describing a function. The remote command's text also becomes the debug
// function's, unless the description brought its own; the remote tag stays.
NamedFunction QACommandRegistry::_Entry(const FunctionDescription& description) {
  NamedFunction entry;
  entry.Name = description.Name;
  entry.DeclaringClass = description.DeclaringClass;
  entry.Assembly = description.Assembly;
  entry.Tags = description.Tags;
  // A remote command is also a debug function.
  if (entry.Tags.count(EFunctionTag::RemoteCommand) && !entry.Tags.count(EFunctionTag::DebugFunction))
    entry.Tags[EFunctionTag::DebugFunction] = entry.Tags[EFunctionTag::RemoteCommand];
  return entry;
}

void QACommandRegistry::DescribeMember(const FunctionDescription& description, std::vector<ParameterInfo> parameters) {
  NamedFunction entry = _Entry(description);
  entry.Parameters = std::move(parameters);
  // Invoke is left empty, so callers have to test it before use.
  entry.IsStatic = false;
  m_Functions.push_back(std::move(entry));
}

std::vector<const NamedFunction*> QACommandRegistry::Functions(EFunctionTag tag, const std::string& assembly) const {
  std::vector<const NamedFunction*> result;
  // The pointers stay valid as more functions are described, since adding at the end of a deque
  // does not move its elements. The assembly must match exactly, case included.
  for (const NamedFunction& function : m_Functions)
    if (function.Has(tag) && function.Assembly == assembly) result.push_back(&function);
  return result;
}

std::vector<std::string> QACommandRegistry::Names() const {
  std::vector<std::string> names;
  // The map is ordered, so the names come out sorted and not in order of registration.
  for (const auto& [name, entry] : m_Commands) names.push_back(name);
  return names;
}

std::optional<std::size_t> QACommandRegistry::ParameterCount(const std::string& name) const {
  const auto it = m_Commands.find(name);
  if (it == m_Commands.end()) return std::nullopt;
  return it->second.ParameterCount;
}

std::optional<std::string> QACommandRegistry::Variable(const std::string& name) const {
  const auto it = m_Variables.find(name);
  // None means the variable was never set; one set to an empty text gives an empty string.
  if (it == m_Variables.end()) return std::nullopt;
  return it->second;
}

QACommandRegistry::CallResult QACommandRegistry::_Refuse(ECallStatus status, const std::string& name,
                                                         const std::string& why) const {
  const std::string error = "QA command '" + name + "' not run: " + why;
  QztLogger::M::LogError(kLogChannel, error);
  return CallResult{status, error, {}};
}

QACommandRegistry::CallResult QACommandRegistry::Call(const std::string& name,
                                                      const std::vector<std::string>& parameters) {
  const auto it = m_Commands.find(name);
  if (it == m_Commands.end()) return _Refuse(ECallStatus::UnknownName, name, "there is no command of that name");
  // Must come before the invoker, which indexes the texts by parameter position without checking
  // the size.
  if (parameters.size() != it->second.ParameterCount)
    return _Refuse(ECallStatus::WrongParameterCount, name,
                   "it takes " + std::to_string(it->second.ParameterCount) + " parameter(s), " +
                       std::to_string(parameters.size()) + " given");
  std::vector<std::string> texts;
  texts.reserve(parameters.size());
  for (const std::string& parameter : parameters) {
    // Only a leading '%' marks a variable: "%code" looks up "code", while "50%" is passed on as it
    // is. The value is not expanded again, so a variable that holds "%b" delivers just that text.
    if (parameter.empty() || parameter.front() != '%') {
      texts.push_back(parameter);
      continue;
    }
    const auto value = Variable(parameter.substr(1));
    if (!value) return _Refuse(ECallStatus::BadParameter, name, "no script variable '" + parameter.substr(1) + "'");
    texts.push_back(*value);
  }
  // The command may replace itself; the call runs the one it found.
  const Invoker invoke = it->second.Invoke;
  std::string error;
  CallResult result;
  try {
    // The invoker converts all texts before it calls the command, so false means that the command
    // did not start.
    if (!invoke(texts, error, result.Output)) return _Refuse(ECallStatus::BadParameter, name, error);
  } catch (const std::exception& e) {
    // Exceptions end here and become a result, so a failing command does not unwind into the
    // caller. Output is dropped in that case.
    return _Refuse(ECallStatus::Failed, name, std::string("it failed: ") + e.what());
  } catch (...) {
    return _Refuse(ECallStatus::Failed, name, "it failed");
  }
  QztLogger::M::Log(kLogChannel, "QA command '" + name + "' ran");
  // The status was never touched and still has its default, Ran.
  return result;
}

}  // namespace Vesko::Diagnostics
