// The video player on clips of our own making (encoded here with the
// media layer's encoder) and on the content's authored title clip: preparing,
// playing by the clock, looping, stopping, bad input, the null renderer.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "../render/RenderTestSupport.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/VideoClip.h"
#include "engine/async/MainThread.h"
#include "engine/core/Application.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoEncoder.h"
#include "engine/video/VideoPlayer.h"
#include "support/TestSupport.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Both sizes are even because the encoder refuses odd ones. At 10 frames a second a frame lasts
// 0.1 s, so the frame due at 0.2 s is number 2.
constexpr int kW = 64, kH = 32, kFps = 10;

// The process id in the name keeps test processes running side by side from writing over each
// other's files.
std::string TempPath(const std::string& name) {
  return (fs::temp_directory_path() / ("vesko-video-" + std::to_string(::getpid()) + "-" + name)).string();
}

Bytes ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Frame i: a white bar at column 6 * i over a ground whose red rises with i.
Bytes EncodeTestClip(int frames) {
  const std::string path = TempPath("clip.webm");
  VideoEncoder encoder;
  std::string error;
  EXPECT_TRUE(encoder.Begin(path, {kW, kH, kFps, 20, true}, error)) << error;
  for (int i = 0; i < frames; ++i) {
    // Red is 20 * i in eight bits: 180 at frame 9, 240 at frame 12, and wrapping round from frame
    // 13 (260). Clips longer than 13 frames would no longer have a steadily rising red.
    std::vector<Color32> pixels(kW * kH, Color32(static_cast<std::uint8_t>(20 * i), 40, 90, 255));
    // The bar spans columns 6 * i to 6 * i + 5 over the full height: 0 to 5 in frame 0, 12 to 17
    // in frame 2. The check against kW cuts it off at the right edge, as in frame 10, where 60 to
    // 65 would run into the next row.
    for (int y = 0; y < kH; ++y)
      for (int x = 6 * i; x < 6 * i + 6 && x < kW; ++x) pixels[y * kW + x] = Color32(255, 255, 255, 255);
    EXPECT_TRUE(encoder.AddFrame(pixels, error)) << error;
  }
  // The file is read back only after Finish, since until then the encoder may still hold frames
  // and the container is incomplete.
  EXPECT_TRUE(encoder.Finish(error)) << error;
  Bytes bytes = ReadAll(path);
  fs::remove(path);
  return bytes;
}

// A Matroska file with one audio track and no video.
Bytes AudioOnlyFile() {
  const std::string path = TempPath("audio.mkv");
  AVFormatContext* format = nullptr;
  avformat_alloc_output_context2(&format, nullptr, "matroska", path.c_str());
  AVStream* stream = avformat_new_stream(format, nullptr);
  stream->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
  stream->codecpar->codec_id = AV_CODEC_ID_PCM_S16LE;
  stream->codecpar->sample_rate = 8000;
  av_channel_layout_default(&stream->codecpar->ch_layout, 1);
  stream->time_base = AVRational{1, 8000};
  avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE);
  EXPECT_GE(avformat_write_header(format, nullptr), 0);
  // 1600 bytes are 800 mono samples of 16 bits each.
  std::vector<std::uint8_t> silence(1600, 0);
  for (int i = 0; i < 5; ++i) {
    AVPacket* packet = av_packet_alloc();
    av_new_packet(packet, static_cast<int>(silence.size()));
    std::copy(silence.begin(), silence.end(), packet->data);
    packet->pts = packet->dts = i * 800;
    packet->stream_index = 0;
    packet->time_base = stream->time_base;
    // Takes over the packet's data reference and leaves the packet blank, so the call below frees
    // just the empty shell.
    av_interleaved_write_frame(format, packet);
    av_packet_free(&packet);
  }
  // Writes out packets still queued for interleaving, so it has to come before the file is closed.
  av_write_trailer(format);
  avio_closep(&format->pb);
  avformat_free_context(format);
  Bytes bytes = ReadAll(path);
  fs::remove(path);
  return bytes;
}

