#pragma once
// Lazy enumeration of index combinations for the computer players'
// reasoning. Every step refills one shared array in place: a consumer that
// keeps a combination copies it before advancing.

#include <cstdint>
#include <iterator>
#include <vector>

namespace Vesko::Utils {

class Combinations {
public:
  // A single-pass sequence of combinations. Each begin() starts the
  // enumeration again in the same array.
  class Sequence {
  public:
    class Iterator {
    public:
      using value_type = std::vector<std::int32_t>;
      using difference_type = std::ptrdiff_t;

      Iterator() = default;
      const std::vector<std::int32_t>& operator*() const { return m_Sequence->m_Current; }
      const std::vector<std::int32_t>* operator->() const { return &m_Sequence->m_Current; }
      Iterator& operator++() {
        m_Sequence->Advance();
        return *this;
      }
      void operator++(int) { m_Sequence->Advance(); }
      friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.AtEnd(); }

    private:
      friend class Sequence;
      explicit Iterator(Sequence* sequence) : m_Sequence(sequence) {}
      bool AtEnd() const { return !m_Sequence || m_Sequence->m_Done; }
      Sequence* m_Sequence = nullptr;
    };

    Sequence(Sequence&&) noexcept = default;
    Sequence& operator=(Sequence&&) noexcept = default;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    Iterator begin();
    std::default_sentinel_t end() const { return std::default_sentinel; }

  private:
    friend class Combinations;
    enum class Kind { Choose, OnePerSet };
    Sequence(Kind kind, std::int32_t numElements, std::vector<std::int32_t> setSizes, std::size_t length);
    void Advance();

    Kind m_Kind;
    std::int32_t m_NumElements = 0;
    std::vector<std::int32_t> m_SetSizes;
    std::vector<std::int32_t> m_Current;
    bool m_Never = false;
    bool m_Done = true;
  };

  // Every choice of `choose` distinct indices from 0..numElements-1, each
  // listed in descending order, in lexicographic order of the ascending form:
  // for (4, 2): [1,0] [2,0] [3,0] [2,1] [3,1] [3,2]. choose 0 gives one empty
  // array; choose above numElements, or a negative argument, gives nothing.
  static Sequence GetCombinations(std::int32_t numElements, std::int32_t choose);

  // Every way of picking one index from each set, the first set's index
  // changing fastest: for [2, 3]: [0,0] [1,0] [0,1] [1,1] [0,2] [1,2]. A set of
  // size 0 (or less) gives nothing; no sets give one empty array.
  static Sequence GetCombinations(const std::vector<std::int32_t>& numElementsPerSet);
};

}  // namespace Vesko::Utils
