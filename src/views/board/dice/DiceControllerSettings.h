#pragma once
// The tuning of the dice controller: how hard a gesture throws, how held dice
// spin and follow the pointer, and where the dice stand in front of the dice
// camera. The dice scene's asset may override these defaults.

namespace Vesko::View {

struct DiceControllerSettings {
  // Force and torque multipliers of a throw.
  float ThrowForceMult = 1.0f;
  float TorqueMult = 100.0f;
  // How many recent pointer movements are averaged.
  int DeltasQueueSize = 5;
  // A release throws along the averaged movement instead of the last one.
  bool UseAveragePointerDelta = false;
  // Pointer acceleration strengthens the throw.
  bool UseAcceleration = false;
  // Spin of held dice, degrees per second, times a random 0.5..1 per axis.
  float AngularSpinSpeed = 45.0f;
  // How fast held dice follow the pointer (per second).
  float PositionLerpSpeed = 5.0f;
  // Camera distances of dice shown as a result, held, and waiting.
  float DiceResultCameraOffset = 0.05f;
  float DiceHoldCameraOffset = 0.05f;
  float DiceRollReadyCameraOffset = 0.05f;
  // Sideways spread of two dice waiting and shown as a result.
  float DiceHorizontalOffset = 0.05f;
  // How far below the screen centre waiting dice sit, as a part of the
  // screen height: for this device's player and for the others.
  float ScreenSpaceActivePlayerRollOffset = 0.2f;
  float ScreenSpacePassivePlayerRollOffset = 0.4f;
  // Waiting dice get a random axis-aligned rotation.
  bool RandomizeDefaultRotation = true;
};

}  // namespace Vesko::View
