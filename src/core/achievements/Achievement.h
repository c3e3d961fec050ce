#pragma once
// The achievements library's definition of one achievement: what the game
// hands to the platform achievement services. The services themselves and
// the progress bookkeeping come with the platform layer.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"

namespace Qzt::Achievements {

class Achievement {
public:
  Achievement(std::string id, std::vector<Engine::RuntimePlatform> platforms, std::string statId, int maxValue,
              int milestoneStep, int ps4ID, int xboxID)
      : m_Id(std::move(id)),
        m_StatId(std::move(statId)),
        m_MaxValue(maxValue),
        m_MilestoneStep(milestoneStep),
        m_Platforms(std::move(platforms)),
        m_PS4ID(ps4ID),
        m_XboxID(xboxID) {}

  const std::string& Id() const { return m_Id; }
  const std::string& DisplayName() const { return m_DisplayName; }
  void SetDisplayName(std::string name) { m_DisplayName = std::move(name); }
  const std::string& Description() const { return m_Description; }
  void SetDescription(std::string description) { m_Description = std::move(description); }
  const std::string& StatId() const { return m_StatId; }
  int MaxValue() const { return m_MaxValue; }
  int MilestoneStep() const { return m_MilestoneStep; }
  bool Achieved() const { return m_Achieved; }
  void SetAchieved(bool achieved) { m_Achieved = achieved; }
  const std::vector<Engine::RuntimePlatform>& Platforms() const { return m_Platforms; }
  // -1 when the platform has no number for it.
  int PS4ID() const { return m_PS4ID; }
  int XboxID() const { return m_XboxID; }

private:
  std::string m_Id;
  std::string m_DisplayName;
  std::string m_Description;
  std::string m_StatId;
  int m_MaxValue;
  int m_MilestoneStep;
  bool m_Achieved = false;
  std::vector<Engine::RuntimePlatform> m_Platforms;
  int m_PS4ID;
  int m_XboxID;
};

}  // namespace Qzt::Achievements
