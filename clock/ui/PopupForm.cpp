/*
 * Builds the frame the weekday and moon pop-ups share and runs it from opening to close.
 * CreateFrame makes the window, title strip, labels and panel, and binds a press on each of them
 * to FormMouseDown. Popup starts the 500 ms timer, runs one step at once and shows the form.
 * VisibleChanged has the derived form fill itself through FormShow before the window appears.
 * Every close attempt passes through CloseQuery, which stops the timer and puts the clock window
 * back in the top-most band.
 */
#include "clock/ui/PopupForm.h"

#include <initializer_list>

#include "clock/ui/PageCells.h"
#include "clock/ui/models/PopupModels.h"

namespace lh {
namespace {

constexpr ui::TColor TitleColor = 0xC04020;  // until the header gives its frame colour
constexpr int TitleHeight = 17;

}  // namespace

PopupForm::PopupForm(PopupHost& Host, PopupKind Kind, TEdgePanel& Panel, ui::Timer& Timer)
    : host_(Host), kind_(Kind), panel_(Panel), timer_(Timer) {}

void PopupForm::CreateFrame(int ClientWidth, int ClientHeight, const wchar_t* FontName, std::string_view Title,
                            int CountLeft) {
    SetBorderStyle(ui::bsNone);
    SetColor(ui::clWhite);
    Font().SetName(FontName);
    Font().SetHeight(-12);
    Font().SetCharset(SHIFTJIS_CHARSET);
    Create({.width = ClientWidth, .height = ClientHeight});
    SetClientSize(ClientWidth, ClientHeight);

    // The strip runs the full width at the top, 17 pixels high; the labels at top 4 sit on it.
    shpTop.Create({.parent = this, .height = TitleHeight, .align = ui::alTop});
    lblTitle.Create({.parent = this, .left = 6, .top = 4});
    SetCaptionIfChanged(lblTitle, Title);
    lblCount.Create({.parent = this, .left = CountLeft, .top = 4});
    // The count label holds CountDownCaption until the first RunCountDown writes the count.
    SetCaptionIfChanged(lblCount, CountDownCaption);
    // The panel takes all the client area below the title strip.
    panel_.Create({.parent = this, .align = ui::alClient});
    panel_.SetColor(ui::clWhite);
    panel_.SetEdgeSpacing(3);
    SetFrameColor(TitleColor);

    // Off until Popup, so the count-down runs only while the pop-up is open.
    timer_.SetEnabled(false);
    timer_.SetInterval(500);
    timer_.SetOnTimer([this](ui::Component*) { RunCountDown(); });

    for (ui::Control* c : std::initializer_list<ui::Control*>{this, &shpTop, &lblTitle, &lblCount, &panel_})
        CloseOnMouseDown(*c);
}

void PopupForm::CloseOnMouseDown(ui::Control& Control) {
    Control.OnMouseDown = [this](ui::Component*, ui::TMouseButton, ui::TShiftState, int, int) { FormMouseDown(); };
}

void PopupForm::FormCreate() {
    const ui::Font bold = BoldFont(Font());
    for (ui::Label* l : {&lblTitle, &lblCount}) {
        l->SetFont(bold);
        l->Font().SetColor(ui::clWhite);
    }
    // This replaces CountLeft once the bold font has set the title's width: a title at left 6 and
    // 50 wide puts the count at 60.
    lblCount.SetLeft(lblTitle.Left() + lblTitle.Width() + 4);
}

void PopupForm::SetFrameColor(ui::TColor Color) {
    shpTop.SetBrush({Color, ui::bsSolid});
    shpTop.SetPen({Color, 1, ui::psSolid});
    lblTitle.SetColor(Color);
    lblCount.SetColor(Color);
    panel_.SetEdgeColor(Color);
}

void PopupForm::Popup(ui::TColor FrameColor) {
    // The timer goes on before the first step, so the count shows at once instead of 500 ms later.
    timer_.SetEnabled(true);
    RunCountDown();
    SetFrameColor(FrameColor);
    Show();
}

void PopupForm::FormMouseDown() {
    // The host forgets the pop-up before it closes.
    host_.ClearShown(kind_);
    Close();
}

void PopupForm::FormCloseQuery() {
    timer_.SetEnabled(false);
    // The clock window goes back into the top-most band only when it is kept on top.
    if (host_.AlwaysOnTop()) host_.SetMainTopMost(true);
}

bool PopupForm::CloseQuery() {
    FormCloseQuery();
    // The timer stops on every close attempt, before the base form decides.
    return Form::CloseQuery();
}

// Owned by no window, so that a clock window kept on top covers the pop-up unless it leaves the
// top-most band while the pop-up shows; no task-bar button of its own.
void PopupForm::CreateParams(ui::CreateParams& params) {
    Form::CreateParams(params);
    params.parent = nullptr;
    params.exStyle |= WS_EX_TOOLWINDOW;
}

void PopupForm::VisibleChanged() {
    if (Visible()) {
        FormShow();
    } else if (HandleAllocated()) {
        // The press that closed the form must not leave a hidden window holding the mouse.
        HWND capture = GetCapture();
        // The capture is released only when this form or one of its child controls holds it.
        if (capture && (capture == Handle() || IsChild(Handle(), capture))) ReleaseCapture();
    }
    // The base form shows or hides the window in both cases, after FormShow has filled it.
    ApplyVisible();
}

void PopupForm::ApplyVisible() { Form::VisibleChanged(); }

}  // namespace lh
