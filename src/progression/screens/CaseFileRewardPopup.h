#pragma once
// The popup of a case-file reward: a cosmetic item's picture or a token,
// a claim button (closing it as the back action does) and, for the reward
// of opening an extra case file, an equip button and a description. Closing
// calls the close callback once. It logs "[VQA: PROMPT CaseFileReward]
// <title> <reward id>" when it takes input.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "ui/menus/Menu.h"

namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI
namespace Engine::Localization {
class Localize;
}
namespace Vesko::Data {
class VanityItem;
}
namespace Vesko::DataStore {
class Token;
}

namespace Vesko::CaseFileScreens {

class CaseFileRewardPopup : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "CaseFileRewardPopup";
  static constexpr const char* kPromptName = "CaseFileReward";
  static constexpr const char* kLastSelectedTokenKey = "last_selected_token";

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override;
  void Update() override;

  void Init(const std::shared_ptr<DataStore::Token>& token);
  // Throws std::out_of_range for an item type without a picture.
  void Init(const std::shared_ptr<Data::VanityItem>& item);
  void SetupForExtraCaseFileOpenReward(const std::string& caseFileId);
  void SetCloseCallback(std::function<void()> callback) { m_CloseCallback = std::move(callback); }

  void _OnEquipButtonPressed();
  void _EquipCurrentReward();

  UI::VeskoButton* ClaimButton() const { return m_BackButton.get(); }
  UI::VeskoButton* EquipButton() const { return m_EquipButton.get(); }
  bool EquipShown() const;
  std::string Title() const;
  // The item's or token's id; empty when none.
  std::string RewardId() const;
  Engine::UI::Image* ItemPicture() const { return m_Picture.get(); }

private:
  void _Layout();

  Engine::Ref<Engine::UI::TextLabel> m_Title;
  Engine::Ref<Engine::Localization::Localize> m_TitleLocalize;
  Engine::Ref<Engine::UI::TextLabel> m_Description;
  Engine::Ref<Engine::UI::TextLabel> m_RewardName;
  Engine::Ref<UI::VeskoButton> m_EquipButton;
  Engine::Ref<Engine::UI::Image> m_Picture;
  std::function<void()> m_CloseCallback;
  std::shared_ptr<Data::VanityItem> m_Item;
  std::shared_ptr<DataStore::Token> m_Token;
  bool m_ExtraLayout = false;
  std::uint64_t m_ClaimListener = 0;
  std::uint64_t m_EquipListener = 0;
  bool m_SelectNextFrame = false;
};

}  // namespace Vesko::CaseFileScreens
