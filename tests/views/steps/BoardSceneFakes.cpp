/*
 * Turns the calls made on the board's cameras, token mover, board view and sound players into
 * short text lines that a test can compare. Each object starts with its own log, but a log is a
 * shared pointer, so giving several objects the same one yields a single trace in call order. Most
 * camera and sound requests are just written down, while lookups answer from maps the test fills.
 * The mover goes further: MoveTo starts a move, and each Update then plays one frame of its
 * script. Sound callbacks given to Play wait until the test calls Finish.
 */
#include "BoardSceneFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

#include "engine/render/Material.h"
#include "engine/runtime/Time.h"
#include "game/state/PlayerData.h"

namespace BoardSceneFakes {

std::string Num(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

std::string NameOf(const Engine::Transform* transform) {
  return transform && transform->sceneObject() ? transform->sceneObject()->name() : "null";
}

// Writes nothing to the log, so setting up a rig leaves the trace empty. Adding a name again
// points the map at the new object, while the old one stays a child of the rig.
Engine::SceneObject* FakeCameraOverMind::AddCamera(const std::string& name) {
  Engine::SceneObject* camera = Engine::SceneObject::Create(name, sceneObject());
  camera->SetActive(false);
  m_Cameras[name] = camera;
  return camera;
}

// The lookup goes through GetCameraByName, so in 4:3 mode the variant's object is switched on
// while m_Active keeps the plain name. Cameras that were already active stay on. An unknown name
// logs a "missing" line and is remembered all the same.
void FakeCameraOverMind::Activate(const std::string& name) {
  if (Engine::SceneObject* camera = GetCameraByName(name)) camera->SetActive(true);
  m_Active = name;
}

// Looks up the exact name without the 4:3 rule and without logging, so a test can tell a plain
// camera from its variant.
bool FakeCameraOverMind::IsActive(const std::string& name) const {
  const auto it = m_Cameras.find(name);
  return it != m_Cameras.end() && it->second.get() && it->second->activeSelf();
}

// The empty name is handled first, because looking it up would add a "missing" line. A remembered
// name is not enough: the object must be active as well.
Engine::SceneObject* FakeCameraOverMind::GetActiveCamera() const {
  Engine::SceneObject* camera = m_Active.empty() ? nullptr : GetCameraByName(m_Active);
  return camera && camera->activeSelf() ? camera : nullptr;
}

Engine::SceneObject* FakeCameraOverMind::GetCameraByName(const std::string& name) const {
  // The 4:3 variant wins when it exists; otherwise the plain camera is used. A missing variant is
  // not logged, only a missing plain camera is.
  if (fourByThree) {
    const auto variant = m_Cameras.find(name + k43Suffix);
    if (variant != m_Cameras.end() && variant->second.get()) return variant->second.get();
  }
  const auto it = m_Cameras.find(name);
  if (it == m_Cameras.end() || !it->second.get()) {
    log->push_back("missing " + name);
    return nullptr;
  }
  return it->second.get();
}

// Switches the cameras off and forgets the active name, but leaves their parents and positions
// alone, unlike FEEDBACK_ResetCamera.
void FakeCameraOverMind::Reset() {
  log->push_back("reset");
  for (auto& [name, camera] : m_Cameras)
    if (camera.get()) camera->SetActive(false);
  m_Active.clear();
}

// Records the name without switching the object on, so GetActiveCamera still returns null until
// that camera's object is active.
void FakeCameraOverMind::FEEDBACK_SetActiveCameraName(const std::string& name) {
  log->push_back("active " + name);
  m_Active = name;
}

void FakeCameraOverMind::FEEDBACK_SetCameraFollowTarget(const std::string& name, Engine::Transform* target) {
  log->push_back("follow " + name + " " + NameOf(target));
}

void FakeCameraOverMind::FEEDBACK_SetCameraLookAt(const std::string& name, Engine::Transform* target) {
  log->push_back("look at " + name + " " + NameOf(target));
}

void FakeCameraOverMind::FEEDBACK_ChangeCameraPosition(const std::string& name, const Engine::Vector3& position) {
  log->push_back("position " + name + " " + Num(position.x) + "," + Num(position.y) + "," + Num(position.z));
}

void FakeCameraOverMind::FEEDBACK_CameraLookAt(const std::string& name, Engine::Transform* target) {
  log->push_back("turn " + name + " " + NameOf(target));
}

// The order in the line is w, x, y, z.
void FakeCameraOverMind::FEEDBACK_SetRotation(const std::string& name, const Engine::Quaternion& rotation) {
  log->push_back("rotation " + name + " " + Num(rotation.w) + "," + Num(rotation.x) + "," + Num(rotation.y) + "," +
                 Num(rotation.z));
}

void FakeCameraOverMind::FEEDBACK_ChangeFollowTargetParent(Engine::Transform* parent) {
  log->push_back("follow point under " + NameOf(parent));
}

void FakeCameraOverMind::FEEDBACK_ResetCamera(const std::string& name) {
  // Logged before the lookup, so an unknown camera leaves "reset" followed by "missing". The line
  // carries the requested name even when a 4:3 variant is the one being reset.
  log->push_back("reset " + name);
  Engine::SceneObject* camera = GetCameraByName(name);
  if (!camera) return;
  camera->SetActive(false);
  camera->transform()->SetParent(transform(), false);
  // Set after the parent change, so the zero is relative to the rig and not to whatever the camera
  // hung under before.
  camera->transform()->SetLocalPosition(Engine::Vector3(0.0f));
}

// ---- FakeNavMeshAgentMover ---------------------------------------------------

void FakeNavMeshAgentMover::ToggleAgent(bool enable) {
  agentEnabled = enable;
  log->push_back(std::string("agent ") + (enable ? "on" : "off"));
}

void FakeNavMeshAgentMover::PreCalculateAStarPath(Vesko::Logic::GameContext&, const Vesko::Data::PlayerData&,
                                                  const Engine::Vector3& worldPos, Vesko::Utils::Coord destination,
                                                  Vesko::View::IBoardSceneView&, const ReachableSpaces& reachable) {
  // A copy is kept, so a test can inspect the spaces after the caller's own collection is gone.
  // The log line holds just their number, and of the position just x and z, since the board lies
  // in that plane.
  lastReachable = reachable;
  log->push_back("precalculate " + destination.ToString() + " at " + Num(worldPos.x) + "," + Num(worldPos.z) + " in " +
                 std::to_string(reachable.size()));
}

// Just the last square of the path is logged, or "nowhere" for an empty path. A teleport sets both
// flags and ignores walks; the next Update ends it.
void FakeNavMeshAgentMover::MoveTo(const Vesko::Data::PlayerData&, Vesko::Logic::GameContext&,
                                   const std::vector<Vesko::Utils::Coord>& path, const ReachableSpaces&,
                                   Vesko::View::IBoardSceneView&, Vesko::View::OffMeshLinkMoveMethod method) {
  const bool teleport = method == Vesko::View::OffMeshLinkMoveMethod::Teleport;
  log->push_back(std::string(teleport ? "teleport " : "walk ") + (path.empty() ? "nowhere" : path.back().ToString()));
  if (teleport) {
    m_Moving = true;
    m_Teleporting = true;
  } else {
    _Walk();
  }
}

void FakeNavMeshAgentMover::MoveTo(const Vesko::Data::PlayerData&, Vesko::Logic::GameContext&,
                                   const std::vector<Engine::Vector3>& pathPoints, bool teleport) {
  log->push_back(std::string(teleport ? "teleport to points " : "walk points ") + std::to_string(pathPoints.size()));
  if (teleport) {
    m_Moving = true;
    m_Teleporting = true;
  } else {
    _Walk();
  }
}

// Rewinds the script, so each new walk plays it from the first frame. With walks off, the request
// has been logged but no movement starts.
void FakeNavMeshAgentMover::_Walk() {
  if (!walks) return;
  m_Moving = true;
  m_Frame = 0;
}

// With a script of two entries, the first Update raises entry 0, the second raises entry 1 and the
// third ends the move. A teleport ends on its first Update and raises no events, not even those
// for endPlayers.
void FakeNavMeshAgentMover::Update() {
  if (!m_Moving) return;
  if (m_Teleporting) {
    m_Teleporting = false;
    m_Moving = false;
    return;
  }
  if (m_Frame < walk.size()) {
    for (const std::string& event : walk[m_Frame]) _Raise(event);
    ++m_Frame;
    return;
  }
  // Cleared before the events go out, so a handler that asks Moving() already sees the token at
  // rest.
  m_Moving = false;
  for (const std::string& other : endPlayers) OnAfterTokenCollision.Invoke(playerId, other);
}

// Splits an event into a kind and one argument; "stretch 0.8" raises OnFinalStretch with 0.8. A
// stretch must carry a number, because std::stof throws without one. An unknown kind fails the
// test but lets it run on.
void FakeNavMeshAgentMover::_Raise(const std::string& event) {
  std::istringstream words(event);
  std::string kind, argument;
  words >> kind >> argument;
  if (kind == "node") OnNodeChanged.Invoke(playerId);
  else if (kind == "origin") OnNearOriginPoint.Invoke(playerId);
  else if (kind == "stretch") OnFinalStretch.Invoke(playerId, std::stof(argument));
  else if (kind == "door") OnNearDoorFromInside.Invoke(playerId, argument);
  else if (kind == "near") OnNearDestination.Invoke(playerId);
  else if (kind == "enter") OnBeforeTokenCollision.Invoke(playerId, argument);
  else if (kind == "leave") OnAfterTokenCollision.Invoke(playerId, argument);
  else ADD_FAILURE() << "unknown mover event " << event;
}

// ---- FakeBoardSceneView ------------------------------------------------------

Vesko::View::PlayerView* FakeBoardSceneView::GetPlayerView(const std::string& playerId) {
  const auto it = tokens.find(playerId);
  return it == tokens.end() ? nullptr : it->second.get();
}

Engine::Transform* FakeBoardSceneView::GetRoomReference(const std::string& roomName) const {
  Engine::Transform* parent = root.get();
  if (!parent) return nullptr;
  std::string name = "room_";
  // Lowercases the name, so "Kitchen" looks for "room_kitchen"; spaces stay as they are. The cast
  // is needed because std::tolower is undefined for negative char values. Just the direct children
  // of root are searched.
  for (char c : roomName) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (int i = 0; i < parent->childCount(); ++i)
    if (parent->GetChild(i)->sceneObject()->name() == name) return parent->GetChild(i);
  return nullptr;
}

void FakeBoardSceneView::ArmSecretPassageAudioPlayer(const std::string& roomName, ESecretPassageAnimationEvent event) {
  log->push_back("arm " + roomName + " " + std::to_string(static_cast<int>(event)));
}

// The player must not be null. The token's pointers own nothing, and the view shares the caller's
// player data, so later changes to it reach the view.
Token MakeToken(const std::shared_ptr<Vesko::Data::PlayerData>& player) {
  Engine::SceneObject* object = Engine::SceneObject::Create("Token_" + player->PlayerId());
  Token token;
  token.view = object->AddComponent<Vesko::View::PlayerView>();
  token.mover = object->AddComponent<FakeNavMeshAgentMover>();
  token.animator = object->AddComponent<Engine::RecordingAnimator>();
  token.animator->clips = {{"Token_Start", 0.8f}, {"Token_Door", 0.6f}, {"Token_Travel", 1.0f}, {"Token_Stop", 0.5f}};
  token.mover->playerId = player->PlayerId();
  token.view->m_PlayerData = player;
  token.view->m_TokenMaterial = Engine::Material::Create("Matcap");
  token.view->m_TokenMaterial->SetFloat(Vesko::View::PlayerView::kFadeVerticalProperty, 1.0f);
  token.view->SetAgentMover(token.mover);
  token.view->SetTokenAnimator(token.animator);
  return token;
}

// ---- AudioRecorder -----------------------------------------------------------

bool AudioRecorder::Finish(const std::string& name) {
  const auto it = finishers.find(name);
  if (it == finishers.end()) return false;
  // The callback is taken out and its entry erased before it runs, so it can play the same sound
  // again and have the new callback kept. The sound itself stays in playing until it is stopped.
  Callback callback = std::move(it->second);
  finishers.erase(it);
  if (callback) callback();
  return true;
}

std::vector<std::string> AudioRecorder::Lines(const std::string& prefix) const {
  std::vector<std::string> lines;
  for (const std::string& line : *trace)
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  return lines;
}

// Drops its callback and does not consult missing. Its lines look the same as those of Play, so
// the trace does not show which interface was used.
void AudioRecorder::PlayAudio(const std::string& soundId, bool loop, bool, Callback, bool) {
  trace->push_back("play " + soundId + (loop ? " loop" : ""));
  playing.push_back(soundId);
}

void AudioRecorder::StopAudio(const std::vector<std::string>& soundIds) {
  for (const std::string& id : soundIds) Stop(id);
}

void AudioRecorder::SetChannelVolume(EVolumeChannel channel, float level) {
  trace->push_back("channel " + std::to_string(static_cast<int>(channel)) + " " + Num(level));
}

// A missing sound is neither marked as playing nor given a finisher. Playing a name again replaces
// its kept callback without calling it.
bool AudioRecorder::Play(const std::string& audioName, bool loop, bool, Callback onFinished) {
  if (std::find(missing.begin(), missing.end(), audioName) != missing.end()) {
    trace->push_back("missing " + audioName);
    return false;
  }
  trace->push_back("play " + audioName + (loop ? " loop" : ""));
  playing.push_back(audioName);
  finishers[audioName] = std::move(onFinished);
  return true;
}

void AudioRecorder::Stop(const std::string& audioName) {
  trace->push_back("stop " + audioName);
  // Removes every entry of the name, since a sound played twice is listed twice. A kept finish
  // callback survives the stop.
  playing.erase(std::remove(playing.begin(), playing.end(), audioName), playing.end());
}

void AudioRecorder::FadeOutAudio(const std::string& audioName, float duration, Callback onEnd) {
  trace->push_back("fade out " + audioName + " " + Num(duration));
  // Runs inside the call, right after the line is logged. The sound still counts as playing unless
  // someone stops it.
  if (onEnd) onEnd();
}

bool AudioRecorder::IsAudioPlaying(const std::string& audioName) const {
  return std::find(playing.begin(), playing.end(), audioName) != playing.end();
}

// Logs the step and its limits, as in "step volume hum 0.1 0..1", but changes neither the source
// nor the scale. GetAudioVolume goes on returning the volume field.
void AudioRecorder::ChangeAudioVolume(const std::string& audioName, float difference, float minimumVolume,
                                      float maximumVolume, Source&, float&) {
  trace->push_back("step volume " + audioName + " " + Num(difference) + " " + Num(minimumVolume) + ".." +
                   Num(maximumVolume));
}

void AudioRecorder::ChangeAudioPitch(const std::string& audioName, float difference, float minimumPitch,
                                     float maximumPitch, Source&) {
  trace->push_back("step pitch " + audioName + " " + Num(difference) + " " + Num(minimumPitch) + ".." +
                   Num(maximumPitch));
}

void AudioRecorder::SetAudioVolume(const std::string& audioName, float value, Engine::AudioSource*) {
  trace->push_back("volume " + audioName + " " + Num(value));
}

void AudioRecorder::SetAudioPitch(const std::string& audioName, float value, Engine::AudioSource*) {
  trace->push_back("pitch " + audioName + " " + Num(value));
}

// A clip without a registered length counts as 0 seconds, so tests that depend on a duration must
// fill clipLengths first.
float AudioRecorder::GetClipLength(const std::string& audioName) const {
  const auto it = clipLengths.find(audioName);
  return it == clipLengths.end() ? 0.0f : it->second;
}

}  // namespace BoardSceneFakes
