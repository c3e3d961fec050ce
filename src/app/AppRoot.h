#pragma once
// The application's root as the program's scene holds it: the object
// "AppController" with the children the controller finds when it is created
// (the two UI event systems), then the controller itself, whose creation
// builds every service. Parts that come with later work are added here as
// further children, before the controller.

namespace Vesko {

class AppController;

class AppRoot {
public:
  static constexpr const char* kRootName = "AppController";

  // Builds the root in the active scene and returns its controller.
  static AppController* Create();
};

}  // namespace Vesko
