#pragma once
// The run-time faults of the program: overflow, division by zero, a failed conversion and an index
// outside a table. Only the conversion and checked-arithmetic helpers throw them; handlers that
// trap faults catch them.
#include <stdexcept>
#include <string>

namespace kestrova {

class Fault : public std::runtime_error {
public:
    enum class Kind { Overflow, DivisionByZero, TypeMismatch, Subscript };
    Fault(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

} // namespace kestrova
