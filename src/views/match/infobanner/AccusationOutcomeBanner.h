#pragma once
// The banner that announces an accusation's outcome: its text, the correct
// or incorrect indicator, the label's and the fingerprint's colour (the
// fingerprint keeps its own transparency) and the accuser's avatar. Every
// setter does nothing when its element is missing from the scene.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "views/match/IAccusationOutcomeBanner.h"

namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::UI {
class PlayerAvatar;
}

namespace Vesko::View {

class AccusationOutcomeBanner : public Engine::Cloneable<AccusationOutcomeBanner>, public IAccusationOutcomeBanner {
public:
  // How far SetColor moves the words' colour towards white.
  static constexpr float kLabelLightening = 0.6f;
  struct Parts {
    Engine::UI::CanvasGroup* CanvasGroup = nullptr;
    Engine::UI::RectTransform* BannerRect = nullptr;
    Engine::UI::TextLabel* BannerLabel = nullptr;
    Engine::UI::Image* FingerprintImage = nullptr;
    Engine::UI::Image* AccusationOutcomeIndicator = nullptr;
    UI::PlayerAvatar* PlayerAvatar = nullptr;
    std::shared_ptr<Engine::Sprite> CorrectAccusationSprite;
    std::shared_ptr<Engine::Sprite> IncorrectAccusationSprite;
  };

  AccusationOutcomeBanner() = default;
  AccusationOutcomeBanner(const AccusationOutcomeBanner& other);

  void SetParts(const Parts& parts);

  void SetText(const std::string& text) override;
  void SetAccusationOutcome(bool correct) override;
  void SetColor(const Engine::Color& color) override;
  void SetFingerprintColor(const Engine::Color& color);
  void SetPlayerIcon(std::shared_ptr<Engine::Sprite> sprite) override;
  void SetPlayerIconVisibility(bool visible) override;

  Engine::UI::CanvasGroup* GetCanvasGroup() const override;
  Engine::UI::RectTransform* GetBannerRectTransform() const override;
  Engine::UI::TextLabel* BannerLabel() const;
  Engine::UI::Image* AccusationOutcomeIndicator() const;

private:
  Engine::Ref<Engine::UI::CanvasGroup> m_CanvasGroup;
  Engine::Ref<Engine::UI::RectTransform> m_BannerRect;
  Engine::Ref<Engine::UI::TextLabel> m_BannerLabel;
  Engine::Ref<Engine::UI::Image> m_FingerprintImage;
  Engine::Ref<Engine::UI::Image> m_AccusationOutcomeIndicator;
  Engine::Ref<UI::PlayerAvatar> m_PlayerAvatar;
  std::shared_ptr<Engine::Sprite> m_CorrectAccusationSprite;
  std::shared_ptr<Engine::Sprite> m_IncorrectAccusationSprite;
};

}  // namespace Vesko::View
