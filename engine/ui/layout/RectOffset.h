#pragma once
// Padding on the four sides of a rect, in canvas units.

namespace Engine::UI {

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  constexpr RectOffset() = default;
  constexpr RectOffset(int left_, int right_, int top_, int bottom_)
      : left(left_), right(right_), top(top_), bottom(bottom_) {}

  constexpr int horizontal() const { return left + right; }
  constexpr int vertical() const { return top + bottom; }

  friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace Engine::UI
