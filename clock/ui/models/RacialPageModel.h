#pragma once
// The race-gear page: every eight Vana'diel days (one weekday cycle) one race and one dungeon
// are current. The upper part shows the current pair and the earth time left until the week
// ends; the schedule lists, for a race the user picks, its next ten weeks with their dungeon and
// their earth date and time range. The schedule helpers are shared with the chocobo page.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "clock/core/DateTime.h"
#include "clock/core/VanaTime.h"
#include "clock/ui/models/CellText.h"
#include "clock/ui/models/ScheduleModel.h"

namespace lh {

// The earth date and time separators of the region ("/" and ":" by default) that the earth
// ranges of the schedules use, as the clock header does.
struct DateTimeSeparators {
    wchar_t Date = L'/';
    wchar_t Time = L':';
};

// One row of a schedule: a name and the earth range from the first to the last second of a
// Vana'diel period, both local.
struct ScheduleRow {
    CellText Name;
    DateTime StartLocal;
    DateTime EndLocal;
    std::wstring Range;  // "yyyy/mm/dd hh:nn:ss ~ yyyy/mm/dd hh:nn:ss"
};

// "yyyy/mm/dd hh:nn:ss ~ yyyy/mm/dd hh:nn:ss" with the given separators.
void FormatScheduleRange(DateTime StartLocal, DateTime EndLocal, DateTimeSeparators Separators, std::wstring& Text);

inline constexpr int RaceCount = 8;
inline constexpr int RacialScheduleRows = 10;
// A race comes back every eight weeks of eight days.
inline constexpr int32_t RacialCycleDays = 64;

// lblRacialHead0-2 over the upper part, lblRacialHead3-4 over the schedule.
inline constexpr std::string_view RacialHeads[5] = {"型紙を入手できる種族", "ダンジョン名", "残り時間",
                                                    "ダンジョン名", "対象期間"};
inline constexpr std::string_view RacialScheduleCaption = "の種族装備スケジュール(&R)";  // lblRacial
inline constexpr std::string_view RacialRefreshCaption = "更新(&F)";                     // btnRacialRef
inline constexpr std::string_view RacialTimeLeftCaption = "00:00:00";                    // lblRacialC0 at first

// 00:00:00 of the first day of the first week of Race (0-7) that has not ended at T: the
// current week when Race is current, else the next one of that race.
TVanaDateTime FirstWeekOfRace(const TVanaDateTime& T, int Race);

class RacialPageModel {
public:
    // The upper part for the Vana'diel moment T and the earth clock Now.
    void Refresh(const TVanaDateTime& T, const EarthClockSnapshot& Now);

    std::string_view RaceName() const { return race_; }  // lblRacialA0
    std::string_view MineName() const { return mine_; }  // lblRacialB0
    const CellText& TimeLeft() const { return timeLeft_; }  // lblRacialC0
    int64_t LeftMs() const { return leftMs_; }

    // The ten weeks of Race (0-7) from the moment of Now on; its bias converts the ranges.
    void ShowSchedule(int Race, const EarthClockSnapshot& Now, DateTimeSeparators Separators = {});

    // lblRacialLineA<i> (dungeon) and lblRacialLineB<i> (range); empty until a schedule is shown.
    const ScheduleRow& Row(int i) const { return rows_[i]; }
    std::span<const ScheduleRow> Rows() const { return rows_; }

private:
    std::string_view race_;
    std::string_view mine_;
    CellText timeLeft_;
    int64_t leftMs_ = 0;
    ScheduleRow rows_[RacialScheduleRows];
};

}  // namespace lh
