#pragma once
// Sheets for the component tests: a content-free match from the sheet tests'
// helpers, knowledge set by hand, then the analysis cleared the way an
// Evaluate clears it before the components run.

#include <gtest/gtest.h>

#include "../AISheetTestSupport.h"
#include "../AIViriSheetTestSeam.h"
#include "core/logging/M.h"
#include "game/utils/SeededRandom.h"

namespace ComponentTesting {

using namespace AISheetTesting;
using Vesko::AI::AIViriSheetTestSeam;
using EOutcome = AIViriSheet::HandInfo::EOutcome;
using Vesko::Utils::SeededRandom;

// Four seats over the 21-card deck (suspects 0-5, weapons 6-11, rooms 12-20);
// the envelope holds 5, 11 and 20.
inline std::shared_ptr<GameData> FourSeats() {
  return Match({Cards({0, 6, 12, 13, 14}), Cards({1, 7, 15, 16, 17}), Cards({2, 8, 18, 3}), Cards({4, 10, 19, 9})});
}

// Recomputes the card entries and clears the analysis, as Evaluate does before its components.
inline void Prepare(AIViriSheet& sheet) {
  AIViriSheet::UpdateCardInfo(sheet);
  AIViriSheetTestSeam::ClearAnalysis(sheet);
}

inline float HasProbability(const AIViriSheet& sheet, int hand, int card) {
  return sheet.GetHand(hand).GetOutcomeProbability(card, EOutcome::HandHasCard);
}
inline float LacksProbability(const AIViriSheet& sheet, int hand, int card) {
  return sheet.GetHand(hand).GetOutcomeProbability(card, EOutcome::HandLacksCard);
}
inline float HasUtility(const AIViriSheet& sheet, int hand, int card) {
  return sheet.GetHand(hand).GetOutcomeUtility(card, EOutcome::HandHasCard);
}
inline float LacksUtility(const AIViriSheet& sheet, int hand, int card) {
  return sheet.GetHand(hand).GetOutcomeUtility(card, EOutcome::HandLacksCard);
}

// The first NextDouble of a generator with this seed.
inline double FirstDraw(int seed) {
  SeededRandom rng(seed);
  return rng.NextDouble();
}

class ComponentTest : public ::testing::Test {
protected:
  void SetUp() override { QztLogger::M::Init(); }
};

}  // namespace ComponentTesting
