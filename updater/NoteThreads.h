#pragma once
// The two threads that slide the notice: TOpenForm up out of the bottom of the work area,
// TCloseForm back down. A thread only counts, decides and sleeps; every change of the window
// runs on the GUI thread (Synchronize), when that thread next dispatches messages. At the end of
// its slide each one enables a timer of the notice.
#include <windows.h>

#include <atomic>
#include <functional>
#include <thread>

#include "platform/Handles.h"
#include "platform/ui/Forms.h"

namespace lh {

// A worker whose steps run on the thread that owns Window.
class SlideThread {
public:
    // The message the window hands to RunPendingStep, with the thread as lParam.
    static constexpr UINT StepMessage = WM_APP + 0x4C48;
    static constexpr int StepPixels = 2;
    static constexpr DWORD StepPauseMs = 10;

    ~SlideThread();
    SlideThread(const SlideThread&) = delete;
    SlideThread& operator=(const SlideThread&) = delete;

    // GUI thread: from now on no step runs, the final one included; the worker ends at its next
    // step or pause.
    void Terminate();
    // GUI thread, for StepMessage: runs the step the worker waits on, unless terminated.
    void RunPendingStep();

protected:
    SlideThread(ui::Form& Window, ui::Timer& Timer);
    // Runs Body on the worker; derived constructors call it last.
    void Start(std::function<void()> Body);
    // Terminate, then join; derived destructors call it first, while their fields still exist.
    void Stop();
    // Runs Step on the GUI thread and waits for it; false (and Step not run) once terminated.
    bool Synchronize(std::function<void()> Step);
    bool Terminated() const { return terminated_; }
    void Pause();

    ui::Form& FForm;
    ui::Timer& FTimer;

private:
    std::thread thread_;
    KernelHandle terminate_;  // set by Terminate: wakes a waiting or pausing worker
    KernelHandle stepDone_;
    std::atomic<bool> terminated_{false};
    std::function<void()> pending_;
};

// Shows the notice, then grows it upward by 2 pixels every 10 ms to its full client height
// (110 as designed), its bottom edge staying put; then enables tmrCount.
class TOpenForm final : public SlideThread {
public:
    static constexpr int DesignedClientHeight = 110;
    TOpenForm(ui::Form& AForm, ui::Timer& ATimer, int ATargetClientHeight = DesignedClientHeight);
    ~TOpenForm() { Stop(); }

private:
    void Execute();
    void ShowForm();
    void GrowStep();
    void EnableTimer();

    const int FTargetClientHeight;
    int FHeight = 0;
    int FClientHeight = 0;  // the notice starts with a client height of 0
    int FStep = 0;
};

// Shrinks the notice downward by 2 pixels every 10 ms until its height is 0 or less; then
// enables tmrFree.
class TCloseForm final : public SlideThread {
public:
    TCloseForm(ui::Form& AForm, ui::Timer& ATimer);
    ~TCloseForm() { Stop(); }

private:
    void Execute();
    void ShrinkStep();
    void EnableTimer();

    int FHeight = 0;
    int FStep = 0;
};

}  // namespace lh
