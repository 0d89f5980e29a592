/*
 * Draws three small title-bar buttons and a group control that owns them, places them and wires
 * them to a form. TTitleButtons creates the buttons when it first gets a parent, shares its line
 * colour, form and visibility set with them, and places them with ArrangeTitleButtons on
 * alignment, layout and resize changes. While a form is attached, the group swaps the form's
 * OnResize for its own hook and keeps the form's handler to hand back in ReleaseForm. Both classes
 * clear their form pointer on free notification. Every button repaint goes through Invalidate,
 * which also refreshes the hint, so the maximise hint follows the form's window state.
 */
#include "clock/controls/TitleButtons.h"

#include "clock/controls/LineCanvas.h"

namespace lh {

namespace {

// The hint text for each button type, chosen in UpdateHint.
constexpr const wchar_t* HintClose = L"閉じる";
constexpr const wchar_t* HintMaximize = L"最大化";
constexpr const wchar_t* HintMinimize = L"最小化";
constexpr const wchar_t* HintRestore = L"元のサイズに戻す";

// A glyph element's points moved by offset, as GDI takes them.
struct GlyphPoints {
    // Room for eight points; the longest element in the glyph tables has five.
    std::array<POINT, 8> points{};
    std::size_t count = 0;
    std::span<const POINT> View() const { return {points.data(), count}; }
};

GlyphPoints Shifted(const GlyphElement& element, CornerPoint offset) {
    GlyphPoints out;
    for (CornerPoint p : element.points) out.points[out.count++] = {p.x + offset.x, p.y + offset.y};
    return out;
}

}  // namespace

// ---- TTitleButton

TTitleButton::TTitleButton(TTitleButtons* buttons) : buttons_(buttons) {
    // The hint is set at once, so the button has one before its first Invalidate.
    SetControlStyle(true, false);
    UpdateHint();
    SetShowHint(true);
    SetBounds(0, 0, TitleButtonWidth, TitleButtonHeight);
}

void TTitleButton::SetButtonType(TWindowButtonType type) {
    if (buttonType_ == type) return;
    buttonType_ = type;
    Invalidate();
}

void TTitleButton::SetForm(ui::Form* form) {
    if (form_ == form) return;
    // Free notification is moved from the old form to the new one, so Notification can clear form_
    // when the form is freed.
    if (form_) form_->RemoveFreeNotification(this);
    form_ = form;
    if (form_) form_->FreeNotification(this);
    Invalidate();
}

void TTitleButton::Notification(ui::Component* removed) {
    ui::Control::Notification(removed);
    if (removed == form_) form_ = nullptr;
}

// Without a form the button counts as not maximised and shows the maximise glyph and hint.
bool TTitleButton::FormMaximized() const { return form_ && form_->WindowState() == ui::wsMaximized; }

// Without a group the line colour is white.
ui::TColor TTitleButton::LineColor() const { return buttons_ ? buttons_->LineColor() : ui::clWhite; }

void TTitleButton::UpdateHint() {
    switch (buttonType_) {
    case wbtMini: SetHint(HintMinimize); break;
    case wbtMaxi: SetHint(FormMaximized() ? HintRestore : HintMaximize); break;
    case wbtClose: SetHint(HintClose); break;
    }
}

void TTitleButton::Invalidate() {
    // Every repaint request refreshes the hint, since the form's window state can change without
    // the button being told.
    UpdateHint();
    ui::Control::Invalidate();
}

bool TTitleButton::CanAutoSize(int& width, int& height) {
    width = TitleButtonWidth;
    height = TitleButtonHeight;
    return true;
}

void TTitleButton::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) {
    ui::Control::MouseDown(button, shift, x, y);
    // The repaint lets Paint show the pressed look, which it reads from MouseCapture.
    Invalidate();
}

void TTitleButton::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) {
    ui::Control::MouseUp(button, shift, x, y);
    if (button != ui::mbLeft) return;
    // Only a left release inside the client area clicks; a release outside just repaints to drop
    // the pressed look.
    if (x >= 0 && x < ClientWidth() && y >= 0 && y < ClientHeight()) Click();
    else Invalidate();
}

void TTitleButton::Click() {
    ui::Control::Click();
    Invalidate();
}

