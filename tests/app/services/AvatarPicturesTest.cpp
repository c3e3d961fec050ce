// The pictures of avatar providers: the extra data each kind fills in, the
// shared picture cache, a seat's icon, the new-avatar event, and the
// pictures that other devices supply (downloads and Base64 text), which are
// fetched only from the avatar catalogue and only up to a size.

#include <gtest/gtest.h>

#include "../AppTestSupport.h"
#include "app/services/AvatarCache.h"
#include "app/services/AvatarPictures.h"
#include "app/services/GameCoreAvatarPictures.h"
#include "app/services/NewAvatarListener.h"
#include "app/services/PlatformAvatarPictures.h"
#include "core/logging/M.h"
#include "engine/codec/Base64.h"
#include "engine/net/Http.h"
#include "engine/ui/events/SdlTextInput.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/PlayerData.h"
#include "game/state/StateTypes.h"
#include "game/state/avatar/AvatarTypes.h"
#include "game/state/avatar/GameCoreAvatarProvider.h"
#include "game/state/avatar/PlatformAvatarProvider.h"
#include "game/state/avatar/VanityItemAvatarProvider.h"
#include "support/PumpUntil.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

namespace {

using Qzt::Avatar::AvatarCache;
using Qzt::Avatar::AvatarProvider;
using Qzt::Platforms::Platform;
using Vesko::AvatarPictures;
using Vesko::GameCoreAvatarPictures;
using Vesko::GameCoreAvatarProvider;
using Vesko::PlatformAvatarPictures;
using Vesko::PlatformAvatarProvider;
using Vesko::VanityItemAvatarProvider;

// Each test starts with an empty picture cache and a scripted platform whose answers it sets
// through the platform pointer. The usual path under test runs from a provider's id to the cache,
// then to the platform or to the extra data another device sent, and a picture that passes the
// checks ends in the cache under that id.
class AvatarPicturesTest : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::Init();
    // The tests below hand JSON with a $type name to AvatarProvider::Deserialize, so the types are
    // registered before a test body runs.
    Vesko::RegisterAvatarTypes();
    AvatarPictures::Install();
    Vesko::Data::RegisterStateTypes();
    // The first picture stored under an id wins, so one left by an earlier test would hide the
    // picture that a test here stores under the same id.
    AvatarCache::Clear();
    auto scripted = std::make_unique<AppTesting::ScriptedPlatform>();
    // The raw pointer is taken before the move, as the unique_ptr is empty afterwards.
    platform = scripted.get();
    Platform::ResetForTests(std::move(scripted));
  }
  void TearDown() override {
    Platform::ResetForTests();
    AvatarCache::Clear();
  }

  // PNG data contains zero bytes, so the string is built with an explicit length; from the pointer
  // alone it would end at the first zero.
  static std::string Png(int width, int height) {
    const Engine::Bytes png = AppTesting::Picture(width, height)->EncodeToPNG();
    return std::string(reinterpret_cast<const char*>(png.data()), png.size());
  }

  // Borrowed from Platform. It dangles as soon as a test calls Platform::ResetForTests, so a test
  // that swaps the platform must not use it afterwards.
  AppTesting::ScriptedPlatform* platform = nullptr;
};

