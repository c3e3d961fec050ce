/*
 * Fills one entry of the score screen from finished texts and pictures. SetParts has to come
 * first, as the later calls write through the references it stores and pass over those that are
 * null. Init writes everything and applies the winner's layout, while OnPlayerScoreUpdated can run
 * again later to refresh just the score and the award.
 */
#include "views/match/score/PlayerAvatarScoreView.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/widgets/PlayerAvatar.h"

namespace Vesko::View {

void PlayerAvatarScoreView::SetParts(const Parts& parts) {
  m_PlayerName = parts.playerName;
  m_PlayerScore = parts.playerScore;
  m_PlayerPortrait = parts.playerPortrait;
  m_Award = parts.award;
  m_PlayerAvatar = parts.playerAvatar;
  m_Scaler = parts.scaler;
  m_ScalerLayout = parts.scalerLayout;
}

void PlayerAvatarScoreView::Init(const std::string& playerName, const std::string& playerScore,
                                 std::shared_ptr<Engine::Sprite> suspectPortrait,
                                 std::shared_ptr<Engine::Sprite> playerPortrait, bool won) {
  if (auto* name = m_PlayerName.get()) name->SetText(playerName);
  // This image takes the suspect's picture; the player's own picture goes to the avatar widget
  // below.
  if (auto* portrait = m_PlayerPortrait.get()) portrait->SetSprite(std::move(suspectPortrait));
  OnPlayerScoreUpdated(playerScore, won);
  UI::PlayerAvatar* avatar = m_PlayerAvatar.get();
  if (avatar) avatar->SetAvatarSprite(std::move(playerPortrait));
  // The rest is for the winner alone. Nothing here resets scale, position or spacing, so another
  // player's entry relies on still having the template's layout.
  if (!won) return;
  if (auto* scaler = m_Scaler.get()) scaler->SetLocalScale(Engine::Vector3{1.0f, 1.0f, 1.0f} * kWinnerScale);
  if (avatar) {
    // The cast gives null for an avatar on a plain transform, which then keeps its place and size.
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(avatar->sceneObject()->transform())) {
      rect->SetAnchoredPosition({kWinnerAvatarX, kWinnerAvatarY});
      rect->SetLocalScale(Engine::Vector3{1.0f, 1.0f, 1.0f} * kWinnerAvatarScale);
    }
  }
  if (auto* layout = m_ScalerLayout.get()) layout->SetSpacing(kWinnerSpacing);
}

void PlayerAvatarScoreView::OnPlayerScoreUpdated(const std::string& playerScore, bool won) {
  if (auto* score = m_PlayerScore.get()) score->SetText(playerScore);
  if (auto* award = m_Award.get()) award->SetActive(won);
}

std::string PlayerAvatarScoreView::PlayerName() const {
  const auto* name = m_PlayerName.get();
  return name ? name->text() : std::string();
}

std::string PlayerAvatarScoreView::PlayerScore() const {
  const auto* score = m_PlayerScore.get();
  return score ? score->text() : std::string();
}

bool PlayerAvatarScoreView::AwardShown() const {
  const auto* award = m_Award.get();
  return award && award->activeSelf();
}

Engine::UI::RectTransform* PlayerAvatarScoreView::Scaler() const { return m_Scaler.get(); }
UI::PlayerAvatar* PlayerAvatarScoreView::Avatar() const { return m_PlayerAvatar.get(); }
Engine::UI::VerticalLayoutGroup* PlayerAvatarScoreView::ScalerLayout() const { return m_ScalerLayout.get(); }

}  // namespace Vesko::View
