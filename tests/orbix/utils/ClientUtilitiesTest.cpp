/*
 * Checks the client's small helpers: the routine runner, the widget pool, the timed fade, the
 * typed-character guard, the toggle's knobs and the interface sounds. Time passes only when a test
 * steps the frame loop, so durations follow from the number of steps and their length. Components
 * are mostly put on an inactive scene object, given their fields and then activated, because
 * activation is when they take up their settings. A common fixture resets the static frame loop
 * and scene around each test, and the font and audio fixtures build on it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/async/Routine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextSpriteAsset.h"
#include "orbix/core/CoroutineExecutor.h"
#include "orbix/core/LocalDataStore.h"
#include "orbix/core/OrbixAudioPlayer.h"
#include "orbix/core/PrefabPool.h"
#include "orbix/core/TimedDisable.h"
#include "orbix/core/ToggleKnobChange.h"
#include "orbix/core/TypraFontChecker.h"
#include "support/TestSupport.h"

using Engine::SceneObject;
using Qzt::Hub::Audio::NullAudioPlayer;
using Qzt::Hub::Audio::OrbixAudioPlayer;
using Qzt::Hub::Utils::CoroutineExecutor;
using Qzt::Hub::Utils::FadeCurve;
using Qzt::Hub::Utils::TimedDisable;
using Qzt::Hub::Utils::ToggleKnobChange;
using Qzt::Hub::Utils::TypraFontChecker;

namespace {

class ClientUtilitiesTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::SceneManager::ResetForTests();
  }
  // Clears the same static state as SetUp and also shuts down the audio mixer, which the sound
  // tests bring into use.
  void TearDown() override {
    Engine::FrameLoop::ResetForTests();
    Engine::SceneManager::ResetForTests();
    Engine::AudioMixer::Shutdown();
  }
  static void Steps(int count, float dt) {
    // The time that passes is count * dt: Steps(10, 0.1f) is about one second in ten frames.
    for (int i = 0; i < count; ++i) Engine::FrameLoop::Step(dt);
  }
};

// --- the routine runner ------------------------------------------------------

Engine::Routine CountFrames(int* frames) {
  // Never ends by itself, so it shows whether the runner still drives it and whether stopping
  // works. It writes through the pointer at each resumption, so the counter must outlive the
  // routine.
  for (;;) {
    ++*frames;
    co_await Engine::NextFrame();
  }
}

Engine::Routine FailAfterAFrame() {
  // Suspends once before throwing, so the error arises while the frame loop resumes the routine
  // and not within the call that starts it.
  co_await Engine::NextFrame();
  throw std::runtime_error("request failed");
}

TEST_F(ClientUtilitiesTest, TheRunnerIsHiddenKeptAndMadeAgainWhenDestroyed) {
  CoroutineExecutor* first = CoroutineExecutor::Instance();
  EXPECT_EQ(first->sceneObject()->name(), "Orbix.CoroutineExecutor");
  EXPECT_EQ(CoroutineExecutor::Instance(), first);
  // Takes the runner away with its scene object. The next start has to notice this and make a new
  // one, not use the old pointer.
  Engine::Object::DestroyImmediate(first->sceneObject());
  int frames = 0;
  CoroutineExecutor::StartRoutine(CountFrames(&frames));
  CoroutineExecutor* second = CoroutineExecutor::Instance();
  // Not compared with first, since a new object may be given the address of the destroyed one.
  EXPECT_NE(second, nullptr);
  Steps(3, 0.02f);
  // A lower bound, so the test doesn't depend on whether the first count falls at the start or in
  // the first step.
  EXPECT_GE(frames, 3);
  CoroutineExecutor::GlobalStopAllCoroutines();
  const int stopped = frames;
  Steps(2, 0.02f);
  EXPECT_EQ(frames, stopped);
}

TEST_F(ClientUtilitiesTest, TheThrowingWrapperReportsTheErrorAndEnds) {
  std::string error;
  // The error arrives as an exception_ptr, so it has to be thrown again to read its text.
  CoroutineExecutor::StartThrowingCoroutine(FailAfterAFrame(), [&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& x) {
      error = x.what();
    }
  });
  Testing::LogCapture log;
  Steps(3, 0.02f);
  EXPECT_EQ(error, "request failed");
  // An error handed to the callback counts as dealt with, so it must not be logged as well.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// --- the widget pool -----------------------------------------------------------

class Row : public Engine::Cloneable<Row>, public Qzt::Hub::IPrefabInstance {
public:
  // The counters record how often the pool calls each hook on this one instance, so a missing call
  // and a doubled call both show.
  int resets = 0;
  int disposals = 0;
  void ResetInstance() override { ++resets; }
  void Dispose() override { ++disposals; }
  std::string_view className() const override { return "Test.Row"; }
};

TEST_F(ClientUtilitiesTest, ThePoolHandsOutReleasedInstancesResetAndActive) {
  SceneObject* templateObject = SceneObject::Create("RowTemplate");
  Row* prefab = templateObject->AddComponent<Row>();
  SceneObject* list = SceneObject::Create("List");
  Qzt::Hub::PrefabPool<Row> pool(prefab, list);
  Row* a = pool.Get();
  Row* b = pool.Get();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a, b);
  EXPECT_EQ(a->sceneObject()->parent(), list);
  pool.Release(a);
  // Were the instance listed as unused twice, the next two calls of Get would give the same row to
  // two users.
  pool.Release(a);  // a second release must not hand it out twice
  EXPECT_FALSE(a->sceneObject()->activeSelf());
  EXPECT_EQ(pool.Get(), a);
  EXPECT_TRUE(a->sceneObject()->activeSelf());
  // One reset covers the whole round of get, two releases and get again: neither the first
  // hand-out nor the second release adds one.
  EXPECT_EQ(a->resets, 1);
  EXPECT_NE(pool.Get(), a);  // a new copy, not a again
  pool.ReleaseAllUsedInstances();
  EXPECT_TRUE(pool.UsedInstances().empty());
  // The three are a, b and the copy made by the last Get. The template itself is not one of them.
  EXPECT_EQ(pool.UnusedInstances().size(), 3u);
  for (Row* row : pool.UnusedInstances()) EXPECT_FALSE(row->sceneObject()->activeSelf());
  pool.Dispose();
  // Each instance is disposed once, also a, which has been used and released more than once.
  EXPECT_EQ(a->disposals, 1);
  EXPECT_EQ(b->disposals, 1);
  EXPECT_TRUE(pool.UnusedInstances().empty());
}

// --- the timed fade-and-hide ---------------------------------------------------

TEST_F(ClientUtilitiesTest, TimedDisableFadesByItsCurveAndHides) {
  SceneObject* warning = SceneObject::Create("Warning");
  // Kept inactive while the fields are set, so that the countdown begins at the SetActive(true)
  // below with the right time and curve.
  warning->SetActive(false);
  auto* group = warning->AddComponent<Engine::UI::CanvasGroup>();
  auto* timed = warning->AddComponent<TimedDisable>();
  timed->m_TimeUntilDisappear = 2.0f;
  timed->m_FadeCanvasGroup = true;
  timed->m_FadeCurve = FadeCurve::Linear(1.0f, 0.0f);
  int completed = 0;
  timed->OnComplete = [&] { ++completed; };
  warning->SetActive(true);
  Steps(10, 0.1f);
  // Ten steps of 0.1 s use up 1.0 of the 2.0 s. The line from 1 to 0 is then halfway, so alpha is
  // 0.5. The tolerance is needed because 0.1 has no exact binary form and the steps' rounding
  // errors add up.
  EXPECT_NEAR(timed->RemainingTime(), 1.0f, 1e-4);
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-4);
  EXPECT_TRUE(warning->activeSelf());
  Steps(10, 0.1f);
  // The second ten steps bring the total to 2.0 s. The object then hides itself, with the callback
  // run once and alpha at the curve's end.
  EXPECT_FALSE(warning->activeSelf());
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(group->alpha(), 0.0f, 1e-4);
  // Shown again: the time starts over.
  warning->SetActive(true);
  EXPECT_NEAR(timed->RemainingTime(), 2.0f, 1e-4);
}

// --- the typed-character guard -------------------------------------------------

class FontCheckerTest : public ClientUtilitiesTest {
protected:
  void SetUp() override {
    // This override replaces the base version, so the base must be called to reset the frame loop
    // and the scene.
    ClientUtilitiesTest::SetUp();
    font = Engine::UI::Font::LoadFromFile("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf");
    // A machine without the font skips these tests instead of failing them: a skip in SetUp keeps
    // the body from running.
    if (!font) GTEST_SKIP() << "NotoSans-Regular is not installed";
    sprites = std::make_shared<Engine::UI::TextSpriteAsset>("emoji", nullptr);
    // Above U+FFFF, so UTF-16 writes it as two halves: 0x1F600 - 0x10000 = 0xF600, whose upper ten
    // bits give 0xD83D and lower ten 0xDE00. The heart below fits into one unit, so both ways of
    // finding a sprite are covered.
    sprites->AddSprite("grinning", Engine::Rect(0, 0, 8, 8), U'\U0001F600');
    sprites->AddSprite("heart", Engine::Rect(8, 0, 8, 8), U'\u2764');
  }
  std::shared_ptr<Engine::UI::Font> font;
  std::shared_ptr<Engine::UI::TextSpriteAsset> sprites;
};

TEST_F(FontCheckerTest, TypedCharactersAreDroppedRefusedOrAccepted) {
  // One typed character: the field's text, the place of typing, the character, the length limit (0
  // where no limit is tested), the expected answer and what the character has become after the
  // call. An accepted character that becomes 0 is swallowed without being refused.
  struct Case {
    const char* what;
    std::u16string text;
    int index;
    char16_t typed;
    int limit;
    bool accepted;
    char16_t after;
  };
  // The halves of a pair arrive one at a time. A high half is accepted on trust, but at index 2
  // with a limit of 3 no place is left for its low half, so it becomes a space. A low half is
  // judged with the high half before it: 0xD83D with 0xDE4F makes U+1F64F, which has no sprite
  // here.
  const std::vector<Case> cases = {
      {"a letter of the font", u"ab", 2, u'c', 0, true, u'c'},
      {"zero-width joiner", u"ab", 2, 0x200D, 0, true, 0},
      {"variation selector", u"ab", 1, 0xFE0F, 0, true, 0},
      {"a blank", u"ab", 1, 0x3000, 0, true, 0x3000},
      {"a sprite's character", u"ab", 1, 0x2764, 0, true, 0x2764},
      {"neither font nor sprite", u"ab", 1, 0x4DC0, 0, false, 0},
      {"a high half", u"ab", 2, 0xD83D, 0, true, 0xD83D},
      {"a high half in the last place", u"ab", 2, 0xD83D, 3, true, u' '},
      {"a low half of a sprite's pair", u"ab\xD83D", 3, 0xDE00, 0, true, 0xDE00},
      {"a low half of a pair no sprite has", u"ab\xD83D", 3, 0xDE4F, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A copy, because the guard may change the field through the pointer it is given.
    std::u16string field = c.text;
    char16_t typed = c.typed;
    const bool accepted = TypraFontChecker::ValidateCharacterInputAndFix(
        TypraFontChecker::Field{font.get(), sprites.get(), c.limit, &field}, c.text, c.index, typed);
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_EQ(typed, c.after);
  }
  // A refused low half takes its high half out of the field.
  std::u16string field = u"ab\xD83D";
  char16_t typed = 0xDE4F;
  // The index 3 stands just behind the high half, which is where the guard finds the partner to
  // remove.
  TypraFontChecker::ValidateCharacterInputAndFix(TypraFontChecker::Field{font.get(), sprites.get(), 0, &field}, field, 3,
                                                 typed);
  EXPECT_EQ(field, u"ab");
  // Without any sprite set a character the font lacks is refused.
  typed = 0x2764;
  std::u16string plain = u"ab";
  EXPECT_FALSE(TypraFontChecker::ValidateCharacterInputAndFix(TypraFontChecker::Field{font.get(), nullptr, 0, &plain},
                                                              plain, 1, typed));
  // Three different answers: -2 when the first unit is no high half, -1 without a sprite set, and
  // otherwise the sprite's index, 0 for the first one added.
  EXPECT_EQ(TypraFontChecker::FindCharacterPairIndexInSpriteAsset(sprites.get(), u'a', 0xDE00), -2);
  EXPECT_EQ(TypraFontChecker::FindCharacterPairIndexInSpriteAsset(nullptr, 0xD83D, 0xDE00), -1);
  EXPECT_EQ(TypraFontChecker::FindCharacterPairIndexInSpriteAsset(sprites.get(), 0xD83D, 0xDE00), 0);
  // The round trip includes a character that takes a surrogate pair in UTF-16, so the halves must
  // be joined again on the way back.
  EXPECT_EQ(TypraFontChecker::ToUtf8(TypraFontChecker::ToUtf16("a😀é")), "a😀é");
}

// --- the toggle's knobs ----------------------------------------------------------

TEST_F(ClientUtilitiesTest, TheToggleShowsExactlyOneKnob) {
  SceneObject* toggleObject = SceneObject::Create("Toggle");
  toggleObject->SetActive(false);
  auto* toggle = toggleObject->AddComponent<Engine::UI::Toggle>();
  // Set before the knobs component exists, so the right knob can only be shown by reading the
  // toggle's state on activation, not by hearing a change.
  toggle->SetIsOnWithoutNotify(true);
  SceneObject* on = SceneObject::Create("On", toggleObject);
  SceneObject* off = SceneObject::Create("Off", toggleObject);
  auto* knobs = toggleObject->AddComponent<ToggleKnobChange>();
  knobs->m_OnKnob = on;
  knobs->m_OffKnob = off;
  toggleObject->SetActive(true);
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());
  knobs->SetToggleValue(false);
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
  // The component passes this on to the toggle on its own scene object, so callers need not hold
  // the toggle.
  knobs->SetInteractable(false);
  EXPECT_FALSE(toggle->interactable());
}

// --- the interface sounds --------------------------------------------------------

std::shared_ptr<Engine::AudioClip> Beep(const char* name, float seconds) {
  // At 1000 samples a second on one channel, the sample count is the length in milliseconds: 0.3 s
  // gives 300 samples.
  auto clip = Engine::AudioClip::Create(name, static_cast<int>(seconds * 1000), 1, 1000);
  std::vector<float> data(clip->data().size(), 0.5f);
  clip->SetData(data, 0);
  return clip;
}

class AudioPlayerTest : public ClientUtilitiesTest {
protected:
  OrbixAudioPlayer* MakePlayer() {
    SceneObject* object = SceneObject::Create("OrbixAudioPlayer");
    // Inactive until the clips and the store are in place, because activation makes the first
    // source and gives it the stored volume.
    object->SetActive(false);
    auto* player = object->AddComponent<OrbixAudioPlayer>();
    for (const char* id : OrbixAudioPlayer::kSoundIds) player->m_TemplateClips[id] = Beep(id, 0.3f);
    player->SetLocalDataStore(&store);
    object->SetActive(true);
    return player;
  }
  // A new folder for each test, so a volume saved by one is not read by the next. The player holds
  // only a pointer to this store and does not own it.
  Orbix::Crypto::LocalDataStore store{nullptr, Testing::NewTempSubdir("orbix-audio")};
};

TEST_F(AudioPlayerTest, SoundsReuseFreeSourcesInOrderAndAddOneWhenAllPlay) {
  OrbixAudioPlayer* player = MakePlayer();
  ASSERT_EQ(player->AudioSources().size(), 1u);
  player->PlaySfx("Hub_Button_Positive");
  player->PlaySfx("Hub_Toggle_On");
  // The first sound takes the source made on activation. The second finds it busy, so one more is
  // added.
  ASSERT_EQ(player->AudioSources().size(), 2u);
  EXPECT_TRUE(player->AudioSources()[0]->isPlaying());
  EXPECT_TRUE(player->AudioSources()[1]->isPlaying());
  EXPECT_TRUE(player->IsPlayingSfx("Hub_Toggle_On"));
  EXPECT_FALSE(player->IsPlayingSfx("Hub_NewMessage_Chime"));
  // One second passes, more than the 0.3 s of each clip, so both sources are free again.
  Steps(10, 0.1f);  // both have ended
  EXPECT_FALSE(player->IsPlayingSfx("Hub_Toggle_On"));
  player->PlaySfx("Hub_Carousel_Move");
  EXPECT_EQ(player->AudioSources().size(), 2u);
  // With both free, the search begins at the front, so the sound lands on source 0 and the list
  // does not grow.
  EXPECT_TRUE(player->AudioSources()[0]->isPlaying());
  EXPECT_FALSE(player->AudioSources()[1]->isPlaying());
  EXPECT_EQ(player->AudioSources()[0]->clip()->name(), "Hub_Carousel_Move");
}

TEST_F(AudioPlayerTest, TheTemplateCarriesTheSevenSoundsOfTheBuiltBundle) {
  OrbixAudioPlayer::RegisterTemplate();
  SceneObject* holder = SceneObject::Create("Holder");
  // An inactive holder keeps the new player from activating before its store is set.
  holder->SetActive(false);
  auto* player = Engine::TemplateRegistry::InstantiateWithComponent<OrbixAudioPlayer>(holder);
  ASSERT_NE(player, nullptr);
  player->SetLocalDataStore(&store);
  // Starts before the activation, because a sound without a clip is reported at that point.
  Testing::LogCapture log;
  holder->SetActive(true);
  EXPECT_FALSE(log.Contains("No clip for")) << "a sound is missing from the bundle";
  for (const char* id : OrbixAudioPlayer::kSoundIds) {
    player->PlaySfx(id);
    EXPECT_TRUE(player->IsPlayingSfx(id)) << id;
  }
  // No frame is stepped between the sounds, so none can end, and each of the seven needs a source
  // of its own.
  EXPECT_EQ(player->AudioSources().size(), 7u);
  // The fixture doesn't clear the registry, so the template registered above is removed here.
  Engine::TemplateRegistry::ResetForTests();
}

TEST_F(AudioPlayerTest, AMissingIdLogsAndPlaysNothing) {
  OrbixAudioPlayer* player = MakePlayer();
  Testing::LogCapture log;
  player->PlaySfx("Hub_Nope");
  EXPECT_FALSE(player->IsPlayingSfx("Hub_Nope"));
  // Playing and asking each log a line under their own name, so both calls are needed for these
  // two checks.
  EXPECT_TRUE(log.Contains("AudioPlayer: PlaySfx: Cannot find mapped AudioClip with key [Hub_Nope]."));
  EXPECT_TRUE(log.Contains("AudioPlayer: IsPlayingSfx: Cannot find mapped AudioClip with key [Hub_Nope]."));
  EXPECT_FALSE(player->AudioSources()[0]->isPlaying());
}

TEST_F(AudioPlayerTest, TheStoredVolumeReachesNewSourcesAndASetChangesAll) {
  // Stored before the player is made, since the first source gets its volume on activation.
  store.SetFloat(OrbixAudioPlayer::kVolumeKey, 0.5f);
  OrbixAudioPlayer* player = MakePlayer();
  EXPECT_FLOAT_EQ(player->AudioSources()[0]->volume(), 0.5f);
  player->PlaySfx("Hub_Button_Invalid");
  player->PlaySfx("Hub_Button_Negative");
  ASSERT_EQ(player->AudioSources().size(), 2u);
  // Added while the first was busy, so it shows that the stored volume also reaches sources made
  // later.
  EXPECT_FLOAT_EQ(player->AudioSources()[1]->volume(), 0.5f);
  player->SetVolume(0.2f);
  for (const auto& source : player->AudioSources()) EXPECT_FLOAT_EQ(source->volume(), 0.2f);
  // SetVolume also writes to the store. The default of 1.0 differs from the expected 0.2, so a
  // missing key would fail here.
  EXPECT_FLOAT_EQ(store.GetFloat(OrbixAudioPlayer::kVolumeKey, 1.0f), 0.2f);
  EXPECT_FLOAT_EQ(player->Volume(), 0.2f);
  // Volume follows the store and not a value kept in the player: once the key is gone it falls
  // back to 1.0.
  store.DeleteKey(OrbixAudioPlayer::kVolumeKey);
  EXPECT_FLOAT_EQ(player->Volume(), 1.0f);

  // The silent player needs no store: its volume starts at 0, it keeps what is set, and it accepts
  // a sound without ever reporting it as playing.
  NullAudioPlayer null;
  EXPECT_EQ(null.Volume(), 0.0f);
  null.SetVolume(0.7f);
  null.PlaySfx("Hub_Toggle_On");
  EXPECT_EQ(null.Volume(), 0.7f);
  EXPECT_FALSE(null.IsPlayingSfx("Hub_Toggle_On"));
}

}  // namespace
