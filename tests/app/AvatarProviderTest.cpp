// Avatar providers: their JSON by kind, equality, the shared picture cache,
// and the pictures that other devices supply (downloads and Base64 text),
// which are fetched only from the avatar catalogue and only up to a size.

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/services/AvatarCache.h"
#include "app/services/AvatarTypes.h"
#include "app/services/GameCoreAvatarProvider.h"
#include "app/services/PlatformAvatarProvider.h"
#include "app/services/VanityItemAvatarProvider.h"
#include "core/logging/M.h"
#include "engine/codec/Base64.h"
#include "engine/net/Http.h"
#include "engine/ui/events/SdlTextInput.h"
#include "game/state/StateTypes.h"
#include "support/PumpUntil.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

namespace {

using Qzt::Avatar::AvatarCache;
using Qzt::Avatar::AvatarProvider;
using Qzt::Platforms::Platform;
using Vesko::GameCoreAvatarProvider;
using Vesko::PlatformAvatarProvider;
using Vesko::VanityItemAvatarProvider;

// Each test starts with an empty picture cache and a fresh scripted platform. Both are reached
// through static calls and outlive a single test, so they are reset on the way in and on the way
// out.
class AvatarProviderTest : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::Init();
    Vesko::RegisterAvatarTypes();
    Vesko::Data::RegisterStateTypes();
    AvatarCache::Clear();
    auto scripted = std::make_unique<AppTesting::ScriptedPlatform>();
    // Taken before the move, because the platform registry owns the object from then on. The
    // pointer must not be used once a test installs another platform.
    platform = scripted.get();
    Platform::ResetForTests(std::move(scripted));
  }
  void TearDown() override {
    Platform::ResetForTests();
    AvatarCache::Clear();
  }

  // Encodes a generated picture as the body of a stub reply. The length is passed along because
  // PNG data contains zero bytes, at which a plain C string would end.
  static std::string Png(int width, int height) {
    const Engine::Bytes png = AppTesting::Picture(width, height)->EncodeToPNG();
    return std::string(reinterpret_cast<const char*>(png.data()), png.size());
  }

  AppTesting::ScriptedPlatform* platform = nullptr;
};

TEST_F(AvatarProviderTest, EachKindRoundTripsThroughItsTypeName) {
  VanityItemAvatarProvider vanity("Avatar_Owl");
  PlatformAvatarProvider social("orbix-42");
  // The scripted answer has to be in place before CacheExtraData, which asks the platform for it.
  // The console provider below needs its sprite in the same way.
  platform->avatarUrls["orbix-42"] = "https://avatars.example/42.png";
  social.CacheExtraData();
  GameCoreAvatarProvider console("console-7");
  platform->avatars["console-7"] = AppTesting::SpriteOf(AppTesting::Picture(4, 4));
  console.CacheExtraData();
  // Without this guard a console provider with no picture would still round-trip, with null as its
  // extra data, and the loop would prove nothing about Base64 text.
  ASSERT_TRUE(console.ExtraData().has_value());

  struct Case {
    const AvatarProvider* provider;
    const char* typeName;
  } cases[] = {{&vanity, "Vesko.VanityItemAvatarProvider, Vesko"},
               {&social, "Vesko.PlatformAvatarProvider, Vesko"},
               {&console, "Vesko.GameCoreAvatarProvider, Vesko"}};
  for (const Case& c : cases) {
    const std::string json = AvatarProvider::Serialize(*c.provider);
    // rfind with start position 0 can match only at index 0, so this tests how the JSON begins,
    // including the order of the fields. The extra data is left out here because it differs by
    // kind, and the failure message is cut to 120 characters as the picture text is long.
    EXPECT_EQ(json.rfind(std::string(R"({"$type":")") + c.typeName + R"(","m_AvatarId":")" + c.provider->AvatarId() +
                             R"(","m_ExtraData":)",
                         0),
              0u)
        << json.substr(0, 120);
    auto back = AvatarProvider::Deserialize(json);
    ASSERT_NE(back, nullptr) << c.typeName;
    EXPECT_EQ(back->JsonTypeName(), std::string(c.typeName));
    EXPECT_TRUE(*back == *c.provider);
    // Compared on its own, so the result does not hang on whether operator== looks at the extra
    // data.
    EXPECT_EQ(back->ExtraData(), c.provider->ExtraData());
    EXPECT_EQ(back->GetHashCode(), c.provider->GetHashCode());
    // Writing the copy again must give the same text, which also catches a field that is read but
    // not written back.
    EXPECT_EQ(AvatarProvider::Serialize(*back), json);
  }
  EXPECT_EQ(AvatarProvider::Serialize(vanity),
            R"({"$type":"Vesko.VanityItemAvatarProvider, Vesko","m_AvatarId":"Avatar_Owl","m_ExtraData":null})");
}

