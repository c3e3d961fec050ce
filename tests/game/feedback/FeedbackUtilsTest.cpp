/*
 * Checks that FeedbackUtils::GetEasingFunction maps the easing kinds to the matching Interpolation
 * curves and falls back to the identity for None and for numbers that are no kind. It also fixes
 * how the kinds are read from settings text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/feedback/FeedbackUtils.h"
#include "game/utils/Interpolation.h"

namespace {

using Vesko::Feedback::EEasing;
using Vesko::Feedback::FeedbackUtils;
using Vesko::Utils::Interpolation;

TEST(FeedbackUtils, EachEasingKindGivesItsCurve) {
  struct Case {
    EEasing easing;
    float (*curve)(float);
  };
  // A new easing kind needs a row here, since the table is written by hand and not drawn from the
  // enum.
  const std::vector<Case> cases = {
      {EEasing::EaseOut, &Interpolation::EaseOut},         {EEasing::EaseIn, &Interpolation::EaseIn},
      {EEasing::EaseOutBack, &Interpolation::EaseOutBack}, {EEasing::EaseInBack, &Interpolation::EaseInBack},
      {EEasing::EaseOutCubic, &Interpolation::EaseOutCubic}, {EEasing::EaseInCubic, &Interpolation::EaseInCubic},
      {EEasing::EaseOutQuart, &Interpolation::EaseOutQuart}, {EEasing::EaseInQuart, &Interpolation::EaseInQuart},
      {EEasing::EaseOutQuint, &Interpolation::EaseOutQuint}, {EEasing::EaseInQuint, &Interpolation::EaseInQuint},
  };
  for (const Case& c : cases) {
    const auto eased = FeedbackUtils::GetEasingFunction(c.easing);
    const std::string name = Engine::Json::EnumToString(c.easing);
    // Exact float equality is fine because both sides should run the same function on the same
    // input.
    for (float t : {0.0f, 0.2f, 0.5f, 0.9f, 1.0f}) EXPECT_EQ(eased(t), c.curve(t)) << name << " at " << t;
  }
  // The settings name the kinds by number.
  EXPECT_EQ(Engine::Json::EnumParse<EEasing>("1"), EEasing::EaseOut);
  // The name is accepted as well as the number.
  EXPECT_EQ(Engine::Json::EnumParse<EEasing>("EaseInQuint"), EEasing::EaseInQuint);
}

TEST(FeedbackUtils, NoneAndValuesThatAreNoKindShareTheIdentity) {
  const auto identity = FeedbackUtils::GetEasingFunction(EEasing::None);
  // The inputs below 0 and above 1 show that the identity does not clamp.
  for (float t : {-0.5f, 0.0f, 0.37f, 1.0f, 1.5f}) EXPECT_EQ(identity(t), t);
  // Compares the returned functions themselves, not their results, so a damaged setting must give
  // the very same function as None.
  for (int damaged : {-1, 11, 99}) EXPECT_EQ(FeedbackUtils::GetEasingFunction(static_cast<EEasing>(damaged)), identity);
  // The two back curves leave the range from 0 to 1 on the way, so code that uses an eased value
  // must not assume it stays inside.
  EXPECT_LT(FeedbackUtils::GetEasingFunction(EEasing::EaseInBack)(0.2f), 0.0f);
  EXPECT_GT(FeedbackUtils::GetEasingFunction(EEasing::EaseOutBack)(0.5f), 1.0f);
}

}  // namespace