void TTitleButton::MouseEnter() {
    ui::Control::MouseEnter();
    // mouseIn_ drives the lifted glyph and its shadow in Paint.
    mouseIn_ = true;
    Invalidate();
}

void TTitleButton::MouseLeave() {
    ui::Control::MouseLeave();
    mouseIn_ = false;
    Invalidate();
}

std::array<ui::TColor, 3> TTitleButton::MakeShades(ui::Canvas& canvas) const {
    std::array<ui::TColor, 3> shades{};
    // Shade k blends the button colour with the line colour using TitleButtonShadeWeights[k], so
    // shades 0 to 2 use weights 4, 10 and 16.
    for (std::size_t k = 0; k < shades.size(); ++k)
        shades[k] = BlendShade(canvas, Color(), LineColor(), TitleButtonShadeWeights[k]);
    return shades;
}

void TTitleButton::Paint(ui::Canvas& canvas) {
    const int w = ClientWidth(), h = ClientHeight();
    const ui::TColor line = LineColor();
    const std::array<ui::TColor, 3> shades = MakeShades(canvas);
    canvas.pen = {Color()};
    canvas.brush = {Color(), ui::bsSolid};
    // The background is filled first; the frame is then drawn with a clear brush so it does not
    // fill over it.
    canvas.FillRect({0, 0, w, h});
    canvas.brush.style = ui::bsClear;
    canvas.pen = {line, 1, ui::psSolid};
    canvas.Rectangle(0, 0, TitleButtonWidth, TitleButtonHeight);
    // Inner and outer corner pixels are repainted in shades 1 and 2 to soften the square frame.
    for (const ShadedPixel& p : TitleButtonCornerPixels(w, h))
        canvas.SetPixel(p.x, p.y, shades[static_cast<std::size_t>(p.shade)]);
    // A solid brush fills each polygon with the button colour, so the restore glyph's front window
    // hides the back one.
    canvas.brush = {Color(), ui::bsSolid};

    const std::span<const GlyphElement> glyph = TitleButtonGlyph(buttonType_, FormMaximized());
    // The mouse is captured while the button is held after a press on it, and that counts as
    // pressed.
    const bool pressed = MouseCapture();
    const CornerPoint offset = TitleGlyphOffset(pressed, mouseIn_);
    // When hovered but not pressed, the glyph is lifted by (-1,-1), and its shade 1 shadow is
    // drawn at offset (0,0) as plain polylines, polygons included.
    if (mouseIn_ && !pressed) {
        // The shadow at the glyph's resting place, under the lifted glyph.
        canvas.pen = {shades[1], 1, ui::psSolid};
        for (const GlyphElement& element : glyph) canvas.Polyline(Shifted(element, {0, 0}).View());
    }
    for (const GlyphElement& element : glyph) {
        // Line-colour elements come first in each glyph table and shade 0 elements after, so the
        // shaded details are drawn on top.
        canvas.pen = {element.shade0 ? shades[0] : line, 1, ui::psSolid};
        GlyphPoints points = Shifted(element, offset);
        if (element.polygon) canvas.Polygon(points.View());
        else canvas.Polyline(points.View());
    }
}

// ---- TTitleButtons

TTitleButtons::TTitleButtons() {
    // The default width fits exactly one row of 51 pixels (three 15-pixel buttons with gaps of 2
    // and 4).
    SetColor(ui::clBtnFace);
    SetTabStop(false);
    SetBounds(0, 0, TitleButtonRowWidth, 25);
}

TTitleButtons::~TTitleButtons() { ReleaseForm(); }

void TTitleButtons::SetForm(ui::Form* form) {
    if (form_ == form) return;
    // The old form gets its own OnResize back before the new one is hooked.
    ReleaseForm();
    form_ = form;
    if (form_) {
        form_->FreeNotification(this);
        // The hook records this group, so ReleaseForm can tell whether the hook is still
        // installed.
        formOwnResize_ = std::move(form_->OnResize);
        form_->OnResize = FormResizeHook{this};
    }
    for (auto& button : buttons_)
        if (button) button->SetForm(form_);
}

