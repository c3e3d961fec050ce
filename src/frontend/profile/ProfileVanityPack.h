#pragma once
// One pack row of the profile: its title, a fixed number of item buttons
// (surplus buttons hidden, surplus items not shown), and optionally a
// centre label in rich text with the platform icon sheet and a corner icon
// (the platform row).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Image;
class TextLabel;
class TextSpriteAsset;
}  // namespace Engine::UI

namespace Vesko::Profile {

class EquippableItem;
class ProfileEquippableItem;
struct ProfileServices;

class ProfileVanityPack : public Engine::Component {
public:
  using ClickHandler = std::function<void(const std::shared_ptr<EquippableItem>&, ProfileEquippableItem*)>;
  static constexpr int kButtonCount = 10;
  static constexpr float kButtonSide = 132.0f;
  static constexpr float kButtonGap = 16.0f;
  static constexpr float kRowHeight = 230.0f;
  static constexpr float kRowWidth = kButtonCount * kButtonSide + (kButtonCount - 1) * kButtonGap;

  // A row below parent; the platform row has the centre label and the
  // corner icon.
  static ProfileVanityPack* Build(Engine::SceneObject* parent, const char* name, bool platformRow);

  void Init(const std::string& displayName, std::vector<std::shared_ptr<EquippableItem>> items,
            ClickHandler onClicked, const ProfileServices& services, const std::string& centerLabel = {},
            std::shared_ptr<Engine::UI::TextSpriteAsset> spriteAsset = nullptr,
            std::shared_ptr<Engine::Sprite> avatarCornerIcon = nullptr);
  void Refresh();
  // Shows other items with the same click handler (the platform row once its
  // profile has gone).
  void SetItems(std::vector<std::shared_ptr<EquippableItem>> items);
  void Cleanup();
  void ShowNotificationIcons(const std::vector<std::string>& allNewItemIds);
  void SetCaseFileProgressVisibility(bool visible);

  const std::vector<ProfileEquippableItem*>& Buttons() const { return m_ProfileEquippableItems; }
  const std::vector<std::shared_ptr<EquippableItem>>& Items() const { return m_PackItems; }
  std::string Title() const;
  // The centre label's text while it shows, else "".
  std::string CenterLabel() const;
  bool HasCornerIcon() const;

private:
  Engine::Ref<Engine::UI::TextLabel> m_PackName;
  std::vector<ProfileEquippableItem*> m_ProfileEquippableItems;
  Engine::Ref<Engine::UI::Image> m_AvatarCornerIcon;
  Engine::Ref<Engine::UI::TextLabel> m_CenterLabel;
  std::vector<std::shared_ptr<EquippableItem>> m_PackItems;
  const ProfileServices* m_Services = nullptr;
  std::vector<std::pair<ProfileEquippableItem*, std::uint64_t>> m_Listeners;
};

}  // namespace Vesko::Profile