TEST_F(AvatarProviderTest, EqualityNeedsTheSameKindAndId) {
  EXPECT_TRUE(VanityItemAvatarProvider("a") == VanityItemAvatarProvider("a"));
  EXPECT_FALSE(VanityItemAvatarProvider("a") == VanityItemAvatarProvider("b"));
  // The ids match in this pair and the next, so only the kind can make them unequal.
  EXPECT_FALSE(VanityItemAvatarProvider("a") == PlatformAvatarProvider("a"));
  EXPECT_FALSE(PlatformAvatarProvider("a") == GameCoreAvatarProvider("a"));
}

TEST_F(AvatarProviderTest, TextThatIsNoProviderReadsAsNone) {
  EXPECT_EQ(AvatarProvider::Deserialize(""), nullptr);
  EXPECT_EQ(AvatarProvider::Deserialize("null"), nullptr);
  // The capture starts after the empty text and "null", so whether those two log is left open. The
  // four texts below are cut-off JSON, a type that is no provider, an unknown provider type and a
  // number as the id, and together they must log four errors.
  Testing::LogCapture log;
  EXPECT_EQ(AvatarProvider::Deserialize("{\"$type\":"), nullptr);
  EXPECT_EQ(AvatarProvider::Deserialize(R"({"$type":"Vesko.Data.GameData, Vesko"})"), nullptr);
  EXPECT_EQ(AvatarProvider::Deserialize(R"({"$type":"Vesko.SomeOtherProvider, Vesko","m_AvatarId":"x"})"), nullptr);
  EXPECT_EQ(AvatarProvider::Deserialize(R"({"$type":"Vesko.VanityItemAvatarProvider, Vesko","m_AvatarId":7})"),
            nullptr);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 4);
}

TEST_F(AvatarProviderTest, OneCacheForEveryKindAndTheFirstPictureWins) {
  auto first = AppTesting::SpriteOf(AppTesting::Picture(2, 2));
  auto second = AppTesting::SpriteOf(AppTesting::Picture(3, 3));
  AvatarCache::Store("shared", first);
  // A second Store under the same id is ignored: the 2x2 sprite stays and the 3x3 one is dropped.
  AvatarCache::Store("shared", second);
  EXPECT_EQ(AvatarCache::Get("shared"), first);
  // The platform now offers the other sprite for the same id, so getting the first one back shows
  // that the cache is consulted before the platform, for both kinds.
  platform->avatars["shared"] = second;
  EXPECT_EQ(PlatformAvatarProvider("shared").GetSprite("frontend"), first);
  EXPECT_EQ(GameCoreAvatarProvider("shared").GetSprite("frontend"), first);

  // A picture that the platform gives is cached under the provider's id.
  platform->avatars["fresh"] = second;
  EXPECT_EQ(PlatformAvatarProvider("fresh").GetSprite("frontend"), second);
  EXPECT_EQ(AvatarCache::Get("fresh"), second);
  // A null answer must not be stored. As the first entry wins, a cached null could keep out the
  // picture that arrives later.
  EXPECT_EQ(PlatformAvatarProvider("missing").GetSprite("frontend"), nullptr);
  EXPECT_FALSE(AvatarCache::Contains("missing")) << "nothing cached while the platform is still fetching";
}

TEST_F(AvatarProviderTest, PlatformProvidersPassOnTheNewAvatarEvent) {
  std::vector<std::string> seen;
  {
    // The inner scope ends the provider's life before the next event is raised, and its destructor
    // has to unsubscribe from the platform.
    PlatformAvatarProvider provider("mine");
    provider.OnAvatarSpriteDownloaded.Add([&](const std::string& id) { seen.push_back(id); });
    // The id differs from the provider's own on purpose: the event is passed on unfiltered, so a
    // listener has to compare ids itself.
    platform->RaiseNewAvatar("someone-else");
    EXPECT_EQ(seen, (std::vector<std::string>{"someone-else"})) << "whatever the id";
  }
  platform->RaiseNewAvatar("after");
  EXPECT_EQ(seen.size(), 1u) << "a destroyed provider has left the event";
  // A provider that outlives its platform does not touch the old one.
  auto orphan = std::make_unique<PlatformAvatarProvider>("orphan");
  // Replaces the platform that the orphan subscribed to, so the fixture's pointer is stale from
  // here on and the orphan's destructor runs against a changed platform.
  Platform::ResetForTests(std::make_unique<AppTesting::ScriptedPlatform>());
  orphan.reset();
}

