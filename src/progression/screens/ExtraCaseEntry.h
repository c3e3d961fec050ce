#pragma once
// A card of an extra case file on a theme card's second tab: its picture,
// its pack's name, its completed tasks, its viris ready to uncover and,
// while it is within its dates, when it ends.

#include <functional>
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::UI {
class NotificationIcon;
class VeskoButton;
}  // namespace Vesko::UI

namespace Vesko::CaseFileScreens {

class CaseFileProgressBar;

class ExtraCaseEntry : public Engine::Component {
public:
  static constexpr float kWidth = 420.0f;
  static constexpr float kHeight = 230.0f;
  using Click = std::function<void(ExtraCaseEntry&)>;

  static ExtraCaseEntry* Build(Engine::SceneObject* parent, Engine::Vector2 position);

  void Init(const std::string& extraCaseFileId, Click onClick);
  void UpdateView();
  void RefreshEntry() { UpdateView(); }
  void Cleanup();

  const std::string& ExtraCaseFileId() const { return m_ExtraCaseFileId; }
  int Badge() const;
  bool TimerShown() const;
  std::string TimerText() const;
  std::string Title() const;
  UI::VeskoButton* Button() const { return m_Button.get(); }

private:
  std::string m_ExtraCaseFileId;
  Click m_ClickCallback;
  std::uint64_t m_Listener = 0;
  int m_Count = 0;
  Engine::Ref<UI::VeskoButton> m_Button;
  Engine::Ref<Engine::UI::Image> m_ExtraCaseFileImage;
  Engine::Ref<Engine::UI::TextLabel> m_ExtraCaseFileTitle;
  Engine::Ref<CaseFileProgressBar> m_ExtraCaseFileProgressBar;
  Engine::Ref<Engine::SceneObject> m_TimerBanner;
  Engine::Ref<Engine::UI::TextLabel> m_TimeRemainingText;
  Engine::Ref<UI::NotificationIcon> m_NotificationIcon;
};

}  // namespace Vesko::CaseFileScreens
