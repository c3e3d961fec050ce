#pragma once
// Stand-ins of the board scene's objects for the board-scene step tests:
// a camera rig of named cameras, a token mover whose walk is a script of
// events over frames, a board, cutscenes, a photographer and a room's
// reenactment with its models. Each writes what it is asked into a log.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/RecordingAnimator.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/host/IGameView.h"
#include "game/host/IPresentationServices.h"
#include "views/steps/board/ITokenAudio.h"
#include "views/board/CameraOverMind.h"
#include "views/board/CutsceneView.h"
#include "views/board/IBoardSceneView.h"
#include "views/board/NavMeshAgentMover.h"
#include "views/board/PlayerView.h"

namespace BoardSceneFakes {

using Log = std::shared_ptr<std::vector<std::string>>;
inline Log NewLog() { return std::make_shared<std::vector<std::string>>(); }

// A rig whose virtual cameras are child objects, made by AddCamera.
class FakeCameraOverMind : public Engine::Cloneable<FakeCameraOverMind>, public Vesko::View::CameraOverMind {
public:
  Log log = NewLog();
  bool fourByThree = false;

  // A new camera object, inactive, under the rig.
  Engine::SceneObject* AddCamera(const std::string& name);
  // The camera's object made active as the rig's active one.
  void Activate(const std::string& name);
  bool IsActive(const std::string& name) const;
  void SetMainCamera(Engine::Camera* camera) { m_MainCamera = camera; }

  Engine::SceneObject* GetActiveCamera() const override;
  Engine::SceneObject* GetCameraByName(const std::string& name) const override;
  void Reset() override;
  void FEEDBACK_SetActiveCameraName(const std::string& name) override;
  void FEEDBACK_SetCameraFollowTarget(const std::string& name, Engine::Transform* target) override;
  void FEEDBACK_SetCameraLookAt(const std::string& name, Engine::Transform* target) override;
  void FEEDBACK_ChangeCameraPosition(const std::string& name, const Engine::Vector3& position) override;
  void FEEDBACK_CameraLookAt(const std::string& name, Engine::Transform* target) override;
  void FEEDBACK_SetRotation(const std::string& name, const Engine::Quaternion& rotation) override;
  void FEEDBACK_ChangeFollowTargetParent(Engine::Transform* parent) override;
  void FEEDBACK_ResetCamera(const std::string& name) override;
  Engine::Camera* MainCamera() const override { return m_MainCamera.get(); }

private:
  std::map<std::string, Engine::Ref<Engine::SceneObject>> m_Cameras;
  std::string m_Active;
  Engine::Ref<Engine::Camera> m_MainCamera;
};

// The name of a transform's object, "null" for none.
std::string NameOf(const Engine::Transform* transform);
// %g.
std::string Num(float value);

// A token's mover whose walk is a script: one entry per frame, each a list
// of events raised in that frame, in order: "node", "origin",
// "stretch <progress>", "door <room card id>", "near", "enter <player>",
// "leave <player>". It moves from MoveTo until the frame after the
// script's last; then it raises "leave" for every player of endPlayers. A
// teleport moves for one frame. With walks false it does not walk at all
// (as when the same room is chosen again).
class FakeNavMeshAgentMover : public Engine::Cloneable<FakeNavMeshAgentMover>, public Vesko::View::NavMeshAgentMover {
public:
  FakeNavMeshAgentMover() = default;
  FakeNavMeshAgentMover(const FakeNavMeshAgentMover& other) : Cloneable(other), NavMeshAgentMover(other) {}

  std::string playerId;
  Log log = NewLog();
  std::vector<std::vector<std::string>> walk;
  std::vector<std::string> endPlayers;
  std::vector<Vesko::Utils::Coord> doors;
  int distance = 0;
  bool insideRoom = false;
  bool walks = true;
  bool agentEnabled = true;

  bool Moving() const override { return m_Moving; }
  bool InsideRoom() const override { return insideRoom; }
  int NextMovementDistance() const override { return distance; }
  const std::vector<Vesko::Utils::Coord>& NextMoveDoorCoords() const override { return doors; }
  void ToggleAgent(bool enable) override;
  void PreCalculateAStarPath(Vesko::Logic::GameContext& gameContext, const Vesko::Data::PlayerData& playerData,
                             const Engine::Vector3& worldPos, Vesko::Utils::Coord destination,
                             Vesko::View::IBoardSceneView& boardView, const ReachableSpaces& reachableSpaces) override;
  void MoveTo(const Vesko::Data::PlayerData& playerData, Vesko::Logic::GameContext& gameContext,
              const std::vector<Vesko::Utils::Coord>& path, const ReachableSpaces& reachableSpaces,
              Vesko::View::IBoardSceneView& boardView, Vesko::View::OffMeshLinkMoveMethod method) override;
  void MoveTo(const Vesko::Data::PlayerData& playerData, Vesko::Logic::GameContext& gameContext,
              const std::vector<Engine::Vector3>& pathPoints, bool teleport) override;

  // What the last pre-calculation was given.
  ReachableSpaces lastReachable;

protected:
  void Update() override;

private:
  void _Raise(const std::string& event);
  void _Walk();

  bool m_Moving = false;
  bool m_Teleporting = false;
  std::size_t m_Frame = 0;
};

// The main screen's board: tokens by player, a square's point at (x, 0, y),
// room objects under root, and a log of the reset and armed passages.
class FakeBoardSceneView : public Vesko::View::IBoardSceneView {
public:
  Log log = NewLog();
  std::map<std::string, Engine::Ref<Vesko::View::PlayerView>> tokens;
  Engine::Ref<Engine::Transform> root;

