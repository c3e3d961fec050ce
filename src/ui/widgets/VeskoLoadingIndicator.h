#pragma once
// The animated loading mark: a magnifying glass circling over a fingerprint.
// Each frame the glass moves on along a circle inside the indicator (as
// large as fits the glass; none when the glass is larger), the mask that
// makes the glass's lens travels with it (at its recorded offset from the
// glass), and the fingerprint, which lies under the mask, is put back at
// the indicator's centre so that it stays still while the lens moves over
// it. The angular speed counts turns per second.

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/UIBehaviour.h"

namespace Engine::UI {
class RectTransform;
}

namespace Vesko::UI {

class VeskoLoadingIndicator : public Engine::Cloneable<VeskoLoadingIndicator, Engine::UI::UIBehaviour> {
public:
  VeskoLoadingIndicator() = default;
  VeskoLoadingIndicator(const VeskoLoadingIndicator& other);

  // The four parts; the indicator does nothing until all are set. The
  // mask's offset (its anchored position) is recorded when the component
  // is created, or here.
  void SetParts(Engine::UI::RectTransform* indicator, Engine::UI::RectTransform* magnifyingGlass,
                Engine::UI::RectTransform* fingerprint, Engine::UI::RectTransform* mask);
  void SetAngularSpeed(float turnsPerSecond) { m_AngularSpeed = turnsPerSecond; }
  float AngularSpeed() const { return m_AngularSpeed; }
  // Radians turned so far.
  float CurrentAngle() const { return m_CurrentAngle; }
  const Engine::Vector2& MaskOffset() const { return m_MaskOffset; }

  // The circle the glass runs on (at least 0).
  float Radius() const;

protected:
  void Awake() override;
  void Update() override;

private:
  Engine::Ref<Engine::UI::RectTransform> m_RectTransform;
  Engine::Ref<Engine::UI::RectTransform> m_MagnifyingGlass;
  Engine::Ref<Engine::UI::RectTransform> m_Fingerprint;
  Engine::Ref<Engine::UI::RectTransform> m_Mask;
  float m_AngularSpeed = 1.0f;
  Engine::Vector2 m_MaskOffset{0.0f};
  float m_CurrentAngle = 0.0f;
};

}  // namespace Vesko::UI
