/*
 * Holds the timings, start and end poses and stamp colours of the score view as one asset. Reflect
 * passes plain numbers straight to the archive and sends vectors and colours through helper
 * functions.
 */
#pragma once
// The player score view's arrest photograph and stamps. The stamp colours have
// no default (transparent black): the shipped asset sets them.

#include "engine/assets/DataAsset.h"
#include "game/content/ContentColor.h"
#include "presentation/settings/SettingsFields.h"

namespace Vesko::Feedback::Settings {

class EndGameFeedbackSettings : public Engine::DataAsset {
public:
  ENGINE_JSON_TYPE("Vesko.Feedback.Settings.EndGameFeedbackSettings, Vesko")

  float TimeToViewPhotograph = 1.0f;
  float TimeToTravel = 3.0f;
  Engine::Vector3 OverallStartRotation{0.0f, 0.0f, 0.0f};
  // With the defaults the overall rotation goes from 0 to -9 on z, while the elements start at +9
  // on the same axis.
  Engine::Vector3 OverallEndRotation{0.0f, 0.0f, -9.0f};
  // The beginning scale is a single number but the end scale is a vector; by default the elements
  // go from 3.5 down to 1 on each axis.
  float ElementsBeginScale = 3.5f;
  Engine::Vector3 ElementsEndScale{1.0f, 1.0f, 1.0f};
  Engine::Vector3 ElementsInitialRotation{0.0f, 0.0f, 9.0f};
  Engine::Vector2 PhotographStartPosition{-691.0f, -241.0f};
  float BackgroundStartPositionX = -1189.0f;
  float TimeToFadePlayerScoreView = 0.3f;
  float FinalPlayerScoreShadowAlpha = 0.8f;
  Engine::Color CorrectStampColor{0.0f, 0.0f, 0.0f, 0.0f};
  Engine::Color IncorrectStampColor{0.0f, 0.0f, 0.0f, 0.0f};
  Engine::Color NoAccusationStampColor{0.0f, 0.0f, 0.0f, 0.0f};

  // The helper must suit the member's type: ReflectVector serves both Vector2 and Vector3 here,
  // and ReflectColor comes from DataStore. The key strings have to stay as the assets spell them.
  void Reflect(Engine::Json::Archive& a) override {
    a("TimeToViewPhotograph", TimeToViewPhotograph);
    a("TimeToTravel", TimeToTravel);
    ReflectVector(a, "OverallStartRotation", OverallStartRotation);
    ReflectVector(a, "OverallEndRotation", OverallEndRotation);
    a("ElementsBeginScale", ElementsBeginScale);
    ReflectVector(a, "ElementsEndScale", ElementsEndScale);
    ReflectVector(a, "ElementsInitialRotation", ElementsInitialRotation);
    ReflectVector(a, "PhotographStartPosition", PhotographStartPosition);
    a("BackgroundStartPositionX", BackgroundStartPositionX);
    a("TimeToFadePlayerScoreView", TimeToFadePlayerScoreView);
    a("FinalPlayerScoreShadowAlpha", FinalPlayerScoreShadowAlpha);
    DataStore::ReflectColor(a, "CorrectStampColor", CorrectStampColor);
    DataStore::ReflectColor(a, "IncorrectStampColor", IncorrectStampColor);
    DataStore::ReflectColor(a, "NoAccusationStampColor", NoAccusationStampColor);
  }
};

}  // namespace Vesko::Feedback::Settings
