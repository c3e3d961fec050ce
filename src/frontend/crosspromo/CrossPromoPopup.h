#pragma once
// The detail of an advertised app: its picture, its logo, what it is, and
// a button to its store page, which asks before leaving the game. The
// store page is the record's desktop-store link; an empty link is logged
// and opens nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/Menu.h"

namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::DataStore {
class CrossPromo;
}
namespace Vesko::UI::MenuSystem {
class GenericPopup;
}

namespace Vesko {

class CrossPromoPopup : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "CrossPromoPopup";
  static constexpr const char* kPromptName = "CrossPromoPopup";
  static constexpr const char* kChannel = "CrossPromoPopup";
  static constexpr const char* kUpsellFolder = "LoadableAssets/UI/CrossPromo/Upsell/";
  static constexpr const char* kStoreTerm = "CrossPromo/Description/Details";

  void Init(std::shared_ptr<const DataStore::CrossPromo> crossPromo) { m_CrossPromo = std::move(crossPromo); }

  void BuildView(Engine::SceneObject* root) override;
  void OnBackPressed() override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;

  void _OnBuyPressed();
  void _FollowURLPopupAction(UI::MenuSystem::GenericPopup& confirmationPopup);

  UI::VeskoButton* CloseButton() const { return m_CloseButton.get(); }
  UI::VeskoButton* BuyButton() const { return m_BuyButton.get(); }
  Engine::UI::Image* LogoImage() const;
  Engine::UI::Image* BackgroundImage() const;
  std::string DescriptionText() const;
  const std::shared_ptr<const DataStore::CrossPromo>& Record() const { return m_CrossPromo; }

private:
  Engine::Ref<Engine::UI::TextLabel> m_DescriptionLabel;
  Engine::Ref<Engine::UI::Image> m_CrossPromoLogoImage;
  Engine::Ref<Engine::UI::Image> m_CrossPromoBackgroundImage;
  Engine::Ref<UI::VeskoButton> m_CloseButton;
  Engine::Ref<UI::VeskoButton> m_BuyButton;
  std::shared_ptr<const DataStore::CrossPromo> m_CrossPromo;
  std::uint64_t m_CloseListener = 0;
  std::uint64_t m_BuyListener = 0;
};

}  // namespace Vesko
