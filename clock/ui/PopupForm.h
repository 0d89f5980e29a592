#pragma once
// What the weekday and moon pop-ups share: a borderless white form with a title strip that
// holds a count-down, a panel in the frame colour below it, a 500 ms count-down timer that runs
// only while the pop-up is open, and a press anywhere that closes it. Both live hidden from the
// program's start to its end and are only shown and hidden.
#include <string_view>

#include "clock/controls/EdgePanel.h"
#include "clock/ui/PopupHost.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace lh {

class PopupForm : public ui::Form {
public:
    // The title shape's brush and pen, the title labels' background and the panel's edge.
    void SetFrameColor(ui::TColor Color);

    // Opening, after the header has placed the form: the count-down timer on and run once, the
    // frame in FrameColor, the form shown (it becomes the active window and fills itself).
    void Popup(ui::TColor FrameColor);

    PopupKind Kind() const { return kind_; }

    // Any press on the form or one of its controls: the pop-up no longer counts as open and
    // closes.
    void FormMouseDown();

    // One step of the count-down (the timer's handler).
    virtual void RunCountDown() = 0;

    ui::Shape shpTop;
    ui::Label lblTitle, lblCount;

protected:
    // The host must outlive the form. Panel and Timer are the derived form's, built by CreateFrame.
    PopupForm(PopupHost& Host, PopupKind Kind, TEdgePanel& Panel, ui::Timer& Timer);

    // The window and the parts both pop-ups have; FormCreate then sets their fonts.
    void CreateFrame(int ClientWidth, int ClientHeight, const wchar_t* FontName, std::string_view Title,
                     int CountLeft);
    // The title labels white and bold, the count-down 4 pixels right of the title.
    void FormCreate();
    // Filling before every showing.
    virtual void FormShow() = 0;
    // Every close: the timer off and the clock window back in the top-most band when it stays on
    // top. Closing always succeeds and only hides the form.
    void FormCloseQuery();
    // Binds a control's press to FormMouseDown.
    void CloseOnMouseDown(ui::Control& Control);

    void CreateParams(ui::CreateParams& params) override;
    void VisibleChanged() override;
    bool CloseQuery() override;
    // Shows the window (it becomes the active one) or hides it; a seam for tests, which show it
    // without activating it.
    virtual void ApplyVisible();

    PopupHost& host_;

private:
    PopupKind kind_;
    TEdgePanel& panel_;
    ui::Timer& timer_;
};

}  // namespace lh
