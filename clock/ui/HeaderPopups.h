#pragma once
// The clock window's side of the weekday and moon pop-ups: a click on the header's weekday icon
// or moon picture (or on their caption labels) opens its pop-up right under the icon, a second
// click closes it; the captions light up under the pointer; activating the clock window or
// switching to another program closes what is open. It is also the pop-ups' host: it hands
// them the window's state through PopupHost.
#include <functional>

#include "clock/controls/ImageEx.h"
#include "clock/ui/PopupHost.h"
#include "clock/ui/frmMoon.h"
#include "clock/ui/frmWeek.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/StdCtrls.h"

namespace lh {

inline constexpr ui::TColor HeaderCaptionHoverColor = 0x0080FF;
inline constexpr ui::TColor HeaderCaptionColor = 0x808080;

class HeaderPopups : public ui::Component, public PopupHost {
public:
    // The clock window's controls and fields this works on; all must outlive it.
    struct Parts {
        ui::Form& Main;
        ui::Control& pnlMenu;
        ui::Control& pnlTime;
        TImageEx& imgVanaWeek;
        ui::Label& lblVanaWCap1;
        ui::Label& lblVanaWCap2;
        TImageEx& imgVanaMoon;
        ui::Label& lblVanaMCap1;
        ui::Label& lblVanaMCap2;
        const ui::ImageList& imgWeek;
        const ui::ImageList& imgMoon;
        const int32_t& FWeekday;
        const int32_t& FMoonPhase;
        bool& FWeekShown;
        bool& FMoonShown;
        const ui::TColor& FBackColor;  // the frame colour the pop-ups take when they open
        std::function<bool()> AlwaysOnTop;  // the check mark of mnuAllways
    };

    explicit HeaderPopups(Parts P);
    ~HeaderPopups() override;

    // The two pop-ups, created after the clock window; until then a click opens nothing. Either
    // may go first: it is forgotten when it is destroyed.
    void SetPopups(TfrmWeek* Week, TfrmMoon* Moon);

    // OnMouseDown, OnMouseMove and OnMouseEnter of imgVanaWeek, lblVanaWCap1 and lblVanaWCap2,
    // OnMouseExit of the image and OnMouseLeave of the labels to the weekday handlers; the same
    // for imgVanaMoon, lblVanaMCap1 and lblVanaMCap2 with the moon handlers.
    void BindHeaderEvents();

    // Any button. A click while the pop-up counts as open only clears its flag (the click that
    // activated the clock window has closed it already); otherwise the pop-up opens under the
    // icon, on the work area, with the clock window out of the top-most band while it shows.
    void imgVanaWeekMouseDown() { OpenOrClear(week_); }
    // While the clock window is the active one the pop-up no longer counts as open, so that the
    // next click opens it again.
    void imgVanaWeekMouseMove() { ClearWhenMainActive(week_); }
    void imgVanaWeekMouseEnter() { SetCaptionColor(week_, HeaderCaptionHoverColor); }
    void imgVanaWeekMouseExit() { SetCaptionColor(week_, HeaderCaptionColor); }
    void imgVanaMoonMouseDown() { OpenOrClear(moon_); }
    void imgVanaMoonMouseMove() { ClearWhenMainActive(moon_); }
    void imgVanaMoonMouseEnter() { SetCaptionColor(moon_, HeaderCaptionHoverColor); }
    void imgVanaMoonMouseExit() { SetCaptionColor(moon_, HeaderCaptionColor); }

    // The clock window became active: each pop-up that counts as open closes; its flag stays.
    void FormActivate();
    // The user switched to another program: each pop-up that counts as open closes, flag cleared.
    void appMainDeactivate();

    // PopupHost.
    int32_t Weekday() const override { return parts_.FWeekday; }
    int32_t MoonPhase() const override { return parts_.FMoonPhase; }
    const ui::ImageList& WeekdayIcons() const override { return parts_.imgWeek; }
    const ui::ImageList& MoonPictures() const override { return parts_.imgMoon; }
    bool AlwaysOnTop() const override { return parts_.AlwaysOnTop && parts_.AlwaysOnTop(); }
    void SetMainTopMost(bool TopMost) override;
    void ClearShown(PopupKind Kind) override { IconOf(Kind).shown = false; }

protected:
    void Notification(ui::Component* Removed) override;

private:
    // One header icon with its captions, its flag and its pop-up.
    struct Icon {
        TImageEx& image;
        ui::Label& caption1;
        ui::Label& caption2;
        bool& shown;
        PopupForm* popup = nullptr;
    };

    Icon& IconOf(PopupKind Kind) { return Kind == PopupKind::Week ? week_ : moon_; }
    void OpenOrClear(Icon& I);
    void ClearWhenMainActive(Icon& I);
    void SetCaptionColor(Icon& I, ui::TColor Color);
    void Bind(Icon& I, std::function<void()> Down, std::function<void()> Move, std::function<void()> Enter,
              std::function<void()> Exit);

    Parts parts_;
    Icon week_, moon_;
    bool bound_ = false;  // the header's events lead here
};

}  // namespace lh