// Fixture for one player at a time. MakePlayer hooks counters to the player's events, WaitFor
// pumps the main thread until those events arrive, and Play moves the clock in small steps. Tests
// drive the player through these helpers and then compare the counters with the player's state.
class VideoPlayerTest : public Testing::RenderTest {
protected:
  void SetUp() override {
    Testing::RenderTest::SetUp();
    MainThread::ResetForTests();
  }
  void TearDown() override {
    // The player goes first, before the main thread is reset and the base fixture torn down,
    // because its listeners and its worker depend on them. A test that destroys the object itself
    // has to null m_Object, or it would be destroyed twice here.
    if (m_Object) Object::DestroyImmediate(m_Object);
    MainThread::ResetForTests();
    Testing::RenderTest::TearDown();
  }

  VideoPlayer* MakePlayer(std::shared_ptr<VideoClip> clip) {
    // Overwrites m_Object without destroying the object it held, so a test that makes several
    // players has to destroy the former one first. The listeners capture the fixture, hence the
    // player must not outlive it.
    m_Object = SceneObject::Create("Video");
    VideoPlayer* player = m_Object->AddComponent<VideoPlayer>();
    player->SetClip(std::move(clip));
    player->prepareCompleted.Add([this](VideoPlayer*) { ++m_Prepared; });
    player->errorReceived.Add([this](VideoPlayer*, const std::string& message) { m_Errors.push_back(message); });
    player->loopPointReached.Add([this](VideoPlayer*) { ++m_LoopPoints; });
    return player;
  }

  // Pumps the main thread (where the worker's news arrive) until done.
  bool WaitFor(const std::function<bool()>& done, double seconds = 20) {
    // Measured in real time on the steady clock, not the player's: decoding runs on a worker
    // thread that the test's clock does not drive.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      MainThread::Pump();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Looks once more after the deadline, as the condition may have come true during the last
    // sleep.
    return done();
  }

  // Moves the clock on by seconds in steps; after each step waits (a slow
  // machine's worker may lag the clock) until the frame due is shown.
  void Play(VideoPlayer& player, double seconds, double step = 0.02) {
    // The small slack keeps rounding in the summed t from adding a step: 0.2 s makes ten steps of
    // 0.02. A time that is no multiple of the step is rounded up, so 0.25 s makes 13 steps, or
    // 0.26 s.
    for (double t = 0; t < seconds - 1e-9; t += step) {
      MainThread::Pump();
      player.Advance(static_cast<float>(step));
      // The frame due is the time multiplied by the rate and cut to a whole number, held at the
      // last frame. The 1e-6 makes up for float steps: ten of 0.02f sum to just under 0.2 s, which
      // would otherwise give frame 1 instead of 2.
      const auto due = [&] {
        const auto last = static_cast<std::int64_t>(player.frameCount()) - 1;
        return std::min(last, static_cast<std::int64_t>(player.time() * player.frameRate() + 1e-6));
      };
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      // Ends when the player stops, so the end of a clip that does not loop cannot stall it.
      // Running out of the 5 s raises no failure here; the caller's check on the frame shows it.
      while (player.isPlaying() && player.frame() != due() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        MainThread::Pump();
        // A step of zero lets the player take up a newly decoded frame without moving the clock,
        // so the frame due stays the same while waiting.
        player.Advance(0.0f);
      }
    }
  }

  SceneObject* m_Object = nullptr;
  int m_Prepared = 0;
  int m_LoopPoints = 0;
  std::vector<std::string> m_Errors;
};

std::shared_ptr<VideoClip> Clip(Bytes bytes) { return std::make_shared<VideoClip>("TestClip", std::move(bytes)); }

