#pragma once
// The implementation of a seam that the program uses: the real one, unless a test installed
// another for the time being.
#include <utility>

namespace lh {

template <class Interface>
class Replaceable {
public:
    explicit Replaceable(Interface& Real) : real_(Real) {}
    Interface& Current() const { return installed_ ? *installed_ : real_; }
    // nullptr: the real one again. Returns the installed one it replaces (nullptr: the real one).
    Interface* Install(Interface* Replacement) { return std::exchange(installed_, Replacement); }

private:
    Interface& real_;
    Interface* installed_ = nullptr;
};

}  // namespace lh
