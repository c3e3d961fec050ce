#pragma once
// One row of the report-player popup: the other player's icon and name and
// a report button. The popup that makes the row hands it the way to send a
// report; the row confirms with the "user reported" alert only once that
// report succeeded. While a report is under way the button takes no
// presses; a failed one is logged and leaves the row reportable. A row given
// no way to report hides its button, so it never claims a report it did not
// send. A report that answers after the row was destroyed is ignored.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::Data {
class PlayerData;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::UI {

class VeskoButton;

class ReportPlayerEntryView : public Engine::Cloneable<ReportPlayerEntryView, Engine::Component> {
public:
  static constexpr const char* kChannel = "ReportPlayerEntryView";
  static constexpr const char* kReportedTitleTerm = "Popups/Popup/UserReported";
  static constexpr const char* kReportedTextTerm = "Popups/Popup/UserReportedDescription";
  static constexpr const char* kPressSound = "SFX_ButtonPress";
  static constexpr const char* kAlertContextTag = "frontend";

  enum class EReportedState { Reported = 0, NotReported = 1 };

  // Sends a report on the player; done(true) once it was taken, done(false)
  // when it failed. done may be called later, or never.
  using ReportCallback = std::function<void(const std::string& playerId, std::function<void(bool)> done)>;

  ReportPlayerEntryView() = default;
  ReportPlayerEntryView(const ReportPlayerEntryView& other);

  // icon: the player's avatar picture as the popup loaded it (null hides the
  // icon object).
  void Setup(Logic::GameContext& gameContext, const Data::PlayerData& player, std::shared_ptr<Engine::Sprite> icon,
             ReportCallback report);
  void UpdateCrossPlayIndicator(Logic::GameContext& gameContext, const Data::PlayerData& player);

  VeskoButton* ReportUserButton() const { return m_ReportUserButton.get(); }
  EReportedState ReportedState() const { return m_ReportedState; }
  bool ReportPending() const { return m_ReportPending; }

  void OnDestroy() override;

  // Settings.
  Engine::Ref<Engine::UI::Image> m_PlayerIcon;
  Engine::Ref<Engine::UI::TextLabel> m_PlayerName;
  Engine::Ref<VeskoButton> m_ReportUserButton;
  Engine::Ref<Engine::UI::Image> m_PlatformImage;

private:
  void _OnReport();
  void _OnReportDone(bool succeeded);
  void _MarkUserAsReported();
  void _SetReportedState(EReportedState state);
  void _RefreshVisuals();
  void _Unwire();

  std::string m_PlayerId;
  ReportCallback m_Report;
  EReportedState m_ReportedState = EReportedState::NotReported;
  bool m_ReportPending = false;
  std::uint64_t m_Listener = 0;
  // Dropped with the row, so that a late answer finds nothing to change.
  std::shared_ptr<ReportPlayerEntryView*> m_Alive = std::make_shared<ReportPlayerEntryView*>(this);
};

}  // namespace Vesko::UI