TEST_F(VideoPlayerTest, TheAuthoredTitleClipPreparesAndTwoFramesHalfASecondApartDiffer) {
  StartGraphics();
  if (!HasPixels()) GTEST_SKIP() << "no GL, so no frames become pixels: " << noPixelsReason();
  const std::string file = Application::StreamingAssetsPath() + "/pc/splash/Video/Title.webm";
  ASSERT_TRUE(fs::is_regular_file(file)) << file << ": the content build makes it";
  // As the bundle loader reads it.
  DecodedAsset decoded = AssetDecoder::Read(file, "video/title.webm", AssetKinds::Of(file));
  ASSERT_TRUE(decoded.error.empty()) << decoded.error;
  auto clip = std::dynamic_pointer_cast<VideoClip>(decoded.objects.at(0));
  ASSERT_TRUE(clip);

  Testing::LogCapture log;
  VideoPlayer* player = MakePlayer(clip);
  player->SetSkipOnDrop(true);
  player->Prepare();
  // An error ends the wait too, so a bad clip reports its message at once instead of timing out
  // after 20 s.
  ASSERT_TRUE(WaitFor([&] { return m_Prepared == 1 || !m_Errors.empty(); }));
  ASSERT_TRUE(m_Errors.empty()) << m_Errors.front();
  EXPECT_TRUE(log.Contains("VideoPlayer prepared to playback media: Title"));
  EXPECT_EQ(player->width(), 640);
  EXPECT_EQ(player->height(), 360);
  EXPECT_NEAR(player->length(), 4.0, 0.05);
  // 96 frames at 24 a second give the 4 s checked above.
  EXPECT_EQ(player->frameCount(), 96u);
  EXPECT_NEAR(player->frameRate(), 24.0, 1e-6);

  player->Play();
  Play(*player, 0.25);
  // Taken as a copy, so frames shown later cannot change it before the comparison.
  const std::vector<Color32> first = player->texture()->rawPixels();
  const std::int64_t firstFrame = player->frame();
  Play(*player, 0.5);
  const std::vector<Color32> later = player->texture()->rawPixels();
  // Play rounds up to whole steps: the first call reaches 0.26 s (0.26 * 24 = 6.24, frame 6) and
  // the second 0.76 s (18.24, frame 18), which are 12 frames apart.
  EXPECT_EQ(player->frame() - firstFrame, 12);
  std::size_t differing = 0;
  for (std::size_t i = 0; i < first.size(); ++i) differing += first[i] != later[i];
  // At 640 x 360 this asks for more than 2304 of 230400 pixels to change, so a little encoding
  // noise does not pass for motion.
  EXPECT_GT(differing, first.size() / 100) << "the picture hardly moved in half a second";
  // A real picture: not one flat colour.
  std::size_t unlike = 0;
  for (const Color32& c : later) unlike += c != later.front();
  EXPECT_GT(unlike, later.size() / 2);
}

TEST_F(VideoPlayerTest, FramesFollowTheClockAndLoopRaisesTheLoopPoint) {
  StartGraphics();
  if (!HasPixels()) GTEST_SKIP() << "no GL, so no frames become pixels: " << noPixelsReason();
  VideoPlayer* player = MakePlayer(Clip(EncodeTestClip(5)));  // 0.5 s
  player->SetSkipOnDrop(true);
  player->Play();  // prepares first, then plays
  ASSERT_TRUE(WaitFor([&] { return player->isPlaying(); }));
  EXPECT_EQ(player->frame(), 0);
  // The bar of frame 0 is at the left, in the picture's top row too.
  EXPECT_GT(player->texture()->GetPixel(2, kH - 1).g, 200);

  // At 0.2 s frame 2 is due, with its bar on columns 12 to 17. Column 14 lies inside it, and
  // column 2, white in frame 0, is ground again. Green is what is tested: 255 in the bar against
  // 40 in the ground, so the limits of 200 and 100 leave room for lossy encoding.
  Play(*player, 0.2);
  EXPECT_EQ(player->frame(), 2);
  EXPECT_GT(player->texture()->GetPixel(14, 5).g, 200);
  EXPECT_LT(player->texture()->GetPixel(2, 5).g, 100);
  Play(*player, 0.4);  // past 0.5 s: round again
  // 0.2 s and 0.4 s make 0.6 s, which is 0.1 s into the second round and so frame 1. The next 0.5
  // s reaches 1.1 s and passes the end a second time.
  EXPECT_EQ(m_LoopPoints, 1);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(player->frame(), 1);
  Play(*player, 0.5);
  EXPECT_EQ(m_LoopPoints, 2);

  // Without looping the player stops at the end, once.
  player->SetLooping(false);
  // Stopping drops the preparation, so the next Play prepares anew and has to be waited for again.
  player->Stop();
  m_LoopPoints = 0;
  player->Play();
  ASSERT_TRUE(WaitFor([&] { return player->isPlaying(); }));
  // Twice the clip's length: a player that went on looping would raise the loop point a second
  // time. It stays on frame 4, the last of five.
  Play(*player, 1.0);
  EXPECT_EQ(m_LoopPoints, 1);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->frame(), 4);
  EXPECT_TRUE(m_Errors.empty());
}

