#pragma once
// What the cells of the analysis grid show.

namespace Vesko::View::Analysis {

enum class EViewType { Deduction = 0, Combined = 1, Outcome = 2, Reachability = 3, Desirability = 4 };
inline constexpr int kViewTypeCount = 5;

}  // namespace Vesko::View::Analysis
