/*
 * Turns audio steps into requests to the current presentation services. The constructors only
 * store what to play, and nothing sounds until OnStart runs. The single, follow-up and multiple
 * steps all pass through the local Play helper, so each request is logged the same way, while
 * stopping music calls the services directly.
 */
#include "presentation/steps/audio/FeedbackAudio.h"

#include "core/logging/M.h"
#include "game/host/IPresentationServices.h"
#include "game/utils/SeededRandom.h"
#include "presentation/steps/common/PresentationRandom.h"

namespace Vesko::Feedback {

namespace {

constexpr const char* kPlayLogChannel = "Audio";
constexpr const char* kLogChannel = "FeedbackAudio";

// Logs before asking the services, so the log shows the request even when no sound follows.
void Play(const std::string& file, bool loop, bool interruptPrevious, const FeedbackAudio::OnStop& onStop,
          bool loopFollowUp) {
  QztLogger::M::Log(kPlayLogChannel, "play " + file);
  IPresentationServices::Current().PlayAudio(file, loop, interruptPrevious, onStop, loopFollowUp);
}

}  // namespace

FeedbackAudio::FeedbackAudio(std::string file, bool loop, bool interruptPrevious, OnStop onStop)
    : m_File(std::move(file)), m_Loop(loop), m_InterruptPrevious(interruptPrevious), m_OnStop(std::move(onStop)) {
  // Tests the member, since the parameter has already been moved from.
  if (m_File.empty()) QztLogger::M::LogError(kLogChannel, "blank/null file given");
}

void FeedbackAudio::OnStart() { Play(m_File, m_Loop, m_InterruptPrevious, m_OnStop, false); }

FeedbackAudioWithFollowUp::FeedbackAudioWithFollowUp(std::string file, bool interruptPrevious, bool loopFollowUp,
                                                     OnStop onStop)
    : FeedbackAudio(std::move(file), false, interruptPrevious, std::move(onStop)), m_LoopFollowUp(loopFollowUp) {}

// Passes false for loop because only the follow-up may repeat; m_LoopFollowUp travels as the
// separate last argument.
void FeedbackAudioWithFollowUp::OnStart() { Play(m_File, false, m_InterruptPrevious, m_OnStop, m_LoopFollowUp); }

FeedbackAudioMultiple::FeedbackAudioMultiple(std::vector<std::string> files, bool loop, bool interruptPrevious,
                                             FeedbackAudio::OnStop onStop)
    : FeedbackAudioMultiple(std::move(files), loop, interruptPrevious, std::move(onStop), PresentationRandom()) {}

FeedbackAudioMultiple::FeedbackAudioMultiple(std::vector<std::string> files, bool loop, bool interruptPrevious,
                                             FeedbackAudio::OnStop onStop, Utils::SeededRandom& random)
    : m_Files(std::move(files)), m_Loop(loop), m_InterruptPrevious(interruptPrevious), m_OnStop(std::move(onStop)),
      m_Random(&random) {}

void FeedbackAudioMultiple::OnStart() {
  if (m_Files.empty()) {
    QztLogger::M::LogError(kLogChannel, "no files to choose from");
    // Leaves before the draw, which needs at least one file; onStop is not called on this path.
    return;
  }
  // The upper bound has to be exclusive, as the result is used directly as an index: three files
  // give 0, 1 or 2. Each start draws anew.
  const std::int32_t index = m_Random->Next(0, static_cast<std::int32_t>(m_Files.size()));
  const std::string& file = m_Files[static_cast<std::size_t>(index)];
  // Names are checked when drawn, not on construction, so a blank entry is reported only once it
  // is picked.
  if (file.empty()) QztLogger::M::LogError(kLogChannel, "blank/null file given");
  Play(file, m_Loop, m_InterruptPrevious, m_OnStop, false);
}

void FeedbackStopMusic::OnStart() { IPresentationServices::Current().StopMusic(); }

}  // namespace Vesko::Feedback
