#pragma once
// One score entry of the game score screen: the player's name, the
// suspect's portrait, the player's own avatar, the score and the award of
// the winner, whose entry is drawn larger with the avatar tucked into its
// corner. Made from a template the score view holds; any part may be
// missing and the entry fills what it has.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Image;
class RectTransform;
class TextLabel;
class VerticalLayoutGroup;
}  // namespace Engine::UI
namespace Vesko::UI {
class PlayerAvatar;
}

namespace Vesko::View {

class PlayerAvatarScoreView : public Engine::Cloneable<PlayerAvatarScoreView> {
public:
  // The winner's look.
  static constexpr float kWinnerScale = 1.4f;
  static constexpr float kWinnerAvatarX = 151.0f;
  static constexpr float kWinnerAvatarY = -82.0f;
  static constexpr float kWinnerAvatarScale = 0.51f;
  static constexpr float kWinnerSpacing = -65.42f;

  struct Parts {
    Engine::UI::TextLabel* playerName = nullptr;
    Engine::UI::TextLabel* playerScore = nullptr;
    Engine::UI::Image* playerPortrait = nullptr;
    Engine::SceneObject* award = nullptr;
    UI::PlayerAvatar* playerAvatar = nullptr;
    Engine::UI::RectTransform* scaler = nullptr;
    Engine::UI::VerticalLayoutGroup* scalerLayout = nullptr;
  };
  void SetParts(const Parts& parts);

  void Init(const std::string& playerName, const std::string& playerScore,
            std::shared_ptr<Engine::Sprite> suspectPortrait, std::shared_ptr<Engine::Sprite> playerPortrait, bool won);
  void OnPlayerScoreUpdated(const std::string& playerScore, bool won);

  std::string PlayerName() const;
  std::string PlayerScore() const;
  bool AwardShown() const;
  Engine::UI::RectTransform* Scaler() const;
  UI::PlayerAvatar* Avatar() const;
  Engine::UI::VerticalLayoutGroup* ScalerLayout() const;

private:
  Engine::Ref<Engine::UI::TextLabel> m_PlayerName;
  Engine::Ref<Engine::UI::TextLabel> m_PlayerScore;
  Engine::Ref<Engine::UI::Image> m_PlayerPortrait;
  Engine::Ref<Engine::SceneObject> m_Award;
  Engine::Ref<UI::PlayerAvatar> m_PlayerAvatar;
  Engine::Ref<Engine::UI::RectTransform> m_Scaler;
  Engine::Ref<Engine::UI::VerticalLayoutGroup> m_ScalerLayout;
};

}  // namespace Vesko::View
