/*
 * Passes an accusation's outcome on to the banner's scene elements. SetParts supplies the element
 * references and the two outcome sprites, and must run before the setters can have an effect.
 * After that the setters are independent of one another, except that SetColor also recolours the
 * fingerprint and SetPlayerIcon also switches the avatar on. The class plays no animation; it
 * hands out its canvas group, rectangle, label and indicator to callers.
 */
#include "views/match/infobanner/AccusationOutcomeBanner.h"

#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/utils/UScene.h"
#include "ui/widgets/PlayerAvatar.h"

namespace Vesko::View {

// The members are listed by hand, so a new one must be added here too or a copy starts with its
// default value.
AccusationOutcomeBanner::AccusationOutcomeBanner(const AccusationOutcomeBanner& other)
    : Cloneable(other),
      m_CanvasGroup(other.m_CanvasGroup),
      m_BannerRect(other.m_BannerRect),
      m_BannerLabel(other.m_BannerLabel),
      m_FingerprintImage(other.m_FingerprintImage),
      m_AccusationOutcomeIndicator(other.m_AccusationOutcomeIndicator),
      m_PlayerAvatar(other.m_PlayerAvatar),
      m_CorrectAccusationSprite(other.m_CorrectAccusationSprite),
      m_IncorrectAccusationSprite(other.m_IncorrectAccusationSprite) {}

void AccusationOutcomeBanner::SetParts(const Parts& parts) {
  m_CanvasGroup = parts.CanvasGroup;
  m_BannerRect = parts.BannerRect;
  m_BannerLabel = parts.BannerLabel;
  m_FingerprintImage = parts.FingerprintImage;
  m_AccusationOutcomeIndicator = parts.AccusationOutcomeIndicator;
  m_PlayerAvatar = parts.PlayerAvatar;
  m_CorrectAccusationSprite = parts.CorrectAccusationSprite;
  m_IncorrectAccusationSprite = parts.IncorrectAccusationSprite;
}

void AccusationOutcomeBanner::SetText(const std::string& text) {
  if (Engine::UI::TextLabel* label = m_BannerLabel.get()) label->SetText(text);
}

void AccusationOutcomeBanner::SetAccusationOutcome(bool correct) {
  // The sprite is picked at the time of the call; replacing the sprites through SetParts later
  // leaves the indicator as it is.
  if (Engine::UI::Image* indicator = m_AccusationOutcomeIndicator.get())
    indicator->SetSprite(correct ? m_CorrectAccusationSprite : m_IncorrectAccusationSprite);
}

void AccusationOutcomeBanner::SetColor(const Engine::Color& color) {
  // The words take the outcome's colour lightened towards white, so that a
  // red or green stays readable on the banner's dark red (4.5 : 1 and more);
  // the fingerprint takes the colour itself.
  if (Engine::UI::TextLabel* label = m_BannerLabel.get())
    label->SetColor(Engine::Color(color.r + (1.0f - color.r) * kLabelLightening,
                                  color.g + (1.0f - color.g) * kLabelLightening,
                                  color.b + (1.0f - color.b) * kLabelLightening, color.a));
  // Runs last with the unlightened colour, so it replaces whatever an earlier SetFingerprintColor
  // call set. To give the fingerprint a colour of its own, call that one after SetColor.
  SetFingerprintColor(color);
}

void AccusationOutcomeBanner::SetFingerprintColor(const Engine::Color& color) {
  if (Engine::UI::Image* fingerprint = m_FingerprintImage.get()) U::SetRGB(*fingerprint, color);
}

void AccusationOutcomeBanner::SetPlayerIcon(std::shared_ptr<Engine::Sprite> sprite) {
  UI::PlayerAvatar* avatar = m_PlayerAvatar.get();
  if (!avatar) return;
  // Setting an icon also shows the avatar, even after SetPlayerIconVisibility(false). A caller
  // that wants it hidden must hide it after this call.
  avatar->SetActive(true);
  avatar->SetAvatarSprite(std::move(sprite));
}

void AccusationOutcomeBanner::SetPlayerIconVisibility(bool visible) {
  if (UI::PlayerAvatar* avatar = m_PlayerAvatar.get()) avatar->SetActive(visible);
}

Engine::UI::CanvasGroup* AccusationOutcomeBanner::GetCanvasGroup() const { return m_CanvasGroup.get(); }
Engine::UI::RectTransform* AccusationOutcomeBanner::GetBannerRectTransform() const { return m_BannerRect.get(); }
Engine::UI::TextLabel* AccusationOutcomeBanner::BannerLabel() const { return m_BannerLabel.get(); }
Engine::UI::Image* AccusationOutcomeBanner::AccusationOutcomeIndicator() const {
  return m_AccusationOutcomeIndicator.get();
}

}  // namespace Vesko::View
