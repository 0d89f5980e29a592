#pragma once
// The timer page (scrTimer): twelve user-timer cells, each with its timer-set list, start and
// reset buttons, time labels and alarm icon, and the alarm menu that binds an alarm set to a
// slot. A thin view over TimerEngine: it creates its controls once, copies every cell into them,
// and afterwards sets only what the engine reports as changed.
//
// Settings are opened where they are used, as the rest of the window does: the start-up and
// closing steps take the tree the window has open, the list and menu events open their own.
#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "clock/controls/ImageEx.h"
#include "clock/controls/ScrollBoxEx.h"
#include "clock/settings/SettingsTree.h"
#include "clock/ui/PageView.h"
#include "clock/ui/TimerStore.h"
#include "clock/ui/models/TimerEngine.h"
#include "platform/Sound.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace lh {

// A cell of the grid and the gap to the next one.
inline constexpr int TimerCellPitchX = 166;
inline constexpr int TimerCellPitchY = 99;

struct TimerPageOptions {
    RegistryRoot SettingsRoot = DefaultSettingsRoot();
    // Whether the page control is on screen (not in simple mode); while it is not, a resize of
    // the box lays nothing out. Empty: always on screen.
    std::function<bool()> PageShown;
    // The system's wrapping millisecond tick count; empty: GetTickCount.
    std::function<uint32_t()> TickCount;
    // Plays the alarm points; nullptr: the winmm player.
    SoundPlayer* Sound = nullptr;
    // The cells' windows (list, start and reset) wait for CreateCellWindows.
    bool DeferCellWindows = false;
};

class TimerPageView : public PageView {
public:
    TimerPageView();

    // Creates the twelve cells on scrTimer, adds the page's actions (with their keys F1 to F12
    // and Ctrl+F1 to Ctrl+F12) to Actions, loads the alarm icon's pictures from Resources and
    // becomes the box's OnResize.
    void Create(TScrollBoxEx& scrTimer, ui::ActionList& Actions, HINSTANCE Resources, TimerPageOptions Options = {});

    // With DeferCellWindows: makes the windows of the cells still without them, only of those
    // on screen when InViewOnly, in slot order. Under Wine each list box costs milliseconds: a
    // start makes those in view before the window shows, the rest once it is painted. The cells
    // in view are always the first ones, so the tab order stays the slot order.
    void CreateCellWindows(bool InViewOnly);

    // Start-up, in this order: the icons' pictures; the first run's timer sets (throws
    // std::runtime_error when "timer.ini" cannot be read or the settings refuse the sets, so the
    // creation step shows the error box; the flags then stay unset for the next start); the
    // slot lists; the alarm menu with the slots' alarm sets.
    void ShowAlarmIcons();
    void ImportTimerSetsOnFirstRun(SettingsTree& Tree, const std::wstring& ProgramFolder);
    // Refills the twelve lists and reloads every slot, which stops.
    void LoadTimerSets(const SettingsTree& Tree);
    // The same after the options dialog reordered the sets: each slot stays on the set it shows
    // (Origins as FollowTimerSets takes them).
    void LoadTimerSets(const SettingsTree& Tree, std::span<const int32_t> Origins);
    // Rebuilds the alarm menu, then LoadAlarmSets.
    void BuildAlarmMenu(const SettingsTree& Tree);
    // Every slot gets a fresh copy of its bound alarm set, all points armed again.
    void LoadAlarmSets(const SettingsTree& Tree);
    // Closing: each list's chosen item, for the next start.
    bool SaveTimerItems(SettingsTree& Tree) const;

    // PageView: built as the main window has it, the cells' windows deferred; its choices are
    // the lists' items (the sets themselves load with LoadTimerSets).
    void Build(const PageParts& Parts) override;
    void ApplyColors(ui::TColor Item, ui::TColor Head) override;
    void WriteChoices(SettingsTree& Tree) const override { SaveTimerItems(Tree); }