TEST_F(AvatarPicturesTest, EachKindFillsTheExtraDataAnotherDeviceNeeds) {
  // This kind gets no extra data at all: the id is what another device receives.
  VanityItemAvatarProvider vanity("Avatar_Owl");
  AvatarPictures::CacheExtraData(vanity);
  EXPECT_FALSE(vanity.ExtraData().has_value());

  PlatformAvatarProvider social("orbix-42");
  // The address is scripted first because CacheExtraData asks the platform during the call; the
  // provider then carries the address, not the picture.
  platform->avatarUrls["orbix-42"] = "https://avatars.example/42.png";
  AvatarPictures::CacheExtraData(social);
  EXPECT_EQ(social.ExtraData(), "https://avatars.example/42.png");

  GameCoreAvatarProvider console("console-7");
  // Here the picture itself becomes the extra data: sprite, PNG bytes, then Base64 text. Decoding
  // the text has to give back exactly the PNG of the scripted texture.
  platform->avatars["console-7"] = AppTesting::SpriteOf(AppTesting::Picture(4, 4));
  AvatarPictures::CacheExtraData(console);
  ASSERT_TRUE(console.ExtraData().has_value());
  const auto decoded = Engine::Base64::Decode(*console.ExtraData());
  ASSERT_TRUE(decoded.has_value());
  // Compared inside EXPECT_TRUE, so a failure does not print two whole byte arrays.
  EXPECT_TRUE(*decoded == platform->avatars["console-7"]->texture()->EncodeToPNG());

  // From here no platform is installed and the fixture's pointer is stale. The provider below uses
  // a new id, and a missing platform costs a warning and leaves the extra data unset.
  Platform::ResetForTests();
  PlatformAvatarProvider offline("orbix-43");
  Testing::LogCapture log;
  AvatarPictures::CacheExtraData(offline);
  EXPECT_FALSE(offline.ExtraData().has_value());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no platform"));
}

TEST_F(AvatarPicturesTest, OneCacheForEveryKindAndTheFirstPictureWins) {
  auto first = AppTesting::SpriteOf(AppTesting::Picture(2, 2));
  auto second = AppTesting::SpriteOf(AppTesting::Picture(3, 3));
  AvatarCache::Store("shared", first);
  AvatarCache::Store("shared", second);
  // Shared pointers compare by identity, so this asks for the very sprite stored first and not for
  // one that looks the same.
  EXPECT_EQ(AvatarCache::Get("shared"), first);
  // The platform now offers the second sprite for the same id. Both kinds still return the first,
  // so the cache is asked before the platform and its key does not include the provider's kind.
  platform->avatars["shared"] = second;
  EXPECT_EQ(AvatarPictures::GetSprite(PlatformAvatarProvider("shared"), "frontend"), first);
  EXPECT_EQ(AvatarPictures::GetSprite(GameCoreAvatarProvider("shared"), "frontend"), first);

  // A picture that the platform gives is cached under the provider's id.
  platform->avatars["fresh"] = second;
  EXPECT_EQ(AvatarPictures::GetSprite(PlatformAvatarProvider("fresh"), "frontend"), second);
  EXPECT_EQ(AvatarCache::Get("fresh"), second);
  // A missing picture gives null and leaves no entry. A stored null would count as an answer and
  // keep the picture from being shown once the platform has it.
  EXPECT_EQ(AvatarPictures::GetSprite(PlatformAvatarProvider("missing"), "frontend"), nullptr);
  EXPECT_FALSE(AvatarCache::Contains("missing")) << "nothing cached while the platform is still fetching";
}

TEST_F(AvatarPicturesTest, ASeatsIconIsItsAvatarsPicture) {
  using Vesko::Data::PlayerData;
  auto gameData = std::make_shared<Vesko::Data::GameData>();
  auto ada = std::make_shared<PlayerData>("ada", Vesko::Data::EPlayerType::Human, "Ada", "ada", std::nullopt, std::nullopt);
  auto bo = std::make_shared<PlayerData>("bo", Vesko::Data::EPlayerType::Human, "Bo", "bo", std::nullopt, std::nullopt);
  ASSERT_TRUE(gameData->ACTION_SetPlayers({ada, bo}));
  // Ada alone gets customisation data; Bo stays without it to cover the seat that has no avatar.
  ada->ACTION_SetCustomisationData(std::make_shared<Vesko::Data::PlayerCustomisationData>(
      "BaseViriSheet", "BaseCardBack", "BaseDice", std::make_shared<PlatformAvatarProvider>("ada-avatar")));
  auto picture = AppTesting::SpriteOf(AppTesting::Picture(2, 2));
  // The avatar's id differs from the seat's id on purpose. PlayerIcon has to go from seat "ada" to
  // its customisation data, to the provider and to "ada-avatar"; a lookup by seat id would find no
  // picture.
  platform->avatars["ada-avatar"] = picture;
  const Vesko::Logic::GameContext context(gameData, nullptr);
  EXPECT_EQ(AvatarPictures::PlayerIcon(context, "ada", "ingame"), picture);
  // A seat without an avatar, or no seat.
  EXPECT_EQ(AvatarPictures::PlayerIcon(context, "bo", "ingame"), nullptr);
  EXPECT_EQ(AvatarPictures::PlayerIcon(context, "nobody", "ingame"), nullptr);
  // A default context has no match state, and the icon is again null, so callers have one result
  // to handle for a missing state, seat or avatar.
  EXPECT_EQ(AvatarPictures::PlayerIcon(Vesko::Logic::GameContext(), "ada", "ingame"), nullptr) << "no match state";
}

