/*
 * Animates the key tokens in two steps that build their content when they start, not when they are
 * constructed. Both are parallel groups: OnStart adds a child sequence per usable token and calls
 * the base OnStart last, so that the children are in place when the group begins. Start poses are
 * read at that moment, which lets each step continue from where the previous one left the tokens.
 * The spread switches the tokens on, and the travel switches them off in favour of the frames' own
 * tokens.
 */
#include "views/match/setup/steps/FeedbackKeyTokenSteps.h"

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "game/feedback/SequentialFeedback.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackRotate.h"
#include "presentation/steps/common/FeedbackScale.h"
#include "presentation/steps/common/FeedbackTranslate.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "presentation/steps/ui/FeedbackSceneObjectSteps.h"
#include "views/layout/ICurveLayout.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/avatar/steps/FeedbackAvatarFrameSteps.h"

namespace Vesko::Feedback {

using Common::ECoordinates;

FeedbackKeyTokenSpread::FeedbackKeyTokenSpread(const std::vector<Engine::Transform*>& transforms,
                                               View::ICurveLayout* curveLayout, float duration)
    : m_Tokens(transforms.begin(), transforms.end()), m_CurveLayout(curveLayout), m_Duration(duration) {}

void FeedbackKeyTokenSpread::OnStart() {
  View::ICurveLayout* layout = m_CurveLayout.get();
  for (std::size_t i = 0; i < m_Tokens.size(); ++i) {
    Engine::Transform* token = m_Tokens[i].get();
    Engine::UI::RectTransform* slot = layout ? layout->GetTransformAt(static_cast<int>(i)) : nullptr;
    // Token i goes to slot i. A token that is gone, or has no slot, is left out without shifting
    // the others; with no layout at all only the sound plays.
    if (!token || !slot) continue;
    Engine::Transform* target = slot->sceneObject()->transform();
    auto sequence = std::make_shared<SequentialFeedback>();
    // Tokens other than the first are still inactive after the slide-in, so they are switched on
    // before they move.
    sequence->Add(std::make_shared<FeedbackScenodeChangeState>(token->sceneObject(), true));
    auto move = std::make_shared<ParallelFeedback>();
    move->Add(std::make_shared<Common::FeedbackTranslate>(token, token->position(), target->position(), m_Duration,
                                                          ECoordinates::World, EEasing::EaseOut));
    move->Add(std::make_shared<Common::FeedbackRotate>(token, token->rotation(), target->rotation(), m_Duration,
                                                       false, EEasing::EaseOut));
    sequence->Add(move);
    Add(sequence);
  }
  // Added once outside the loop, so one sound accompanies the whole spread however many tokens
  // there are.
  Add(std::make_shared<FeedbackAudio>(kSpreadSound));
  ParallelFeedback::OnStart();
}

FeedbackKeyTokenTravelToAvatarFrame::FeedbackKeyTokenTravelToAvatarFrame(
    const std::vector<Engine::Transform*>& transforms, const std::vector<View::AvatarFrameView*>& avatarFrameViews,
    float duration, float delay)
    : m_Tokens(transforms.begin(), transforms.end()),
      m_AvatarFrames(avatarFrameViews.begin(), avatarFrameViews.end()),
      m_Duration(duration),
      m_Delay(delay) {}

void FeedbackKeyTokenTravelToAvatarFrame::OnStart() {
  const Engine::Vector3 unit(1.0f);
  // Stops at the shorter list, so a token without a frame stays where it is.
  for (std::size_t i = 0; i < m_Tokens.size() && i < m_AvatarFrames.size(); ++i) {
    Engine::Transform* token = m_Tokens[i].get();
    View::AvatarFrameView* frame = m_AvatarFrames[i].get();
    if (!token || !frame) continue;
    auto sequence = std::make_shared<SequentialFeedback>();
    // The delay staggers the departures by index: with a delay of 0.1, tokens 0, 1 and 2 leave
    // after 0, 0.1 and 0.2. A skipped token leaves its gap in the rhythm.
    sequence->Add(std::make_shared<FeedbackWait>(m_Delay * static_cast<float>(i)));
    auto travel = std::make_shared<ParallelFeedback>();
    travel->Add(std::make_shared<Common::FeedbackTranslate>(token, token->position(), frame->GetKeyQuestionLocation(),
                                                            m_Duration, ECoordinates::World, EEasing::EaseOut));
    travel->Add(std::make_shared<Common::FeedbackScale>(token, token->localScale(), unit / 3.0f, m_Duration,
                                                        EEasing::EaseOut));
    sequence->Add(travel);
    Engine::Transform* frameToken = frame->GetKeyQuestionTransform();
    // The frame's token is shrunk to zero before it is made visible; otherwise it would flash at
    // full size before popping in.
    if (frameToken) sequence->Add(std::make_shared<Common::FeedbackScale>(frameToken, Engine::Vector3(0.0f)));
    sequence->Add(std::make_shared<FeedbackAvatarFrameViewSetKeyQuestionTokenVisibility>(frame, true));
    sequence->Add(std::make_shared<FeedbackScenodeChangeState>(token->sceneObject(), false));
    sequence->Add(std::make_shared<FeedbackAudio>(kSpentSound));
    // The pop grows the frame's token from zero to full size, starting only after the travelling
    // token, by then a third of its unit size, has been switched off.
    if (frameToken)
      sequence->Add(std::make_shared<Common::FeedbackScale>(frameToken, Engine::Vector3(0.0f), unit, kPopDuration,
                                                            EEasing::EaseOutBack));
    Add(sequence);
  }
  ParallelFeedback::OnStart();
}

}  // namespace Vesko::Feedback
