#pragma once
// The options dialog: four pages over the editable part of the settings tree (time server and
// its history, start-up synchronisation, wheel scrolling, the Internet confirmations, the timer
// sets, the alarm sets and each timer's alarm set, the proxy), loaded into its controls and
// working copies when it is created and written back on Apply or OK; Cancel, Escape and the
// close box discard what was not applied. After writing it has the main window pick the
// changes up.
#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "clock/settings/OptionsHost.h"
#include "clock/settings/SettingsTree.h"
#include "clock/ui/models/TimerSets.h"
#include "platform/ui/Actions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/StdCtrls.h"

namespace lh {

class TfrmOptSet;

struct OptionsDialogOptions {
    RegistryRoot SettingsRoot = DefaultSettingsRoot();
    HINSTANCE Resources = GetModuleHandleW(nullptr);
};

// The row of a timer set in the timer-set list, and of an alarm set in the alarm-set list.
ui::ListItem TimerSetRow(const TTimerSet& Set);
ui::ListItem AlarmSetRow(const TAlarmSet& Set);

class TfrmOpt : public ui::Form {
public:
    explicit TfrmOpt(OptionsHost& Main, OptionsDialogOptions Options = {});
    ~TfrmOpt() override;

    // Apply: writes the whole state, then the main window picks it up. False when the registry
    // refused a write: a box has said so, the dialog keeps the user's values and the main window
    // is left as it was.
    bool actBtnAppExecute();
    void btnOkClick();
    void btnAppClick();
    void btnCancelClick();
    // The general page's change handlers: each enables Apply.
    void cmbTimeServerChange();
    void chkExecuteSyncClick();
    void chkTimeServerAccessClick();
    void chkWebAccessClick();
    void chkNewVersionAccessClick();
    void edtMouseLineChange();
    // Also lets the line controls follow the check box.
    void chkMouseScrollClick();
    void tmrOptTimer();
    void btnTimeSetClick();
    void btnProxyClick();

    // The timer page's handlers.
    void btnTimerNewClick();
    void btnTimerPropClick();
    void lsvTimerSetDblClick();
    void btnTimerDelClick();
    void btnTimerUpClick();
    void btnTimerDownClick();
    void lsvTimerSetChange(ui::Component* Sender, int Item, ui::TItemChange Change);
    void lsvTimerSetDragOver(ui::Component* Sender, ui::Component* Source, int X, int Y, ui::TDragState State,
                             bool& Accept);
    void tmrSrtTimer();
    void lsvTimerSetDragDrop(ui::Component* Sender, ui::Component* Source, int X, int Y);
    void lsvTimerSetEndDrag(ui::Component* Sender, ui::Component* Target, int X, int Y);

    // The server box's text, unless empty, moves to the top of its list; the list keeps each name
    // once (letter case and blanks aside), no empty one, at most ten.
    void UpdateServerHistory();
    // The server the box names: its text without the blanks around it.
    std::wstring TimeServer() const;
    // Places a child dialog centred over this one, on the work area.
    void CenterOverOptions(ui::Form& Form) const;
    // The blanks of a group box's caption that leave a gap for CheckBox on its top line.
    void MakeCaptionGap(const ui::CheckBox& CheckBox, std::wstring& S) const;

