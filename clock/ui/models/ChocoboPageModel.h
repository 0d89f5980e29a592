#pragma once
// The chocobo page: four stables (in the order of NationNames) offer a transport to a
// destination that changes every Vana'diel day in a cycle of three days. The upper part shows
// today's destination of each stable and the earth time left until the day ends; the schedule
// lists, for a stable the user picks, the destinations of the ten days after today with their
// earth date and time ranges.
#include <cstdint>
#include <span>
#include <string_view>

#include "clock/core/VanaTime.h"
#include "clock/ui/models/CellText.h"
#include "clock/ui/models/RacialPageModel.h"
#include "clock/ui/models/ScheduleModel.h"

namespace lh {

inline constexpr int ChocoboStableCount = 4;
inline constexpr int ChocoboScheduleRows = 10;

// lblChocoHeadA0-E0 over the upper part, lblChocoHeadF0-G0 over the schedule.
inline constexpr std::string_view ChocoboHeads[7] = {"サンド発", "バス発",  "ウィン発", "カザム発",
                                                     "残り時間", "目的地", "対象期間"};
inline constexpr std::string_view ChocoboScheduleCaption = "出発のチョコボ輸送クエスケジュール(&C)";  // Label1
inline constexpr std::string_view ChocoboRefreshCaption = "更新(&F)";                                // btnChocoRef
inline constexpr std::string_view ChocoboTimeLeftCaption = "00:00:00";  // lblChocoE0 at first

// "→ " and the name; empty when the stable offers no transport (an empty name).
void ChocoboDestinationText(std::string_view Name, CellText& Text);

class ChocoboPageModel {
public:
    // The upper part for the Vana'diel moment T and the earth clock Now.
    void Refresh(const TVanaDateTime& T, const EarthClockSnapshot& Now);

    // lblChocoA0-D0: today's destination of stable 0-3.
    const CellText& Destination(int Stable) const { return destinations_[Stable]; }
    const CellText& TimeLeft() const { return timeLeft_; }  // lblChocoE0
    int64_t LeftMs() const { return leftMs_; }

    // The ten Vana'diel days after the one of Now; its bias converts the ranges. For a stable
    // outside 0-3 only the ranges are renewed and each row keeps the destination it had.
    void ShowSchedule(int Stable, const EarthClockSnapshot& Now, DateTimeSeparators Separators = {});

    // lblChocoLineA<i> (destination) and lblChocoLineB<i> (range); empty until a schedule is shown.
    const ScheduleRow& Row(int i) const { return rows_[i]; }
    std::span<const ScheduleRow> Rows() const { return rows_; }

private:
    CellText destinations_[ChocoboStableCount];
    CellText timeLeft_;
    int64_t leftMs_ = 0;
    ScheduleRow rows_[ChocoboScheduleRows];
};

}  // namespace lh
