#pragma once
// The clock window's side of the weekday and moon pop-ups: a click on the header's weekday icon
// or moon picture (or on their caption labels) opens its pop-up right under the icon, a second
// click closes it; the captions light up under the pointer; activating the clock window or
// switching to another program closes what is open. It is also the pop-ups' host: it hands
// them the window's state through PopupHost.
#include <windows.h>

#include <cstdint>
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

// The header icon of a pop-up and its two caption labels.
struct HeaderIcon {
    TImageEx& Image;
    ui::Label& Caption1;
    ui::Label& Caption2;
};

// What the header's side of the pop-ups needs of the clock window.
class HeaderPopupsHost {
public:
    virtual ~HeaderPopupsHost() = default;

    // The clock window: its bounds place the pop-ups, its activity closes them.
    virtual const ui::Form& MainForm() const = 0;
    // The header icon of Kind, and the top left of the header panel that holds the icons, in the
    // window's client area.
    virtual HeaderIcon HeaderIconOf(PopupKind Kind) = 0;
    virtual POINT HeaderOrigin() const = 0;
    // As PopupHost has them: the header's weekday and phase, its pictures, the always-on-top state.
    virtual int32_t Weekday() const = 0;
    virtual int32_t MoonPhase() const = 0;
    virtual const ui::ImageList& WeekdayIcons() const = 0;
    virtual const ui::ImageList& MoonPictures() const = 0;
    virtual bool AlwaysOnTop() const = 0;
    // The frame colour ("Back") the pop-ups take when they open.
    virtual ui::TColor FrameColor() const = 0;
};

class HeaderPopups : public ui::Component, public PopupHost {
public:
    // Host must outlive this.
    explicit HeaderPopups(HeaderPopupsHost& Host) : host_(Host) {}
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

    // The pop-up of Kind counts as open (FWeekShown, FMoonShown).
    bool Shown(PopupKind Kind) const { return Kind == PopupKind::Week ? week_.shown : moon_.shown; }

    // PopupHost.
    int32_t Weekday() const override { return host_.Weekday(); }
    int32_t MoonPhase() const override { return host_.MoonPhase(); }
    const ui::ImageList& WeekdayIcons() const override { return host_.WeekdayIcons(); }
    const ui::ImageList& MoonPictures() const override { return host_.MoonPictures(); }
    bool AlwaysOnTop() const override { return host_.AlwaysOnTop(); }
    void SetMainTopMost(bool TopMost) override;
    void ClearShown(PopupKind Kind) override { IconOf(Kind).shown = false; }

protected:
    void Notification(ui::Component* Removed) override;

private:
    // One pop-up with its flag.
    struct Icon {
        PopupKind kind;
        bool shown = false;
        PopupForm* popup = nullptr;
    };

    Icon& IconOf(PopupKind Kind) { return Kind == PopupKind::Week ? week_ : moon_; }
    void OpenOrClear(Icon& I);
    void ClearWhenMainActive(Icon& I);
    void SetCaptionColor(Icon& I, ui::TColor Color);
    void Bind(Icon& I, std::function<void()> Down, std::function<void()> Move, std::function<void()> Enter,
              std::function<void()> Exit);

    HeaderPopupsHost& host_;
    Icon week_{PopupKind::Week}, moon_{PopupKind::Moon};
    bool bound_ = false;  // the header's events lead here
};

}  // namespace lh
