#pragma once
// CanvasScaler: sets the scale factor of the root canvas on its object.
//
//   ConstantPixelSize    scaleFactor as given
//   ScaleWithScreenSize  the screen against referenceResolution: by width
//                        and height blended in log space by
//                        matchWidthOrHeight (0 width .. 1 height), or
//                        Expand (the smaller ratio) / Shrink (the larger)
//   ConstantPhysicalSize the screen's dpi against a reference dpi per unit
//
// World-space canvases get dynamicPixelsPerUnit instead. The scale is
// applied before every frame's canvas update and on enable.

#include "engine/math/MathTypes.h"
#include "engine/ui/core/UIBehaviour.h"

namespace Engine::UI {

class Canvas;

class CanvasScaler : public Cloneable<CanvasScaler, UIBehaviour> {
public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
  enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

  CanvasScaler() = default;
  CanvasScaler(const CanvasScaler&) = default;

  ScaleMode uiScaleMode() const { return m_ScaleMode; }
  void SetUiScaleMode(ScaleMode mode);
  float scaleFactor() const { return m_ScaleFactor; }
  void SetScaleFactor(float factor);
  float referencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float value);
  const Vector2& referenceResolution() const { return m_ReferenceResolution; }
  // Sizes below 1e-5 are raised to it.
  void SetReferenceResolution(const Vector2& resolution);
  ScreenMatchMode screenMatchMode() const { return m_ScreenMatchMode; }
  void SetScreenMatchMode(ScreenMatchMode mode);
  float matchWidthOrHeight() const { return m_MatchWidthOrHeight; }
  // Clamped to 0..1.
  void SetMatchWidthOrHeight(float match);
  Unit physicalUnit() const { return m_PhysicalUnit; }
  void SetPhysicalUnit(Unit unit);
  float fallbackScreenDPI() const { return m_FallbackScreenDPI; }
  void SetFallbackScreenDPI(float dpi);
  float defaultSpriteDPI() const { return m_DefaultSpriteDPI; }
  void SetDefaultSpriteDPI(float dpi);
  float dynamicPixelsPerUnit() const { return m_DynamicPixelsPerUnit; }
  void SetDynamicPixelsPerUnit(float value);

  // The ScaleWithScreenSize factor for a screen size (the table behind it).
  static float ComputeScaleWithScreenSize(const Vector2& screenSize, const Vector2& referenceResolution,
                                          ScreenMatchMode mode, float matchWidthOrHeight);
  // The factor this scaler gives for a screen (or camera) size and dpi.
  float ComputeScaleFactor(const Vector2& screenSize, float dpi) const;

  // Applies the scale to the canvas now.
  virtual void Handle();

protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { Handle(); }

  virtual void HandleWorldCanvas(Canvas& canvas);
  virtual void HandleScreenCanvas(Canvas& canvas);

  ScaleMode m_ScaleMode = ScaleMode::ConstantPixelSize;
  float m_ScaleFactor = 1.0f;
  float m_ReferencePixelsPerUnit = 100.0f;
  Vector2 m_ReferenceResolution{3840.0f, 2160.0f};
  ScreenMatchMode m_ScreenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float m_MatchWidthOrHeight = 0.0f;
  Unit m_PhysicalUnit = Unit::Points;
  float m_FallbackScreenDPI = 96.0f;
  float m_DefaultSpriteDPI = 96.0f;
  float m_DynamicPixelsPerUnit = 1.0f;
};

}  // namespace Engine::UI
