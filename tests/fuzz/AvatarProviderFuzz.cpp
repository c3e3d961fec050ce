// Avatar providers as seats carry them in peers' messages and saves, and the
// pictures they bring: the first byte picks a provider's JSON (read, written
// and read again, its extra data taken as the application takes it) or a
// picture's bytes (decoded within the size caps).

#include <cstdint>
#include <cstring>
#include <string>

#include "app/Platform.h"
#include "app/services/AvatarCache.h"
#include "app/services/AvatarImage.h"
#include "app/services/AvatarPictures.h"
#include "app/services/GameCoreAvatarPictures.h"
#include "app/services/PlatformAvatarPictures.h"
#include "engine/assets/Texture2D.h"
#include "game/state/avatar/AvatarProvider.h"
#include "game/state/avatar/GameCoreAvatarProvider.h"
#include "game/state/avatar/PlatformAvatarProvider.h"
#include "support/FuzzSupport.h"

using Qzt::Avatar::AvatarProvider;

namespace {

constexpr const char* kCataloguePrefix = "https://img.example/avatars/";

void ReadProvider(const std::string& text) {
  const auto provider = AvatarProvider::Deserialize(text);
  if (!provider) return;
  const std::string written = AvatarProvider::Serialize(*provider);
  const auto again = AvatarProvider::Deserialize(written);
  if (!again) Fuzz::Fail("a provider's own JSON does not read back");
  if (!again->Equals(*provider) || again->ExtraData() != provider->ExtraData())
    Fuzz::Fail("a provider reads back as another");
  if (AvatarProvider::Serialize(*again) != written) Fuzz::Fail("a provider's JSON changes on a second trip");
  if (!provider->ExtraData()) return;
  // As AvatarPictures::OnProviderRead takes it, short of starting a download.
  if (dynamic_cast<const Vesko::GameCoreAvatarProvider*>(provider.get())) {
    (void)Vesko::GameCoreAvatarPictures::CachePictureFromExtraData("fuzz", *provider->ExtraData());
    Qzt::Avatar::AvatarCache::Clear();
  } else if (dynamic_cast<const Vesko::PlatformAvatarProvider*>(provider.get())) {
    (void)Vesko::PlatformAvatarPictures::ResolveDownloadUrl(provider->AvatarId(), *provider->ExtraData());
    // The catalogue's check of a peer's URL: nothing it admits leaves the folder.
    static const Qzt::Platforms::AvatarCatalogue catalogue = [] {
      Qzt::Platforms::AvatarCatalogue c;
      c.AddAllowedPrefix(kCataloguePrefix);
      return c;
    }();
    const std::string& url = *provider->ExtraData();
    if (catalogue.IsCatalogueUrl(url)) {
      if (url.rfind(kCataloguePrefix, 0) != 0) Fuzz::Fail("a URL outside the catalogue is admitted");
      const std::string path = url.substr(0, url.find_first_of("?#"));
      for (const char* climb : {"/..", "/.%2e", "/%2e.", "/%2e%2e", "/.%2E", "/%2E.", "/%2E%2E", "/%2e%2E", "/%2E%2e"}) {
        const std::size_t at = path.find(climb);
        const std::size_t after = at == std::string::npos ? at : at + std::strlen(climb);
        if (at != std::string::npos && (after == path.size() || path[after] == '/'))
          Fuzz::Fail("a catalogue URL climbs out of its folder");
      }
    }
  }
}

void DecodePicture(Engine::ByteView bytes) {
  std::string error;
  const auto texture = Qzt::Avatar::AvatarImage::Decode(bytes, Vesko::AvatarPictures::kMaxImageBytes,
                                                        Vesko::AvatarPictures::kMaxImageDimension, error);
  if (!texture) {
    if (error.empty()) Fuzz::Fail("a refused picture says nothing about why");
    return;
  }
  if (texture->width() <= 0 || texture->height() <= 0 || texture->width() > Vesko::AvatarPictures::kMaxImageDimension ||
      texture->height() > Vesko::AvatarPictures::kMaxImageDimension)
    Fuzz::Fail("a picture beyond the size cap was decoded");
}

}  // namespace

// Set up before the first input, so that the fuzzer's time-out counts only
// the inputs (loading the content takes seconds under the sanitizers).
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  Fuzz::Content();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)Fuzz::Content();
  if (size == 0) return 0;
  if (data[0] % 2 == 0) {
    ReadProvider(std::string(Fuzz::Text(data + 1, size - 1)));
  } else {
    DecodePicture(Engine::ByteView(data + 1, size - 1));
  }
  return 0;
}