TEST_F(VideoPlayerTest, TheNullRendererDecodesAndTimesFramesWithoutPixels) {
  StartGraphics(RendererBackend::Null);
  VideoPlayer* player = MakePlayer(Clip(EncodeTestClip(8)));
  player->Prepare();
  ASSERT_TRUE(WaitFor([&] { return m_Prepared == 1; }));
  EXPECT_FALSE(player->uploadsFrames());
  player->Play();
  // A step of 0.1 s is exactly one frame, so none is passed over: five steps lead to frame 5, and
  // frames 0 to 5 make six shown.
  Play(*player, 0.5, 0.1);
  EXPECT_EQ(player->frame(), 5);
  EXPECT_EQ(player->framesShown(), 6);
  EXPECT_NEAR(player->time(), 0.5, 1e-6);
  // An assertion rather than an expectation, so a wrong picture fails once and not once for every
  // pixel.
  for (const Color32& c : player->texture()->rawPixels()) ASSERT_EQ(c, Color32(0, 0, 0, 0));
}

TEST_F(VideoPlayerTest, BadInputRaisesOneErrorAndLogsIt) {
  StartGraphics(RendererBackend::Null);
  const Bytes good = EncodeTestClip(10);
  struct Case {
    const char* what;
    std::shared_ptr<VideoClip> clip;
    std::string url;
    const char* message;
  } cases[] = {
      {"a missing file", nullptr, "/nonexistent/clip.webm", "cannot open the media"},
      {"a network address", nullptr, "http://127.0.0.1:9/clip.webm", "cannot open the media"},
      {"no clip and no url", nullptr, "", "no clip and no address"},
      {"an empty clip", Clip({}), "", "holds no data"},
      {"a header cut short", Clip(Bytes(good.begin(), good.begin() + 60)), "", ""},
      {"a clip cut in the middle", Clip(Bytes(good.begin(), good.begin() + good.size() / 2)), "", "truncated"},
      {"not a media file", Clip(ToBytes(std::string(4000, 'x'))), "", "cannot open the media"},
      {"a picture", Clip(ToBytes("\x89PNG\r\n\x1a\n" + std::string(200, '\0'))), "", ""},
      {"no video stream", Clip(AudioOnlyFile()), "", "no video stream"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_Errors.clear();
    m_Prepared = 0;
    if (m_Object) Object::DestroyImmediate(m_Object);
    Testing::LogCapture log;
    VideoPlayer* player = MakePlayer(c.clip);
    player->SetUrl(c.url);
    player->Play();
    // The clock has to move during the wait, since damage in the middle of a clip may come to
    // light only once playing gets there. Playing through to the end without an error also ends
    // the wait, and the count below then fails instead of the time running out.
    ASSERT_TRUE(WaitFor([&] {
      player->Advance(0.05f);
      return !m_Errors.empty() || (m_Prepared && !player->isPlaying());
    }, 10)) << "neither an error nor the end";
    // Exactly one: the same failure must not be reported twice. It asserts because the next check
    // reads the first entry.
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_NE(m_Errors[0].find(c.message), std::string::npos) << m_Errors[0];
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "VideoPlayer error for")) << "the failure is logged";
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isPreparing()) << "the worker is gone";
    m_Object = player->sceneObject();
  }
}

