/*
 * Applies text, colour and alpha changes to the parts of the banner that are present, and builds
 * steps that fade it or change its width. SetParts has to come first, because the other methods
 * work on the references it stores.
 */
#include "presentation/widgets/Banner.h"

#include <memory>

#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "presentation/steps/common/FeedbackFadeAlpha.h"
#include "presentation/steps/common/FeedbackSetSize.h"
#include "ui/utils/TextContrast.h"

namespace Vesko::UI {

void Banner::SetParts(Engine::UI::Image* bannerImage, Engine::UI::TextLabel* bannerLabel,
                      Engine::UI::CanvasGroup* canvasGroup, Engine::UI::RectTransform* bannerTransform) {
  m_BannerImage = bannerImage;
  m_BannerLabel = bannerLabel;
  m_CanvasGroup = canvasGroup;
  m_BannerTransform = bannerTransform;
}

// A coloured word (a seat's name) is haloed so that dark and light colours
// alike read on the ribbon.
void Banner::SetText(const std::string& text) {
  if (Engine::UI::TextLabel* label = m_BannerLabel.get()) label->SetText(Utils::TextContrast::OutlineColourSpans(text));
}

void Banner::SetTextColor(const Engine::Color& color) {
  if (Engine::UI::TextLabel* label = m_BannerLabel.get()) label->SetColor(color);
}

void Banner::SetTextHalo(const Engine::Color& halo) {
  if (Engine::UI::TextLabel* label = m_BannerLabel.get()) label->SetOutlineColor(halo);
}

void Banner::SetColor(const Engine::Color& color) {
  if (Engine::UI::Image* image = m_BannerImage.get()) image->SetColor(color);
}

void Banner::ApplyMultiplierToColor(float multiplier) {
  Engine::UI::Image* image = m_BannerImage.get();
  if (image == nullptr) return;
  const Engine::Color c = image->color();
  // Works on the colour the image has now, so calls compound: 0.5 applied twice leaves a quarter
  // of each channel.
  image->SetColor(Engine::Color(c.r * multiplier, c.g * multiplier, c.b * multiplier, c.a * multiplier));
}

void Banner::SetTransparency(float newAlpha) {
  // Sets the group's alpha, which is separate from the image's own alpha that
  // ApplyMultiplierToColor scales.
  if (Engine::UI::CanvasGroup* group = m_CanvasGroup.get()) group->SetAlpha(newAlpha);
}

Feedback::FeedbackPtr Banner::ConstructFadeBannerFeedback(float from, float to, float duration,
                                                          Feedback::EEasing easing) {
  // The group is resolved when the step is built, so a later SetParts does not redirect a step
  // that already exists.
  return std::make_shared<Feedback::Common::FeedbackFadeAlpha>(m_CanvasGroup.get(), from, to, duration, easing);
}

Feedback::FeedbackPtr Banner::ConstructChangeWidthFeedback(float from, float to, float duration) {
  // Takes the transform at build time as well, and may hand the step a null one.
  return std::make_shared<Feedback::Common::FeedbackSetWidth>(m_BannerTransform.get(), from, to, duration);
}

// Null when no group was set or it has been destroyed, so callers have to check.
Engine::UI::CanvasGroup* Banner::CanvasGroup() const { return m_CanvasGroup.get(); }
Engine::UI::RectTransform* Banner::BannerRectTransform() const { return m_BannerTransform.get(); }

}  // namespace Vesko::UI
