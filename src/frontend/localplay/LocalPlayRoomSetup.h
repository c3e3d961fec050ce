#pragma once
// What a local-play device publishes once it has joined its room: every
// device its progress mark "FeedbackActionId" = 0; the main screen also the
// room's "CaseFileProgress" (its case-file progress, gzip and Base64), which
// the phones' case-file screens read, and "PlatformType", the platform the
// phones name while they wait for it. The desktop main screen writes
// "Steam", so the phones wait for the PC.

#include <optional>
#include <string>

namespace Qzt::Network {
class IMultiplayerController;
}
namespace Qzt::Storage {
class SaveData;
}

namespace Vesko::LocalPlay {

class LocalPlayRoomSetup {
public:
  static constexpr const char* kLogChannel = "LocalPlayRoomSetup";
  static constexpr const char* kCaseFileProgressProperty = "CaseFileProgress";
  static constexpr const char* kPlatformTypeProperty = "PlatformType";
  // The room service's limit on one property's text.
  static constexpr std::size_t kMaxPropertyText = 16 * 1024;

  // The platform type the main screen publishes ("Steam").
  static std::string PublishedPlatformType();
  // The case-file progress as published, or none (logged) when it is longer
  // than the room service takes.
  static std::optional<std::string> CaseFileProgressProperty(const Qzt::Storage::SaveData& saveData);

  // After a successful join. saveData: the player's store (none: no
  // progress is published).
  static void OnJoined(Qzt::Network::IMultiplayerController& controller, bool mainScreen,
                       const Qzt::Storage::SaveData* saveData);
  // The same with the application's controller and store, as the
  // application's type says (the companion is a phone).
  static void OnJoined();
};

}  // namespace Vesko::LocalPlay