TEST_F(AvatarProviderTest, PeerUrlsOutsideTheCatalogueAreNeverFetched) {
  platform->GetAvatarCatalogue().AddAllowedPrefix("https://avatars.example/pictures");
  // The counter covers the whole process and may already be above zero, so the tests compare it
  // with a starting value.
  const std::size_t sent = Engine::Net::Http::SentCount();
  Testing::LogCapture log;
  // One URL per way to miss the allowed prefix: wrong scheme, other host, other folder, a local
  // file, and a text that begins with the prefix but goes on with "@" where a "/" is needed.
  for (const char* url : {"http://avatars.example/pictures/1.png", "https://evil.example/pictures/1.png",
                          "https://avatars.example/other/1.png", "file:///etc/passwd",
                          "https://avatars.example/pictures@evil.example/1.png"}) {
    const std::string json = std::string(R"({"$type":"Vesko.PlatformAvatarProvider, Vesko","m_AvatarId":"peer",)") +
                             R"("m_ExtraData":")" + url + R"("})";
    // A refused picture does not cost the provider: it is still built with its id, and only the
    // fetch is left out.
    EXPECT_NE(AvatarProvider::Deserialize(json), nullptr) << url;
  }
  EXPECT_EQ(Engine::Net::Http::SentCount(), sent);
  // Five URLs, five warnings; the unchanged send counter shows that the check comes before the
  // request.
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 5);
  EXPECT_TRUE(log.Contains("not an https picture of the avatar catalogue"));
  EXPECT_FALSE(AvatarCache::Contains("peer"));
}

TEST_F(AvatarProviderTest, TheCatalogueUrlOfTheIdIsPreferredAndAFailedDownloadCachesNothing) {
  Testing::StubServer server;
  server.Reply("/a.png", 200, Png(8, 8), "image/png");
  // TLS against a plain HTTP server fails: the error path of a download.
  const std::string catalogueUrl = "https://127.0.0.1:" + std::to_string(server.Port()) + "/a.png";
  platform->GetAvatarCatalogue().SetAvatarUrl("peer", catalogueUrl);
  // A URL held by the catalogue for this id replaces the one the peer sent, even though the two
  // hosts differ.
  EXPECT_EQ(PlatformAvatarProvider::ResolveDownloadUrl("peer", "https://elsewhere.example/x.png"), catalogueUrl);

  Testing::LogCapture log;
  const std::size_t sent = Engine::Net::Http::SentCount();
  auto provider = AvatarProvider::Deserialize(
      R"({"$type":"Vesko.PlatformAvatarProvider, Vesko","m_AvatarId":"peer","m_ExtraData":"https://elsewhere.example/x.png"})");
  ASSERT_NE(provider, nullptr);
  // Reading the JSON is enough to start the download; no sprite has to be asked for first.
  EXPECT_EQ(Engine::Net::Http::SentCount(), sent + 1);
  ASSERT_TRUE(Testing::PumpUntil([] { return Engine::Net::Http::ActiveCount() == 0; }));
  // One more pump after the last request has ended, so that work still queued for the main thread
  // is done before the log and the cache are checked.
  Engine::MainThread::Pump();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "not downloaded from '" + catalogueUrl + "'"));
  EXPECT_FALSE(AvatarCache::Contains("peer"));
}

