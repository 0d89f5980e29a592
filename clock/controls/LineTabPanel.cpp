/*
 * Paints the page control's tab strip and turns mouse moves and presses over it into hot-tab
 * tracking and page selection. Each Paint rebuilds tabRects_ from the page control's pages, tab
 * style and the PageGeometry helpers. MouseMove and MouseDown hit-test against the boxes of the
 * last paint, so hit testing follows exactly what was drawn. hotIndex_ is shared between the mouse
 * handlers and Paint, which gives the hot tab's caption its colour, and a change to it calls
 * Invalidate. Every handler returns early while no page control is set.
 */
#include "clock/controls/LineTabPanel.h"

#include "clock/controls/LineCanvas.h"
#include "clock/controls/LinePageControl.h"

namespace lh {

TLineTabPanel::TLineTabPanel() {
    SetParentColor(false);
    SetRedrawOnResize(true);  // the line under the tabs runs its whole width
}

// The page control's font in the tab style, turned by escapement; the last one made is kept so
// that painting does not make a font each time.
const ui::Font& TLineTabPanel::TabFont(int escapement) {
    // The upright and the turned font are kept apart because Paint asks for escapement 0 before
    // the loop and then for each vertical tab's turned escapement, and one shared slot would be
    // replaced on every tab.
    ui::Font& kept = escapement == 0 ? tabFont_ : turnedFont_;
    ui::Font wanted = pageControl_->Font();
    wanted.SetStyle(pageControl_->TabStyle().TabFontStyle());
    wanted.SetOrientation(escapement);
    // Assigning only when the request differs lets repeated paints reuse the kept font rather than
    // replacing it.
    if (!kept.SameAs(wanted)) kept = wanted;
    return kept;
}

void TLineTabPanel::Paint(ui::Canvas& canvas) {
    ui::WinControl::Paint(canvas);  // the ground in Color, the page control's EdgeColor
    // Cleared before the null check, so with no page control the hit-test list is empty and no tab
    // can become hot.
    tabRects_.clear();
    if (!pageControl_) return;
    const TLinePageControl& control = *pageControl_;
    const TTabStyle& style = control.TabStyle();
    const int w = ClientWidth(), h = ClientHeight(), t = control.TabLength();
    const TTabPosition position = control.TabPosition();
    const TEdgeRound rounded = control.EdgeRound();

    // The panel style fills the whole strip in the active tab colour and rounds only the corners
    // away from the body; otherwise only the base line continuing the body outline is drawn.
    canvas.pen = {control.LineColor(), 1, ui::psSolid};
    if (control.PanelStyle()) {
        canvas.brush = {style.ActiveTabColor(), ui::bsSolid};
        DrawRoundedOutline(canvas, {0, 0, w - 1, h - 1}, StripRound(rounded, position));
    } else {
        LineSegment base = TabBaseLine(w, h, t, position, rounded);
        canvas.MoveTo(base.from.x, base.from.y);
        canvas.LineTo(base.to.x, base.to.y);
    }

    // Every caption is measured with the upright font, even on a vertical strip, because a tab's
    // length always runs along the caption.
    const ui::Font& font = TabFont(0);
    const int active = control.ActivePage();
    int offset = 0;
    for (int i = 0; i < control.PageCount(); ++i) {
        const std::wstring& caption = control.GetPage(i)->Caption();
        // Pen and brush are set again for each tab because the previous tab's gap line and caption
        // changed them.
        canvas.pen = {control.LineColor(), 1, ui::psSolid};
        canvas.brush = {i == active ? style.ActiveTabColor() : style.PassiveTabColor(), ui::bsSolid};
        SIZE text = ui::MeasureText(font, caption);
        // For example, a caption 40 pixels wide gives a length of 56; the first tab spans 0..55,
        // and the next starts at 55, sharing that line of pixels.
        const int length = TabLengthFor(text.cx);
        CornerBox box = TabBox(position, offset, length, t);
        // With the panel style, only the first tab (i == 0) may round its corner at the strip's
        // start.
        DrawRoundedOutline(canvas, box, TabRound(rounded, position, control.PanelStyle(), i == 0));
        tabRects_.push_back(box);
        if (i == active) {
            // Drawn after the outline, so the active tab's border towards the body is overpainted
            // in its fill colour, opening the tab into the body.
            LineSegment gap = TabGapLine(box, position);
            canvas.pen = {style.ActiveTabColor(), 1, ui::psSolid};
            canvas.MoveTo(gap.from.x, gap.from.y);
            canvas.LineTo(gap.to.x, gap.to.y);
        }
        TabTextPlace place = TabTextOrigin(position, offset, t, text.cx, text.cy);
        canvas.font = TabFont(place.escapement);
        // The font colour follows the hot tab, not the active one.
        canvas.font.SetColor(i == hotIndex_ ? style.ActiveFontColor() : style.PassiveFontColor());
        // A clear brush draws the caption over the tab's fill without a background box.
        canvas.brush.style = ui::bsClear;
        canvas.TextOut(place.origin.x, place.origin.y, caption);
        offset = NextTabOffset(offset, length);
    }
}

void TLineTabPanel::MouseMove(ui::TShiftState shift, int x, int y) {
    ui::WinControl::MouseMove(shift, x, y);
    if (!pageControl_) return;
    // A point on the line shared by two neighbouring tabs counts for the earlier tab.
    const int hot = TabIndexAt(tabRects_, x, y);
    const bool changed = hot != hotIndex_;
    hotIndex_ = hot;
    // The tab style's cursor is used over a tab and the page control's cursor elsewhere; it is set
    // only when it differs.
    ui::TCursor wanted = hot >= 0 ? pageControl_->TabStyle().Cursor() : pageControl_->Cursor();
    if (Cursor() != wanted) SetCursor(wanted);
    if (changed) Invalidate();
}

void TLineTabPanel::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) {
    ui::WinControl::MouseDown(button, shift, x, y);
    if (!pageControl_) return;
    // Selects the hot tab's page as tracked by the last MouseMove, and does nothing when that page
    // is already active.
    if (pageControl_->ActivePage() != hotIndex_) pageControl_->SetActivePage(hotIndex_);
}

void TLineTabPanel::MouseLeave() {
    ui::WinControl::MouseLeave();
    if (!pageControl_) return;
    hotIndex_ = -1;
    // Leaving drops the hot tab and restores the page control's cursor; the repaint removes the
    // hot caption colour.
    SetCursor(pageControl_->Cursor());
    Invalidate();
}

}  // namespace lh
