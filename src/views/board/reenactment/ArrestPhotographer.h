#pragma once
// The board's arrest photographer: at the end of the match it renders the
// rig's "SnapshotCamera", lensed like the arrest cutscene's own camera,
// into a picture a fixed share of the screen's height (16:9), and hands it
// to the end-of-match screens through OnPhotographTaken.
//
// The picture lives from Init to Cleanup; the take-photo step of the end
// of the match asks for it once.

#include <memory>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"
#include "views/board/PhotographerController.h"

namespace Engine {
class Camera;
class RenderTexture;
class VirtualCamera;
}  // namespace Engine

namespace Vesko::View {

class ArrestPhotographer : public Engine::Cloneable<ArrestPhotographer>, public PhotographerController {
public:
  static constexpr const char* kLogChannel = "PhotographController";
  static constexpr const char* kSnapshotCameraName = "SnapshotCamera";
  static constexpr int kDepthBits = 32;

  ArrestPhotographer() = default;
  // A copy has the same scale and no picture or match.
  ArrestPhotographer(const ArrestPhotographer& other)
      : Engine::Cloneable<ArrestPhotographer>(other), m_ScaleFactor(other.m_ScaleFactor) {}

  // The picture's size for a screen height: scale x 16:9 of it, rounded to
  // the nearest pixel (halves to even).
  static std::pair<int, int> PhotographSize(int screenHeight, float scaleFactor);

  void SetScaleFactor(float scale) { m_ScaleFactor = scale; }
  float ScaleFactor() const { return m_ScaleFactor; }

  // Finds the rig's snapshot camera and the arrest cutscene's camera (among
  // inactive objects too), makes the picture for the current screen and
  // joins the take-photo event.
  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;
  // The take-photo event's step: the shot at its end.
  Feedback::FeedbackPtr ConstructTakeShotFeedback();
  void TakeTheShot() override;

  const std::shared_ptr<Engine::RenderTexture>& RenderTarget() const { return m_RenderTarget; }
  Engine::Camera* SnapshotCamera() const { return m_SnapshotCamera.get(); }

protected:
  void OnDestroy() override { Cleanup(); }

private:
  float m_ScaleFactor = 0.5f;
  Engine::Ref<Engine::Camera> m_SnapshotCamera;
  Engine::Ref<Engine::VirtualCamera> m_ArrestVirtualCamera;
  std::shared_ptr<Engine::RenderTexture> m_RenderTarget;
  Logic::GameContext* m_GameContext = nullptr;
  bool m_Subscribed = false;
};

}  // namespace Vesko::View