// Calls DownloadPicture directly, without the catalogue check that JSON goes through, which is why
// the stub server's plain HTTP address can be used here.
TEST_F(AvatarProviderTest, DownloadsAreCappedAndCheckedBeforeTheyAreCached) {
  Testing::StubServer server;
  server.Reply("/ok.png", 200, Png(16, 8), "image/png");
  server.Reply("/missing.png", 404, "no", "text/plain");
  // One byte over the limit, so the size alone must stop it; the body is never judged as a
  // picture.
  server.Reply("/huge.png", 200, std::string(AvatarProvider::kMaxImageBytes + 1, 'x'), "image/png");
  // One pixel too wide but a single row high, so the file stays small and it is the dimension
  // check that refuses it.
  server.Reply("/wide.png", 200, Png(AvatarProvider::kMaxImageDimension + 1, 1), "image/png");
  server.Reply("/text.png", 200, "<html>not a picture</html>", "text/html");
  struct Case {
    const char* id;
    const char* path;
    bool cached;
    // Part of the warning expected on refusal. It tells the causes apart, so a row cannot pass by
    // failing for another reason; the accepted row leaves it empty and it is not looked at.
    const char* reason;
  } cases[] = {{"ok", "/ok.png", true, ""},
               {"missing", "/missing.png", false, "NotFound"},
               {"huge", "/huge.png", false, "not downloaded"},
               {"wide", "/wide.png", false, "larger than"},
               {"text", "/text.png", false, "not an image"}};
  for (const Case& c : cases) {
    Testing::LogCapture log;
    ASSERT_TRUE(PlatformAvatarProvider::DownloadPicture(c.id, server.Url(c.path)));
    // Has to come before the pump: the first request for this id is still pending, and that is
    // what makes the second call return false.
    EXPECT_FALSE(PlatformAvatarProvider::DownloadPicture(c.id, server.Url(c.path))) << "one download per id at a time";
    ASSERT_TRUE(Testing::PumpUntil([] { return Engine::Net::Http::ActiveCount() == 0; }));
    Engine::MainThread::Pump();
    EXPECT_EQ(AvatarCache::Contains(c.id), c.cached) << c.id;
    if (!c.cached) EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.reason)) << c.id;
  }
  auto sprite = AvatarCache::Get("ok");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture()->width(), 16);
  // Downloaded pictures have their pivot at (0, 0), while those rebuilt from Base64 have 0.5 for
  // x, so the two paths must not be merged without keeping this difference.
  EXPECT_FLOAT_EQ(sprite->normalizedPivot().x, 0.0f) << "lower-left pivot";
  EXPECT_FLOAT_EQ(sprite->normalizedPivot().y, 0.0f);
}

TEST_F(AvatarProviderTest, ConsolePicturesTravelAsBase64AndAreCheckedOnArrival) {
  // Held by the test as well as by the platform's map, so it can still be compared after that
  // platform is replaced.
  auto picture = AppTesting::SpriteOf(AppTesting::Picture(5, 3));
  platform->avatars["console-user"] = picture;
  GameCoreAvatarProvider sender("console-user");
  {
    Testing::LogCapture log;
    sender.CacheExtraData();
    EXPECT_TRUE(log.Contains("Game core avatar cached"));
  }
  const std::string json = AvatarProvider::Serialize(sender);

  // Another device reads it: the picture is rebuilt from the text.
  Platform::ResetForTests(std::make_unique<AppTesting::ScriptedPlatform>());
  // The new platform has no avatars, so it cannot supply the picture itself. The result of
  // Deserialize is dropped because the effect of interest is the cache entry it leaves.
  ASSERT_NE(AvatarProvider::Deserialize(json), nullptr);
  auto rebuilt = AvatarCache::Get("console-user");
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(rebuilt->texture()->width(), 5);
  // The last column and row of the 5x3 picture, written by Picture as (4 * 7, 2 * 5, 90, 255) =
  // (28, 10, 90, 255). PNG is lossless, so the colours must be equal, and a flipped or cropped
  // picture would fail.
  EXPECT_EQ(rebuilt->texture()->GetPixel(4, 2), picture->texture()->GetPixel(4, 2));
  EXPECT_FLOAT_EQ(rebuilt->normalizedPivot().x, 0.5f);
  EXPECT_FLOAT_EQ(rebuilt->pixelsPerUnit(), 100.0f);

  struct Case {
    const char* name;
    // The "too long" text is one Base64 group over the limit. Base64 turns 3 bytes into 4
    // characters, rounded up: a limit of 10 bytes would give (10 + 2) / 3 * 4 = 16 characters, and
    // the extra 4 make 20.
    std::string text;
    const char* reason;
  } cases[] = {
      {"not Base64", "@@@@", "not Base64"},
      {"not an image", Engine::Base64::EncodeText("plain words"), "not an image"},
      {"too long", std::string((AvatarProvider::kMaxImageBytes + 2) / 3 * 4 + 4, 'A'), "allowed"},
      {"too large an image", Engine::Base64::EncodeText(Png(AvatarProvider::kMaxImageDimension + 1, 1)), "larger than"},
  };
  for (const Case& c : cases) {
    Testing::LogCapture log;
    // The case name doubles as the cache id, so each row checks an entry of its own.
    EXPECT_FALSE(GameCoreAvatarProvider::CachePictureFromExtraData(c.name, c.text)) << c.name;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.reason)) << c.name;
    EXPECT_FALSE(AvatarCache::Contains(c.name)) << c.name;
  }
}

