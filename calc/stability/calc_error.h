// Failure codes of the calculation classes and the failure that ends a calculation run.
//
// A calculation class never throws: a failure inside its Calc is kept in its Error
// member (one of the codes below) and the results not yet reached keep their values.
// A step of the calculation driver that cannot go on throws StepFailure; CalcMain
// catches it and answers false with the step and the reason. StepFailure never leaves
// this library: CalcMain is the one entry that other parts of the program call.
#pragma once

#include "model/calc_fault.h"

#include <stdexcept>
#include <string>

namespace kelpo {

inline constexpr long ErrOverflow = calc_fault::kOverflow;       // a result that is not a finite number
inline constexpr long ErrDivByZero = calc_fault::kDivisionByZero; // a division by zero
inline constexpr long ErrNoValue = calc_fault::kMissing;          // a list entry or object that is missing

// The failed step of a calculation run and why it failed, for the main window.
struct CalcFailure {
    std::string Step;   // the part of the calculation, in the user's words
    std::string Reason; // what went wrong
};

class StepFailure : public std::runtime_error {
public:
    StepFailure(std::string step, std::string reason)
        : std::runtime_error(step + ": " + reason), Step(std::move(step)), Reason(std::move(reason))
    {
    }
    std::string Step;
    std::string Reason;
};

// Runs a driver's steps: true when they went through; otherwise false, with the failed
// step and its reason in failure (step names the driver for an unforeseen failure).
template <class Steps>
bool RunDriver(const char* step, CalcFailure* failure, Steps&& steps)
{
    try {
        steps();
        if (failure)
            *failure = {};
        return true;
    } catch (const StepFailure& f) {
        if (failure)
            *failure = {f.Step, f.Reason};
    } catch (...) {
        if (failure)
            *failure = {step, "計算中に予期しない失敗がありました。"};
    }
    return false;
}

// Raised inside a calculation class's Calc and caught there, where its code goes to
// the class's Error member (the fault shared by every calculation class).
using ClassFault = calc_fault::CalcFault;

// RoundHalfUp that raises ClassFault for a result that is not a finite number.
inline double Rnd(double value, int digits) { return calc_fault::Round(value, digits); }

// a / b, raising ClassFault for a zero divisor or a result that is not finite.
inline double Div(double a, double b) { return calc_fault::Div(a, b); }

} // namespace kelpo
