// SPDX-License-Identifier: MIT
// A test's expectation for each sequence kind, sized by the engine's kinds
// table and written as {kind, value} rows in the kind enum's order. A table
// that leaves a kind out, or names one out of its place, does not compile:
// a new kind stops the build at every test that expects something of each
// kind, instead of reading past the end of a plain array.
#pragma once

#include "morvane/sequence_kinds.h"

#include <array>
#include <cstddef>

namespace kind_rows {
// Not constexpr: reached while a table is checked, it stops the build.
void rowsMustNameEveryKindInTheEnumsOrder();
} // namespace kind_rows

template <typename T> class PerKind {
  public:
    static constexpr std::size_t size = morvane::sequenceKinds.size();

    struct Row {
        morvane::TSequenceKind kind;
        T value;
    };

    // Implicit, so that a table reads `PerKind<int> counts = {{{kind, n}, ...}}`;
    // consteval, so that every table is checked while the test is compiled.
    template <std::size_t Rows> consteval PerKind(const Row (&rows)[Rows]) {
        static_assert(Rows == size, "one row for each kind of the engine's kinds table");
        if constexpr (Rows == size) {
            for (std::size_t i = 0; i < size; ++i) {
                if (rows[i].kind != morvane::sequenceKinds[i].kind)
                    kind_rows::rowsMustNameEveryKindInTheEnumsOrder();
                values_[i] = rows[i].value;
            }
        }
    }

    constexpr const T& operator[](morvane::TSequenceKind kind) const {
        return values_.at(static_cast<std::size_t>(kind));
    }

  private:
    std::array<T, size> values_{};
};
