/*
 * Bounds-checked arrays whose first index need not be 0. Both access operators of a table go
 * through its index function, which checks the bounds and then shifts the index to a place counted
 * from 0. The cells start value-initialized, so a table of numbers holds 0 until it is filled.
 */
#pragma once
// Fixed tables indexed from the bounds the program uses (PrimeTable 1..200, LogTable 10..99 x 0..99);
// an index outside them throws Fault::Subscript instead of reading past the storage.
#include "core/shell/Fault.h"

#include <array>
#include <string>

namespace kestrova {

template <typename T, int First, int Last> class Table1 {
public:
    static constexpr int first = First;
    static constexpr int last = Last;
    T& operator()(int i) { return cells_[index(i)]; }
    const T& operator()(int i) const { return cells_[index(i)]; }

private:
    static std::size_t index(int i) {
        if (i < First || i > Last)
            throw Fault(Fault::Kind::Subscript, "index " + std::to_string(i) + " out of range");
        return std::size_t(i - First);
    }
    std::array<T, Last - First + 1> cells_{};
};

template <typename T, int R0, int R1, int C0, int C1> class Table2 {
public:
    static constexpr int firstRow = R0, lastRow = R1, firstColumn = C0, lastColumn = C1;
    T& operator()(int r, int c) { return cells_[index(r, c)]; }
    const T& operator()(int r, int c) const { return cells_[index(r, c)]; }

private:
    static std::size_t index(int r, int c) {
        if (r < R0 || r > R1 || c < C0 || c > C1)
            throw Fault(Fault::Kind::Subscript,
                        "index (" + std::to_string(r) + ", " + std::to_string(c) + ") out of range");
        // Rows lie one after another: with rows from 10 and columns 0 to 99, cell (12, 5) is at 2
        // * 100 + 5 = 205.
        return std::size_t(r - R0) * (C1 - C0 + 1) + std::size_t(c - C0);
    }
    std::array<T, std::size_t(R1 - R0 + 1) * (C1 - C0 + 1)> cells_{};
};

} // namespace kestrova
