#pragma once
// Which application a device runs: the main game, or the companion phone
// that mirrors one seat of a local-play match.

namespace Vesko::Host {

enum class EAppType { MainBinary = 0, CompanionApp = 1 };

}  // namespace Vesko::Host
