#pragma once
// The common controls of the dialogs, over comctl32's classes: the page control with its tab
// sheets (the tab control), the list view in report style and the tree view. Their rows draw
// pictures from a system image list, which they do not own.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/ImageList.h"

namespace lh::ui {

class PageControl;

// One page of a page control: a panel over the control's display area, shown while it is the
// active page. Its caption is its tab's text.
class TabSheet : public WinControl {
public:
    TabSheet();
    ~TabSheet() override;

    ui::PageControl* PageControl() const { return pageControl_; }
    // Makes the sheet the last page of control (nullptr takes it off its control).
    void SetPageControl(ui::PageControl* control);
    // A page whose tab is hidden can still be made the active page from code.
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool visible);
    int PageIndex() const;

protected:
    void TextChanged() override;

private:
    friend class PageControl;
    ui::PageControl* pageControl_ = nullptr;
    bool tabVisible_ = true;
};

// Pages behind tabs. A click on a tab, the arrow keys on the tabs, Ctrl+Tab and Ctrl+Shift+Tab
// turn the pages and raise OnChange; setting the active page from code raises nothing.
class PageControl : public WinControl {
public:
    PageControl();
    ~PageControl() override;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    TabSheet* Pages(int index) const;
    TabSheet* ActivePage() const { return active_; }
    // The focus, or the form's active control, when it was on the page that goes, moves to the
    // tabs.
    void SetActivePage(TabSheet* page);
    // -1 when no page is active.
    int ActivePageIndex() const { return active_ ? active_->PageIndex() : -1; }

    bool DialogKey(WORD key, TShiftState shift) override;

    TNotifyEvent OnChange;

protected:
    void CreateParams(ui::CreateParams& params) override;
    void HandleCreated() override;
    bool Notify(NMHDR& header, LRESULT& result) override;
    void AlignControls() override;

private:
    friend class TabSheet;
    void AddPage(TabSheet* page);
    void RemovePage(TabSheet* page);
    // The tabs again from the pages whose tab is visible, the active one's chosen.
    void UpdateTabs();
    int TabIndexOf(const TabSheet* page) const;
    TabSheet* PageOfTab(int tab) const;
    RECT DisplayRect() const;
    void ChangeByUser(TabSheet* page);

    std::vector<TabSheet*> pages_;
    TabSheet* active_ = nullptr;
};

enum TItemChange : std::uint8_t { ctText, ctImage, ctState };
// Item is the row whose text, picture or state (selection, focus) changed.
using TLVChangeEvent = std::function<void(Component* Sender, int Item, TItemChange Change)>;

struct ListColumn {
    std::wstring Caption;
    int Width = 50;
    int MaxWidth = 0;  // 0: none; the column never grows wider, whoever sizes it
};

struct ListItem {
    std::wstring Caption;
    int ImageIndex = -1;  // none
    std::vector<std::wstring> SubItems;  // the columns after the first; missing ones are empty
    LPARAM Data = 0;
};

