// The options dialog's timer page: the list of timer sets over the dialog's compact copy, with
// New, Properties, Delete, Up, Down and the reordering by dragging a row.
#include <algorithm>

#include "clock/settings/DialogParts.h"
#include "clock/settings/frmOpt.h"
#include "clock/settings/frmOptSet.h"

namespace lh {

// Drags start on their own from a press on a row and end in the DragOver, DragDrop and EndDrag
// handlers; tmrSrt scrolls the list while a drag rests near its top or bottom edge.
void TfrmOpt::BindTimerPage() {
    lsvTimerSet.SetDragAutomatic(true);
    lsvTimerSet.OnChange = [this](ui::Component* Sender, int Item, ui::TItemChange Change) {
        lsvTimerSetChange(Sender, Item, Change);
    };
    lsvTimerSet.OnDblClick = [this](ui::Component*) { lsvTimerSetDblClick(); };
    lsvTimerSet.OnDragOver = [this](ui::Component* Sender, ui::Component* Source, int X, int Y, ui::TDragState State,
                                    bool& Accept) { lsvTimerSetDragOver(Sender, Source, X, Y, State, Accept); };
    lsvTimerSet.OnDragDrop = [this](ui::Component* Sender, ui::Component* Source, int X, int Y) {
        lsvTimerSetDragDrop(Sender, Source, X, Y);
    };
    lsvTimerSet.OnEndDrag = [this](ui::Component* Sender, ui::Component* Target, int X, int Y) {
        lsvTimerSetEndDrag(Sender, Target, X, Y);
    };
    btnTimerNew.OnClick = [this](ui::Component*) { btnTimerNewClick(); };
    btnTimerProp.OnClick = [this](ui::Component*) { btnTimerPropClick(); };
    btnTimerDel.OnClick = [this](ui::Component*) { btnTimerDelClick(); };
    btnTimerUp.OnClick = [this](ui::Component*) { btnTimerUpClick(); };
    btnTimerDown.OnClick = [this](ui::Component*) { btnTimerDownClick(); };
    tmrSrt.SetOnTimer([this](ui::Component*) { tmrSrtTimer(); });
}

// The page is chosen before the font and centring, and Fill runs after both, just before
// ShowModal. Take runs only when the user closes with OK, so a cancelled edit writes nothing back;
// the result is true only then.
bool TfrmOpt::RunSetEditor(void (TfrmOptSet::*ShowPage)(), const std::function<void(TfrmOptSet&)>& Fill,
                           const std::function<void(TfrmOptSet&)>& Take) {
    TfrmOptSet editor(imgOpt, {.Resources = options_.Resources});
    frmOptSet = &editor;  // until it goes
    (editor.*ShowPage)();
    editor.Font().SetName(Font().Name());
    CenterOverOptions(editor);
    Fill(editor);
    if (editor.ShowModal() != ui::mrOk) return false;
    Take(editor);
    return true;
}

// Set is both the source of the fields and the target of Take, so it changes only on OK.
bool TfrmOpt::EditTimerSet(TTimerSet& Set) {
    return RunSetEditor(
        &TfrmOptSet::ShowTimerSetPage, [&](TfrmOptSet& editor) { FillTimerSetEditor(editor, Set); },
        [&](TfrmOptSet& editor) { TakeTimerSetEditor(editor, Set); });
}

void TfrmOpt::ShowTimerSetRow(int Index) {
    lsvTimerSet.SetItemFocused(Index);
    lsvTimerSet.SetItemIndex(Index);
    lsvTimerSet.MakeVisible(Index, true);
}

// Enables Apply and records that the timer sets differ from what was loaded.
void TfrmOpt::TimerSetsEdited() {
    btnApp.SetEnabled(true);
    FTimerSetsChanged = true;
}

// The row count k is also the first free slot in FTimerSets, since the rows mirror the first k
// sets. At MaxTimerSets rows nothing is created.
void TfrmOpt::btnTimerNewClick() {
    const int k = lsvTimerSet.ItemCount();
    if (k >= MaxTimerSets) {
        MessageBeep(MB_ICONASTERISK);
        ShowIconBox(Handle(), L"タイマーセットは100個あります。\r\n\r\nこれ以上タイマーセットを作成できません。", L"情報", MB_OK,
                IDI_INFORMATION);
        return;
    }
    TTimerSet set = FEmptyTimerSet;
    set.Name = "新しいタイマーセット";
    set.Kind = std::string(KindCountdown);
    // A cancelled editor stores nothing, so the slot stays empty and no row is added.
    if (!EditTimerSet(set)) return;
    FTimerSets[size_t(k)] = set;
    // -1 marks a set with no earlier slot, as ResetTimerSetOrigins gives to disabled sets.
    FTimerSetOrigins[size_t(k)] = -1;
    lsvTimerSet.AddItem(TimerSetRow(set));
    ShowTimerSetRow(k);
    TimerSetsEdited();
}

// The set is edited in place; on cancel neither the row nor the changed flag moves.
void TfrmOpt::btnTimerPropClick() {
    const int i = lsvTimerSet.ItemIndex();
    if (i < 0) return;
    if (!EditTimerSet(FTimerSets[size_t(i)])) return;
    lsvTimerSet.SetItem(i, TimerSetRow(FTimerSets[size_t(i)]));
    TimerSetsEdited();
}

void TfrmOpt::lsvTimerSetDblClick() {
    if (lsvTimerSet.ItemIndex() >= 0) btnTimerPropClick();
}

// The deleted set is rotated to the last slot so the sets after it move up one and the used sets
// stay packed at the front. With 100 slots, deleting index 2 moves sets 3..99 to 2..98 and empties
// slot 99.
void TfrmOpt::btnTimerDelClick() {
    const int i = lsvTimerSet.ItemIndex();
    if (i < 0) return;
    MessageBeep(MB_ICONQUESTION);
    if (ShowIconBox(Handle(),
                L"タイマー設定を削除しようとしています。この作業は元に戻せません。\r\n\r\n削除してもよろしいですか？",
                L"確認", MB_YESNO, IDI_QUESTION) != IDYES)
        return;
    MoveTimerSet(i, MaxTimerSets - 1);
    FTimerSets.back() = FEmptyTimerSet;
    FTimerSetOrigins.back() = -1;
    lsvTimerSet.DeleteItem(i);
    // With no row selected the buttons stay off until lsvTimerSetChange sees a selection change.
    for (ui::Button* b : {&btnTimerUp, &btnTimerDown, &btnTimerDel, &btnTimerProp}) b->SetEnabled(false);
    TimerSetsEdited();
}

void TfrmOpt::btnTimerUpClick() {
    const int i = lsvTimerSet.ItemIndex();
    if (i > 0) MoveTimerSetRow(i, i - 1);
}

void TfrmOpt::btnTimerDownClick() {
    const int i = lsvTimerSet.ItemIndex();
    // ItemIndex -1 and the last row are both excluded.
    if (i >= 0 && i < lsvTimerSet.ItemCount() - 1) MoveTimerSetRow(i, i + 1);
}

// Every change of a row's selection state, losing it included, enables the buttons; a change of
// all rows at once names none.
void TfrmOpt::lsvTimerSetChange(ui::Component*, int Item, ui::TItemChange Change) {
    if (Change != ui::ctState) return;
    for (ui::Button* b : {&btnTimerUp, &btnTimerDown, &btnTimerDel, &btnTimerProp}) b->SetEnabled(Item >= 0);
}

// Only drags from a list view are accepted. Within 3 pixels of the top, or at ClientHeight-4 and
// below, the timer scrolls one line per tick toward that edge. With a client height of 200, Y=196
// scrolls down and Y=100 stops the timer.
void TfrmOpt::lsvTimerSetDragOver(ui::Component*, ui::Component* Source, int, int Y, ui::TDragState, bool& Accept) {
    Accept = dynamic_cast<ui::ListView*>(Source) != nullptr;
    if (Y <= 3 || Y >= lsvTimerSet.ClientHeight() - 4) {
        FDragScroll = Y <= 3 ? SB_LINEUP : SB_LINEDOWN;
        tmrSrt.SetEnabled(true);
    } else {
        tmrSrt.SetEnabled(false);
    }
}

// Any value other than the two line codes sends nothing. UpdateWindow repaints the list at once,
// so it redraws while the drag goes on.
void TfrmOpt::tmrSrtTimer() {
    if (FDragScroll != SB_LINEUP && FDragScroll != SB_LINEDOWN) return;
    SendMessageW(lsvTimerSet.Handle(), WM_VSCROLL, FDragScroll, 0);
    UpdateWindow(lsvTimerSet.Handle());
}

// Stops the scroll timer whether the drag ended in a drop or not.
void TfrmOpt::lsvTimerSetEndDrag(ui::Component*, ui::Component*, int, int) { tmrSrt.SetEnabled(false); }

void TfrmOpt::lsvTimerSetDragDrop(ui::Component*, ui::Component*, int X, int Y) {
    const int s = lsvTimerSet.ItemIndex();
    const int t = lsvTimerSet.ItemAt(X, Y);
    // Dropping outside any row, or on the dragged row itself, changes nothing.
    if (t < 0 || s < 0 || t == s) return;
    MoveTimerSetRow(s, t);
}

// The set at From lands at To; the sets between move one place towards From.
void TfrmOpt::MoveTimerSet(int From, int To) {
    // For [a,b,c,d], From 1 To 3 gives [a,c,d,b], and From 3 To 1 gives [a,d,b,c]. Both arrays
    // rotate alike, so each origin stays with its set.
    const auto move = [&](auto& records) {
        if (From < To) std::rotate(records.begin() + From, records.begin() + From + 1, records.begin() + To + 1);
        else std::rotate(records.begin() + To, records.begin() + From, records.begin() + From + 1);
    };
    move(FTimerSets);
    move(FTimerSetOrigins);
}

void TfrmOpt::MoveTimerSetRow(int From, int To) {
    MoveTimerSet(From, To);
    RebuildTimerSetItem(From, To);
    TimerSetsEdited();
}

// Each enabled set's origin becomes its current slot; each disabled set gets -1.
void TfrmOpt::ResetTimerSetOrigins() {
    for (int32_t i = 0; i < MaxTimerSets; ++i) FTimerSetOrigins[size_t(i)] = FTimerSets[size_t(i)].Enabled ? i : -1;
}

void TfrmOpt::RebuildTimerSetItem(int OldIndex, int NewIndex) {
    // Deleting at OldIndex and inserting at NewIndex shifts the rows between the same way
    // MoveTimerSet shifted the sets, so only one row needs rebuilding.
    lsvTimerSet.DeleteItem(OldIndex);
    lsvTimerSet.InsertItem(NewIndex, TimerSetRow(FTimerSets[size_t(NewIndex)]));
    ShowTimerSetRow(NewIndex);
}

}  // namespace lh
