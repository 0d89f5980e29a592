// The options dialog's alarm page: the alarm-set list (New, Properties, Delete) and the list of
// the twelve timers' alarm sets with its drop-down box on the selected row. Both work on the
// dialog's copies; Apply writes them.
#include <windowsx.h>

#include <algorithm>

#include "clock/settings/DialogParts.h"
#include "clock/settings/frmOpt.h"
#include "clock/settings/frmOptSet.h"
#include "clock/system/General.h"

namespace lh {

namespace {

// The list paints right of its last column only when it erases its background, and the system
// erases nothing where a sibling moves off or hides: the part of the list that the box leaves
// while this lives is erased and painted again.
class BoxLeaving {
public:
    BoxLeaving(const ui::ListView& List, const ui::ComboBox& Box)
        : list_(List.Handle()), box_(Box.Handle()), shown_(IsWindowVisible(box_) != FALSE) {
        GetWindowRect(box_, &before_);
    }
    ~BoxLeaving() {
        if (!shown_) return;
        RECT now{};
        GetWindowRect(box_, &now);
        if (IsWindowVisible(box_) && EqualRect(&now, &before_)) return;
        MapWindowPoints(nullptr, list_, reinterpret_cast<POINT*>(&before_), 2);
        RedrawWindow(list_, &before_, nullptr, RDW_INVALIDATE | RDW_ERASE);
    }
    BoxLeaving(const BoxLeaving&) = delete;
    BoxLeaving& operator=(const BoxLeaving&) = delete;

private:
    HWND list_, box_;
    bool shown_;
    RECT before_{};
};

}  // namespace

void TfrmOpt::WireAlarmPage() {
    btnSoundNew.OnClick = [this](ui::Component*) { btnSoundNewClick(); };
    btnSoundProp.OnClick = [this](ui::Component*) { btnSoundPropClick(); };
    btnSoundDel.OnClick = [this](ui::Component*) { btnSoundDelClick(); };
    lsvAlarmSet.OnDblClick = [this](ui::Component*) { lsvAlarmSetDblClick(); };
    lsvAlarmSet.OnChange = [this](ui::Component*, int Item, ui::TItemChange Change) { lsvAlarmSetChange(Item, Change); };
    lsvAlmTime.OnChange = [this](ui::Component*, int Item, ui::TItemChange Change) { lsvAlmTimeChange(Item, Change); };
    lsvAlmTime.OnEnter = [this](ui::Component*) { lsvAlmTimeEnter(); };
    lsvAlmTime.OnExit = [this](ui::Component*) { lsvAlmTimeExit(); };
    lsvAlmTime.OnMouseDown = [this](ui::Component*, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y) {
        lsvAlmTimeMouseDown(Button, Shift, X, Y);
    };
    cmbAlarmTimer.OnChange = [this](ui::Component*) { cmbAlarmTimerChange(); };
    cmbAlarmTimer.OnExit = [this](ui::Component*) { cmbAlarmTimerExit(); };
}

bool TfrmOpt::EditAlarmSet(TAlarmSet& Set, bool New) {
    return RunSetEditor(
        &TfrmOptSet::ShowAlarmSetPage,
        [&](TfrmOptSet& editor) {
            // A new set starts with the editor's own sound points: no file, 0 seconds.
            if (New) editor.edtAlmName.SetText(L"新しいアラームセット");
            else FillAlarmSetEditor(editor, Set);
        },
        [&](TfrmOptSet& editor) { TakeAlarmSetEditor(editor, Set); });
}

void TfrmOpt::btnSoundNewClick() {
    if (lsvAlarmSet.ItemCount() >= MaxAlarmSets) {
        MessageBeep(MB_ICONASTERISK);
        ShowIconBox(Handle(), L"アラームセットは20個あります。\r\n\r\nこれ以上アラームセットを作成できません。", L"情報",
                    MB_OK, IDI_INFORMATION);
        return;
    }
    const int k = lsvAlarmSet.ItemCount();
    TAlarmSet set = FEmptyAlarmSet;
    if (!EditAlarmSet(set, true)) return;
    btnApp.SetEnabled(true);
    FAlarmSets[size_t(k)] = set;
    lsvAlarmSet.AddItem(AlarmSetRow(set));
    FillAlarmSetCombo();
    ShowAlarmChoice();
    lsvAlarmSet.SetItemFocused(k);
    lsvAlarmSet.SetItemIndex(k);
    lsvAlarmSet.MakeVisible(k, true);
}

void TfrmOpt::btnSoundPropClick() {
    const int i = lsvAlarmSet.ItemIndex();
    if (i < 0) return;
    TAlarmSet& set = FAlarmSets[size_t(i)];
    if (!EditAlarmSet(set, false)) return;
    btnApp.SetEnabled(true);
    lsvAlarmSet.SetItem(i, AlarmSetRow(set));
    FillAlarmSetCombo();
    ShowTimerAlarms();
    ShowAlarmChoice();
}

void TfrmOpt::lsvAlarmSetDblClick() {
    if (lsvAlarmSet.ItemIndex() >= 0) btnSoundPropClick();
}

void TfrmOpt::btnSoundDelClick() {
    const int i = lsvAlarmSet.ItemIndex();
    if (i < 0) return;
    MessageBeep(MB_ICONQUESTION);
    if (ShowIconBox(Handle(),
                    L"アラーム設定を削除しようとしています。この作業は元に戻せません。\r\n\r\n削除してもよろしいですか？",
                    L"確認", MB_YESNO, IDI_QUESTION) != IDYES)
        return;
    btnApp.SetEnabled(true);
    std::move(FAlarmSets.begin() + i + 1, FAlarmSets.end(), FAlarmSets.begin() + i);
    FAlarmSets.back() = FEmptyAlarmSet;
    lsvAlarmSet.DeleteItem(i);
    btnSoundDel.SetEnabled(false);
    btnSoundProp.SetEnabled(false);
    FillAlarmSetCombo();
    // The sets behind the deleted one move up a number; a number beyond the sets does too.
    const int32_t deleted = i + 1;
    for (int32_t& number : FTimerAlarms) {
        if (number == deleted) number = 0;
        if (number > deleted) --number;
    }
    ShowTimerAlarms();
    ShowAlarmChoice();
}

void TfrmOpt::lsvAlarmSetChange(int Item, ui::TItemChange Change) {
    if (Change != ui::ctState) return;
    btnSoundDel.SetEnabled(Item >= 0);
    btnSoundProp.SetEnabled(Item >= 0);
}

void TfrmOpt::ShowTimerAlarm(int Slot) {
    ui::ListItem row = lsvAlmTime.Item(Slot);
    row.SubItems = {AlarmSetName(FTimerAlarms[size_t(Slot)])};
    lsvAlmTime.SetItem(Slot, std::move(row));
}

void TfrmOpt::ShowTimerAlarms() {
    for (int slot = 0; slot < TimerSlotCount; ++slot) ShowTimerAlarm(slot);
}

int TfrmOpt::AlmComboLeft(const ui::ListView& ListView, int Item) const {
    return ListView.Left() + ListView.ColumnWidth(0) + ListView.ItemPosition(Item).x + (IsWinXPOrLater() ? 0 : 2);
}

// The designed height, brought to whole rows under the fonts in use: a click on a row cut at
// the bottom would have the list scroll it into view under the pointer.
void TfrmOpt::FitAlarmTimerList() {
    // Rows as tall as the box laid over them, which the system keeps at its font's height.
    lsvAlmTime.SetMinRowHeight(cmbAlarmTimer.Height());
    const int designed = lblSound.Top() - lsvAlmTime.Top() - (IsWinXPOrLater() ? 13 : 11);
    const RECT row = lsvAlmTime.ItemRect(0);
    const int rowHeight = row.bottom - row.top;
    const int frame = lsvAlmTime.Height() - lsvAlmTime.ClientHeight();
    const int rows = rowHeight > 0 ? std::max(1, (designed - frame + rowHeight / 2) / rowHeight) : 0;
    lsvAlmTime.SetHeight(rows > 0 ? frame + rows * rowHeight : designed);
}

int TfrmOpt::AlarmListClientTop() const {
    POINT origin{};
    MapWindowPoints(lsvAlmTime.Handle(), tstAlarm.Handle(), &origin, 1);
    return origin.y;
}

// The box lies on the row's second column, inside the list's border: as tall as the rows, it
// covers neither the border nor the next row.
bool TfrmOpt::PlaceAlarmCombo(int Item) {
    const RECT row = lsvAlmTime.ItemRect(Item);
    const int client = AlarmListClientTop();
    cmbAlarmTimer.SetBounds(AlmComboLeft(lsvAlmTime, Item), client + row.top,
                            lsvAlmTime.ClientWidth() - lsvAlmTime.ColumnWidth(0) - 3, cmbAlarmTimer.Height());
    const int top = cmbAlarmTimer.Top();
    return !(top + cmbAlarmTimer.Height() > client + lsvAlmTime.ClientHeight() ||
             top < client + lsvAlmTime.ItemRect(lsvAlmTime.TopItem()).top);
}

bool TfrmOpt::AlarmFocusOnList() const {
    return ActiveControl() == &lsvAlmTime || ActiveControl() == &cmbAlarmTimer;
}

// The row that loses the selection is told too: the box goes with the selected row, or away while
// none is selected, so that a choice in it always has a row to go to.
void TfrmOpt::lsvAlmTimeChange(int, ui::TItemChange Change) {
    if (Change != ui::ctState) return;
    const BoxLeaving leaving(lsvAlmTime, cmbAlarmTimer);
    const int row = lsvAlmTime.ItemIndex();
    if (row < 0) {
        cmbAlarmTimer.Hide();
        return;
    }
    const bool inView = PlaceAlarmCombo(row);
    ShowAlarmChoice();
    cmbAlarmTimer.SetVisible(inView && AlarmFocusOnList());
}

void TfrmOpt::ShowAlarmChoice() {
    const int row = lsvAlmTime.ItemIndex();
    if (row >= 0) cmbAlarmTimer.SetItemIndex(FTimerAlarms[size_t(lsvAlmTime.Item(row).Data)]);
}

// The list repaints as it scrolls. A box that scrolling hid while it had the focus takes the
// focus back when its row comes into view again.
LRESULT TfrmOpt::AlmTimeWndProc(UINT Msg, WPARAM wParam, LPARAM lParam) {
    // The list handles a press before the mouse-down event and may scroll a cut row into view:
    // the row is the one under the pointer when the press came. A press chooses the list: the
    // focus that the box kept while scrolling hid it is no longer the box's to take back.
    if (Msg == WM_LBUTTONDOWN || Msg == WM_LBUTTONDBLCLK || Msg == WM_RBUTTONDOWN || Msg == WM_MBUTTONDOWN) {
        FPressedAlarmRow = AlarmRowAt(GET_Y_LPARAM(lParam));
        FComboFocusPending = false;
    }
    const LRESULT result = FOldAlmTimeWndProc(Msg, wParam, lParam);
    if (Msg == WM_ERASEBKGND) FollowAlarmRow();
    return result;
}

void TfrmOpt::FollowAlarmRow() {
    const BoxLeaving leaving(lsvAlmTime, cmbAlarmTimer);
    const int row = lsvAlmTime.ItemIndex();
    if (row < 0) {
        cmbAlarmTimer.Hide();
        return;
    }
    bool shown = PlaceAlarmCombo(row);
    if (!AlarmFocusOnList() && !FComboFocusPending) shown = false;
    if (!shown && ActiveControl() == &cmbAlarmTimer) FComboFocusPending = true;
    cmbAlarmTimer.SetVisible(shown);
    if (shown && FComboFocusPending) {
        SetActiveControl(&cmbAlarmTimer);
        FComboFocusPending = false;
    }
}

void TfrmOpt::lsvAlmTimeEnter() {
    const BoxLeaving leaving(lsvAlmTime, cmbAlarmTimer);
    if (lsvAlmTime.ItemIndex() >= 0) cmbAlarmTimer.Show();
}

void TfrmOpt::lsvAlmTimeExit() {
    const BoxLeaving leaving(lsvAlmTime, cmbAlarmTimer);
    if (ActiveControl() != &cmbAlarmTimer) cmbAlarmTimer.Hide();
}

void TfrmOpt::cmbAlarmTimerExit() {
    const BoxLeaving leaving(lsvAlmTime, cmbAlarmTimer);
    if (ActiveControl() != &lsvAlmTime) cmbAlarmTimer.Hide();
}

// Over the whole height of a row and in either column: the system finds no row beside its
// picture, and none in the second column of a list that selects by the first.
int TfrmOpt::AlarmRowAt(int Y) const {
    for (int i = lsvAlmTime.TopItem(); i >= 0 && i < lsvAlmTime.ItemCount(); ++i) {
        const RECT row = lsvAlmTime.ItemRect(i);
        if (Y < row.top) break;
        if (Y < row.bottom) return i;
    }
    return -1;
}

// A click anywhere along a row picks it.
void TfrmOpt::lsvAlmTimeMouseDown(ui::TMouseButton, ui::TShiftState, int, int) {
    const int row = FPressedAlarmRow;
    if (row < 0) return;
    lsvAlmTime.SetItemFocused(row);
    lsvAlmTime.SetItemIndex(row);
}

void TfrmOpt::cmbAlarmTimerChange() {
    const int row = lsvAlmTime.ItemIndex();
    if (row >= 0) {
        const int slot = static_cast<int>(lsvAlmTime.Item(row).Data);
        FTimerAlarms[size_t(slot)] = cmbAlarmTimer.ItemIndex();
        ShowTimerAlarm(row);
    }
    btnApp.SetEnabled(true);
}

}  // namespace lh
