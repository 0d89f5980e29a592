#pragma once
// The set property editor: one timer set (name, kind, time or enemy level, three event marks) or
// one alarm set (name, three sound points with their second and WAVE file, a file browser and a
// preview), on one page each; the caller shows one page, hides the other's tab, fills the fields
// before showing it and reads them back after OK. It reads and writes no settings.
#include <windows.h>

#include <array>
#include <cstdint>
#include <string>

#include "clock/ui/models/TimerSets.h"
#include "platform/Sound.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/StdCtrls.h"

namespace lh {

struct SetEditorOptions {
    HINSTANCE Resources = GetModuleHandleW(nullptr);
    // Plays the preview; nullptr: the winmm player.
    SoundPlayer* Sound = nullptr;
};

class TfrmOptSet : public ui::Form {
public:
    // The trees and the kind box draw from Images, the options dialog's row pictures.
    explicit TfrmOptSet(const ui::SystemImageList& Images, SetEditorOptions Options = {});
    ~TfrmOptSet() override;

    // The kind box's layout of the time field and the event group.
    void cmbTimOptionChange();
    void trvTimEventChange(ui::TreeNode Node);
    void trvTimEventExpanded(ui::TreeNode Node);
    void trvTimEventCollapsed(ui::TreeNode Node);
    void edtTimCountChange();
    void edtTimEventChange();
    void lsvSecEventChange(ui::TreeNode Node);
    void lsvSecEventExpanded(ui::TreeNode Node);
    void lsvSecEventCollapsed(ui::TreeNode Node);
    void edtSecSecChange();
    void cmbSecFileChange();
    void btnSecPlayClick();
    void btnSecBrowClick();

    // The timer set's time (seconds or enemy level). What the caller puts in comes back as it
    // was while the user leaves the field alone, a number beyond the field's range included.
    void SetTimerCount(int32_t Value);
    int32_t TimerCount() const;

    // The editor for one kind of set: its page shown, the other page's tab hidden, the name
    // field focused, and for a timer set its caption. The caller gives it its font and place.
    void ShowTimerSetPage();
    void ShowAlarmSetPage();

    ui::PageControl pclOptSet;
    ui::TabSheet tstAlm, tstTim;
    ui::Button btnOk, btnCancel, btnHelp;

    // The timer-set page.
    ui::Image imgTimer;
    ui::Label lblTimer;
    ui::Bevel bvlTimer;
    ui::Label lblTimName, lblTimOption, lblTimCount, lblTimCHelp;
    ui::Edit edtTimName;
    ui::ComboBox cmbTimOption;
    ui::Edit edtTimCount;
    ui::UpDown updTimCount;
    ui::GroupBox gbxTimEvent;
    ui::Label lblTimEventHelp, lblTimEvent;
    ui::TreeView trvTimEvent;
    ui::Edit edtTimEvent;
    ui::UpDown updTimEvent;

    // The alarm-set page.
    ui::Image imgAlarm;
    ui::Label lblAlarm;
    ui::Bevel bvlAlarm;
    ui::Label lblAlmName;
    ui::Edit edtAlmName;
    ui::GroupBox gbxSection;
    ui::Label lblSecEvent, lblSecSec, lblSecFile;
    ui::TreeView lsvSecEvent;
    ui::Edit edtSecSec;
    ui::UpDown updSecSec;
    ui::ComboBox cmbSecFile;
    ui::Button btnSecPlay, btnSecBrow;

    // The folder whose WAVE files the sound box lists, with its path delimiter, or empty.
    std::wstring FSoundFolder;
    // The edited timer set's three marks, and the edited alarm set's three sound points (of which
    // the editor reads and writes the file and the second).
    std::array<int32_t, TimerSetMarks> FTimerSections{};
    std::array<TSectionSet, AlarmSetPoints> FAlarmSections{};

protected:
    // Asks the user for a sound file, starting in Folder; false when cancelled. A seam for tests.
    virtual bool BrowseSoundFile(const std::wstring& Folder, std::wstring& FileName);

private:
    void CreateControls();
    void CreateTimerPage();
    void CreateAlarmPage();
    void FormCreate();
    void FillSoundList(const std::wstring& Folder);
    // The file the sound box names: a bare name in FSoundFolder, a text with a folder or a
    // drive of its own as typed.
    std::wstring SoundPath() const;
    void ShowTimeFields(bool Visible);
    // The section a node stands for, -1 for the root or none.
    int SectionOf(const ui::TreeView& Tree, ui::TreeNode Node) const;

    const ui::SystemImageList& images_;
    SetEditorOptions options_;
    WinmmSoundPlayer winmm_;
    ui::ImageList headings_;
    bool settingCount_ = false;  // the caller's time goes in unchecked
};

// The editor while the options dialog shows it; nullptr otherwise.
extern TfrmOptSet* frmOptSet;

// A set into the editor's fields before it shows, and the fields back into the set after OK. A
// timer set's kind decides what its time and marks keep: a stopwatch neither; a set whose kind is
// none of the three shows no kind, and then only its name comes back. An alarm set takes back
// the editor's three points whole.
void FillTimerSetEditor(TfrmOptSet& Editor, const TTimerSet& Set);
void TakeTimerSetEditor(const TfrmOptSet& Editor, TTimerSet& Set);
void FillAlarmSetEditor(TfrmOptSet& Editor, const TAlarmSet& Set);
void TakeAlarmSetEditor(const TfrmOptSet& Editor, TAlarmSet& Set);

}  // namespace lh
