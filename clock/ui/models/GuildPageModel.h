#pragma once
// The guild page: for thirteen guild shops and shops whether each is open, closed or on its
// weekly holiday at the current Vana'diel moment, and the earth time left until it closes (when
// open) or opens next (otherwise).
#include <cstdint>
#include <string_view>

#include "clock/core/GameData.h"
#include "clock/core/VanaTime.h"
#include "clock/ui/models/CellText.h"
#include "clock/ui/models/ScheduleModel.h"

namespace lh {

enum class TGuildState : uint8_t { gsOpen = 0, gsBeforeOpening = 1, gsAfterClosing = 2, gsHoliday = 3 };

// Row names, lblGuildLineA<g>: rows 0-9 under the head "ギルド名", 10-12 under "天晶堂".
extern const std::string_view GuildRowNames[GuildCount];
inline constexpr int GuildShopFirstRow = 10;

// Fixed captions and hints of every row.
inline constexpr std::string_view GuildHolidayCaption = "定休\r\n日";  // lblGuildLineC, two lines
inline constexpr std::string_view GuildHolidayHint = "ギルドショップの定休日です。";  // lblGuildLineC, imgGuildLineD
inline constexpr std::string_view GuildHoursCaption = "営業時間";  // lblGuildLineE
inline constexpr std::string_view GuildHoursHint = "ギルドショップの営業時間です。";  // lblGuildLineE, lblGuildLineF

// Heads: lblGuildHead0-2 over rows 0-9, lblGuildHead3-5 over rows 10-12.
inline constexpr std::string_view GuildHeads[6] = {"ギルド名", "営業時間・定休日", "所在地",
                                                   "天晶堂",   "営業時間・定休日", "所在地"};

// The state at T and the earth time left until the row's next change, never negative. Only
// hours are compared; the minutes of the table enter the target time only.
int64_t CalcGuildState(const TGuildHours& G, const TVanaDateTime& T, const EarthClockSnapshot& Now,
                       TGuildState& State);

std::string_view GuildStateText(TGuildState State);
ColorValue GuildStateColor(TGuildState State);
// Warning colours only while open; black otherwise.
ColorValue GuildTimeLeftColor(TGuildState State, int64_t LeftMs);
std::string_view GuildTimeLeftHint(TGuildState State);

inline constexpr ColorValue GuildOpenColor = 0xC00000;    // RGB(0, 0, 192)
inline constexpr ColorValue GuildClosedColor = 0x0040FF;  // RGB(255, 64, 0)

struct GuildRow {
    TGuildState State = TGuildState::gsOpen;
    int64_t LeftMs = 0;
    std::string_view StateText;  // lblGuildLineB
    ColorValue StateColor = GuildOpenColor;
    CellText TimeLeft;  // lblGuildLineG
    ColorValue TimeLeftColor = TimeLeftColorNormal;
    std::string_view TimeLeftHint;
};

class GuildPageModel {
public:
    // Fills the parts that never change: holiday icons and hours texts.
    GuildPageModel();

    // Recomputes all thirteen rows for the Vana'diel moment T and the earth clock Now.
    void Refresh(const TVanaDateTime& T, const EarthClockSnapshot& Now);

    const GuildRow& Row(int Guild) const { return rows_[Guild]; }
    // Index of the holiday's weekday icon in the weekday image list (imgGuildLineD).
    int HolidayIcon(int Guild) const { return holidays_[Guild]; }
    // "03:00~18:00" (lblGuildLineF).
    const CellText& HoursText(int Guild) const { return hours_[Guild]; }

private:
    GuildRow rows_[GuildCount];
    uint8_t holidays_[GuildCount];
    CellText hours_[GuildCount];
};

}  // namespace lh
