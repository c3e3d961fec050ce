#pragma once
// One item button of a pack row: the item's picture, its equipped marks,
// the new-item badge, and, while case-file progress still locks it, the
// picture at half alpha with the case file's progress: "???", or the
// progress of the page that unlocks it beside that page's icon, or the
// progress of the whole case file beside the full-case-file icon.

#include <array>
#include <memory>

#include "engine/math/Color.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::UI {
class PlayerAvatar;
class VeskoButton;
}  // namespace Vesko::UI

namespace Vesko::Profile {

class EquippableItem;
struct ProfileServices;

class ProfileEquippableItem : public Engine::Component {
public:
  static inline const Engine::Color COLOR_DEFAULT{1.0f, 1.0f, 1.0f, 1.0f};
  static inline const Engine::Color COLOR_LOCKED{1.0f, 1.0f, 1.0f, 0.5f};
  static constexpr const char* kLockedLabel = "???";
  // The page icons in the order of the case-file pages that have one.
  enum class EPageIcon { Case = 0, Weapons = 1, Rooms = 2, PreEvent = 3, PostEvent = 4 };
  static constexpr int kPageIconCount = 5;

  // A button of that side below parent (its object named name), at a
  // position from the parent's centre.
  static ProfileEquippableItem* Build(Engine::SceneObject* parent, const char* name, float side);

  void Init(std::shared_ptr<EquippableItem> item, const ProfileServices& services);
  void RefreshLockedState();
  void SetSelected(bool selected);
  void SetNew();
  void SetCaseFileVisibility(bool visible);
  // Raises OnClick with the item and this button.
  void HandleClick();

  Engine::Event<const std::shared_ptr<EquippableItem>&, ProfileEquippableItem*> OnClick;

  const std::shared_ptr<EquippableItem>& Item() const { return m_EquippableItem; }
  UI::VeskoButton* Button() const;
  bool IsSelected() const;
  bool IsLocked() const;
  bool IsNew() const;
  bool IsLearnMoreShown() const;
  // The picture's tint.
  Engine::Color PictureColor() const;
  // What the locked state's label reads ("" when unlocked).
  std::string CaseFileLabel() const;
  // Which page icon shows; the full-case-file icon.
  bool IsPageIconShown(EPageIcon icon) const;
  bool IsCompleteCaseFileShown() const;
  bool HasPicture() const;

  void OnDestroy() override;

private:
  Engine::Ref<UI::VeskoButton> m_Button;
  Engine::Ref<Engine::SceneObject> m_SelectedGlow;
  Engine::Ref<Engine::SceneObject> m_SelectedState;
  Engine::Ref<Engine::SceneObject> m_LockedState;
  Engine::Ref<Engine::SceneObject> m_LearnMoreBanner;
  Engine::Ref<UI::PlayerAvatar> m_PlayerAvatar;
  Engine::Ref<Engine::UI::Image> m_Picture;
  Engine::Ref<Engine::SceneObject> m_CaseFileWrapperGO;
  Engine::Ref<Engine::UI::TextLabel> m_CaseFileLabel;
  std::array<Engine::Ref<Engine::SceneObject>, kPageIconCount> m_PageIcons;
  Engine::Ref<Engine::SceneObject> m_CompleteCaseFile;
  Engine::Ref<Engine::SceneObject> m_NotificationIcon;

  std::shared_ptr<EquippableItem> m_EquippableItem;
  const ProfileServices* m_Services = nullptr;
  std::uint64_t m_ClickListener = 0;
};

}  // namespace Vesko::Profile
