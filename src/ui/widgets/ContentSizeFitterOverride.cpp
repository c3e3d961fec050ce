/*
 * Switches a row between its parent's width and its own preferred width. Cache resolves the row's
 * components and parent once, from Awake or SetContent, and LateUpdate works from those
 * references, doing nothing if one is missing or expansion is off.
 */
#include "ui/widgets/ContentSizeFitterOverride.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"

namespace Vesko::UI {

using Engine::UI::ContentSizeFitter;

// Only the settings are copied; the copy fills its cached references in its own Awake.
ContentSizeFitterOverride::ContentSizeFitterOverride(const ContentSizeFitterOverride& other)
    : Cloneable(other),
      m_Content(other.m_Content),
      m_ExpandContentToFitParent(other.m_ExpandContentToFitParent) {}

void ContentSizeFitterOverride::SetContent(Engine::SceneObject* content) {
  m_Content = content;
  Cache();
}

void ContentSizeFitterOverride::Awake() {
  UIBehaviour::Awake();
  // The program is always playing here: there is no editor to leave out.
  Cache();
}

// A null content clears all four references, which turns LateUpdate off.
void ContentSizeFitterOverride::Cache() {
  Engine::SceneObject* content = m_Content.get();
  m_ContentSizeFitter = content != nullptr ? content->GetComponent<ContentSizeFitter>() : nullptr;
  m_LayoutGroup = content != nullptr ? content->GetComponent<Engine::UI::HorizontalLayoutGroup>() : nullptr;
  m_ContentRT = content != nullptr ? content->GetComponent<Engine::UI::RectTransform>() : nullptr;
  // The parent is taken at this moment; after the row moves to another parent, SetContent must be
  // called again.
  m_ParentRT = m_ContentRT.get() != nullptr ? m_ContentRT.get()->parentRectTransform() : nullptr;
}

void ContentSizeFitterOverride::LateUpdate() {
  ContentSizeFitter* fitter = m_ContentSizeFitter.get();
  Engine::UI::HorizontalLayoutGroup* group = m_LayoutGroup.get();
  Engine::UI::RectTransform* content = m_ContentRT.get();
  Engine::UI::RectTransform* parent = m_ParentRT.get();
  if (fitter == nullptr || group == nullptr || content == nullptr || parent == nullptr || !m_ExpandContentToFitParent)
    return;
  const float parentWidth = parent->rect().width;
  // The row's preferred width as it is now: the layout pass that would
  // measure it again comes after this update.
  group->CalculateLayoutInputHorizontal();
  // The preferred width is compared, not the current one, which is already the parent's once
  // expanded. With a parent of 400, a row preferring 300 becomes 400 wide, and one preferring 450
  // goes back to its preferred size.
  if (group->preferredWidth() <= parentWidth) {
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::Unconstrained);
    content->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal, parentWidth);
  } else {
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  }
}

}  // namespace Vesko::UI
