#pragma once
// The reward box of a case-file page: while the page has viris to uncover,
// the words saying what to do for it; once every viri is uncovered, the
// claimed mark and the reward (the cosmetic item's picture, or the suspect's
// token). The story page's box instead shows the case file's completed
// tasks and the reward for finishing the whole case file.

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "progression/CaseFiles.h"

namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI

namespace Vesko::CaseFileScreens {

class CaseFileProgressBar;

class CaseFilePageReward : public Engine::Component {
public:
  static constexpr const char* kLogChannel = "CaseFilePageReward";
  static constexpr const char* kStoryLogChannel = "StoryPageReward";

  static CaseFilePageReward* Build(Engine::SceneObject* parent, Engine::Vector2 position, bool story);

  void Init(const std::string& caseFileId, const SCaseFilePage& pageData);
  void SetRewardVisibility(bool visible);
  void Cleanup();

  bool ClaimedShown() const;
  std::string UnlockConditions() const;
  // The reward shown: an item or token id, empty when none.
  const std::string& RewardId() const { return m_RewardId; }
  bool TokenShown() const;

private:
  void _InitStory(const std::string& caseFileId);

  bool m_Story = false;
  std::string m_RewardId;
  Engine::Ref<Engine::UI::Image> m_RewardImage;
  Engine::Ref<Engine::UI::Image> m_TokenImage;
  Engine::Ref<Engine::UI::TextLabel> m_UnlockConditionsLabel;
  Engine::Ref<Engine::SceneObject> m_ClaimedImage;
  Engine::Ref<CaseFileProgressBar> m_ProgressBar;
};

}  // namespace Vesko::CaseFileScreens
