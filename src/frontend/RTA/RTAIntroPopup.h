#pragma once
// The rate-the-app flow's question: is the game enjoyable? The game's logo
// between two of its weapons' card pictures, and yes and no. Only its two
// buttons answer it: the back key does nothing here.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/Menu.h"

namespace Engine::UI {
class Image;
}

namespace Vesko {

class RTAIntroPopup : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "RTAIntroPopup";
  static constexpr const char* kPromptName = "RTAIntroPopup";
  static constexpr const char* kLogoPath = "UI/Logo/RTA/RTALogo";
  static constexpr const char* kWeaponLeft = "Harrowmere_Rope";
  static constexpr const char* kWeaponRight = "Harrowmere_Lantern";

  ~RTAIntroPopup() override;
  void Init(std::function<void()> positive, std::function<void()> negative);
  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;

  UI::VeskoButton* PositiveButton() const { return m_PositiveReplyButton.get(); }
  UI::VeskoButton* NegativeButton() const { return m_NegativeReplyButton.get(); }
  Engine::UI::Image* LogoImage() const;
  Engine::UI::Image* WeaponLeftImage() const;
  Engine::UI::Image* WeaponRightImage() const;

private:
  Engine::Ref<UI::VeskoButton> m_PositiveReplyButton;
  Engine::Ref<UI::VeskoButton> m_NegativeReplyButton;
  Engine::Ref<Engine::UI::Image> m_LogoImage;
  Engine::Ref<Engine::UI::Image> m_WeaponLeftImage;
  Engine::Ref<Engine::UI::Image> m_WeaponRightImage;
  std::function<void()> m_PositiveReplyCallback;
  std::function<void()> m_NegativeReplyCallback;
  std::uint64_t m_PositiveListener = 0;
  std::uint64_t m_NegativeListener = 0;
};

}  // namespace Vesko
