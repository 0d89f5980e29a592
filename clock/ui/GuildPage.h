#pragma once
// The guild page (scrGuild): for ten guild shops and the three shops under the head "天晶堂"
// whether each is open, closed or on its weekly holiday, and the earth time until it closes or
// opens. A thin view over GuildPageModel: it creates its controls once and afterwards changes
// only the captions, colours and hints that differ.
#include <windows.h>

#include <functional>

#include "clock/controls/ImageLabel.h"
#include "clock/controls/ScrollBoxEx.h"
#include "clock/ui/PageView.h"
#include "clock/ui/models/GuildPageModel.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/StdCtrls.h"

namespace lh {

class GuildPageView : public PageView {
public:

    // Creates every control on scrGuild, takes the row pictures from Resources and the holiday
    // icons from Weekdays (the weekday image list, imgWeek), and becomes the box's OnResize.
    // PageShown tells whether the page control is on screen (not in simple mode); while it is
    // not, a resize leaves the columns alone. Empty: always on screen.
    void Create(TScrollBoxEx& scrGuild, HINSTANCE Resources, const ui::ImageList& Weekdays,
                std::function<bool()> PageShown = {});

    // All thirteen rows for the Vana'diel moment T and the earth clock Now (read once by the caller).
    void RefreshGuildPage(const TVanaDateTime& T, const EarthClockSnapshot& Now);

    // PageView: built with the row pictures and the weekday icons; its tab and the tick refresh it.
    void Build(const PageParts& Parts) override {
        Create(Parts.Box, Parts.Resources, Parts.Weekdays, Parts.PageShown);
    }
    void TabChosen() override { RefreshNow(); }
    void Refresh(const TVanaDateTime& T, const EarthClockSnapshot& Now) override { RefreshGuildPage(T, Now); }
    void ApplyColors(ui::TColor Item, ui::TColor Head) override;

    // Controls, in painting order, named as the form names them.
    ui::Shape shpGuildLine[6];              // stripes behind rows 1, 3, 5, 7, 9 and 11
    ui::Shape shpGuildTate, shpGuildTate1;  // bands of the hours column of the two blocks
    ui::Shape shpGuildHead0, shpGuildHead1;
    ui::Shape shpGuildWaku, shpGuildWaku1;
    // lblGuildHead0-2 over rows 0-9, lblGuildHead3-5 over rows 10-12.
    ui::Label lblGuildHead[6];
    // Row g (0-12): lblGuildLineA<g> .. lblGuildLineH<g>, imgGuildLineD<g>.
    TImageLabel lblGuildLineA[GuildCount];  // name
    ui::Label lblGuildLineB[GuildCount];    // state
    ui::Label lblGuildLineC[GuildCount];    // "定休日"
    ui::Image imgGuildLineD[GuildCount];    // the holiday's weekday icon
    ui::Label lblGuildLineE[GuildCount];    // "営業時間"
    ui::Label lblGuildLineF[GuildCount];    // the opening hours
    ui::Label lblGuildLineG[GuildCount];    // time left
    ui::Label lblGuildLineH[GuildCount];    // where the shop is

protected:
    void LayoutColumns() override;

private:
    void CreateControls();
    void SetFixedTexts(const ui::ImageList& Weekdays);
    void ShareRowPictures(HINSTANCE Resources);

    GuildPageModel model_;
};

}  // namespace lh
