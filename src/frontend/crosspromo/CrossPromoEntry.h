#pragma once
// One advertised app in the main menu's carousel: its template (when the
// content has one), its logo in the player's language over it, and a
// button over the whole that reports the press with the record.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "ui/controls/VeskoButton.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI
namespace Vesko::DataStore {
class CrossPromo;
}

namespace Vesko {

class CrossPromoEntry {
public:
  static constexpr const char* kCollection = "crosspromo";
  static constexpr const char* kContextTag = "frontend";
  static constexpr const char* kTemplateFolder = "Prefabs/UI/CrossPromo/";
  static constexpr const char* kLogoFolder = "LoadableAssets/UI/CrossPromo/Logo/";

  using Callback = std::function<void(const DataStore::CrossPromo&)>;

  CrossPromoEntry();
  ~CrossPromoEntry();
  CrossPromoEntry(const CrossPromoEntry&) = delete;
  CrossPromoEntry& operator=(const CrossPromoEntry&) = delete;

  // The record's logo path in the current language.
  static std::string LogoPath(const DataStore::CrossPromo& crossPromo);

  // Makes the entry's objects under parent (its template first, when it
  // loads) and wires its button.
  void Init(Engine::SceneObject* parent, std::shared_ptr<const DataStore::CrossPromo> crossPromo, Callback callback);
  void Cleanup();

  Engine::SceneObject* sceneObject() const { return m_Object.get(); }
  Engine::UI::RectTransform* rectTransform() const;
  Engine::UI::Image* LogoImage() const;
  UI::VeskoButton* Button() const;
  const std::shared_ptr<const DataStore::CrossPromo>& Record() const { return m_CrossPromo; }
  void _OnEntryButtonPressed();

private:
  Engine::Ref<Engine::SceneObject> m_Object;
  Engine::Ref<Engine::UI::Image> m_EntryImage;
  Engine::Ref<Engine::UI::Image> m_LogoImage;
  Engine::Ref<UI::VeskoButton> m_EntryButton;
  Callback m_Callback;
  std::shared_ptr<const DataStore::CrossPromo> m_CrossPromo;
  std::uint64_t m_ClickListener = 0;
};

}  // namespace Vesko
