// Texts that reach the program from outside when it starts or is opened:
// an invitation ("+lobby 1234", from the platform or the command line), a
// deep link, and the cross-play configuration file. The first byte picks
// which. Each is taken or refused without a fault, and what is taken is
// what the reader promises.

#include <cctype>
#include <cstdint>
#include <string>

#include "app/AppController.h"
#include "app/DeepLinkController.h"
#include "app/GameInviteController.h"
#include "app/platforms/CrossPlayConfig.h"
#include "engine/json/Archive.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Init();
  if (size == 0) return 0;
  const std::string text(Fuzz::Text(data + 1, size - 1));
  switch (data[0] % 3) {
    case 0: {
      const auto code = Vesko::GameInviteController::ParseInvitation(text);
      if (code) {
        if (code->size() != 4) Fuzz::Fail("a room code is not four characters");
        for (const char c : *code)
          if (!std::isdigit(static_cast<unsigned char>(c))) Fuzz::Fail("a room code is not decimal digits");
        const std::string invitation = std::string(Vesko::GameInviteController::kInviteKeyword) + " " + *code;
        if (text.rfind(invitation, 0) != 0 || (text.size() > invitation.size() && text[invitation.size()] != ' '))
          Fuzz::Fail("a room code was taken from text that is no invitation to it");
      }
      break;
    }
    case 1: {
      Vesko::DeepLinkController links(Vesko::AppController::kDeepLinkScheme);
      links.Enable(true);
      links.OnDeepLinkActivated(text);
      links.CheckForDeepLinks();
      if (!links.PendingDeepLink().empty()) Fuzz::Fail("a deep link stays pending while polling is on");
      break;
    }
    case 2: {
      try {
        const auto config = Qzt::Platforms::CrossPlayConfig::Read(text);
        for (const int platform : config.EnabledPlatforms)
          if (!config.IsEnabledOn(platform)) Fuzz::Fail("a listed platform is not enabled");
      } catch (const Engine::Json::Error&) {
        // The file's own refusal, which the caller logs.
      }
      break;
    }
  }
  return 0;
}
