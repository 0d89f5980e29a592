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

void TfrmOpt::lsvAlmTimeChange(int Item, ui::TItemChange Change) {
    if (Change != ui::ctState) return;
    if (Item < 0 || Item >= lsvAlmTime.ItemCount()) {
        cmbAlarmTimer.Hide();
        return;
    }
    const bool inView = PlaceAlarmCombo(Item);
    cmbAlarmTimer.SetItemIndex(FTimerAlarms[size_t(lsvAlmTime.Item(Item).Data)]);
    cmbAlarmTimer.SetVisible(inView && AlarmFocusOnList());
}

// A box that scrolling hid while it had the focus takes the focus back when its row comes into
// view again.
LRESULT TfrmOpt::AlmTimeWndProc(UINT Msg, WPARAM wParam, LPARAM lParam) {
    // The list handles a press before the mouse-down event and may scroll a cut row into view:
    // the row is the one under the pointer when the press came.
    if (Msg == WM_LBUTTONDOWN || Msg == WM_LBUTTONDBLCLK || Msg == WM_RBUTTONDOWN || Msg == WM_MBUTTONDOWN)
        FPressedAlarmRow = lsvAlmTime.ItemAt(10, GET_Y_LPARAM(lParam));
    const LRESULT result = FOldAlmTimeWndProc(Msg, wParam, lParam);
    const int row = Msg == WM_ERASEBKGND ? lsvAlmTime.ItemIndex() : -1;
    if (row < 0) return result;
    bool shown = PlaceAlarmCombo(row);
    if (!AlarmFocusOnList() && !FComboFocusPending) shown = false;
    if (!shown && ActiveControl() == &cmbAlarmTimer) FComboFocusPending = true;
    cmbAlarmTimer.SetVisible(shown);
    if (shown && FComboFocusPending) {
        SetActiveControl(&cmbAlarmTimer);
        FComboFocusPending = false;
    }
    return result;
}

void TfrmOpt::lsvAlmTimeEnter() {
    if (lsvAlmTime.ItemIndex() >= 0) cmbAlarmTimer.Show();
}

void TfrmOpt::lsvAlmTimeExit() {
    if (ActiveControl() != &cmbAlarmTimer) cmbAlarmTimer.Hide();
}

void TfrmOpt::cmbAlarmTimerExit() {
    if (ActiveControl() != &lsvAlmTime) cmbAlarmTimer.Hide();
}

// The row is looked up inside the first column, so that a click anywhere along a row picks it.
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
