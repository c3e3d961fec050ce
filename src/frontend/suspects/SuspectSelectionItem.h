#pragma once
// One suspect button of the suspect selection: the suspect's picker
// picture and full name (shrunk until no word breaks), a badge of its new
// tokens, and the used mark when another seat plays it (with the stroke) or
// plays another suspect of its colour (with the overlay). Its own warning
// stays hidden: the screen's warning tells of a shared colour.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "ui/controls/VeskoButton.h"
#include "ui/widgets/NotificationIcon.h"
#include "ui/widgets/VeskoTyprex.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::Suspects {

class SuspectSelectionItem : public Engine::Component {
public:
  static constexpr float kPictureHeight = 300.0f;
  static constexpr float kItemWidth = 180.0f;
  static constexpr float kLabelWidth = kItemWidth - 16.0f;
  // The picture and a name area of two lines at the label's starting size.
  static constexpr float kMinimumHeight = kPictureHeight + 90.0f;

  // Builds an item's look under parent.
  static SuspectSelectionItem* Build(Engine::SceneObject* parent);

  void Init(const DataStore::VeskoDataStore& dataStore, const std::string& suspectId,
            std::function<void(SuspectSelectionItem&)> callback);
  void FEEDBACK_UpdateItem(const DataStore::VeskoDataStore& dataStore, const std::vector<std::string>& conflictingColours,
                           const std::vector<std::string>& otherPlayerSuspects,
                           const std::map<std::string, std::string>& otherPlayersColorAndId, int notificationCount);
  void FEEDBACK_SetToggledState(bool toggled);
  // The height the picture and the whole name (as fitted) need.
  float GetHeight() const;
  // Lays the card out at height (no less than kMinimumHeight): the name's
  // area grows below the picture, so a long name stays on its card.
  void FitHeight(float height);
  void CleanUp();

  const std::string& SuspectId() const { return m_SuspectId; }
  UI::VeskoButton* Button() const { return m_Button.get(); }
  Engine::UI::TextLabel* Label() const { return m_Label.get(); }
  // [SECTION] What the item shows (tests read them).
  bool UsedShown() const { return Shown(m_UsedContainer); }
  bool StrokeShown() const { return Shown(m_UsedIconStroke); }
  bool OverlayShown() const { return Shown(m_UsedIconOverlay); }
  bool WarningShown() const { return Shown(m_Warning); }
  bool Toggled() const { return Shown(m_ToggledShadow); }

  std::string_view className() const override { return "SuspectSelectionItem"; }

private:
  template <class T>
  static bool Shown(const Engine::Ref<T>& ref) {
    const T* t = ref.get();
    if constexpr (std::is_same_v<T, Engine::SceneObject>)
      return t && t->activeSelf();
    else
      return t && t->sceneObject()->activeSelf();
  }
  void _OnButtonPressed();

  Engine::Ref<UI::VeskoButton> m_Button;
  Engine::Ref<Engine::UI::Image> m_Image;
  Engine::Ref<Engine::SceneObject> m_Warning;
  Engine::Ref<UI::VeskoTyprex> m_Label;
  Engine::Ref<Engine::SceneObject> m_UsedContainer;
  Engine::Ref<Engine::UI::Image> m_UsedIcon;
  Engine::Ref<Engine::UI::Image> m_UsedIconStroke;
  Engine::Ref<Engine::UI::Image> m_UsedIconOverlay;
  Engine::Ref<Engine::SceneObject> m_DropShadow;
  Engine::Ref<Engine::SceneObject> m_ToggledShadow;
  Engine::Ref<UI::NotificationIcon> m_NotificationIcon;
  std::string m_SuspectId;
  std::function<void(SuspectSelectionItem&)> m_OnItemSelected;
  Engine::ListenerId m_ClickListener = 0;
};

}  // namespace Vesko::Suspects