TEST_F(AvatarPicturesTest, AListenerPassesOnTheNewAvatarEvent) {
  // Declared outside the inner scope because the callback refers to it, and because its size is
  // checked again after the listener is gone.
  std::vector<std::string> seen;
  {
    // The listener joins the platform's event when it is constructed and leaves it when destroyed,
    // so the inner scope sets how long it listens.
    Vesko::NewAvatarListener listener;
    listener.OnAvatarSpriteDownloaded.Add([&](const std::string& id) { seen.push_back(id); });
    platform->RaiseNewAvatar("someone-else");
    EXPECT_EQ(seen, (std::vector<std::string>{"someone-else"})) << "whatever the id";
  }
  platform->RaiseNewAvatar("after");
  EXPECT_EQ(seen.size(), 1u) << "a destroyed listener has left the event";
  // A listener that outlives its platform does not touch the old one.
  auto orphan = std::make_unique<Vesko::NewAvatarListener>();
  // This destroys the platform whose event the orphan joined, and the listener goes afterwards.
  // Its destructor must notice the change and not unsubscribe from an object that no longer
  // exists; the test passes by not crashing.
  Platform::ResetForTests(std::make_unique<AppTesting::ScriptedPlatform>());
  orphan.reset();
}

TEST_F(AvatarPicturesTest, PeerUrlsOutsideTheCatalogueAreNeverFetched) {
  platform->GetAvatarCatalogue().AddAllowedPrefix("https://avatars.example/pictures");
  // The counter runs for the whole process, so the test compares it with its value from before and
  // not with zero.
  const std::size_t sent = Engine::Net::Http::SentCount();
  Testing::LogCapture log;
  // The addresses differ from the allowed one in scheme, host, folder, kind of scheme and, last,
  // in what follows the folder name. The last one begins with the complete allowed text, so a bare
  // "starts with" test would accept it.
  for (const char* url : {"http://avatars.example/pictures/1.png", "https://evil.example/pictures/1.png",
                          "https://avatars.example/other/1.png", "file:///etc/passwd",
                          "https://avatars.example/pictures@evil.example/1.png"}) {
    const std::string json = std::string(R"({"$type":"Vesko.PlatformAvatarProvider, Vesko","m_AvatarId":"peer",)") +
                             R"("m_ExtraData":")" + url + R"("})";
    // A refused picture does not make the provider unreadable: the avatar still arrives, just
    // without its picture.
    EXPECT_NE(AvatarProvider::Deserialize(json), nullptr) << url;
  }
  EXPECT_EQ(Engine::Net::Http::SentCount(), sent);
  // One warning for each of the five addresses, so none is dropped in silence.
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 5);
  EXPECT_TRUE(log.Contains("not an https picture of the avatar catalogue"));
  EXPECT_FALSE(AvatarCache::Contains("peer"));
}

