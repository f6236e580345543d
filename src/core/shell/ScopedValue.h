#pragma once
// A value set for the length of a scope: the re-entrancy guard of the windows' handlers. Whatever
// way the scope ends (a return, a fault, End), the variable gets back what it held before.
#include <utility>

namespace kestrova {

template <class T> class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, T value)
        : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { variable_ = std::move(saved_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable_;
    T saved_;
};

} // namespace kestrova