  Vesko::View::PlayerView* GetPlayerView(const std::string& playerId) override;
  void Reset() override { log->push_back("board reset"); }
  Engine::Vector3 GetNavMeshWorldPos(Vesko::Utils::Coord coord) const override {
    return Engine::Vector3(static_cast<float>(coord.x), 0.0f, static_cast<float>(coord.y));
  }
  Engine::Transform* GetRoomReference(const std::string& roomName) const override;
  void ArmSecretPassageAudioPlayer(const std::string& roomName, ESecretPassageAnimationEvent event) override;
};

class FakeGameView : public Vesko::View::IGameView {
public:
  Vesko::View::IBoardView* board = nullptr;
  Vesko::Host::EAppType appType = Vesko::Host::EAppType::MainBinary;

  Vesko::Host::EAppType GetAppType() const override { return appType; }
  std::shared_ptr<Vesko::Feedback::IFeedback> OnLobbyCloseFeedback(Vesko::Logic::GameContext&) override {
    return nullptr;
  }
  Vesko::View::IBoardView* GetBoardView() override { return board; }
};

// A token object: the view, a scripted mover and a recording animator with
// the token clips Token_Start 0.8 s, Token_Door 0.6 s, Token_Travel 1 s and
// Token_Stop 0.5 s, and a material shown in full.
struct Token {
  Vesko::View::PlayerView* view = nullptr;
  FakeNavMeshAgentMover* mover = nullptr;
  Engine::RecordingAnimator* animator = nullptr;
};
Token MakeToken(const std::shared_ptr<Vesko::Data::PlayerData>& player);

// Every sound request of both audio seams (the presentation services and
// the token audio) in one trace: "play <name>" (" loop" when looped),
// "stop <name>", "fade out <name> <seconds>", "volume <name> <v>",
// "pitch <name> <p>", "step volume <name> <d>", "step pitch <name> <d>".
// Sounds in missing do not play; the finish callbacks of the token audio's
// sounds are kept for finish(name); fades end at once.
class AudioRecorder : public Vesko::Feedback::IPresentationServices, public Vesko::Feedback::ITokenAudio {
public:
  using Callback = std::function<void()>;
  using Source = Vesko::Feedback::ITokenAudio::Source;
  using EVolumeChannel = Vesko::Feedback::IPresentationServices::EVolumeChannel;
  Log trace = NewLog();
  std::vector<std::string> missing;
  std::map<std::string, float> clipLengths;
  std::map<std::string, Callback> finishers;
  float volume = 0.5f;
  float pitch = 1.0f;
  float sfxVolume = 0.8f;
  std::vector<std::string> playing;

  // Calls the kept finish callback of the sound (true when there was one).
  bool Finish(const std::string& name);
  // The trace lines that start with the prefix.
  std::vector<std::string> Lines(const std::string& prefix) const;

  // IPresentationServices
  void PlayAudio(const std::string& soundId, bool loop, bool interruptPrevious, Callback onStop,
                 bool loopFollowUp) override;
  void StopAudio(const std::vector<std::string>& soundIds) override;
  void SetChannelVolume(EVolumeChannel channel, float volume) override;
  void GainAchievement(const std::string&) override {}
  void IncrementAchievementStatProgress(const std::string&, int) override {}
  void Rumble(Vesko::Feedback::ERumbleMode) override {}
  void OpenLobby(Vesko::Logic::GameContext&) override {}

  // ITokenAudio
  bool Play(const std::string& audioName, bool loop, bool interruptPrevious, Callback onFinished) override;
  void Stop(const std::string& audioName) override;
  void FadeOutAudio(const std::string& audioName, float duration, Callback onEnd) override;
  bool IsAudioPlaying(const std::string& audioName) const override;
  void ChangeAudioVolume(const std::string& audioName, float difference, float minimumVolume, float maximumVolume,
                         Source& source, float& volumeScale) override;
  void ChangeAudioPitch(const std::string& audioName, float difference, float minimumPitch, float maximumPitch,
                        Source& source) override;
  float GetAudioVolume(const std::string&, Source&) override { return volume; }
  float GetAudioPitch(const std::string&, Source&) override { return pitch; }
  void SetAudioVolume(const std::string& audioName, float volume, Engine::AudioSource* source) override;
  void SetAudioPitch(const std::string& audioName, float pitch, Engine::AudioSource* source) override;
  float GetSfxVolume() const override { return sfxVolume; }
  float GetClipLength(const std::string& audioName) const override;
};

// The cutscene view with recording set-ups.
class FakeCutsceneView : public Engine::Cloneable<FakeCutsceneView, Vesko::View::CutsceneView> {
public:
  Log log = NewLog();
  void SetupIntroCutscene() override { log->push_back("intro"); }
  void SetupArrestCutscene(const std::string& winnerId, const std::string& arrestedSuspectId, bool win) override {
    log->push_back("arrest " + winnerId + " " + arrestedSuspectId + " " + (win ? "win" : "lose"));
  }
  void SetupArrestCutsceneAnimations(const std::string& winnerId, const std::string& arrestedSuspectId,
                                     bool win) override {
    log->push_back("arrest animations " + winnerId + " " + arrestedSuspectId + " " + (win ? "win" : "lose"));
  }
};

}  // namespace BoardSceneFakes