// Hands the form its own OnResize back, unless someone has set another since.
void TTitleButtons::ReleaseForm() {
    if (!form_) return;
    const FormResizeHook* hook = form_->OnResize.target<FormResizeHook>();
    // If another handler has replaced the hook since, it is left in place and the kept handler is
    // dropped.
    if (hook && hook->group == this) form_->OnResize = std::move(formOwnResize_);
    formOwnResize_ = nullptr;
    form_->RemoveFreeNotification(this);
    form_ = nullptr;
}

void TTitleButtons::Notification(ui::Component* removed) {
    ui::WinControl::Notification(removed);
    if (removed != form_) return;
    // The form is being freed, so there is no OnResize to hand back and the pointers are just
    // cleared.
    form_ = nullptr;
    formOwnResize_ = nullptr;
}

void TTitleButtons::SetAlignment(ui::TAlignment alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    ArrangeButtons();
    Invalidate();
}

void TTitleButtons::SetLayout(TButtonsLayout layout) {
    if (layout_ == layout) return;
    layout_ = layout;
    ArrangeButtons();
    Invalidate();
}

void TTitleButtons::SetLineColor(ui::TColor color) {
    if (lineColor_ == color) return;
    lineColor_ = color;
    Invalidate();
}

void TTitleButtons::SetWindowButtons(TWindowButtons buttons) {
    if (windowButtons_ == buttons) return;
    windowButtons_ = buttons;
    Invalidate();
}

void TTitleButtons::SetParent(ui::WinControl* parent) {
    ui::WinControl::SetParent(parent);
    // The buttons are made once, on the first parent; a later reparenting keeps them.
    if (!parent || buttons_[0]) return;
    const ui::TNotifyEvent clicks[] = {[this](ui::Component*) { MinimizeClick(); },
                                       [this](ui::Component*) { MaximizeClick(); },
                                       [this](ui::Component*) { CloseClick(); }};
    for (int i = 0; i < 3; ++i) {
        auto button = std::make_unique<TTitleButton>(this);
        button->SetParent(this);
        button->SetForm(form_);
        // The index doubles as the type, so clicks[i] pairs minimise, maximise and close with
        // wbtMini, wbtMaxi and wbtClose.
        button->SetButtonType(static_cast<TWindowButtonType>(i));
        button->SetParentColor(true);
        button->OnClick = clicks[i];
        button->SetVisible(windowButtons_.Contains(static_cast<TWindowButton>(i)));
        buttons_[static_cast<std::size_t>(i)] = std::move(button);
    }
    ArrangeButtons();
    Invalidate();
}

void TTitleButtons::Invalidate() {
    ui::WinControl::Invalidate();
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (!buttons_[i]) continue;
        buttons_[i]->Invalidate();
        // Visibility is applied again on every Invalidate, which is how SetWindowButtons takes
        // effect; a hidden button keeps its place.
        buttons_[i]->SetVisible(windowButtons_.Contains(static_cast<TWindowButton>(i)));
    }
}

void TTitleButtons::ArrangeButtons() {
    // Before the group has a parent no buttons exist yet.
    if (!Parent()) return;
    const auto places = ArrangeTitleButtons(alignment_, layout_, ClientWidth(), ClientHeight());
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]) buttons_[i]->SetBounds(places[i].x, places[i].y, TitleButtonWidth, TitleButtonHeight);
}

void TTitleButtons::Resize() {
    ui::WinControl::Resize();
    ArrangeButtons();
}

// Minimises the whole application, not only the form.
void TTitleButtons::MinimizeClick() { ui::App().Minimize(); }

// The form turns the system commands into its own maximise and restore handling.
void TTitleButtons::MaximizeClick() {
    if (!form_) return;
    if (form_->HandleAllocated()) {
        // A normal form is maximised; from any other state, maximised or minimised, it is
        // restored.
        WPARAM command = form_->WindowState() == ui::wsNormal ? SC_MAXIMIZE : SC_RESTORE;
        SendMessageW(form_->Handle(), WM_SYSCOMMAND, command, 0);
    }
    // The repaint lets the maximise button's glyph and hint follow the new state.
    Invalidate();
}

void TTitleButtons::CloseClick() {
    // Without a form, close does nothing.
    if (form_) form_->Close();
}

}  // namespace lh
