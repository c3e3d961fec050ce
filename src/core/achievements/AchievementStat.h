/*
 * Holds a counter under an id fixed at construction; progress starts at zero and is replaced, not
 * added to.
 */
#pragma once
// The achievements library's statistic: a counter that drives progressive
// achievements.

#include <string>
#include <utility>

namespace Qzt::Achievements {

class AchievementStat {
public:
  explicit AchievementStat(std::string id) : m_Id(std::move(id)) {}

  const std::string& Id() const { return m_Id; }
  const std::string& DisplayName() const { return m_DisplayName; }
  void SetDisplayName(std::string name) { m_DisplayName = std::move(name); }
  int Progress() const { return m_Progress; }
  // Takes the new total: 3 followed by 5 leaves 5, not 8.
  void SetProgress(int progress) { m_Progress = progress; }

private:
  std::string m_Id;
  std::string m_DisplayName;
  int m_Progress = 0;
};

}  // namespace Qzt::Achievements