    // The alarm page: the alarm-set list's New, Properties and Delete, and the assignment list
    // with its drop-down box on the selected row.
    void btnSoundNewClick();
    void btnSoundPropClick();
    void lsvAlarmSetDblClick();
    void btnSoundDelClick();
    void lsvAlarmSetChange(int Item, ui::TItemChange Change);
    void lsvAlmTimeChange(int Item, ui::TItemChange Change);
    // Keeps the box on the selected row while the list scrolls.
    LRESULT AlmTimeWndProc(UINT Msg, WPARAM wParam, LPARAM lParam);
    // The box's left edge on the page for Item's row.
    int AlmComboLeft(const ui::ListView& ListView, int Item) const;
    void lsvAlmTimeEnter();
    void lsvAlmTimeExit();
    void lsvAlmTimeMouseDown(ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
    void cmbAlarmTimerChange();
    void cmbAlarmTimerExit();

    // The row pictures of the lists; the set editor's trees and kind box draw from it too. It
    // outlives the lists that draw from it.
    ui::SystemImageList imgOpt;

    ui::PageControl pclOpt;
    ui::TabSheet tstBase, tstTimer, tstAlarm, tstEx;

    // The general page.
    ui::Image imgTime, imgMouse, imgNet, imgMouseHelp;
    ui::Label lblTime, lblMouse, lblNet;
    ui::Bevel bvlTime, bvlMouse, bvlNet;
    ui::Label lblTimeServer, lblTimeNow;
    ui::ComboBox cmbTimeServer;
    ui::Button btnTimeSet;
    ui::CheckBox chkExecuteSync;
    ui::GroupBox gbxMouse;
    ui::CheckBox chkMouseScroll;
    ui::Label lblMouseLine, lblMouseLineHelp, lblMouseHelp;
    ui::Edit edtMouseLine;
    ui::UpDown updMouseLine;
    ui::CheckBox chkTimeServerAccess, chkWebAccess, chkNewVersionAccess;

    // The timer page.
    ui::Image imgTimer;
    ui::Label lblTimer, lblTimerSet;
    ui::Bevel bvlTimer;
    ui::ListView lsvTimerSet;
    ui::Button btnTimerUp, btnTimerDown, btnTimerNew, btnTimerDel, btnTimerProp;

    // The alarm page.
    ui::Image imgAlarm, imgSound;
    ui::Label lblAlarm, lblAlmTime, lblSound, lblAlarmSet;
    ui::Bevel bvlAlarm, bvlSound;
    ui::ListView lsvAlmTime, lsvAlarmSet;
    ui::ComboBox cmbAlarmTimer;
    ui::Button btnSoundNew, btnSoundDel, btnSoundProp;

    // The advanced page.
    ui::Label lblEx;
    ui::Button btnProxy;

    ui::Button btnOk, btnCancel, btnHelp, btnApp;
    ui::Timer tmrOpt, tmrSrt;
    ui::ActionList actOpt;
    ui::Action actBtnApp;

    // The working copies. Both set lists are compact: the sets in use come first, in list order,
    // the rest are copies of the empty templates.
    std::array<TTimerSet, MaxTimerSets> FTimerSets;
    std::array<TAlarmSet, MaxAlarmSets> FAlarmSets;
    TTimerSet FEmptyTimerSet;
    TAlarmSet FEmptyAlarmSet;
    // The alarm-set number of each timer slot (slot N at N - 1), 0 for none.
    std::array<int32_t, TimerSlotCount> FTimerAlarms{};
    // The timer-set list changed since the dialog was created or last applied.
    bool FTimerSetsChanged = false;
    // The number each record of FTimerSets had when the dialog loaded or last applied the sets,
    // -1 for a new set or a free record: the main window keeps its slots on their sets by it.
    std::array<int32_t, MaxTimerSets> FTimerSetOrigins{};
    // The scroll code of the edge scrolling while a row is dragged: SB_LINEUP or SB_LINEDOWN.
    uint16_t FDragScroll = 0;
    // The drop-down box had the focus when scrolling hid it.
    bool FComboFocusPending = false;
    // The assignment row under the pointer when the last press came, -1 for none.
    int FPressedAlarmRow = -1;
    // The assignment list's own window procedure, while AlmTimeWndProc stands in for it.
    ui::TWndMethod FOldAlmTimeWndProc;

protected:
    void CreateParams(ui::CreateParams& params) override;
    void VisibleChanged() override;

private:
    void CreateControls();
    void CreateBasePage();
    void CreateTimerPage();
    void CreateAlarmPage();
    void CreateExPage();
    void FormCreate();
    void FormShow();
    void FillAlarmSetCombo();
    void BindTimerPage();
    // The set editor on one of its pages over this dialog, filled by Fill; true after OK, when
    // Take has read it back. Freed on every way out.
    bool RunSetEditor(void (TfrmOptSet::*ShowPage)(), const std::function<void(TfrmOptSet&)>& Fill,
                      const std::function<void(TfrmOptSet&)>& Take);
    // The set editor over Set; true, with Set taken back, after OK.
    bool EditTimerSet(TTimerSet& Set);
    // The row becomes the focused and selected one, scrolled into view.
    void ShowTimerSetRow(int Index);
    void TimerSetsEdited();
    // The set at From lands at To, the sets between move one place towards From.
    void MoveTimerSet(int From, int To);
    void MoveTimerSetRow(int From, int To);
    void RebuildTimerSetItem(int OldIndex, int NewIndex);
    // Each record's number is its place again.
    void ResetTimerSetOrigins();
    std::wstring AlarmSetName(int32_t Number) const;
    // The alarm page's parts.
    void WireAlarmPage();
    // The set editor on its alarm page over Set (a new set: its name only); true with Set taken
    // back after OK.
    bool EditAlarmSet(TAlarmSet& Set, bool New);
    // Every assignment row's column from the box's items.
    void ShowTimerAlarms();
    void ShowTimerAlarm(int Slot);
    // The box shows the alarm set of the selected assignment row: refilling its items cleared it.
    void ShowAlarmChoice();
    // Puts the box on Item's row; whether the row lies inside the list's view.
    bool PlaceAlarmCombo(int Item);
    // The box on the selected row, shown while that row is in view and the list or the box has
    // the focus; hidden while no row is selected.
    void FollowAlarmRow();
    // The assignment row at a height of the list's client area, -1 for none.
    int AlarmRowAt(int Y) const;
    // The top of the assignment list's client area on the page.
    int AlarmListClientTop() const;
    void FitAlarmTimerList();
    bool AlarmFocusOnList() const;

    OptionsHost& main_;
    OptionsDialogOptions options_;
    ui::ImageList headings_;
};

// The dialog while the main window shows it; nullptr otherwise.
extern TfrmOpt* frmOpt;

// The Windows sound folder, "Media\" in the Windows directory with a path delimiter at its end;
// empty when that folder does not exist.
void GetSoundFolder(std::wstring& Folder);
// The Windows directory.
void GetWindowsFolder(std::wstring& S);
// S with a path delimiter at its end, unless it ends in one or in a drive's colon.
void AddPathDelimiter(const std::wstring& S, std::wstring& R);

}  // namespace lh