TEST_F(AvatarProviderTest, LinuxPlatformIsInert) {
  // Removes the scripted platform first; Init keeps a binding that is already there and would not
  // install the real one.
  Platform::ResetForTests();
  Testing::LogCapture log;
  EXPECT_NE(Platform::Init<Vesko::Platforms::LinuxPlatform>(), nullptr);
  // A second Init still returns a platform, but logs an error in place of replacing the first.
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
  bool called = false;
  binding->CreateNativeFriendLobby("1234", 6, [&](const std::string&) { called = true; },
                                 [&](const std::string&) { called = true; });
  // The error callback may be null here, as this platform calls neither of them.
  binding->JoinNativeFriendLobby("s", 2, 6, [&](const std::string&) { called = true; }, nullptr);
  binding->MetPlayer("Android", "acc");
  binding->LockNativeFriendLobby(2, 6);
  binding->UnlockNativeFriendLobby(2, 6);
  binding->ExitNativeFriendLobby();
  binding->Tick(0.016f);
  // Neither success nor failure has been reported by now, even after a Tick, so a caller that
  // waits for one of the two would get no answer on this platform.
  EXPECT_FALSE(called);
  EXPECT_TRUE(binding->GetAvatarCatalogue().Empty());
  // With an empty catalogue nothing is ever fetched.
  const std::size_t sent = Engine::Net::Http::SentCount();
  AvatarProvider::Deserialize(
      R"({"$type":"Vesko.PlatformAvatarProvider, Vesko","m_AvatarId":"p","m_ExtraData":"https://a.example/p.png"})");
  EXPECT_EQ(Engine::Net::Http::SentCount(), sent);
}

// The desktop has no share sheet: a shared text lands on the clipboard
// (the process's own one in a headless run) and in the log.
TEST_F(AvatarProviderTest, LinuxPlatformSharesTextToTheClipboard) {
  Platform::ResetForTests();
  Platform* binding = Platform::Init<Vesko::Platforms::LinuxPlatform>();
  // Reset before and after, so the clipboard check cannot be met by text from an earlier test and
  // nothing is left for a later one.
  Engine::UI::SdlTextInput::ResetForTests();
  Testing::LogCapture log;
  binding->ShowShareSheet("Join room QX7K");
  EXPECT_EQ(Engine::UI::SdlTextInput::clipboard(), "Join room QX7K");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Join room QX7K"));
  Engine::UI::SdlTextInput::ResetForTests();
}

// Uses a catalogue of its own and no platform, hence no fixture.
TEST(AvatarCatalogue, WhichUrlsBelongToIt) {
  Qzt::Platforms::AvatarCatalogue catalogue;
  Testing::LogCapture log;
  // Refused with an error and not added, which is why the plain.example row below does not belong.
  catalogue.AddAllowedPrefix("http://plain.example/");
  // Given without a closing slash. A match must still end at a "/", so cdn.example/a.png belongs
  // while cdn.example.evil.org, which starts with the same characters, does not; avatars-other
  // fails in the same way.
  catalogue.AddAllowedPrefix("https://cdn.example");
  catalogue.AddAllowedPrefix("https://img.example/avatars");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not an https location"));
  // Allows exactly this URL and not its neighbours: another.png on the same host stays outside.
  catalogue.SetAvatarUrl("id1", "https://other.example/exact.png");
  struct Case {
    // Two rows fit the img.example prefix and are refused all the same, one for a ".." step and
    // one for an "@" in the path.
    const char* url;
    bool belongs;
  } cases[] = {
      {"https://cdn.example/a.png", true},
      {"https://cdn.example.evil.org/a.png", false},
      {"https://img.example/avatars/1.png", true},
      {"https://img.example/avatars/../secret", false},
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
