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
    // The run-time error number the program's messages report for this kind.
    int number() const {
        switch (kind_) {
        case Kind::Overflow:
            return 6;
        case Kind::Subscript:
            return 9;
        case Kind::DivisionByZero:
            return 11;
        case Kind::TypeMismatch:
            return 13;
        }
        return kOtherFault;
    }
    // The number of a fault that is none of the program's own kinds (an invalid call).
    static constexpr int kOtherFault = 5;

private:
    Kind kind_;
};

} // namespace kestrova
