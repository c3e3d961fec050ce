/*
 * Builds and drives one tile of a token list. Build lays out a tree of UI objects and wires two
 * listeners: the button's click leads to OnClick, and the model view's finished texture leads to
 * TextureReady. The token is drawn either live by the model view or as a picture in a RawImage,
 * and UseRenderStudio and UseTextureRepresentation switch between the two. The other setters turn
 * prepared child objects on and off, testing each reference first. SetToken resets the badge and
 * the picture flag, so call SetNew and UseTextureRepresentation after it.
 */
#include "frontend/suspects/SuspectSelectionTokenItem.h"

#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "frontend/mainmenu/MainMenuLayout.h"
#include "game/content/Token.h"
#include "game/content/VeskoDataStore.h"

namespace Vesko::Suspects {

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::RectTransform;

// Returns the transform rather than the object, so callers reach the object through sceneObject()
// to add further components.
RectTransform* Element(const char* name, SceneObject* parent, Vector2 position, Vector2 size) {
  auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

// Takes no raycasts, so a panel laid over the button, such as the locked shade, does not catch the
// press itself; SetLocked blocks presses through the button instead.
SceneObject* Flat(const char* name, SceneObject* parent, Vector2 position, Vector2 size, const Engine::Color& colour) {
  RectTransform* rect = Element(name, parent, position, size);
  auto* image = rect->sceneObject()->AddComponent<Engine::UI::Image>();
  image->SetColor(colour);
  image->SetRaycastTarget(false);
  return rect->sceneObject();
}

}  // namespace

SuspectSelectionTokenItem* SuspectSelectionTokenItem::Build(SceneObject* parent, UI::RenderStudioTokenView* studioTemplate) {
  SceneObject* object = Element("TokenItem", parent, {0.0f, 0.0f}, {kSize, kSize})->sceneObject();
  auto* item = object->AddComponent<SuspectSelectionTokenItem>();
  // 216 units square against the button's 200, so that a rim shows around the button.
  item->m_SelectedState = Flat("Selected", object, {0.0f, 0.0f}, {kSize + 16.0f, kSize + 16.0f}, {0.98f, 0.90f, 0.55f, 1.0f});
  UI::VeskoButton* button = MainMenuLayout::Button(object, "TokenButton", {{0.0f, 0.0f}, {kSize, kSize}}, "", 30.0f);
  button->SetInteractable(true);
  item->m_Button = button;
  // The live view and the picture below share one 180 by 180 rectangle, so switching between them
  // does not move the token.
  RectTransform* view = Element("TokenModelView", button->sceneObject(), {0.0f, 0.0f}, {kSize - 20.0f, kSize - 20.0f});
  auto* model = view->sceneObject()->AddComponent<UI::UITokenModelView>();
  if (studioTemplate) model->SetStudioTemplate(studioTemplate);
  item->m_TokenModelView = model;
  auto* photo = Element("TokenPicture", button->sceneObject(), {0.0f, 0.0f}, {kSize - 20.0f, kSize - 20.0f})
                    ->sceneObject()
                    ->AddComponent<Engine::UI::RawImage>();
  photo->SetRaycastTarget(false);
  item->m_SpriteRepresentation = photo;
  item->m_lockedState = Flat("Locked", object, {0.0f, 0.0f}, {kSize, kSize}, {0.0f, 0.0f, 0.0f, 0.6f});
  // With kSize 200 the offset is 200 / 2 - 20 = 80 on both axes.
  item->m_NotificationIcon = Flat("NewBadge", object, {kSize / 2.0f - 20.0f, kSize / 2.0f - 20.0f}, {30.0f, 30.0f},
                                  {0.85f, 0.25f, 0.15f, 1.0f});
  // When created: the click, the studio and its photographs; no badge nor picture.
  item->m_ClickListener = button->onClick().Add(item, [item] { item->OnClick(); });
  // Without a template Init is not called; the other methods test renderStudioInstance() before
  // they use the studio.
  if (studioTemplate) model->Init();
  item->m_TextureListener = model->OnTextureReady().Add(item, [item](Engine::TextureRef texture) { item->TextureReady(texture); });
  item->m_NotificationIcon->SetActive(false);
  // The picture stays hidden until TextureReady has a texture to put in it.
  photo->sceneObject()->SetActive(false);
  item->m_SelectedState->SetActive(false);
  item->m_lockedState->SetActive(false);
  return item;
}

// Both listeners hold a raw pointer to this item, so they are removed by the ids that Build
// stored. The view or the button may already be gone, hence the tests.
void SuspectSelectionTokenItem::OnDestroy() {
  if (UI::UITokenModelView* model = m_TokenModelView.get()) {
    model->OnTextureReady().Remove(m_TextureListener);
    model->CleanUp();
  }
  if (UI::VeskoButton* button = m_Button.get()) button->onClick().Remove(m_ClickListener);
}

void SuspectSelectionTokenItem::SetToken(const DataStore::VeskoDataStore& dataStore,
                                         std::shared_ptr<const DataStore::Token> token) {
  // A null token is stored as well, but the model view is then left as it was.
  m_Token = std::move(token);
  if (UI::UITokenModelView* model = m_TokenModelView.get(); model && m_Token && model->renderStudioInstance())
    model->SetToken(dataStore, m_Token->UniqueId);
  if (SceneObject* badge = m_NotificationIcon.get()) badge->SetActive(false);
  // Until UseTextureRepresentation is called again, SetSelected takes no new picture.
  m_UsingTokenSprite = false;
}

void SuspectSelectionTokenItem::SetSelected(bool selected) {
  m_Selected = selected;
  if (SceneObject* state = m_SelectedState.get()) state->SetActive(selected);
  if (UI::UITokenModelView* model = m_TokenModelView.get(); model && model->renderStudioInstance())
    model->ToggleTokenHighlight(selected);
  // The photograph is taken again, so that it shows the highlight.
  if (m_UsingTokenSprite) UseTextureRepresentation();
}

// Asks for a picture but does not show it: the RawImage is switched on by TextureReady. The flag
// is set even without a studio.
void SuspectSelectionTokenItem::UseTextureRepresentation() {
  m_UsingTokenSprite = true;
  if (UI::UITokenModelView* model = m_TokenModelView.get()) {
    model->SetUsingTexture(true);
    model->sceneObject()->SetActive(true);
    if (model->renderStudioInstance()) model->UseTextureMode(true);
  }
}

void SuspectSelectionTokenItem::UseRenderStudio() {
  if (UI::UITokenModelView* model = m_TokenModelView.get()) {
    model->sceneObject()->SetActive(true);
    model->SetUsingTexture(false);
    if (model->renderStudioInstance()) model->UseTextureMode(false);
  }
  if (Engine::UI::RawImage* photo = m_SpriteRepresentation.get()) photo->sceneObject()->SetActive(false);
}

void SuspectSelectionTokenItem::TextureReady(Engine::TextureRef texture) {
  if (Engine::UI::RawImage* photo = m_SpriteRepresentation.get()) {
    // The texture goes in before the object is switched on, so the picture never appears with its
    // previous content.
    photo->SetTexture(texture);
    photo->sceneObject()->SetActive(true);
  }
}

void SuspectSelectionTokenItem::SetLocked(bool locked) {
  if (UI::VeskoButton* button = m_Button.get()) button->SetInteractable(!locked);
  if (SceneObject* state = m_lockedState.get()) state->SetActive(locked);
}

void SuspectSelectionTokenItem::SetNew() {
  if (SceneObject* badge = m_NotificationIcon.get()) badge->SetActive(true);
}

void SuspectSelectionTokenItem::OnClick() {
  // Listeners run before the badge is cleared, so they can still read NewShown() to learn whether
  // the token was new.
  OnSelected.Invoke(*this);
  if (SceneObject* badge = m_NotificationIcon.get()) badge->SetActive(false);
}

}  // namespace Vesko::Suspects