TEST_F(AvatarPicturesTest, TheCatalogueUrlOfTheIdIsPreferredAndAFailedDownloadCachesNothing) {
  Testing::StubServer server;
  // The picture on the server is valid, so the download can fail only in the connection and not in
  // the checks on its content.
  server.Reply("/a.png", 200, Png(8, 8), "image/png");
  // TLS against a plain HTTP server fails: the error path of a download.
  const std::string catalogueUrl = "https://127.0.0.1:" + std::to_string(server.Port()) + "/a.png";
  platform->GetAvatarCatalogue().SetAvatarUrl("peer", catalogueUrl);
  // The address the catalogue holds for an id beats the one a peer sent for it, even though both
  // are https.
  EXPECT_EQ(PlatformAvatarPictures::ResolveDownloadUrl("peer", "https://elsewhere.example/x.png"), catalogueUrl);

  Testing::LogCapture log;
  const std::size_t sent = Engine::Net::Http::SentCount();
  auto provider = AvatarProvider::Deserialize(
      R"({"$type":"Vesko.PlatformAvatarProvider, Vesko","m_AvatarId":"peer","m_ExtraData":"https://elsewhere.example/x.png"})");
  ASSERT_NE(provider, nullptr);
  // Exactly one request: the catalogue's address is tried, and its failure does not lead to a
  // second try at the peer's address.
  EXPECT_EQ(Engine::Net::Http::SentCount(), sent + 1);
  // Waiting for the active count to reach zero lets the transfer end; the extra pump after it runs
  // work still queued for the main thread, so the log and cache are settled before they are read.
  ASSERT_TRUE(Testing::PumpUntil([] { return Engine::Net::Http::ActiveCount() == 0; }));
  Engine::MainThread::Pump();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "not downloaded from '" + catalogueUrl + "'"));
  EXPECT_FALSE(AvatarCache::Contains("peer"));
}

TEST_F(AvatarPicturesTest, DownloadsAreCappedAndCheckedBeforeTheyAreCached) {
  // The five answers fail at different stages. huge.png is one byte over the byte limit; wide.png
  // is a real PNG one pixel high and one pixel too wide, so it is small in bytes and reaches the
  // check on dimensions; text.png arrives in full but does not decode.
  Testing::StubServer server;
  server.Reply("/ok.png", 200, Png(16, 8), "image/png");
  server.Reply("/missing.png", 404, "no", "text/plain");
  server.Reply("/huge.png", 200, std::string(AvatarPictures::kMaxImageBytes + 1, 'x'), "image/png");
  server.Reply("/wide.png", 200, Png(AvatarPictures::kMaxImageDimension + 1, 1), "image/png");
  server.Reply("/text.png", 200, "<html>not a picture</html>", "text/html");
  struct Case {
    const char* id;
    const char* path;
    bool cached;
    const char* reason;
  } cases[] = {{"ok", "/ok.png", true, ""},
               {"missing", "/missing.png", false, "NotFound"},
               {"huge", "/huge.png", false, "not downloaded"},
               {"wide", "/wide.png", false, "larger than"},
               {"text", "/text.png", false, "not an image"}};
  for (const Case& c : cases) {
    // A new capture for each case, so a reason logged for an earlier picture cannot satisfy this
    // one.
    Testing::LogCapture log;
    // DownloadPicture takes the address as given. The catalogue's rules apply in the step before
    // it, which is why the stub server's address can be used here.
    ASSERT_TRUE(PlatformAvatarPictures::DownloadPicture(c.id, server.Url(c.path)));
    // Repeated at once, while the first request is still active, so the refusal comes from the
    // download in progress and not from a cached picture.
    EXPECT_FALSE(PlatformAvatarPictures::DownloadPicture(c.id, server.Url(c.path))) << "one download per id at a time";
    ASSERT_TRUE(Testing::PumpUntil([] { return Engine::Net::Http::ActiveCount() == 0; }));
    Engine::MainThread::Pump();
    EXPECT_EQ(AvatarCache::Contains(c.id), c.cached) << c.id;
    if (!c.cached) EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.reason)) << c.id;
  }
  // The sprite comes from the first case and is still there after four failures under other ids.
  auto sprite = AvatarCache::Get("ok");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture()->width(), 16);
  EXPECT_FLOAT_EQ(sprite->normalizedPivot().x, 0.0f) << "lower-left pivot";
  EXPECT_FLOAT_EQ(sprite->normalizedPivot().y, 0.0f);
}