enum TDragState : std::uint8_t { dsDragEnter, dsDragLeave, dsDragMove };
// X and Y are in the Sender's client coordinates. Accept starts true.
using TDragOverEvent =
    std::function<void(Component* Sender, Component* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(Component* Sender, Component* Source, int X, int Y)>;
// Target is nullptr when the drag was cancelled or ended where it was not accepted.
using TEndDragEvent = std::function<void(Component* Sender, Component* Target, int X, int Y)>;

// A list view in report style: columns, rows with a picture, sub-items and a number of their
// own, and at most one selected row. The rows are kept here too, so they may be set before the
// window exists. The styles are set before the window exists.
class ListView : public WinControl {
public:
    ListView();
    ~ListView() override;

    const std::vector<ListColumn>& Columns() const { return columns_; }
    void SetColumns(std::vector<ListColumn> columns);
    // As the window has it now.
    int ColumnWidth(int column) const;
    // A click anywhere on a row selects it, and the selection covers the whole row.
    void SetRowSelect(bool rowSelect) { rowSelect_ = rowSelect; }
    // The captions cannot be edited in place.
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // The selection is shown only while the list has the focus.
    void SetHideSelection(bool hide) { hideSelection_ = hide; }
    void SetShowColumnHeaders(bool show) { showColumnHeaders_ = show; }
    // The column headers react to clicks.
    void SetColumnClick(bool click) { columnClick_ = click; }
    void SetSmallImages(const SystemImageList* images);
    // Rows at least height pixels tall, as a control laid over a row needs (the window must
    // exist and hold a row).
    void SetMinRowHeight(int height);

    int ItemCount() const { return static_cast<int>(items_.size()); }
    const ListItem& Item(int index) const { return items_.at(static_cast<size_t>(index)); }
    int AddItem(ListItem item);
    void InsertItem(int index, ListItem item);
    void SetItem(int index, ListItem item);
    void DeleteItem(int index);
    void ClearItems();

    // The selected row, -1 for none; setting one selects it alone (-1 clears the selection).
    int ItemIndex() const;
    void SetItemIndex(int index);
    // The row with the focus rectangle, -1 for none.
    int ItemFocused() const;
    void SetItemFocused(int index);
    // Scrolls the row into view; with PartialOK a row partly in view stays where it is.
    void MakeVisible(int index, bool PartialOK);
    // The row at a client point, -1 for none.
    int ItemAt(int x, int y) const;
    // The first row in view.
    int TopItem() const;
    // The row's bounds in client coordinates (empty for a row that does not exist).
    RECT ItemRect(int index) const;
    // The row's place in client coordinates, as the system lays it out ({0, 0} for none).
    POINT ItemPosition(int index) const;

    TLVChangeEvent OnChange;

    // Automatic drag mode: the list's own start of a row drag (the pointer moved with the left
    // button down on a row) drags the list itself, with the list as its only target. The drag
    // ends on the button's release (a drop where it was accepted), on Escape or when the list
    // loses the mouse capture.
    void SetDragAutomatic(bool automatic) { dragAutomatic_ = automatic; }
    bool Dragging() const { return dragging_; }
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TEndDragEvent OnEndDrag;

protected:
    void CreateParams(ui::CreateParams& params) override;
    void HandleCreated() override;
    bool Notify(NMHDR& header, LRESULT& result) override;
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void WriteColumns();
    void WriteItem(int index, bool insert);
    // A press, handled by the system before the mouse-down event, or a notice of the list's
    // header; true when it was one of them, with the answer in result.
    bool PressOrHeaderMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void BeginDrag(POINT at);
    void DragTo(POINT at);
    void EndDrag(bool drop, POINT at);

    std::vector<ListColumn> columns_;
    std::vector<ListItem> items_;
    const SystemImageList* smallImages_ = nullptr;
    HIMAGELIST rowSpacer_ = nullptr;  // an empty state picture list as tall as the rows
    bool rowSelect_ = false;
    bool readOnly_ = false;
    bool hideSelection_ = true;
    bool showColumnHeaders_ = true;
    bool columnClick_ = true;
    bool dragAutomatic_ = false;
    bool dragging_ = false;
    bool dragOver_ = false;      // the pointer is over the list
    bool dragAccepted_ = false;  // as the last drag-over left it
};

using TreeNode = HTREEITEM;
using TTVChangedEvent = std::function<void(Component* Sender, TreeNode Node)>;
using TTVExpandedEvent = std::function<void(Component* Sender, TreeNode Node)>;

// A tree of nodes with a text, a number of their own and two pictures (normal and selected).
// Nodes exist with the window: they are added once it exists. The styles are set before.
class TreeView : public WinControl {
public:
    TreeView();

    // Labels cannot be edited in place.
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // Lines and buttons in front of the root nodes too.
    void SetShowRoot(bool showRoot) { showRoot_ = showRoot; }
    // The selection is shown only while the tree has the focus.
    void SetHideSelection(bool hide) { hideSelection_ = hide; }
    void SetIndent(int indent);
    void SetImages(const SystemImageList* images);

    // A node at the end of Parent's children (nullptr: a root node).
    TreeNode AddChild(TreeNode Parent, const std::wstring& Text, LPARAM Data, int ImageIndex, int SelectedIndex);
    // Between the two, the tree does not repaint.
    void BeginUpdate();
    void EndUpdate();

    // Raise OnExpanded or OnCollapsed when the node's state changed, as the user's clicks do.
    void Expand(TreeNode Node);
    void Collapse(TreeNode Node);
    void FullExpand();
    bool Expanded(TreeNode Node) const;

    // The first root node, a node's first child and next sibling; nullptr for none.
    TreeNode FirstNode() const;
    TreeNode FirstChild(TreeNode Node) const;
    TreeNode NextSibling(TreeNode Node) const;
    std::wstring NodeText(TreeNode Node) const;
    LPARAM NodeData(TreeNode Node) const;
    int NodeImageIndex(TreeNode Node) const;
    int NodeSelectedIndex(TreeNode Node) const;
    void SetNodeImages(TreeNode Node, int ImageIndex, int SelectedIndex);

    // nullptr for none. Selecting from code raises OnChange, as the user's choice does.
    TreeNode Selected() const;
    void SetSelected(TreeNode Node);
    // The first node in view.
    TreeNode TopItem() const;
    void SetTopItem(TreeNode Node);

    TTVChangedEvent OnChange;
    TTVExpandedEvent OnExpanded;
    TTVExpandedEvent OnCollapsed;

protected:
    void CreateParams(ui::CreateParams& params) override;
    void HandleCreated() override;
    bool Notify(NMHDR& header, LRESULT& result) override;

private:
    void SetExpanded(TreeNode Node, bool Expand);
    void NodeExpanded(TreeNode Node, bool Expanded);

    const SystemImageList* images_ = nullptr;
    bool readOnly_ = false;
    bool showRoot_ = true;
    bool hideSelection_ = true;
    int indent_ = 19;
    int expanding_ = 0;  // the system's notices of an expansion from code are ignored
};

}  // namespace lh::ui
