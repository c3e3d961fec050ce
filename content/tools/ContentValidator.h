#pragma once
// The checks across records that the game's loaders take for granted:
// every collection the content database needs exists; ids are unique where
// the database keys by them; every reference names a record that exists
// (boards, themes, suspects, cards, sounds, strategies, statistics, packs,
// case files, presence statuses); every text key has an English text; each
// board's rooms are the room cards of its theme; no theme's BoardId is part
// of another board's id (boards find their theme by a substring test); every
// computer strategy builds as the game builds it (components with fitting
// parameters); and the case-file tasks name rules the game has, with fitting
// parameters.

#include "content/tools/ContentSet.h"
#include "content/tools/Diagnostics.h"

namespace Vesko::ContentBuild {

class ContentValidator {
public:
  // Reports every fault to diag; true when there was none.
  static bool Validate(const ContentSet& content, Diagnostics& diag);

  // The record kinds of the content database, in their enum order.
  static const std::vector<std::string>& RecordKinds();
};

}  // namespace Vesko::ContentBuild