TEST_F(AvatarPicturesTest, ConsolePicturesTravelAsBase64AndAreCheckedOnArrival) {
  auto picture = AppTesting::SpriteOf(AppTesting::Picture(5, 3));
  // Unequal sides, so swapped width and height would show when the picture is rebuilt.
  platform->avatars["console-user"] = picture;
  GameCoreAvatarProvider sender("console-user");
  {
    Testing::LogCapture log;
    // Has to come before Serialize: it puts the picture's text into the provider, and without it
    // the JSON would carry no picture.
    AvatarPictures::CacheExtraData(sender);
    EXPECT_TRUE(log.Contains("Game core avatar cached"));
  }
  const std::string json = AvatarProvider::Serialize(sender);

  // Another device reads it: the picture is rebuilt from the text.
  Platform::ResetForTests(std::make_unique<AppTesting::ScriptedPlatform>());
  // The new platform has no pictures scripted. Reading the JSON is enough to rebuild the sprite
  // and cache it; no call for the sprite is needed first.
  ASSERT_NE(AvatarProvider::Deserialize(json), nullptr);
  auto rebuilt = AvatarCache::Get("console-user");
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(rebuilt->texture()->width(), 5);
  // Pixels count from zero, so (4, 2) is the far corner of the 5 by 3 picture, where a wrong row
  // length or a cut-off row would be seen.
  EXPECT_EQ(rebuilt->texture()->GetPixel(4, 2), picture->texture()->GetPixel(4, 2));
  // Pictures from Base64 text are pivoted at their centre, unlike downloaded ones, which use the
  // lower-left corner.
  EXPECT_FLOAT_EQ(rebuilt->normalizedPivot().x, 0.5f);
  EXPECT_FLOAT_EQ(rebuilt->pixelsPerUnit(), 100.0f);

  // The too long text is valid Base64, so its length alone can refuse it. (n + 2) / 3 * 4 is the
  // length that n bytes encode to, and 4 more characters add one group: for a limit of 10 bytes
  // that is 16 characters, then 20.
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  } cases[] = {
      {"not Base64", "@@@@", "not Base64"},
      {"not an image", Engine::Base64::EncodeText("plain words"), "not an image"},
      {"too long", std::string((AvatarPictures::kMaxImageBytes + 2) / 3 * 4 + 4, 'A'), "allowed"},
      {"too large an image", Engine::Base64::EncodeText(Png(AvatarPictures::kMaxImageDimension + 1, 1)), "larger than"},
  };
  for (const Case& c : cases) {
    Testing::LogCapture log;
    // The case's name serves as the avatar id, so each refusal is checked against its own cache
    // entry.
    EXPECT_FALSE(GameCoreAvatarPictures::CachePictureFromExtraData(c.name, c.text)) << c.name;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.reason)) << c.name;
    EXPECT_FALSE(AvatarCache::Contains(c.name)) << c.name;
  }
}

TEST_F(AvatarPicturesTest, LinuxPlatformIsInert) {
  // The fixture's scripted platform has to go first, since Init would otherwise keep it and the
  // Linux one would not be installed.
  Platform::ResetForTests();
  Testing::LogCapture log;
  EXPECT_NE(Platform::Init<Vesko::Platforms::LinuxPlatform>(), nullptr);
  // The second Init logs an error but still returns a usable pointer, the binding that was there
  // before.
  EXPECT_NE(Platform::Init<Vesko::Platforms::LinuxPlatform>(), nullptr) << "the first binding stays";
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "already installed"));
  Platform* binding = Platform::Get();
  EXPECT_EQ(binding->GetUserId(), "");
  EXPECT_EQ(binding->GetDisplayName(), "");
  EXPECT_EQ(binding->GetAvatar("x"), nullptr);
  EXPECT_FALSE(binding->GetAvatarUrl("x").has_value());
  EXPECT_TRUE(binding->CrossplayEnabled());
  EXPECT_FALSE(binding->HasPendingNativeLobbyEvents());
  EXPECT_EQ(binding->ProfanityFilter("words", Platform::EFilterTextContext::Name, "u"), "words");
  // One flag for all lobby callbacks, checked after the tick, so an answer given during the calls
  // or on the next tick would both be caught.
  bool called = false;
  binding->CreateNativeFriendLobby("1234", 6, [&](const std::string&) { called = true; },
                                 [&](const std::string&) { called = true; });
  binding->JoinNativeFriendLobby("s", 2, 6, [&](const std::string&) { called = true; }, nullptr);
  binding->MetPlayer("Android", "acc");
  binding->LockNativeFriendLobby(2, 6);
  binding->UnlockNativeFriendLobby(2, 6);
  binding->ExitNativeFriendLobby();
  binding->Tick(0.016f);
  EXPECT_FALSE(called);
  EXPECT_TRUE(binding->GetAvatarCatalogue().Empty());
  // With an empty catalogue nothing is ever fetched.
  const std::size_t sent = Engine::Net::Http::SentCount();
  // The address is https, yet no request goes out: an empty catalogue allows nothing, so the
  // default is to refuse. The returned provider is ignored because the request count is what
  // matters.
  AvatarProvider::Deserialize(
      R"({"$type":"Vesko.PlatformAvatarProvider, Vesko","m_AvatarId":"p","m_ExtraData":"https://a.example/p.png"})");
  EXPECT_EQ(Engine::Net::Http::SentCount(), sent);
}

