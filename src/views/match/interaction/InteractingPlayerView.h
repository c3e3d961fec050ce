#pragma once
// The picture of one player taking part in a suggestion, an accusation, a
// key question or a viri-card reveal: the suspect of that player in a pose
// (asking, accusing, answering), loaded from the suspect's poses.

#include <string>

#include "engine/scene/Ref.h"
#include "views/base/BaseView.h"

namespace Engine::UI {
class Image;
}

namespace Vesko::View {

class InteractingPlayerView : public Engine::Cloneable<InteractingPlayerView, BaseView> {
public:
  static constexpr const char* kLogChannel = "InteractingPlayerView";
  // The collection context under which the pose pictures are loaded.
  static constexpr const char* kPoseContextTag = "turn";

  enum class EPose { None = 0, Default = 1, Suggestion = 2, Accusation = 3, Answer = 4 };
  // The pose's name as the pictures' variation ("Answer", ...).
  static const char* PoseName(EPose pose);

  void SetParts(Engine::UI::Image* playerAvatar);

  // Shows the suspect of that player in the pose.
  void Setup(const std::string& playerId, EPose pose);
  // The current suspect's picture in that pose; a seat without a suspect
  // record is logged and leaves the picture empty.
  void SetPose(EPose pose);

  const std::string& SuspectId() const { return m_SuspectId; }
  EPose Pose() const { return m_Pose; }
  Engine::UI::Image* PlayerAvatar() const;

  // Removes the picture and forgets the suspect.
  void Cleanup() override;

private:
  Engine::Ref<Engine::UI::Image> m_PlayerAvatar;
  std::string m_SuspectId;
  EPose m_Pose = EPose::None;
};

}  // namespace Vesko::View
