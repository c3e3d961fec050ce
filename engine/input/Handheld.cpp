/*
 * Keeps one process-wide count that each Vibrate call raises and ResetForTests sets to zero.
 */
#include "engine/input/Handheld.h"

namespace Engine {

namespace {
int g_VibrateCount = 0;
}

void Handheld::Vibrate() { ++g_VibrateCount; }
int Handheld::vibrateCount() { return g_VibrateCount; }
void Handheld::ResetForTests() { g_VibrateCount = 0; }

}  // namespace Engine
