#pragma once
// Lets a horizontal row fill its parent while it is short: each late
// update, while the row's preferred width fits in the parent, the content
// stops fitting horizontally and takes the parent's width; once it no
// longer fits, the content fits its preferred width again.

#include "engine/scene/Ref.h"
#include "engine/ui/core/UIBehaviour.h"

namespace Engine::UI {
class ContentSizeFitter;
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Vesko::UI {

class ContentSizeFitterOverride : public Engine::Cloneable<ContentSizeFitterOverride, Engine::UI::UIBehaviour> {
public:
  ContentSizeFitterOverride() = default;
  ContentSizeFitterOverride(const ContentSizeFitterOverride& other);

  // The row: its fitter, layout group and rects are taken from it, and the
  // rects cached (as when the component is created).
  void SetContent(Engine::SceneObject* content);
  void SetExpandContentToFitParent(bool value) { m_ExpandContentToFitParent = value; }

protected:
  void Awake() override;
  void LateUpdate() override;

private:
  void Cache();

  Engine::Ref<Engine::SceneObject> m_Content;
  Engine::Ref<Engine::UI::ContentSizeFitter> m_ContentSizeFitter;
  Engine::Ref<Engine::UI::HorizontalLayoutGroup> m_LayoutGroup;
  bool m_ExpandContentToFitParent = false;
  Engine::Ref<Engine::UI::RectTransform> m_ParentRT;
  Engine::Ref<Engine::UI::RectTransform> m_ContentRT;
};

}  // namespace Vesko::UI
