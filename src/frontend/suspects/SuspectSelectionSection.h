#pragma once
// The suspects of one theme in the suspect selection: the theme's name as
// title over a grid of six suspects a row. Its height is the rows times the
// tallest item plus the header and a gap: one to six suspects one row,
// seven to twelve two, none no height.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/suspects/SuspectSelectionItem.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Suspects {

class SuspectSelectionSection : public Engine::Component {
public:
  static constexpr int kColumns = 6;
  static constexpr float kHeaderHeight = 80.0f;
  static constexpr float kGap = 18.0f;

  static SuspectSelectionSection* Build(Engine::SceneObject* parent);
  // The section height of count items of that height.
  static float SectionHeight(int count, float itemHeight, float headerHeight = kHeaderHeight);

  void Init(const Logic::GameContext& gameContext, const std::string& playerId, const std::string& themeId,
            std::function<void(SuspectSelectionItem&)> callback);
  void CheckConflicts(const Logic::GameContext& gameContext, const std::vector<std::string>& conflictingColours,
                      const std::vector<std::string>& otherPlayerSuspects,
                      const std::map<std::string, std::string>& otherPlayersColorAndId);
  void CleanUp();
  const std::vector<Engine::Ref<SuspectSelectionItem>>& Items() const { return m_Items; }
  float Height() const;

  std::string_view className() const override { return "SuspectSelectionSection"; }

private:
  Engine::Ref<Engine::UI::TextLabel> m_Title;
  Engine::Ref<Engine::SceneObject> m_ItemContainer;
  Engine::Ref<Engine::UI::RectTransform> m_MainRectTransform;
  Engine::Ref<Engine::UI::GridLayoutGroup> m_LayoutGroup;
  std::vector<Engine::Ref<SuspectSelectionItem>> m_Items;
};

}  // namespace Vesko::Suspects
