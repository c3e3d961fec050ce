#pragma once
// One token of the suspect selection's token list: the token shown live in
// a render studio or photographed into a picture, its selected and locked
// looks and its new badge. A locked token's button takes no press; a press
// raises OnSelected and clears the badge.

#include <memory>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RawImage.h"
#include "ui/controls/VeskoButton.h"
#include "ui/widgets/UITokenModelView.h"

namespace Vesko::DataStore {
class Token;
class VeskoDataStore;
}  // namespace Vesko::DataStore

namespace Vesko::Suspects {

class SuspectSelectionTokenItem : public Engine::Component {
public:
  static constexpr float kSize = 200.0f;

  // Builds a token item's look under parent; studioTemplate may be null.
  static SuspectSelectionTokenItem* Build(Engine::SceneObject* parent, UI::RenderStudioTokenView* studioTemplate);

  void SetToken(const DataStore::VeskoDataStore& dataStore, std::shared_ptr<const DataStore::Token> token);
  void SetSelected(bool selected);
  void UseTextureRepresentation();
  void UseRenderStudio();
  void TextureReady(Engine::TextureRef texture);
  void SetLocked(bool locked);
  void SetNew();
  void OnClick();

  const std::shared_ptr<const DataStore::Token>& Token() const { return m_Token; }
  bool UsingTokenSprite() const { return m_UsingTokenSprite; }
  bool Selected() const { return m_SelectedState.get() && m_SelectedState->activeSelf(); }
  bool Locked() const { return m_lockedState.get() && m_lockedState->activeSelf(); }
  bool NewShown() const { return m_NotificationIcon.get() && m_NotificationIcon->activeSelf(); }
  UI::VeskoButton* Button() const { return m_Button.get(); }
  UI::UITokenModelView* ModelView() const { return m_TokenModelView.get(); }

  Engine::Event<SuspectSelectionTokenItem&> OnSelected;

  std::string_view className() const override { return "SuspectSelectionTokenItem"; }

protected:
  void OnDestroy() override;

private:
  Engine::Ref<UI::VeskoButton> m_Button;
  Engine::Ref<UI::UITokenModelView> m_TokenModelView;
  Engine::Ref<Engine::SceneObject> m_SelectedState;
  Engine::Ref<Engine::SceneObject> m_lockedState;
  Engine::Ref<Engine::SceneObject> m_NotificationIcon;
  Engine::Ref<Engine::UI::RawImage> m_SpriteRepresentation;
  std::shared_ptr<const DataStore::Token> m_Token;
  bool m_UsingTokenSprite = false;
  bool m_Selected = false;
  Engine::ListenerId m_ClickListener = 0;
  Engine::ListenerId m_TextureListener = 0;
};

}  // namespace Vesko::Suspects
