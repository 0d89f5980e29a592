/*
 * Wraps the system tab, list-view and tree-view controls as WinControls. Each class registers its
 * common-control class once, on its first CreateParams. It keeps its settings on the object and
 * writes them into the window when the handle is created, and again on each later change while a
 * handle exists. PageControl owns the page order and the active page, and it lists only pages
 * whose tab is visible, so tab and page indices differ and are mapped both ways. ListView mirrors
 * its rows in items_ and runs its own row drag under mouse capture. TreeView holds no nodes of its
 * own; each query asks the window.
 */
#include "platform/ui/ComCtrls.h"

#include <windowsx.h>

#include <algorithm>

#include "platform/ui/Forms.h"

namespace lh::ui {

namespace {

void InitCommonClass(DWORD classes) {
    INITCOMMONCONTROLSEX icc{sizeof(icc), classes};
    InitCommonControlsEx(&icc);
}

bool FocusWithin(const WinControl& control) {
    const HWND focus = GetFocus();
    // Also true when the focus sits in a child window of the control, such as an edit on a page.
    return control.HandleAllocated() && focus && (focus == control.Handle() || IsChild(control.Handle(), focus));
}

// Walks up the Parent chain. The control itself counts as contained, and nullptr gives false.
bool Contains(const WinControl& ancestor, const Control* control) {
    for (const Control* c = control; c; c = c->Parent())
        if (c == &ancestor) return true;
    return false;
}

}  // namespace

// ---- TabSheet

TabSheet::TabSheet() { SetVisible(false); }

// Unregisters, so that the page control keeps no pointer to a destroyed sheet.
TabSheet::~TabSheet() {
    if (pageControl_) pageControl_->RemovePage(this);
}

void TabSheet::SetPageControl(ui::PageControl* control) {
    if (pageControl_ == control) return;
    // The page leaves its old control before it is reparented. AddPage may then make it active and
    // visible. A nullptr control only detaches the page.
    if (pageControl_) pageControl_->RemovePage(this);
    pageControl_ = control;
    SetParent(control);
    if (control) control->AddPage(this);
}

void TabSheet::SetTabVisible(bool visible) {
    if (tabVisible_ == visible) return;
    tabVisible_ = visible;
    // Only the tab strip changes; the page stays in pages_ and may stay the active page.
    if (pageControl_) pageControl_->UpdateTabs();
}

// An index among all pages, including those whose tab is hidden, so it can differ from the tab's
// index.
int TabSheet::PageIndex() const {
    if (!pageControl_) return -1;
    const auto& pages = pageControl_->pages_;
    auto it = std::find(pages.begin(), pages.end(), this);
    return it == pages.end() ? -1 : static_cast<int>(it - pages.begin());
}

void TabSheet::TextChanged() {
    WinControl::TextChanged();
    // The strip is rebuilt so that the tab's caption follows the sheet's text.
    if (pageControl_) pageControl_->UpdateTabs();
}

// ---- PageControl

PageControl::PageControl() {
    SetBounds(0, 0, 289, 193);
    SetTabStop(true);
    SetControlStyle(false, false);
}

PageControl::~PageControl() {
    // Clears the back-pointers, so the sheets' destructors do not call RemovePage on a control
    // that is gone.
    for (TabSheet* page : pages_) page->pageControl_ = nullptr;
}

TabSheet* PageControl::Pages(int index) const {
    return index >= 0 && index < PageCount() ? pages_[size_t(index)] : nullptr;
}

void PageControl::CreateParams(ui::CreateParams& params) {
    // A function-local static, so the class is registered once per process on the first
    // CreateParams of any page control.
    static const bool registered = (InitCommonClass(ICC_TAB_CLASSES), true);
    (void)registered;
    WinControl::CreateParams(params);
    params.systemClass = WC_TABCONTROLW;
}

void PageControl::HandleCreated() {
    WinControl::HandleCreated();
    UpdateTabs();
}

void PageControl::AddPage(TabSheet* page) {
    pages_.push_back(page);
    // The first page added becomes active and visible. Later pages stay hidden, as the TabSheet
    // constructor leaves them.
    if (!active_) {
        active_ = page;
        page->SetVisible(true);
    }
    UpdateTabs();
}

void PageControl::RemovePage(TabSheet* page) {
    pages_.erase(std::remove(pages_.begin(), pages_.end(), page), pages_.end());
    // Removing the active page activates the first remaining page, not a neighbour. With pages A,
    // B and C and B active, removing B activates A.
    if (active_ == page) {
        active_ = pages_.empty() ? nullptr : pages_.front();
        if (active_) active_->SetVisible(true);
    }
    UpdateTabs();
}

int PageControl::TabIndexOf(const TabSheet* page) const {
    // Counts only visible tabs before the page. With pages A (tab hidden), B and C, TabIndexOf(C)
    // is 1. A hidden-tab page or nullptr gives -1.
    int tab = 0;
    for (const TabSheet* p : pages_) {
        if (!p->tabVisible_) continue;
        if (p == page) return tab;
        ++tab;
    }
    return -1;
}

TabSheet* PageControl::PageOfTab(int tab) const {
    for (TabSheet* p : pages_)
        if (p->tabVisible_ && tab-- == 0) return p;
    return nullptr;
}

void PageControl::UpdateTabs() {
    // Without a handle nothing is done; HandleCreated calls this again. Otherwise the whole strip
    // is rebuilt on every change, and the selection goes to the active page's tab index, which is
    // -1 when that tab is hidden.
    if (!HandleAllocated()) return;
    SendMessageW(Handle(), TCM_DELETEALLITEMS, 0, 0);
    int tab = 0;
    for (TabSheet* p : pages_) {
        if (!p->tabVisible_) continue;
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(p->Caption().c_str());
        SendMessageW(Handle(), TCM_INSERTITEMW, static_cast<WPARAM>(tab++), reinterpret_cast<LPARAM>(&item));
    }
    SendMessageW(Handle(), TCM_SETCURSEL, static_cast<WPARAM>(TabIndexOf(active_)), 0);
    // The tab items can change the display area, so the pages are laid out again.
    AlignControls();
}

RECT PageControl::DisplayRect() const {
    RECT r{0, 0, ClientWidth(), ClientHeight()};
    // TCM_ADJUSTRECT with FALSE turns the client rectangle into the area below the tabs. Without a
    // handle, the whole client area is used.
    if (HandleAllocated()) SendMessageW(Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
    return r;
}

void PageControl::AlignControls() {
    WinControl::AlignControls();
    const RECT r = DisplayRect();
    // Every page gets the same bounds, hidden ones included, so a switch needs no new layout.
    for (TabSheet* p : pages_) p->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void PageControl::SetActivePage(TabSheet* page) {
    // A page of another control is ignored. A nullptr page hides the old page and leaves no page
    // active.
    if (page == active_ || (page && page->pageControl_ != this)) return;
    TabSheet* old = active_;
    Form* form = ParentForm();
    // Read before the old page is hidden, because hiding it moves the focus away.
    const bool focusOnOld = old && (FocusWithin(*old) || (form && Contains(*old, form->ActiveControl())));
    active_ = page;
    if (page) {
        page->SetVisible(true);
        page->BringToFront();
    }
    if (old) old->SetVisible(false);
    if (HandleAllocated()) SendMessageW(Handle(), TCM_SETCURSEL, static_cast<WPARAM>(TabIndexOf(page)), 0);
    // Also before the form shows: it then starts on the tabs.
    if (focusOnOld) {
        if (form) form->SetActiveControl(this);
        else SetFocus();
    }
}

// A nullptr page (no tab selected) is ignored. OnChange fires for every user change to a page,
// even one that was already active.
void PageControl::ChangeByUser(TabSheet* page) {
    if (!page) return;
    SetActivePage(page);
    if (OnChange) OnChange(this);
}

bool PageControl::Notify(NMHDR& header, LRESULT& result) {
    if (header.code != static_cast<UINT>(TCN_SELCHANGE)) return false;
    // TCM_GETCURSEL gives a tab index, which is mapped back to a page through the visible tabs.
    ChangeByUser(PageOfTab(static_cast<int>(SendMessageW(Handle(), TCM_GETCURSEL, 0, 0))));
    result = 0;
    return true;
}

bool PageControl::DialogKey(WORD key, TShiftState shift) {
    // Ctrl+Tab steps forward and Ctrl+Shift+Tab steps back, only while the focus is inside the
    // control and Alt is up.
    if (key == VK_TAB && shift.Contains(ssCtrl) && !shift.Contains(ssAlt) && FocusWithin(*this)) {
        std::vector<TabSheet*> tabs;
        for (TabSheet* p : pages_)
            if (p->tabVisible_) tabs.push_back(p);
        // With no visible tab, the key is swallowed and nothing happens.
        if (tabs.empty()) return true;
        auto it = std::find(tabs.begin(), tabs.end(), active_);
        const int count = static_cast<int>(tabs.size());
        // An active page without a visible tab starts the step so that it lands on an end. With 3
        // tabs, forward starts at 2 and lands on 0; back starts at 0 and lands on 2.
        int at = it == tabs.end() ? (shift.Contains(ssShift) ? 0 : count - 1) : static_cast<int>(it - tabs.begin());
        at = shift.Contains(ssShift) ? (at + count - 1) % count : (at + 1) % count;
        ChangeByUser(tabs[size_t(at)]);
        return true;
    }
    return WinControl::DialogKey(key, shift);
}

// ---- ListView

ListView::ListView() {
    SetBounds(0, 0, 250, 150);
    SetTabStop(true);
    SetControlStyle(false, false);
}

void ListView::CreateParams(ui::CreateParams& params) {
    static const bool registered = (InitCommonClass(ICC_LISTVIEW_CLASSES), true);
    (void)registered;
    WinControl::CreateParams(params);
    params.systemClass = WC_LISTVIEWW;
    // Report view with single selection. LVS_SHAREIMAGELISTS keeps the control from destroying the
    // image lists it is given.
    params.style |= LVS_REPORT | LVS_SINGLESEL | LVS_SHAREIMAGELISTS;
    if (!readOnly_) params.style |= LVS_EDITLABELS;
    if (!hideSelection_) params.style |= LVS_SHOWSELALWAYS;
    if (!showColumnHeaders_) params.style |= LVS_NOCOLUMNHEADER;
    if (!columnClick_) params.style |= LVS_NOSORTHEADER;
    params.exStyle |= WS_EX_CLIENTEDGE;
}

void ListView::HandleCreated() {
    WinControl::HandleCreated();
    // The extended style cannot be given as a window style, so it is sent after creation.
    if (rowSelect_) SendMessageW(Handle(), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    if (smallImages_) SendMessageW(Handle(), LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(smallImages_->Handle()));
    // Columns are written first, so the sub-item texts find their columns.
    WriteColumns();
    for (int i = 0; i < ItemCount(); ++i) WriteItem(i, true);
}

ListView::~ListView() {
    if (!rowSpacer_) return;
    // The spacer is detached before it is destroyed, so the window never points at a destroyed
    // list.
    if (HandleAllocated()) SendMessageW(Handle(), LVM_SETIMAGELIST, LVSIL_STATE, 0);
    ImageList_Destroy(rowSpacer_);
}

// The system makes a row as tall as its tallest picture and its text, with a margin of its own:
// an empty state picture list of the height stands in for taller pictures, and a second step
// takes off what the margin adds.
void ListView::SetMinRowHeight(int height) {
    // A row is needed to measure. With no rows nothing is done, so this has to be called after
    // items exist.
    if (!HandleAllocated() || ItemCount() == 0) return;
    const auto rowHeight = [this] {
        const RECT r = ItemRect(0);
        return static_cast<int>(r.bottom - r.top);
    };
    int width = 0, spacer = 0;
    if (rowSpacer_) ImageList_GetIconSize(rowSpacer_, &width, &spacer);
    // At most two steps, stopping as soon as the row has the height. Without a spacer the row can
    // only grow. Say a row is 17 high and 24 is wanted: the spacer becomes 24 and the row perhaps
    // 26; the next step makes the spacer 24 + 24 - 26 = 22, and the row 24.
    for (int step = 0; step < 2 && rowHeight() != height && (rowSpacer_ || rowHeight() < height); ++step) {
        // Never below 1 pixel.
        spacer = std::max((spacer > 0 ? spacer : rowHeight()) + height - rowHeight(), 1);
        HIMAGELIST list = ImageList_Create(1, spacer, ILC_COLOR32, 0, 1);
        // If the list cannot be made, the old spacer stays in place.
        if (!list) return;
        SendMessageW(Handle(), LVM_SETIMAGELIST, LVSIL_STATE, reinterpret_cast<LPARAM>(list));
        // The old list is destroyed only after the window has the new one.
        if (rowSpacer_) ImageList_Destroy(rowSpacer_);
        rowSpacer_ = list;
    }
}

void ListView::SetSmallImages(const SystemImageList* images) {
    // The pointer is not owned, and nullptr removes the images.
    smallImages_ = images;
    if (HandleAllocated())
        SendMessageW(Handle(), LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images ? images->Handle() : nullptr));
}

void ListView::SetColumns(std::vector<ListColumn> columns) {
    columns_ = std::move(columns);
    if (!HandleAllocated()) return;
    WriteColumns();
    // Every row is written again, so its sub-item texts land in the new columns.
    for (int i = 0; i < ItemCount(); ++i) WriteItem(i, false);
}

void ListView::WriteColumns() {
    // Deletes column 0 until that fails, which empties all columns.
    while (SendMessageW(Handle(), LVM_DELETECOLUMN, 0, 0)) {
    }
    for (size_t c = 0; c < columns_.size(); ++c) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = const_cast<wchar_t*>(columns_[c].Caption.c_str());
        // A MaxWidth of 0 or less means no cap. Width 300 with MaxWidth 200 gives 200.
        column.cx = columns_[c].MaxWidth > 0 ? std::min(columns_[c].Width, columns_[c].MaxWidth) : columns_[c].Width;
        column.iSubItem = static_cast<int>(c);
        SendMessageW(Handle(), LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
    }
}

int ListView::ColumnWidth(int column) const {
    // With a handle this is the width the user may have dragged; without one it is the stored
    // Width, uncapped.
    if (HandleAllocated()) return static_cast<int>(SendMessageW(Handle(), LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
    return column >= 0 && column < static_cast<int>(columns_.size()) ? columns_[size_t(column)].Width : 0;
}

void ListView::WriteItem(int index, bool insert) {
    // The index has to be in range; no check is made here.
    const ListItem& source = items_[size_t(index)];
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    item.iItem = index;
    item.pszText = const_cast<wchar_t*>(source.Caption.c_str());
    item.iImage = source.ImageIndex;
    item.lParam = source.Data;
    SendMessageW(Handle(), insert ? LVM_INSERTITEMW : LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    static const std::wstring empty;
    for (size_t c = 1; c < columns_.size(); ++c) {
        LVITEMW sub{};
        sub.iSubItem = static_cast<int>(c);
        // Column c shows SubItems[c - 1]. Missing entries are written empty, so stale text is
        // cleared. With 3 columns and one sub-item, column 2 gets "".
        sub.pszText = const_cast<wchar_t*>(c - 1 < source.SubItems.size() ? source.SubItems[c - 1].c_str() : empty.c_str());
        SendMessageW(Handle(), LVM_SETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&sub));
    }
}

int ListView::AddItem(ListItem item) {
    InsertItem(ItemCount(), std::move(item));
    // The index of the new last row.
    return ItemCount() - 1;
}

void ListView::InsertItem(int index, ListItem item) {
    // Clamped: -5 becomes 0, and anything past the end appends.
    index = std::clamp(index, 0, ItemCount());
    items_.insert(items_.begin() + index, std::move(item));
    if (HandleAllocated()) WriteItem(index, true);
}

void ListView::SetItem(int index, ListItem item) {
    if (index < 0 || index >= ItemCount()) return;
    items_[size_t(index)] = std::move(item);
    if (HandleAllocated()) WriteItem(index, false);
}

// The window goes first: its notices of the row's last changes still find the row here.
void ListView::DeleteItem(int index) {
    if (index < 0 || index >= ItemCount()) return;
    if (HandleAllocated()) SendMessageW(Handle(), LVM_DELETEITEM, static_cast<WPARAM>(index), 0);
    items_.erase(items_.begin() + index);
}

void ListView::ClearItems() {
    if (HandleAllocated()) SendMessageW(Handle(), LVM_DELETEALLITEMS, 0, 0);
    items_.clear();
}

int ListView::ItemIndex() const {
    if (!HandleAllocated()) return -1;
    return static_cast<int>(SendMessageW(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void ListView::SetItemIndex(int index) {
    if (!HandleAllocated()) return;
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED;
    // Index -1 applies the cleared state to every row. Then only an in-range index is selected, so
    // an out-of-range one leaves nothing selected.
    SendMessageW(Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
    if (index < 0 || index >= ItemCount()) return;
    state.state = LVIS_SELECTED;
    SendMessageW(Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&state));
}

int ListView::ItemFocused() const {
    if (!HandleAllocated()) return -1;
    return static_cast<int>(SendMessageW(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

void ListView::SetItemFocused(int index) {
    // Focus is only ever set here, never cleared.
    if (!HandleAllocated() || index < 0 || index >= ItemCount()) return;
    LVITEMW state{};
    state.stateMask = LVIS_FOCUSED;
    state.state = LVIS_FOCUSED;
    SendMessageW(Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&state));
}

void ListView::MakeVisible(int index, bool PartialOK) {
    if (HandleAllocated()) SendMessageW(Handle(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), PartialOK);
}

int ListView::ItemAt(int x, int y) const {
    if (!HandleAllocated()) return -1;
    LVHITTESTINFO hit{};
    hit.pt = {x, y};
    const int item = static_cast<int>(SendMessageW(Handle(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    // Only a point on the row itself counts; a point in empty space gives -1.
    return item >= 0 && (hit.flags & LVHT_ONITEM) ? item : -1;
}

int ListView::TopItem() const {
    return HandleAllocated() ? static_cast<int>(SendMessageW(Handle(), LVM_GETTOPINDEX, 0, 0)) : 0;
}

RECT ListView::ItemRect(int index) const {
    // LVM_GETITEMRECT reads the wanted part from left, so left carries LVIR_BOUNDS in. A failure
    // gives an empty rectangle.
    RECT r{LVIR_BOUNDS, 0, 0, 0};
    if (!HandleAllocated() || !SendMessageW(Handle(), LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)))
        return {};
    return r;
}

POINT ListView::ItemPosition(int index) const {
    POINT p{};
    // A failure gives 0, 0.
    if (HandleAllocated() &&
        !SendMessageW(Handle(), LVM_GETITEMPOSITION, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&p)))
        p = {};
    return p;
}

bool ListView::Notify(NMHDR& header, LRESULT& result) {
    result = 0;
    if (header.code == static_cast<UINT>(NM_DBLCLK)) {
        DblClick();
        return true;
    }
    if (header.code == static_cast<UINT>(LVN_BEGINDRAG)) {
        if (dragAutomatic_ && !dragging_) BeginDrag(reinterpret_cast<const NMLISTVIEW&>(header).ptAction);
        return true;
    }
    if (header.code != static_cast<UINT>(LVN_ITEMCHANGED)) return false;
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    // LVN_ITEMCHANGED is taken even without a handler. One notice can call OnChange up to three
    // times: state first, then text, then image.
    if (!OnChange) return true;
    if (change.uChanged & LVIF_STATE) OnChange(this, change.iItem, ctState);
    if (change.uChanged & LVIF_TEXT) OnChange(this, change.iItem, ctText);
    if (change.uChanged & LVIF_IMAGE) OnChange(this, change.iItem, ctImage);
    return true;
}

// The list keeps the mouse while a row is dragged, so that the moves outside it and the release
// come here too; its own handling of the messages still runs.
LRESULT ListView::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Presses and header notices go through PressOrHeaderMessage and never reach the drag code
    // below.
    if (LRESULT result = 0; PressOrHeaderMessage(msg, wParam, lParam, result)) return result;
    if (dragging_) {
        // The point only means something for mouse messages; the other cases ignore it.
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        switch (msg) {
        case WM_MOUSEMOVE: DragTo(at); break;
        case WM_LBUTTONUP: EndDrag(true, at); break;
        case WM_GETDLGCODE: return WinControl::WndProc(msg, wParam, lParam) | DLGC_WANTALLKEYS;  // Escape is the drag's
        case WM_KEYDOWN:
            if (wParam != VK_ESCAPE) break;
            EndDrag(false, {});
            return 0;
        case WM_CAPTURECHANGED:
            // lParam is the window that gains the capture. Losing the capture to another window
            // cancels the drag.
            if (reinterpret_cast<HWND>(lParam) != Handle()) EndDrag(false, {});
            break;
        }
    }
    return WinControl::WndProc(msg, wParam, lParam);
}

void ListView::BeginDrag(POINT at) {
    dragging_ = true;
    // Starting outside the list ensures that the first DragTo inside raises dsDragEnter.
    dragOver_ = false;
    dragAccepted_ = false;
    SetCapture(Handle());
    DragTo(at);
}

void ListView::DragTo(POINT at) {
    RECT client{};
    GetClientRect(Handle(), &client);
    const bool over = PtInRect(&client, at) != FALSE;
    if (over || dragOver_) {
        // Leaving after being over raises dsDragLeave, staying raises dsDragMove, and arriving
        // raises dsDragEnter; outside and still outside raises nothing. A handler starts from
        // accepted and may refuse. Without a handler, or once the pointer has left, the drag is
        // refused.
        const TDragState state = !over ? dsDragLeave : dragOver_ ? dsDragMove : dsDragEnter;
        dragAccepted_ = false;
        if (OnDragOver) {
            dragAccepted_ = true;
            OnDragOver(this, this, at.x, at.y, state, dragAccepted_);
        }
        if (!over) dragAccepted_ = false;
    }
    dragOver_ = over;
    ::SetCursor(LoadCursorW(nullptr, dragAccepted_ ? IDC_ARROW : IDC_NO));
}

void ListView::EndDrag(bool drop, POINT at) {
    if (!dragging_) return;
    dragging_ = false;
    // It drops only on a release over the list while the last answer was accept. Escape and a lost
    // capture never drop.
    const bool dropped = drop && dragOver_ && dragAccepted_;
    // State is cleared before ReleaseCapture. The WM_CAPTURECHANGED that ReleaseCapture sends
    // comes back into EndDrag, which then returns at once because dragging_ is already false.
    dragOver_ = dragAccepted_ = false;
    if (GetCapture() == Handle()) ReleaseCapture();
    if (dropped && OnDragDrop) OnDragDrop(this, this, at.x, at.y);
    // OnEndDrag always fires, with target nullptr when nothing was dropped.
    if (OnEndDrag) OnEndDrag(this, dropped ? this : nullptr, at.x, at.y);
}

// The system's handling of a press comes first, as in the class library: a mouse-down handler
// then finds the selection that the press made, and what it selects itself stays selected. A
// column that its header widened beyond its maximum is brought back to it.
bool ListView::PressOrHeaderMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        result = DefaultProc(msg, wParam, lParam);
        // The handle is checked again after the default handling, before the mouse events are
        // raised.
        if (HandleAllocated()) MouseMessage(msg, wParam, lParam);
        return true;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHEADERW*>(lParam);
        // Only notices from this list's own header are handled; any other notice goes the usual
        // way.
        if (!header || header->hdr.hwndFrom != ListView_GetHeader(Handle())) return false;
        result = DefaultProc(msg, wParam, lParam);
        const int column = header->iItem;
        // Only a finished width change of a known column counts. The default handling has already
        // applied it, so the column is sent back to its cap: MaxWidth 200 dragged to 260 becomes
        // 200.
        if (header->hdr.code != static_cast<UINT>(HDN_ITEMCHANGEDW) || !header->pitem ||
            !(header->pitem->mask & HDI_WIDTH) || column < 0 || column >= static_cast<int>(columns_.size()))
            return true;
        const int max = columns_[size_t(column)].MaxWidth;
        if (max > 0 && header->pitem->cxy > max)
            SendMessageW(Handle(), LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), max);
        return true;
    }
    }
    return false;
}

// ---- TreeView

TreeView::TreeView() {
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetControlStyle(false, false);
}

void TreeView::CreateParams(ui::CreateParams& params) {
    static const bool registered = (InitCommonClass(ICC_TREEVIEW_CLASSES), true);
    (void)registered;
    WinControl::CreateParams(params);
    params.systemClass = WC_TREEVIEWW;
    // Lines and expand buttons are always on.
    params.style |= TVS_HASLINES | TVS_HASBUTTONS;
    if (showRoot_) params.style |= TVS_LINESATROOT;
    if (!readOnly_) params.style |= TVS_EDITLABELS;
    if (!hideSelection_) params.style |= TVS_SHOWSELALWAYS;
    params.exStyle |= WS_EX_CLIENTEDGE;
}

void TreeView::HandleCreated() {
    WinControl::HandleCreated();
    // The indent is not part of the create style, so it is sent once the window exists.
    SendMessageW(Handle(), TVM_SETINDENT, static_cast<WPARAM>(indent_), 0);
    if (images_) SendMessageW(Handle(), TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images_->Handle()));
}

void TreeView::SetIndent(int indent) {
    indent_ = indent;
    if (HandleAllocated()) SendMessageW(Handle(), TVM_SETINDENT, static_cast<WPARAM>(indent_), 0);
}

void TreeView::SetImages(const SystemImageList* images) {
    images_ = images;
    if (HandleAllocated())
        SendMessageW(Handle(), TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images ? images->Handle() : nullptr));
}

TreeNode TreeView::AddChild(TreeNode Parent, const std::wstring& Text, LPARAM Data, int ImageIndex, int SelectedIndex) {
    // Nodes live only in the window, so it is created here if needed. nullptr is returned when
    // that fails, and a nullptr Parent adds at the root.
    HandleNeeded();
    if (!HandleAllocated()) return nullptr;
    TVINSERTSTRUCTW insert{};
    insert.hParent = Parent ? Parent : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<wchar_t*>(Text.c_str());
    insert.item.lParam = Data;
    insert.item.iImage = ImageIndex;
    insert.item.iSelectedImage = SelectedIndex;
    return reinterpret_cast<TreeNode>(SendMessageW(Handle(), TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

void TreeView::BeginUpdate() {
    // Not counted: one EndUpdate turns drawing back on after any number of BeginUpdate calls.
    if (HandleAllocated()) SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
}

void TreeView::EndUpdate() {
    if (!HandleAllocated()) return;
    // The whole control is repainted, because changes made while drawing was off were never drawn.
    SendMessageW(Handle(), WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

bool TreeView::Expanded(TreeNode Node) const {
    if (!HandleAllocated() || !Node) return false;
    return (SendMessageW(Handle(), TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(Node), TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

void TreeView::Expand(TreeNode Node) { SetExpanded(Node, true); }

void TreeView::Collapse(TreeNode Node) { SetExpanded(Node, false); }

// Whether the system tells of an expansion from code differs between its versions: the event is
// raised here instead, once.
void TreeView::SetExpanded(TreeNode Node, bool Expand) {
    // A node already in the wanted state gives nothing, and no event.
    if (!Node || Expanded(Node) == Expand) return;
    // While expanding_ is above zero, Notify drops the system's notice for this change.
    ++expanding_;
    SendMessageW(Handle(), TVM_EXPAND, Expand ? TVE_EXPAND : TVE_COLLAPSE, reinterpret_cast<LPARAM>(Node));
    --expanding_;
    // The event fires only if the state really changed, for example not for a node that would not
    // expand.
    if (Expanded(Node) == Expand) NodeExpanded(Node, Expand);
}

void TreeView::FullExpand() {
    // Depth-first with an explicit stack, so there is no recursion. Children are pushed after
    // their parent expands, and childless nodes are skipped.
    std::vector<TreeNode> pending;
    for (TreeNode n = FirstNode(); n; n = NextSibling(n)) pending.push_back(n);
    while (!pending.empty()) {
        TreeNode node = pending.back();
        pending.pop_back();
        if (!FirstChild(node)) continue;
        Expand(node);
        for (TreeNode c = FirstChild(node); c; c = NextSibling(c)) pending.push_back(c);
    }
}

void TreeView::NodeExpanded(TreeNode Node, bool Expanded) {
    const TTVExpandedEvent& handler = Expanded ? OnExpanded : OnCollapsed;
    if (handler) handler(this, Node);
}

TreeNode TreeView::FirstNode() const {
    if (!HandleAllocated()) return nullptr;
    return reinterpret_cast<TreeNode>(SendMessageW(Handle(), TVM_GETNEXTITEM, TVGN_ROOT, 0));
}

TreeNode TreeView::FirstChild(TreeNode Node) const {
    if (!HandleAllocated() || !Node) return nullptr;
    return reinterpret_cast<TreeNode>(SendMessageW(Handle(), TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(Node)));
}

TreeNode TreeView::NextSibling(TreeNode Node) const {
    if (!HandleAllocated() || !Node) return nullptr;
    return reinterpret_cast<TreeNode>(SendMessageW(Handle(), TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(Node)));
}

std::wstring TreeView::NodeText(TreeNode Node) const {
    // Text past the buffer is cut.
    wchar_t text[260] = {};
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = Node;
    item.pszText = text;
    item.cchTextMax = 260;
    if (!HandleAllocated() || !Node || !SendMessageW(Handle(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) return {};
    // The control may point pszText at its own buffer; whatever it points at is returned.
    return item.pszText ? item.pszText : L"";
}

namespace {

TVITEMW ReadNode(HWND tree, TreeNode node, UINT mask) {
    TVITEMW item{};
    item.mask = mask;
    item.hItem = node;
    // Any failure gives a zeroed item, so the data reads 0 and the image index 0.
    if (!tree || !node || !SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) return TVITEMW{};
    return item;
}

}  // namespace

LPARAM TreeView::NodeData(TreeNode Node) const { return ReadNode(Handle(), Node, TVIF_PARAM).lParam; }

int TreeView::NodeImageIndex(TreeNode Node) const { return ReadNode(Handle(), Node, TVIF_IMAGE).iImage; }

int TreeView::NodeSelectedIndex(TreeNode Node) const {
    return ReadNode(Handle(), Node, TVIF_SELECTEDIMAGE).iSelectedImage;
}

void TreeView::SetNodeImages(TreeNode Node, int ImageIndex, int SelectedIndex) {
    if (!HandleAllocated() || !Node) return;
    TVITEMW item{};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = Node;
    item.iImage = ImageIndex;
    item.iSelectedImage = SelectedIndex;
    SendMessageW(Handle(), TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

TreeNode TreeView::Selected() const {
    if (!HandleAllocated()) return nullptr;
    return reinterpret_cast<TreeNode>(SendMessageW(Handle(), TVM_GETNEXTITEM, TVGN_CARET, 0));
}

void TreeView::SetSelected(TreeNode Node) {
    if (HandleAllocated()) SendMessageW(Handle(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(Node));
}

TreeNode TreeView::TopItem() const {
    if (!HandleAllocated()) return nullptr;
    return reinterpret_cast<TreeNode>(SendMessageW(Handle(), TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0));
}

void TreeView::SetTopItem(TreeNode Node) {
    // TVGN_FIRSTVISIBLE scrolls the tree so that the node is at the top.
    if (HandleAllocated() && Node) SendMessageW(Handle(), TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(Node));
}

bool TreeView::Notify(NMHDR& header, LRESULT& result) {
    result = 0;
    const auto& tree = reinterpret_cast<const NMTREEVIEWW&>(header);
    switch (header.code) {
    // Both the wide and ANSI codes are handled alike.
    case TVN_SELCHANGEDW:
    case TVN_SELCHANGEDA:
        if (OnChange) OnChange(this, tree.itemNew.hItem);
        return true;
    case TVN_ITEMEXPANDEDW:
    case TVN_ITEMEXPANDEDA:
        // The system's notices of expansions made from code are skipped, because SetExpanded
        // raises those itself; expansions by the user raise the event here.
        if (!expanding_) NodeExpanded(tree.itemNew.hItem, (tree.action & TVE_EXPAND) != 0);
        return true;
    }
    return false;
}

}  // namespace lh::ui