TEST_F(VideoPlayerTest, UnloadingWhilePlayingStopsTheWorkerAndFreesTheClip) {
  StartGraphics(RendererBackend::Null);
  auto clip = Clip(EncodeTestClip(10));
  // A weak pointer watches the clip's data without keeping it alive, so it expires once the last
  // owner has let go.
  std::weak_ptr<const Bytes> bytes = clip->bytes();
  VideoPlayer* player = MakePlayer(clip);
  player->Play();
  ASSERT_TRUE(WaitFor([&] { return player->isPlaying(); }));
  Play(*player, 0.3);
  // Drops the test's own reference, which leaves just the player and its worker as possible
  // owners.
  clip.reset();
  player->Stop();
  EXPECT_FALSE(player->isPreparing());
  EXPECT_FALSE(player->isPrepared());
  player->SetClip(nullptr);
  EXPECT_TRUE(bytes.expired()) << "the worker or the player still holds the clip";

  // Destroying a player whose worker decodes ahead joins the worker.
  auto second = Clip(EncodeTestClip(10));
  bytes = second->bytes();
  player->SetClip(second);
  second.reset();
  player->Play();
  ASSERT_TRUE(WaitFor([&] { return player->isPlaying(); }));
  // Nothing calls Stop or waits in between, so the data can be gone on the next check only if
  // destruction itself ends the worker.
  Object::DestroyImmediate(m_Object);
  m_Object = nullptr;
  EXPECT_TRUE(bytes.expired());
  MainThread::Pump();  // news posted for the gone player are dropped
}

TEST(VideoDecoderTest, ReadsTheStreamsFacts) {
  const Bytes bytes = EncodeTestClip(7);
  VideoDecoder decoder;
  std::string error;
  ASSERT_TRUE(decoder.Open(std::make_shared<const Bytes>(bytes), "", error)) << error;
  EXPECT_STREQ(decoder.codecName(), "vp9");
  EXPECT_EQ(decoder.width(), kW);
  EXPECT_EQ(decoder.height(), kH);
  EXPECT_NEAR(decoder.length(), 0.7, 0.01);
  DecodedVideoFrame frame;
  int frames = 0;
  while (decoder.Next(frame, false, error) == VideoDecoder::Result::Frame) ++frames;
  // The loop stops at any result other than a frame, so a decoding error part of the way through
  // shows up here as a lower count.
  EXPECT_EQ(frames, 7);
  // The decoder stands at the end of the stream by now; rewinding has to bring back index 0 and
  // time 0.
  ASSERT_TRUE(decoder.Rewind(error)) << error;
  ASSERT_EQ(decoder.Next(frame, true, error), VideoDecoder::Result::Frame);
  EXPECT_EQ(frame.index, 0);
  EXPECT_DOUBLE_EQ(frame.time, 0.0);
  EXPECT_EQ(frame.pixels.size(), static_cast<std::size_t>(kW * kH));
}

TEST(VideoEncoderTest, RefusesOddSizesAndWrongFrames) {
  std::string error;
  const std::string path = TempPath("short.webm");
  {
    VideoEncoder encoder;
    EXPECT_FALSE(encoder.Begin(TempPath("odd.webm"), {63, 32, 10}, error));
    EXPECT_NE(error.find("even"), std::string::npos);
    // A refused Begin leaves the encoder usable, so the same one starts again with an even size.
    ASSERT_TRUE(encoder.Begin(path, {kW, kH, kFps}, error)) << error;
    // Ten pixels where a frame needs 64 * 32 = 2048.
    EXPECT_FALSE(encoder.AddFrame(std::vector<Color32>(10), error));
    // Shows that the file was there, without which its absence after the scope would prove
    // nothing. The encoder is destroyed at the closing brace with no call to Finish.
    EXPECT_TRUE(fs::exists(path));
  }
  EXPECT_FALSE(fs::exists(path)) << "an unfinished encoder leaves no file behind";
}

}  // namespace
