#pragma once
// The category list of the key-question view: one category option per
// category asked for, each with its category's icon, made under the
// container. Pressing an option makes it the current one, clears every
// option's highlight and raises SuggestionCategoryOptionPickedEvent; the
// list raises no game input itself.

#include <memory>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/content/ECardCategory.h"
#include "views/base/BaseView.h"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine

namespace Vesko::View {

class ISuggestionCategoryOptionView;

class SuggestionCategoryOptionPickerView : public Engine::Cloneable<SuggestionCategoryOptionPickerView, BaseView> {
public:
  static constexpr const char* kLogChannel = "SuggestionCategoryOptionPickerView";

  SuggestionCategoryOptionPickerView() = default;
  SuggestionCategoryOptionPickerView(const SuggestionCategoryOptionPickerView& other);

  void SetContainer(Engine::Transform* container) { m_Container = container; }
  void SetCategoryIcons(std::shared_ptr<Engine::Sprite> suspect, std::shared_ptr<Engine::Sprite> weapon,
                        std::shared_ptr<Engine::Sprite> room);

  // One option per category, unselected; with invokeInitialSelection the
  // option at selectedIndex is then pressed (an index outside the list is
  // logged). The up target of navigation is not used.
  void FEEDBACK_SetupView(const std::vector<DataStore::ECardCategory>& categories, Engine::SceneObject* initialUpTarget,
                          bool invokeInitialSelection, int selectedIndex);
  // Presses the option at the index (outside the list: logged, nothing).
  void FEEDBACK_SelectCategory(int index);
  // Disposes of every option; no option is current.
  void FEEDBACK_ResetView();
  void SetInteractable(bool interactable) override;
  // Destroys whatever the container holds, then the base clean-up.
  void Cleanup() override;

  // The icon of the category (Suspect, Weapon, Room), else null.
  std::shared_ptr<Engine::Sprite> IconFor(DataStore::ECardCategory category) const;
  const std::vector<ISuggestionCategoryOptionView*>& OptionViews() const { return m_SuggestionCategoryOptionViews; }
  int CurrentSelectedIndex() const { return m_CurrentSelectedIndex; }

  Engine::Event<ISuggestionCategoryOptionView*> SuggestionCategoryOptionPickedEvent;

private:
  void _OnOptionSelected(ISuggestionCategoryOptionView* option);

  Engine::Ref<Engine::Transform> m_Container;
  std::shared_ptr<Engine::Sprite> m_SuspectCategoryIcon;
  std::shared_ptr<Engine::Sprite> m_WeaponCategoryIcon;
  std::shared_ptr<Engine::Sprite> m_RoomCategoryIcon;
  std::vector<ISuggestionCategoryOptionView*> m_SuggestionCategoryOptionViews;
  int m_CurrentSelectedIndex = -1;
};

}  // namespace Vesko::View
