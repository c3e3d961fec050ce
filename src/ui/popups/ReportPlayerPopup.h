#pragma once
// Lists the other human players of the current match, one report row each,
// in seat order (never the local player, the first human seat this device
// presents); with none, the no-one-to-report note shows. A row's report goes
// through the way to report the popup was given; one that fails shows an
// alert and leaves the row reportable. The panel scales in over 0.3 s and
// scales out, with its background fading, over 0.3 s. Unloading destroys
// the rows, so the next opening starts fresh.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/Menu.h"
#include "ui/popups/ReportPlayerEntryView.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::UI::MenuSystem {

class ReportPlayerPopup : public Menu {
public:
  static constexpr const char* kMenuName = "ReportPlayerPopup";
  static constexpr const char* kChannel = "ReportPlayerPopup";
  static constexpr const char* kTitleTerm = "Popups/Popup/ReportPlayer";
  static constexpr const char* kNoHumanPlayersTerm = "Popups/Popup/NoPlayersToReport";
  static constexpr const char* kFailedTitleTerm = "Popups/Popup/HeaderError";
  static constexpr const char* kFailedTextTerm = "Popups/Popup/ReportNotSent";
  static constexpr float kTweenDuration = 0.3f;

  // Before Init: how the rows send their reports (none: the rows hide their
  // report buttons).
  void SetReportCallback(ReportPlayerEntryView::ReportCallback report) { m_Report = std::move(report); }
  void Init(Logic::GameContext& gameContext);
  void CloseMenu();

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  Feedback::FeedbackPtr CreateShowMenuFeedback() override;
  Feedback::FeedbackPtr CreateHideMenuFeedback() override;

  VeskoButton* CloseButton() const { return m_CloseButton.get(); }
  Engine::UI::RectTransform* MainTransform() const { return m_MainTransform.get(); }
  Engine::UI::Image* Background() const { return m_Background.get(); }
  Engine::SceneObject* NoHumanPlayersObject() const { return m_NoHumanPlayers.get(); }
  const std::vector<Engine::Ref<ReportPlayerEntryView>>& ReportEntryViews() const { return m_ReportEntryViews; }

private:
  void _ClearRows();

  Engine::Ref<Engine::UI::RectTransform> m_MainTransform;
  Engine::Ref<Engine::UI::Image> m_Background;
  float m_BackgroundAlpha = 1.0f;
  Engine::Ref<VeskoButton> m_CloseButton;
  Engine::Ref<Engine::SceneObject> m_PlayerEntryViewTemplate;
  Engine::Ref<Engine::SceneObject> m_NoHumanPlayers;
  Engine::Ref<Engine::UI::RectTransform> m_FriendsContainer;
  std::vector<Engine::Ref<ReportPlayerEntryView>> m_ReportEntryViews;
  ReportPlayerEntryView::ReportCallback m_Report;
  std::uint64_t m_CloseListener = 0;
};

}  // namespace Vesko::UI::MenuSystem
