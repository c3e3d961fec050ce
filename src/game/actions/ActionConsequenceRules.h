#pragma once
// Which consequences an action of each class may carry: one table keyed by
// the parent's JSON type name, each entry a child class and the seat that
// child may address. A tree holding a pair the table does not list, or a
// child addressing another seat than its rule allows, is not a tree the
// rules could have made: a received one is a forgery. The table mirrors
// the _AddConsequence calls of the actions' Do; a test plays matches of
// every mode and seat count and holds every tree they make against it.

#include <span>
#include <string>
#include <string_view>

namespace Vesko::Action {

class BaseAction;

// The seat a child addresses (its PlayerAction id), measured against its
// parent's seat.
enum class ESeatRelation {
  // The parent's own seat.
  SameSeat,
  // Any seat but the parent's (the refuter of a suggestion).
  OtherSeat,
  // Any seat: the parent has no seat of its own, or may address any.
  AnySeat,
};

struct ConsequenceRule {
  std::string_view Parent;
  std::string_view Child;
  ESeatRelation Seat;
  // No two children of this class under one parent address the same seat
  // (one per seat, as "every seat confirms").
  bool OncePerSeat = false;
};

// The table, parents in the order of the action catalogue.
std::span<const ConsequenceRule> AllowedConsequences();
// Null when a parent of that class may not carry a child of that class.
const ConsequenceRule* FindConsequenceRule(std::string_view parentType, std::string_view childType);
// Empty when every consequence of the tree, at any depth, is one its
// parent may carry and addresses a seat its rule allows; else the first
// that is not.
std::string CheckConsequenceTree(const BaseAction& root);

// Test seam: a rule for action classes that only tests define (the
// pipeline's own tests build trees of them). Kept for the process; a rule
// already present is not added twice. The names must outlive the process.
void AllowConsequenceForTests(const ConsequenceRule& rule);

}  // namespace Vesko::Action
