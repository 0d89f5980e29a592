/*
 * Implements the owner-drawn page control, its pages and its tab style. A page enters the
 * control's pages_ list when it is parented to it, and leaves the list when it is reparented or
 * freed. The control keeps its pages placed on the body through Invalidate, UpdatePages and
 * UpdateBounds, and each page also re-places itself after every change of its window position. The
 * tab strip is made on the first parent and kept aligned, sized and coloured by UpdateTabPanel.
 * Page and control clear each other's pointers when either one goes.
 */
#include "clock/controls/LinePageControl.h"

#include <algorithm>

#include "clock/controls/LineCanvas.h"
#include "clock/controls/LineTabPanel.h"
#include "platform/ui/Forms.h"

namespace lh {

// ---- TTabStyle

void TTabStyle::Changed() {
    // A style with no page control only stores the new values.
    if (pageControl_) pageControl_->Invalidate();
}

void TTabStyle::Assign(const TTabStyle& other) {
    // Assigning a style to itself returns early, with no repaint.
    if (&other == this) return;
    activeFontColor_ = other.activeFontColor_;
    activeTabColor_ = other.activeTabColor_;
    cursor_ = other.cursor_;
    passiveFontColor_ = other.passiveFontColor_;
    passiveTabColor_ = other.passiveTabColor_;
    tabFontStyle_ = other.tabFontStyle_;
    Changed();
}

void TTabStyle::SetActiveFontColor(ui::TColor color) {
    // An equal value returns without a repaint; the other setters below follow the same rule.
    if (activeFontColor_ == color) return;
    activeFontColor_ = color;
    Changed();
}

void TTabStyle::SetActiveTabColor(ui::TColor color) {
    if (activeTabColor_ == color) return;
    activeTabColor_ = color;
    Changed();
}

void TTabStyle::SetPassiveFontColor(ui::TColor color) {
    if (passiveFontColor_ == color) return;
    passiveFontColor_ = color;
    Changed();
}

void TTabStyle::SetPassiveTabColor(ui::TColor color) {
    if (passiveTabColor_ == color) return;
    passiveTabColor_ = color;
    Changed();
}

void TTabStyle::SetTabFontStyle(ui::TFontStyles style) {
    if (tabFontStyle_ == style) return;
    tabFontStyle_ = style;
    Changed();
}

// ---- TLinePageControl

TLinePageControl::TLinePageControl() {
    SetBounds(0, 0, 350, 200);
    SetParentColor(false);
    SetColor(ui::clWindow);
    SetRedrawOnResize(true);  // the outline and the rounded corners follow the size
}

// The pages outlive the control when the form frees it first: they must not reach back into
// it, nor the strip into a control that is going.
TLinePageControl::~TLinePageControl() {
    // A page freed later then skips both the erase and the Invalidate in its destructor.
    for (TLinePage* page : pages_) page->pageControl_ = nullptr;
    pages_.clear();
    if (tabPanel_) {
        tabPanel_->SetPageControl(nullptr);
        tabPanel_.reset();
    }
}

int TLinePageControl::ActivePage() const {
    // No field holds the active page; it is read from child order, so a page brought to the front
    // by any code becomes the active one.
    const TLinePage* last = nullptr;
    for (ui::Control* child : Controls())
        if (auto* page = dynamic_cast<TLinePage*>(child)) last = page;
    if (!last) return -1;
    auto it = std::find(pages_.begin(), pages_.end(), last);
    // A TLinePage child that is not in pages_ also gives -1.
    return it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
}

bool TLinePageControl::FocusInside() const {
    // Without a window handle, nothing inside can hold the focus.
    if (!HandleAllocated()) return false;
    HWND focus = GetFocus();
    return focus && (focus == Handle() || IsChild(Handle(), focus));
}

void TLinePageControl::SetActivePage(int index) {
    // An out-of-range index returns before OnPageShowing fires.
    if (index < 0 || index >= PageCount()) return;
    if (OnPageShowing) OnPageShowing(index);
    TLinePage* page = pages_[static_cast<std::size_t>(index)];
    page->SetVisible(true);
    // The new page is shown and raised before the others are hidden, so from here on ActivePage
    // reports it.
    page->BringToFront();
    // The focus moves along before the page that holds it is hidden.
    if (FocusInside())
        if (ui::Form* form = ParentForm()) {
            form->SetActiveControl(page);
            page->SelectNext(nullptr, true, true);
        }
    for (TLinePage* other : pages_)
        if (other != page) other->SetVisible(false);
    // The strip repaints to mark the new active tab; the body does not change.
    if (tabPanel_) tabPanel_->Invalidate();
    Change();
}

TLinePage* TLinePageControl::GetPage(int index) const {
    // Unlike SetActivePage, this throws on an index outside the pages.
    if (index < 0 || index >= PageCount()) throw ELinePageError("TLinePageControl.GetPages: Index is Out of Range");
    return pages_[static_cast<std::size_t>(index)];
}

void TLinePageControl::Change() {
    if (OnChange) OnChange(this);
}

void TLinePageControl::SetEdgeColor(ui::TColor color) {
    if (edgeColor_ == color) return;
    edgeColor_ = color;
    // The strip takes the edge colour as its own colour.
    UpdateTabPanel();
    Invalidate();
}

void TLinePageControl::SetEdgeRound(TEdgeRound round) {
    if (edgeRound_ == round) return;
    edgeRound_ = round;
    Invalidate();
}

void TLinePageControl::SetLineColor(ui::TColor color) {
    if (lineColor_ == color) return;
    lineColor_ = color;
    Invalidate();
}

void TLinePageControl::SetPageBorder(int border) {
    if (pageBorder_ == border) return;
    pageBorder_ = border;
    UpdateTabPanel();
    Invalidate();
}

void TLinePageControl::SetPanelStyle(bool panelStyle) {
    if (panelStyle_ == panelStyle) return;
    panelStyle_ = panelStyle;
    Invalidate();
}

void TLinePageControl::SetTabLength(int length) {
    if (tabLength_ == length) return;
    tabLength_ = length;
    UpdateTabPanel();
    Invalidate();
}

void TLinePageControl::SetTabPosition(TTabPosition position) {
    if (tabPosition_ == position) return;
    tabPosition_ = position;
    UpdateTabPanel();
    Invalidate();
}

void TLinePageControl::UpdateTabPanel() {
    if (!tabPanel_) return;
    tabPanel_->SetAlign(TabStripAlign(tabPosition_));
    // For a vertical strip tabLength_ is its width, otherwise its height: tpBottom with the
    // default 19 gives a strip 19 pixels high.
    if (IsVerticalStrip(tabPosition_)) tabPanel_->SetWidth(tabLength_);
    else tabPanel_->SetHeight(tabLength_);
    tabPanel_->SetColor(edgeColor_);
}

void TLinePageControl::SetParent(ui::WinControl* parent) {
    ui::WinControl::SetParent(parent);
    // The strip is made only on the first parent that is not null; later reparenting keeps it.
    if (!parent || tabPanel_) return;
    tabPanel_ = std::make_unique<TLineTabPanel>();
    tabPanel_->SetParent(this);
    tabPanel_->SetColor(edgeColor_);
    tabPanel_->SetPageControl(this);
    // Sets the alignment and length from the current tab position.
    UpdateTabPanel();
}

void TLinePageControl::Invalidate() {
    ui::WinControl::Invalidate();
    if (tabPanel_) tabPanel_->Invalidate();
    // Each repaint request also re-places the pages, so a change of border, tab length or tab
    // position moves them through this path.
    UpdatePages();
}

void TLinePageControl::UpdatePages() {
    for (TLinePage* page : pages_) {
        page->UpdateBounds();
        page->Invalidate();
    }
}

void TLinePageControl::FontChanged() {
    ui::WinControl::FontChanged();
    UpdateTabPanel();
}

void TLinePageControl::Paint(ui::Canvas& canvas) {
    const int w = ClientWidth(), h = ClientHeight();
    canvas.pen = {edgeColor_};
    canvas.brush = {edgeColor_, ui::bsSolid};
    // The ground is filled first; where a body corner is rounded, the edge colour stays visible
    // outside the outline.
    canvas.FillRect({0, 0, w, h});
    canvas.pen = {lineColor_, 1, ui::psSolid};
    canvas.brush = {Color(), ui::bsSolid};
    DrawRoundedOutline(canvas, PageBodyBox(w, h, tabLength_, tabPosition_),
                       PageBodyRound(edgeRound_, tabPosition_, panelStyle_));
}

bool TLinePageControl::DialogKey(WORD key, ui::TShiftState shift) {
    if (key == VK_TAB && shift.Contains(ui::ssCtrl) && FocusInside()) {
        // Shift reverses the direction of the cycle. The key is consumed even when the cycle lands
        // on the same page.
        SetActivePage(CyclePageIndex(ActivePage(), PageCount(), shift.Contains(ui::ssShift)));
        return true;
    }
    return ui::WinControl::DialogKey(key, shift);
}

// ---- TLinePage

TLinePage::TLinePage() = default;

TLinePage::~TLinePage() {
    if (TLinePageControl* control = pageControl_) {
        // The page is erased before Invalidate, so the control re-places only the pages that
        // remain.
        std::erase(control->pages_, this);
        pageControl_ = nullptr;
        control->Invalidate();
    }
}

void TLinePage::SetParent(ui::WinControl* parent) {
    if (parent == Parent()) return;
    // A parent of any other type returns with no change.
    if (parent && !dynamic_cast<TLinePageControl*>(parent) && !dynamic_cast<TLinePage*>(parent)) return;
    TLinePage* sibling = dynamic_cast<TLinePage*>(parent);
    // A page named as its own sibling is ignored.
    if (sibling == this) return;
    // With a sibling as the parent, the page joins the sibling's control and is inserted in front
    // of the sibling in pages_.
    if (sibling) parent = sibling->Parent();
    ui::WinControl::SetParent(parent);
    if (pageControl_) {
        // The page leaves its old list first, so it is never listed twice, even when it moves
        // within the same control.
        std::erase(pageControl_->pages_, this);
        pageControl_ = nullptr;
    }
    auto* control = dynamic_cast<TLinePageControl*>(parent);
    if (!control) return;
    // Anchors on all four sides make the page resize with the control between UpdateBounds calls.
    SetAnchors({ui::akLeft, ui::akTop, ui::akRight, ui::akBottom});
    UpdateBounds();
    pageControl_ = control;
    auto& pages = control->pages_;
    // Without a sibling the page goes to the end, so pages keep the order in which they were
    // parented.
    auto at = sibling ? std::find(pages.begin(), pages.end(), sibling) : pages.end();
    pages.insert(at, this);
}

void TLinePage::SetBorderWidth(int width) {
    // A negative width becomes 0.
    borderWidth_ = std::max(width, 0);
    Realign();
    Invalidate();
}

RECT TLinePage::AlignRect() const {
    RECT r = ClientRect();
    // Negative inflation shrinks the rect: a border of 5 on a 100x80 client gives (5,5)-(95,75).
    InflateRect(&r, -borderWidth_, -borderWidth_);
    return r;
}

void TLinePage::UpdateBounds() {
    auto* control = dynamic_cast<TLinePageControl*>(Parent());
    // updatingBounds_ stops recursion, because SetBounds can lead to WM_WINDOWPOSCHANGED, whose
    // handler calls UpdateBounds again.
    if (!control || updatingBounds_) return;
    PageRect r = PageBounds(control->ClientWidth(), control->ClientHeight(), control->PageBorder(),
                            control->TabLength(), control->TabPosition());
    // A window cannot be smaller than nothing: asking for it would never settle.
    updatingBounds_ = true;
    SetBounds(r.left, r.top, std::max(r.width, 0), std::max(r.height, 0));
    updatingBounds_ = false;
}

LRESULT TLinePage::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT result = ui::WinControl::WndProc(msg, wParam, lParam);
    // After the base handling, a move or resize from elsewhere (anchors, the parent's layout) is
    // put back to the page rect.
    if (msg == WM_WINDOWPOSCHANGED) UpdateBounds();
    return result;
}

}  // namespace lh
