#pragma once
// Fakes of the synchronisation's seams: a clock setter that records instead of setting the PC
// clock, a reporter that records the beeps and boxes (and the cursor they came under), and a
// clock that moves on by a step at each read. Each installs itself for its lifetime.
#include <windows.h>

#include <string>
#include <vector>

#include "clock/core/TimeSource.h"
#include "clock/settings/SyncTime.h"

namespace lhtest {

class RecordingClockSetter : public lh::ClockSetter {
public:
    RecordingClockSetter() : previous_(lh::SetClockSetter(this)) {}
    ~RecordingClockSetter() override { lh::SetClockSetter(previous_); }
    RecordingClockSetter(const RecordingClockSetter&) = delete;
    RecordingClockSetter& operator=(const RecordingClockSetter&) = delete;

    bool SetUtc(const lh::DateTime& Utc) override {
        set.push_back(Utc);
        return succeeds;
    }

    std::vector<lh::DateTime> set;
    bool succeeds = true;  // false: as when the system refuses to set the clock

private:
    lh::ClockSetter* previous_;
};

class RecordingReporter : public lh::SyncReporter {
public:
    RecordingReporter() : previous_(lh::SetSyncReporter(this)) {}
    ~RecordingReporter() override { lh::SetSyncReporter(previous_); }
    RecordingReporter(const RecordingReporter&) = delete;
    RecordingReporter& operator=(const RecordingReporter&) = delete;

    void Beep(UINT Sound) override {
        events.push_back(Sound == MB_ICONEXCLAMATION ? L"beep !"
                         : Sound == MB_ICONASTERISK  ? L"beep i"
                                                     : L"beep " + std::to_wstring(Sound));
    }
    void ShowMessage(HWND Owner, lh::MessageKind Kind, const std::wstring& Text) override {
        events.push_back((Kind == lh::MessageKind::Warning ? L"warning: " : L"information: ") + Text);
        owners.push_back(Owner);
        hourglassUnderBox = GetCursor() == LoadCursorW(nullptr, IDC_WAIT);
    }

    std::vector<std::wstring> events;
    std::vector<HWND> owners;
    bool hourglassUnderBox = false;

private:
    lh::SyncReporter* previous_;
};

// Reads give Utc, then Utc + Step, and so on.
class SteppingClock : public lh::TimeSource {
public:
    SteppingClock(lh::DateTime Start, int64_t StepMs) : next_(Start), step_(StepMs), previous_(lh::SetTimeSource(this)) {}
    ~SteppingClock() override { lh::SetTimeSource(previous_); }
    SteppingClock(const SteppingClock&) = delete;
    SteppingClock& operator=(const SteppingClock&) = delete;

    lh::DateTime UtcNow() override {
        const lh::DateTime now = next_;
        next_.Milliseconds += step_;
        return now;
    }
    int32_t TimeZoneBias() override { return Bias; }
    int32_t Bias = -540;  // Japan: the clock must be set in UTC whatever the zone

private:
    lh::DateTime next_;
    int64_t step_;
    lh::TimeSource* previous_;
};

inline std::wstring ResultText(int Code) {
    std::wstring text;
    lh::SyncResultText(Code, text);
    return text;
}

}  // namespace lhtest