// The desktop has no share sheet: a shared text lands on the clipboard
// (the process's own one in a headless run) and in the log.
TEST_F(AvatarPicturesTest, LinuxPlatformSharesTextToTheClipboard) {
  Platform::ResetForTests();
  Platform* binding = Platform::Init<Vesko::Platforms::LinuxPlatform>();
  // The clipboard text is process-wide too, so it is reset before the check and again at the end
  // to keep the shared text out of other tests.
  Engine::UI::SdlTextInput::ResetForTests();
  Testing::LogCapture log;
  binding->ShowShareSheet("Join room QX7K");
  EXPECT_EQ(Engine::UI::SdlTextInput::clipboard(), "Join room QX7K");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Join room QX7K"));
  Engine::UI::SdlTextInput::ResetForTests();
}

// The catalogue is a plain object here, so the test needs neither the fixture nor an installed
// platform.
TEST(AvatarCatalogue, WhichUrlsBelongToIt) {
  Qzt::Platforms::AvatarCatalogue catalogue;
  Testing::LogCapture log;
  catalogue.AddAllowedPrefix("http://plain.example/");
  catalogue.AddAllowedPrefix("https://cdn.example");
  catalogue.AddAllowedPrefix("https://img.example/avatars");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not an https location"));
  // An address set for an id belongs to the catalogue by exact match. It opens neither its host
  // nor its folder, so another.png beside it is refused.
  catalogue.SetAvatarUrl("id1", "https://other.example/exact.png");
  // Dots count only where they form a whole path segment. "..", "%2e%2e" and ".%2E" climb and are
  // refused; "..png" is an ordinary file name, "x/./1.png" stays in its folder, and "../x" after a
  // question mark belongs to the query and not to the path.
  struct Case {
    const char* url;
    bool belongs;
  } cases[] = {
      {"https://cdn.example/a.png", true},
      {"https://cdn.example.evil.org/a.png", false},
      {"https://img.example/avatars/1.png", true},
      {"https://img.example/avatars/../secret", false},
      // Every spelling of a climb a client resolves.
      {"https://img.example/avatars/..", false},
      {"https://img.example/avatars/..?size=2", false},
      {"https://img.example/avatars/..#top", false},
      {"https://img.example/avatars/%2e%2e/secret", false},
      {"https://img.example/avatars/.%2E/secret", false},
      {"https://img.example/avatars/./../secret", false},
      {"https://img.example/avatars/x/./1.png", true},
      {"https://img.example/avatars/..png", true},
      {"https://img.example/avatars/a.b/1.png?next=../x", true},
      {"https://img.example/other/1.png", false},
      {"https://img.example/avatars-other/1.png", false},
      {"http://img.example/avatars/1.png", false},
      {"http://plain.example/a.png", false},
      {"https://img.example/avatars/x@evil.org/1.png", false},
      {"https://other.example/exact.png", true},
      {"https://other.example/another.png", false},
  };
  for (const Case& c : cases) EXPECT_EQ(catalogue.IsCatalogueUrl(c.url), c.belongs) << c.url;
  EXPECT_EQ(catalogue.GetAvatarUrl("id1"), "https://other.example/exact.png");
  EXPECT_FALSE(catalogue.GetAvatarUrl("id2").has_value());
}

}  // namespace
