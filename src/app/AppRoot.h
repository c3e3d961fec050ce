#pragma once
// The application's root as the program's scene holds it: the object
// "AppController" with the children the controller finds when it is created
// (the two UI event systems; the front end with its background canvas,
// pictures and cameras), the screen and audio controllers beside it, then
// the controller itself, whose creation builds every service. Parts that
// come with later work are added here too, before the controller.

namespace Vesko {

class AppController;

class AppRoot {
public:
  static constexpr const char* kRootName = "AppController";
  static constexpr const char* kFrontendName = "FrontendController";
  static constexpr const char* kBackgroundCanvasName = "BackgroundCanvas";
  static constexpr const char* kFrontendCameraName = "FrontendCamera";
  static constexpr const char* kUICameraName = "UICamera";

  // The object layers the game names (the engine names 0-5): the dice and
  // their overlay camera draw on "Dice", which the cameras that show the
  // board or the front end leave out.
  static constexpr int kDiceLayer = 8;
  static void NameLayers();

  // Names the game's layers, builds the root in the active scene and returns
  // its controller.
  static AppController* Create();
};

}  // namespace Vesko
