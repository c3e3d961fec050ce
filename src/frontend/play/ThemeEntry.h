#pragma once
// One theme card of the theme row: the theme's preview picture, its name
// (which follows the player's language), a selection frame and the theme's
// case-file progress. Pointer down shrinks the card's content to 0.95 of
// its scale and plays the select sound; the click then presses the card
// without a second sound; a submit (key or pad) plays the sound and
// presses. A card that is not interactable presses nothing.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vectors.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/utils/EButtonSound.h"
#include "ui/menus/SelectionGroup.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Graphic;
class Image;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::DataStore {
class Theme;
}
namespace Vesko::UI {
class VeskoButton;
}
namespace Vesko {
class CaseFiles;
}

namespace Vesko::Play {

class ThemeEntry : public Engine::Cloneable<ThemeEntry, Engine::UI::Selectable>,
                   public Engine::UI::IPointerClickHandler,
                   public Engine::UI::ISubmitHandler,
                   public UI::MenuSystem::ISelectableEntry<ThemeEntry> {
public:
  static constexpr float SCALE_FACTOR = 0.95f;

  // Which picture a card shows: the bundle and the variations.
  struct PictureRequest {
    std::string bundle;
    std::vector<std::string> variations;
  };
  // The theme's preview from its front-end bundle, or, while the theme has
  // an active time-limited extra case file, that case file's preview from
  // the case file's own bundle.
  static PictureRequest PreviewRequest(const std::string& themeId, const CaseFiles* caseFiles);

  ThemeEntry() = default;
  ThemeEntry(const ThemeEntry& other);
  ~ThemeEntry() override;

  // The card's parts (the layout sets them before Init).
  void SetParts(Engine::Transform* content, Engine::UI::Image* image, Engine::UI::TextLabel* label,
                Engine::UI::Image* highlightFrame, UI::VeskoButton* caseFileButton, Engine::SceneObject* caseFileWrapper,
                Engine::SceneObject* loadingWrapper, std::vector<Engine::UI::Graphic*> targetGraphics);
  void SetSelectThemeSound(EButtonSound sound) { m_SelectThemeSound = sound; }

  // Binds the card to a theme; interactableTint false tints the graphics
  // with the normal colour (the local-play forms).
  void Init(std::shared_ptr<const DataStore::Theme> theme, bool plainInit);
  void InitForLocalPlayPlatform();
  void SetCaseFileState(bool shown);
  void UpdateThemeLocalization();
  void SetSelected(bool selected);
  void Cleanup();

  const std::string& ThemeId() const;
  const std::shared_ptr<const DataStore::Theme>& Theme() const { return m_Theme; }
  Engine::UI::TextLabel* Label() const { return m_ThemeLabel.get(); }
  Engine::Transform* Content() const { return m_Content.get(); }
  bool HighlightShown() const;

  // [SECTION] ISelectableEntry
  Engine::Event<ThemeEntry&>& OnEntryPressed() override { return m_OnEntryPressed; }
  bool IsEntrySelected() const override { return false; }
  void SetEntrySelected(bool state) override { SetSelected(state); }

  // [SECTION] Pointer and navigation
  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
  void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
  void OnSubmit(Engine::UI::BaseEventData& eventData) override;
  void OnSelect(Engine::UI::BaseEventData& eventData) override;
  void OnDeselect(Engine::UI::BaseEventData& eventData) override;
  // The rim that shows the keys' and the pad's focus on the card.
  void SetFocusRim(Engine::SceneObject* rim) { m_FocusRim = rim; }

  std::string_view className() const override { return "ThemeEntry"; }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void _EntryPressed();
  void _PlaySelectSound();
  void _RefreshEntry(bool plainInit);
  void _LoadPicture();
  void _FollowLanguage();
  void _OnCaseFileProgressionButtonPressed();

  Engine::Ref<Engine::Transform> m_Content;
  Engine::Ref<Engine::UI::Image> m_ThemeImage;
  Engine::Ref<Engine::UI::TextLabel> m_ThemeLabel;
  Engine::Ref<Engine::UI::Image> m_HighlighFrameImage;
  Engine::Ref<UI::VeskoButton> m_CaseFileProgressionButton;
  Engine::Ref<Engine::SceneObject> m_CaseFileWrapper;
  Engine::Ref<Engine::SceneObject> m_LoadingWrapper;
  Engine::Ref<Engine::SceneObject> m_FocusRim;
  std::vector<Engine::Ref<Engine::UI::Graphic>> m_TargetGraphics;
  EButtonSound m_SelectThemeSound = EButtonSound::ButtonPress;
  std::shared_ptr<const DataStore::Theme> m_Theme;
  Engine::Vector3 m_DefaultContentScale{1.0f, 1.0f, 1.0f};
  Engine::Event<ThemeEntry&> m_OnEntryPressed;
  Engine::ListenerId m_LanguageListener = 0;
  Engine::ListenerId m_CaseFileListener = 0;
};

}  // namespace Vesko::Play
