#pragma once
// TTitleButtons: the minimise, maximise/restore and close buttons of a borderless form, in one
// row inside a small windowed group. The group follows its form's resizes (through the form's
// OnResize) so that the maximise button's glyph and hint match the window state.
#include <array>
#include <memory>

#include "clock/controls/TitleButtonGeometry.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"

namespace lh {

class TTitleButtons;

// One 15 x 15 button: a frame with softened corners and a line glyph, lifted under the mouse
// and sunk while pressed. It decides its clicks itself: a left release inside it.
class TTitleButton : public ui::Control {
public:
    explicit TTitleButton(TTitleButtons* buttons = nullptr);

    TWindowButtonType ButtonType() const { return buttonType_; }
    void SetButtonType(TWindowButtonType type);
    ui::Form* Form() const { return form_; }
    void SetForm(ui::Form* form);
    bool MouseIn() const { return mouseIn_; }

    // Refreshes the hint too.
    void Invalidate() override;
    void Paint(ui::Canvas& canvas) override;
    void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
    void Click() override;
    void MouseEnter() override;
    void MouseLeave() override;

    // Shade k: the line colour blended towards Color with TitleButtonShadeWeights[k].
    std::array<ui::TColor, 3> MakeShades(ui::Canvas& canvas) const;

protected:
    bool CanAutoSize(int& width, int& height) override;
    void Notification(ui::Component* removed) override;

private:
    void UpdateHint();
    bool FormMaximized() const;
    ui::TColor LineColor() const;

    TTitleButtons* buttons_;
    ui::Form* form_ = nullptr;
    bool mouseIn_ = false;
    TWindowButtonType buttonType_ = wbtClose;
};

class TTitleButtons : public ui::WinControl {
public:
    TTitleButtons();
    ~TTitleButtons() override;

    ui::Form* Form() const { return form_; }
    // Takes over the form's OnResize while the group has the form; the form gets its own
    // handler back when the group lets go of it or ends.
    void SetForm(ui::Form* form);
    ui::TAlignment Alignment() const { return alignment_; }
    void SetAlignment(ui::TAlignment alignment);
    ui::TColor LineColor() const { return lineColor_; }
    void SetLineColor(ui::TColor color);
    TButtonsLayout Layout() const { return layout_; }
    void SetLayout(TButtonsLayout layout);
    TWindowButtons WindowButtons() const { return windowButtons_; }
    void SetWindowButtons(TWindowButtons buttons);

    // nullptr until the group first gets a parent.
    TTitleButton* Button(TWindowButtonType type) const { return buttons_[type].get(); }

    // Kept for the form's use; the close button itself only closes the form.
    ui::TNotifyEvent OnCloseClick;

    void SetParent(ui::WinControl* parent) override;
    // Also repaints the buttons and shows those in WindowButtons.
    void Invalidate() override;
    void ArrangeButtons();

protected:
    void Resize() override;
    void Notification(ui::Component* removed) override;

private:
    struct FormResizeHook {
        TTitleButtons* group;
        void operator()(ui::Component*) const { group->FormResized(); }
    };

    void FormResized() { Invalidate(); }
    void ReleaseForm();
    void MinimizeClick();
    void MaximizeClick();
    void CloseClick();

    ui::Form* form_ = nullptr;
    ui::TNotifyEvent formOwnResize_;  // the form's handler while the group holds its OnResize
    std::array<std::unique_ptr<TTitleButton>, 3> buttons_;
    ui::TAlignment alignment_ = ui::taLeftJustify;
    ui::TColor lineColor_ = ui::clWhite;
    TButtonsLayout layout_ = blsCenter;
    TWindowButtons windowButtons_ = AllWindowButtons;
};

}  // namespace lh
