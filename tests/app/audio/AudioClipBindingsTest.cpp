// The built content gives the audio system a clip for every sound record,
// long enough for the record's follow-up to start before the clip ends.

#include <gtest/gtest.h>

#include "app/DefaultAppServices.h"
#include "app/audio/AudioClipBindings.h"
#include "app/audio/AudioSystem.h"
#include "core/logging/M.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/DefaultAssetBundleLoader.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/Audio.h"
#include "game/content/EVeskoDataType.h"
#include "game/content/VeskoDataStore.h"
#include "support/TestSupport.h"

namespace Vesko::Audio {
namespace {

// Runs against the built bundles in the streaming assets folder instead of made-up records, so
// these tests need the content to have been built.
class BuiltAudioContent : public ::testing::Test {
protected:
  void SetUp() override {
    QztLogger::M::Init();
    Engine::FrameLoop::ResetForTests();
    AI::AIStrategyManager::ResetForTests();
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Qzt::ResourceSystem::ResourceSystem::Init(std::make_shared<Qzt::ResourceSystem::AssetBundleResourceLoadHandler>(
        "pc", std::make_shared<Qzt::ResourceSystem::DefaultAssetBundleLoader>(Engine::Application::StreamingAssetsPath())));
    store = std::make_shared<DataStore::VeskoDataStore>();
    // A fatal failure in SetUp keeps the test body from running, so no test works on a store that
    // did not load. TearDown still runs.
    ASSERT_TRUE(store->TryLoad());
  }
  void TearDown() override {
    Engine::FrameLoop::ResetForTests();
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    AI::AIStrategyManager::ResetForTests();
  }
  std::shared_ptr<DataStore::VeskoDataStore> store;
};

TEST_F(BuiltAudioContent, EveryRecordHasAClipAndInitFindsNoneMissing) {
  AudioSystem* audio = Engine::SceneObject::Create("AppController")->AddComponent<AudioSystem>();
  // The bindings must be in place before Init, which compares them with the store's records and
  // logs those it misses.
  audio->AudioFiles = AudioClipBindings::Load(*store, "global");
  Testing::LogCapture log;
  audio->Init(store, [] { return 0.8f; }, [] { return 0.8f; });
  EXPECT_FALSE(log.Contains("out of sync"));

  const auto records = store->GetMetadataCollectionArray<DataStore::Audio>(DataStore::EVeskoDataType::Audio);
  // Without this an empty collection would pass, since the loop below would check nothing.
  ASSERT_FALSE(records.empty());
  for (const auto& record : records) {
    SCOPED_TRACE(record->Name);
    const auto clip = audio->GetFile(record->UniqueId);
    // Fatal, because the clip is dereferenced next.
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 0.05f);
    if (!record->FollowUpAudio.empty()) {
      // FollowUpTrigger counts seconds back from the end of the clip. A 10 s clip with a trigger
      // of 2 hands over at 8 s; a 1.5 s clip with the same trigger would have to hand over before
      // it began.
      EXPECT_GT(clip->length(), record->FollowUpTrigger);
    }
  }
}

TEST_F(BuiltAudioContent, FrontEndMusicHandsOverFromIntroToLoopAndKeepsLooping) {
  AudioSystem* audio = Engine::SceneObject::Create("AppController")->AddComponent<AudioSystem>();
  audio->AudioFiles = AudioClipBindings::Load(*store, "global");
  audio->Init(store, [] { return 0.8f; }, [] { return 0.8f; });
  Engine::AudioSource* music = audio->PlayMusicWithFollowUp("Music_FrontEnd_Intro", false);
  ASSERT_NE(music, nullptr);
  const float intro = audio->GetAudioClipByName("Music_FrontEnd_Intro")->length();
  const float loop = audio->GetAudioClipByName("Music_FrontEnd_Loop")->length();
  // Through the intro and two rounds of the loop, at 50 frames a second.
  for (float t = 0; t < intro + 2 * loop; t += 0.02f) Engine::FrameLoop::Step(0.02f);
  // The steps cover the intro and two full loops, and a hand-over before a clip's end only brings
  // the next one forward. A loop that did not follow itself would have gone quiet a whole round
  // ago. IsAudioPlaying alone can't show that, since it stays true for a record whose clip has
  // ended; the source is asked as well.
  EXPECT_TRUE(audio->IsAudioPlaying("Music_FrontEnd_Loop"));
  EXPECT_TRUE(music->isPlaying()) << "the loop names itself as its follow-up, so the music goes on";
}

// The root's audio step binds the built clips to the system on the root
// object and starts it with the settings' levels, read when asked; a root
// without the system is told on the log.
TEST_F(BuiltAudioContent, TheRootsAudioStepBindsTheClipsAndStartsTheSystem) {
  AudioSystem* audio = Engine::SceneObject::Create("AppController")->AddComponent<AudioSystem>();
  // Captured by reference below, so the later change to 0.75 can be seen by the system, but only
  // when it asks for the level again.
  float music = 0.5f;
  Testing::LogCapture log;
  // AudioFiles is left empty by the test, so the bindings found afterwards come from InitAudio
  // itself.
  DefaultAppServices().InitAudio(audio, store, [&music] { return music; }, [] { return 0.25f; });
  EXPECT_FALSE(log.Contains("out of sync"));
  EXPECT_EQ(AudioSystem::Current(), audio);
  EXPECT_FALSE(audio->AudioFiles.empty());
  EXPECT_NE(audio->GetAudioClipByName("Music_FrontEnd_Intro"), nullptr);
  EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.5f);
  EXPECT_FLOAT_EQ(audio->SfxVolume(), 0.25f);
  music = 0.75f;
  // Makes the system ask its level functions again; this is the step after which the new 0.75 is
  // expected.
  audio->UpdateSettings();
  EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.75f);

  // With a null system the step logs an error and returns, leaving the caller running.
  DefaultAppServices().InitAudio(nullptr, store, {}, {});
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the application root has no audio system"));
}

}  // namespace
}  // namespace Vesko::Audio
