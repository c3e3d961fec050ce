#pragma once
// One analytics event: a name and its parameters in the order they were
// added, handed to every analytics handler of the fan-out.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Vesko::Analytics {

class AnalyticsEvent {
public:
  using Value = std::variant<std::string, std::int64_t, double, bool>;
  using Parameter = std::pair<std::string, Value>;

  explicit AnalyticsEvent(std::string name) : m_Name(std::move(name)) {}

  // A second parameter of the same name replaces the first in place.
  AnalyticsEvent& AddParameter(const std::string& name, Value value);

  const std::string& Name() const { return m_Name; }
  const std::vector<Parameter>& Parameters() const { return m_Parameters; }
  // Null when absent.
  const Value* Find(const std::string& name) const;

private:
  std::string m_Name;
  std::vector<Parameter> m_Parameters;
};

}  // namespace Vesko::Analytics
