#pragma once
// The main menu's banner of the extra case file running now: its header,
// its description and "Learn More"; the banner and its button open the
// extra case file's menu. Without a running extra case file it is hidden
// and its buttons do nothing.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::DataStore {
class ExtraCaseFile;
}
namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::CaseFileScreens {

class ExtraCaseFileBannerView : public Engine::Component {
public:
  static constexpr const char* kLogChannel = "ExtraCaseFileBannerView";

  static ExtraCaseFileBannerView* Build(Engine::SceneObject* mainMenuRoot);
  // Installs the banner on every main menu.
  static void InstallOnMainMenu();

  void Init();
  void OnFocusGained();
  void OpenRecordPopup();

  bool Shown() const;
  const std::string& CaseFileId() const { return m_CaseFileId; }
  std::string Title() const;

private:
  void _SetTexts();

  std::string m_CaseFileId;
  std::shared_ptr<DataStore::ExtraCaseFile> m_ExtraCaseFileData;
  Engine::Ref<Engine::SceneObject> m_Banner;
  Engine::Ref<Engine::UI::Image> m_Ornament;
  Engine::Ref<Engine::UI::TextLabel> m_Title;
  Engine::Ref<Engine::UI::TextLabel> m_SubTitle;
  Engine::Ref<UI::VeskoButton> m_RedirectButton;
  Engine::Ref<UI::VeskoButton> m_InvisibleButton;
};

}  // namespace Vesko::CaseFileScreens
