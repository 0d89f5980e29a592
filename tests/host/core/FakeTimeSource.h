#pragma once
// A clock the test sets: installed for the fixture's lifetime, the previous source restored after.
#include "clock/core/TimeSource.h"

namespace lh::test {

class FakeTimeSource : public TimeSource {
public:
    FakeTimeSource() : previous_(SetTimeSource(this)) {}
    ~FakeTimeSource() override { SetTimeSource(previous_); }
    FakeTimeSource(const FakeTimeSource&) = delete;
    FakeTimeSource& operator=(const FakeTimeSource&) = delete;

    DateTime UtcNow() override {
        ++UtcReads;
        return Utc;
    }
    int32_t TimeZoneBias() override {
        ++BiasReads;
        return Bias;
    }

    DateTime Utc;
    int32_t Bias = 0;
    int UtcReads = 0;
    int BiasReads = 0;

private:
    TimeSource* previous_;
};

}  // namespace lh::test
