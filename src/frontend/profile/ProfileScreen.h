#pragma once
// The profile screen: the player's name and avatar, the cosmetic packs as
// rows of item buttons (the platform picture's row first while the hub has
// one), and the equipped card back, viri-sheet style and dice. Pressing an
// unlocked item equips it and refreshes every row, the header and the
// equipped pictures; a locked one opens the case file that unlocks it on the
// main application and does nothing on the companion application. Back
// clears the new-item badges for good, saves, and when the screen was
// opened from a lobby gives the lobby seat the new look.
//
// Built for 1920 x 1080 on the menu manager's canvas. The mouse presses
// the items; the keyboard and the gamepad move over them (the first key or
// button selects the equipped avatar) and press them with Return, Space or
// the south button. It logs "[VQA: PROMPT ProfileMenu] <words>" when it
// takes input, after the line of what is equipped ("Equipped now: ..."),
// and "Equipped <id>" for each item equipped; every item button's object is
// named "Item_<item id>".

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "frontend/profile/ProfileServices.h"
#include "ui/menus/LobbyMenus.h"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Image;
class RectTransform;
class ScrollRect;
class TextSpriteAsset;
}  // namespace Engine::UI
namespace Vesko::UI {
class NotificationIcon;
}

namespace Vesko::Profile {

class EquippableItem;
class ProfileAvatar;
class ProfileEquippableItem;
class ProfileVanityPack;

class ProfileScreen : public UI::MenuSystem::ProfileMenu {
public:
  static constexpr const char* kPromptName = "ProfileMenu";
  static constexpr const char* kPlatformIconsPath = "Spritesheets/PlatformIcons";
  static constexpr const char* kPlatformIconsBundle = "ui_platforms";
  static constexpr int kEquippedCardCount = 2;

  // The running application's services.
  ProfileScreen();
  explicit ProfileScreen(ProfileServices services);
  ~ProfileScreen() override;

  void SetGameContext(Logic::GameContext* gameContext) override { m_GameContext = gameContext; }

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnPreShow() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override;
  void Update() override;

  void Populate();
  void RefreshEquipped();
  void EquipItem(const std::shared_ptr<EquippableItem>& item);
  void OnClickedItem(const std::shared_ptr<EquippableItem>& item, ProfileEquippableItem* view);

  // [SECTION] What the screen shows
  const std::vector<ProfileVanityPack*>& Packs() const { return m_Packs; }
  ProfileVanityPack* PlatformPack() const { return m_PlatformPack; }
  ProfileAvatar* Avatar() const;
  Engine::UI::Image* EquippedViriSheet() const;
  Engine::UI::Image* EquippedDice() const;
  std::vector<Engine::UI::Image*> EquippedCards() const;
  // The count the profile badge shows (0 while hidden).
  int ProfileAlertCount() const;
  UI::VeskoButton* BackButton() const;
  // The item button showing the cosmetic item of that id; null when none.
  ProfileEquippableItem* FindItemButton(const std::string& vanityItemId) const;
  const ProfileServices& Services() const { return m_Services; }

private:
  void _ClearPacks();
  void _OnClickedItemCompanionApp(const std::shared_ptr<EquippableItem>& item, ProfileEquippableItem* view);
  // The application's click handler of the item buttons.
  std::function<void(const std::shared_ptr<EquippableItem>&, ProfileEquippableItem*)> _ClickHandler();
  void _OpenCaseFile(const Data::VanityItem& item);
  std::shared_ptr<Engine::Sprite> _GetPlatformIconSprite(const std::string& name) const;
  // The platform row, while a platform picture is there.
  void _AddPlatformPack();
  void _RefreshPlatformPack();
  std::optional<std::string> _CompanionOverride() const;
  void _RefreshHeader();
  void _RefreshRows();
  void _SetInteractable(bool interactable);
  void _ScrollToSelection();
  std::string _PromptWords() const;
  // "avatar BaseAvatar, card back BaseCardBack, viri sheet ..., dice ...".
  std::string _EquippedSummary() const;

  ProfileServices m_Services;
  Logic::GameContext* m_GameContext = nullptr;
  std::shared_ptr<Engine::UI::TextSpriteAsset> m_PlatformIconsSpriteAsset;

  Engine::Ref<Engine::UI::ScrollRect> m_ScrollRect;
  Engine::Ref<Engine::UI::RectTransform> m_ScrollerContent;
  Engine::Ref<ProfileAvatar> m_Avatar;
  Engine::Ref<Engine::UI::Image> m_EquippedViriSheet;
  Engine::Ref<Engine::UI::Image> m_EquippedDice;
  std::vector<Engine::Ref<Engine::UI::Image>> m_EquippedCards;
  Engine::Ref<UI::NotificationIcon> m_ProfileAlert;
  std::vector<ProfileVanityPack*> m_Packs;
  ProfileVanityPack* m_PlatformPack = nullptr;
  std::uint64_t m_BackListener = 0;
  bool m_SelectNextFrame = false;
};

}  // namespace Vesko::Profile
