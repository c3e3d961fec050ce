#pragma once
// The analysis grid: one column per seat and one for the envelope, one row
// per card, category by category, with dividers between the categories and
// before the envelope. It is built once per game; a refresh rewrites the
// cells from one player's sheet; the geometry follows the rectangle and the
// header texts each frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/layout/ILayoutController.h"
#include "views/analysis/EViewType.h"

namespace Engine::UI {
class RectTransform;
class Toggle;
}  // namespace Engine::UI
namespace Vesko::Data {
class GameCardDeck;
class GameData;
}  // namespace Vesko::Data
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::AI {
class AIViriSheet;
}

namespace Vesko::View::Analysis {

class ViriSheetAnalysisColumnHeaderView;
class ViriSheetAnalysisRowHeaderView;
class ViriSheetAnalysisEntryView;

class ViriSheetAnalysisView : public Engine::Cloneable<ViriSheetAnalysisView, Engine::UI::UIBehaviour>,
                              public Engine::UI::ILayoutController {
public:
  static constexpr float kDefaultPadding = 2.5f;
  static constexpr const char* kEnvelopeColumnLabel = "Envelope";

  // Scene setup.
  struct Parts {
    Engine::UI::RectTransform* Content = nullptr;
    Engine::UI::RectTransform* RowHeaderContainer = nullptr;
    Engine::UI::RectTransform* ColumnHeaderContainer = nullptr;
    Engine::UI::RectTransform* EntriesContainer = nullptr;
    ViriSheetAnalysisRowHeaderView* RowHeaderTemplate = nullptr;
    ViriSheetAnalysisColumnHeaderView* ColumnHeaderTemplate = nullptr;
    ViriSheetAnalysisEntryView* EntryTemplate = nullptr;
    Engine::UI::RectTransform* HorizontalDivider = nullptr;
    Engine::UI::RectTransform* VerticalDivider = nullptr;
  };
  void SetParts(const Parts& parts);
  // In EViewType order.
  void SetToggles(const std::vector<Engine::UI::Toggle*>& toggles);
  void SetPadding(float padding) { m_Padding = padding; }

  void Init(const DataStore::VeskoDataStore* dataStore, const Data::GameData& game);
  void Refresh(const Data::GameData* game, const std::string& playerId);

  // ILayoutController: the grid lays itself out in its frame step instead.
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override {}

  EViewType AnalysisViewType() const { return m_AnalysisViewType; }
  bool LayoutDirty() const { return m_LayoutDirty; }
  float Padding() const { return m_Padding; }
  float ColumnHeaderHeight() const { return m_ColumnHeaderHeight; }
  float RowHeaderWidth() const { return m_RowHeaderWidth; }
  const std::vector<Engine::Ref<ViriSheetAnalysisColumnHeaderView>>& ColumnHeaders() const { return m_ColumnHeaders; }
  const std::vector<Engine::Ref<ViriSheetAnalysisRowHeaderView>>& RowHeaders() const { return m_RowHeaders; }
  const std::vector<Engine::Ref<Engine::UI::RectTransform>>& HorizontalDividers() const { return m_HorizontalDividers; }
  const std::vector<Engine::Ref<Engine::UI::RectTransform>>& VerticalDividers() const { return m_VerticalDividers; }
  // Column c (seats in seat order, then the envelope), card r; null outside.
  ViriSheetAnalysisEntryView* Entry(int column, int row) const;
  int ColumnCount() const { return static_cast<int>(m_Entries.size()); }

  // The frame step's layout, callable at once (tests, the first frame).
  void UpdateLayoutNow();

protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnRectTransformDimensionsChange() override;

private:
  void _Clear();
  void _SetDirty();
  void _Refresh(const Data::GameCardDeck& deck, const AI::AIViriSheet& sheet);
  void _OnActiveToggleChanged(Engine::UI::Toggle* toggle);
  void _UpdateLayout();

  Engine::Ref<Engine::UI::RectTransform> m_RectTransform;
  Engine::Ref<Engine::UI::RectTransform> m_Content;
  Engine::Ref<Engine::UI::RectTransform> m_RowHeaderContainer;
  Engine::Ref<Engine::UI::RectTransform> m_ColumnHeaderContainer;
  Engine::Ref<Engine::UI::RectTransform> m_EntriesContainer;
  Engine::Ref<ViriSheetAnalysisRowHeaderView> m_RowHeaderTemplate;
  Engine::Ref<ViriSheetAnalysisColumnHeaderView> m_ColumnHeaderTemplate;
  Engine::Ref<ViriSheetAnalysisEntryView> m_EntryTemplate;
  Engine::Ref<Engine::UI::RectTransform> m_HorizontalDivider;
  Engine::Ref<Engine::UI::RectTransform> m_VerticalDivider;
  float m_Padding = kDefaultPadding;
  std::vector<Engine::Ref<Engine::UI::Toggle>> m_Toggles;
  std::vector<Engine::ListenerId> m_ToggleListeners;

  std::vector<Engine::Ref<ViriSheetAnalysisRowHeaderView>> m_RowHeaders;
  std::vector<Engine::Ref<ViriSheetAnalysisColumnHeaderView>> m_ColumnHeaders;
  // Per column, one cell per card.
  std::vector<std::vector<Engine::Ref<ViriSheetAnalysisEntryView>>> m_Entries;
  std::vector<Engine::Ref<Engine::UI::RectTransform>> m_HorizontalDividers;
  std::vector<Engine::Ref<Engine::UI::RectTransform>> m_VerticalDividers;
  // Cards per category, for the horizontal dividers.
  std::vector<int> m_CategoryCounts;
  float m_ColumnHeaderHeight = 0.0f;
  float m_RowHeaderWidth = 0.0f;
  const Data::GameData* m_CachedGame = nullptr;
  std::string m_PlayerId;
  std::shared_ptr<const Data::GameCardDeck> m_CardDeck;
  bool m_LayoutDirty = false;
  EViewType m_AnalysisViewType = EViewType::Deduction;
};

}  // namespace Vesko::View::Analysis