    // Event handlers, as the form binds them.
    void actTimeChangeExecute(ui::Component* Sender);  // Sender: a slot list
    void actTimeStartExecute(ui::Component* Sender);   // Sender: actTimeS1 to actTimeS12
    void actTimeResetExecute(ui::Component* Sender);   // Sender: actTimeR1 to actTimeR12
    void tmrTimerTimer();
    void imgTimerClick(ui::Component* Sender);         // Sender: an alarm icon
    void actAlmSetExecute(ui::Component* Sender);      // Sender: an item of mnuAlarm

    const TimerEngine& Engine() const { return engine_; }
    // The slot index (0 to 11) whose alarm menu was opened last.
    int32_t FAlarmSlot = 0;

    // The actions, category "タイマー" and "アラーム". Slot N at index N - 1: actTimeS1 to
    // actTimeS12 (start, F-keys), actTimeR1 to actTimeR12 (reset, Ctrl+F-keys), Tag N.
    ui::Action actTimeS[TimerSlotCount];
    ui::Action actTimeR[TimerSlotCount];
    // Bound to the handlers with Tag 0; nothing executes them.
    ui::Action actTimeChange, actTimeStart, actTimeReset;
    // Opens the options dialog on its alarm page; the window sets OnExecute.
    ui::Action actAlmOption;
    ui::Action actAlmSet;

    // Controls of slot N at index N - 1, named as the form names them: shpTimer1 to shpTimer12
    // (cell), lblTimerN1 to lblTimerN12 (slot number), lblTimer1 to lblTimer12 (time),
    // lblTimerC1 to lblTimerC12 (start time), imgTimer1 to imgTimer12 (alarm icon, Tag N - 1),
    // cmbTimer1 to cmbTimer12 (set list, Tag N), btnTimer1 to btnTimer12 (start),
    // btnTimerR1 to btnTimerR12 (reset).
    ui::Shape shpTimer[TimerSlotCount];
    ui::Label lblTimerN[TimerSlotCount];
    ui::Label lblTimer[TimerSlotCount];
    ui::Label lblTimerC[TimerSlotCount];
    TImageEx imgTimer[TimerSlotCount];
    ui::ComboBox cmbTimer[TimerSlotCount];
    ui::Button btnTimer[TimerSlotCount];
    ui::Button btnTimerR[TimerSlotCount];
    // Hidden picture stores of the alarm icon: normal and under the pointer.
    ui::Image imgAlarmN, imgAlarmA;

    ui::Timer tmrTimer;
    ui::PopupMenu mnuAlarm;

protected:
    // Moving the cells may show or hide the scroll bar, which resizes the box again: laid out
    // until the cells stay, three passes at most.
    void LayoutColumns() override;
    // Shows mnuAlarm at a screen point and carries out the choice; a seam for tests.
    virtual void PopupAlarmMenu(POINT Screen);

private:
    void CreateActions(ui::ActionList& Actions);
    void CreateCell(int Slot);
    void CreateCellWindow(int Slot);
    bool CellInView(int Slot) const;
    void LayoutCells();
    void ShowTimerSetLists(const TimerSetLists& lists, TimerUpdate& update);
    // Each list's chosen item (slot N at N - 1), -1 for none.
    std::array<int32_t, TimerSlotCount> ShownChoices() const;
    // Copies the fields of Update into the controls; switches tmrTimer and plays the sounds.
    void Apply(const TimerUpdate& Update);
    void ShowCell(int Slot, uint8_t Fields);
    void SetText(ui::Control& Control, const CellText& Text);
    void SetText(ui::Action& Action, const CellText& Text);
    static int SlotOf(const ui::Component* Sender);

    int cellWindows_ = 0;  // the first cells that have their windows
    RegistryRoot settingsRoot_ = DefaultSettingsRoot();
    std::function<uint32_t()> tickCount_;
    SoundPlayer* sound_ = nullptr;
    WinmmSoundPlayer winmm_;
    TimerEngine engine_;
    int alarmChoices_ = 0;  // the "(なし)" item and one per alarm set, at the top of mnuAlarm
    bool layingOut_ = false;
    bool layoutAgain_ = false;
    std::wstring text_;  // reused for every text set, so a tick does not allocate
};

}  // namespace lh
