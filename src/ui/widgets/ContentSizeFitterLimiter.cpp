/*
 * Polls the rectangle each update and cuts back an axis that has outgrown its limit. Start finds
 * the fitter and the rectangle on the same object; the setters may run before or after it, since
 * Update reads the limits afresh.
 */
#include "ui/widgets/ContentSizeFitterLimiter.h"

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"

namespace Vesko::UI {

using Engine::UI::ContentSizeFitter;

// The component references are left out too; the copy's own Start looks them up.
ContentSizeFitterLimiter::ContentSizeFitterLimiter(const ContentSizeFitterLimiter& other)
    : Cloneable(other),
      m_MaxWidth(other.m_MaxWidth),
      m_MaxHeight(other.m_MaxHeight),
      m_LimitWidth(other.m_LimitWidth),
      m_LimitHeight(other.m_LimitHeight) {}

void ContentSizeFitterLimiter::SetMaxWidth(float maxWidth) {
  m_MaxWidth = maxWidth;
  m_LimitWidth = true;
}

void ContentSizeFitterLimiter::SetMaxHeight(float maxHeight) {
  m_MaxHeight = maxHeight;
  m_LimitHeight = true;
}

void ContentSizeFitterLimiter::Start() {
  m_ContentSizeFitter = GetComponent<ContentSizeFitter>();
  m_RectTransform = GetComponent<Engine::UI::RectTransform>();
}

void ContentSizeFitterLimiter::Update() {
  Engine::UI::RectTransform* rect = m_RectTransform.get();
  if (!rect) return;
  ContentSizeFitter* fitter = m_ContentSizeFitter.get();
  // The comparison is strict, so a size cut to exactly the maximum does not raise the event again
  // on the next update.
  if (m_LimitWidth && rect->sizeDelta().x > m_MaxWidth) {
    // The fitter must let go of the axis, or its next layout would restore the preferred width.
    if (fitter) fitter->SetHorizontalFit(ContentSizeFitter::FitMode::Unconstrained);
    rect->SetSizeDelta({m_MaxWidth, rect->sizeDelta().y});
    OnContentHorizontallyLimited.Invoke();
  }
  if (m_LimitHeight && rect->sizeDelta().y > m_MaxHeight) {
    if (fitter) fitter->SetVerticalFit(ContentSizeFitter::FitMode::Unconstrained);
    // The width is read again because the branch above, or a listener of its event, may have
    // changed it.
    rect->SetSizeDelta({rect->sizeDelta().x, m_MaxHeight});
    OnContentVerticallyLimited.Invoke();
  }
}

}  // namespace Vesko::UI
