/*
 * Each derived constructor starts a worker running Execute, which computes the next step and hands
 * every window change to Synchronize. Synchronize stores the step in pending_, posts StepMessage
 * carrying the thread, and blocks until RunPendingStep sets stepDone_ or Terminate sets
 * terminate_. terminate_ is manual-reset, so once raised it stays set and every later wait or
 * pause returns at once.
 */
#include "updater/NoteThreads.h"

namespace lh {

SlideThread::SlideThread(ui::Form& Window, ui::Timer& Timer)
    : FForm(Window),
      FTimer(Timer),
      terminate_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      stepDone_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}

SlideThread::~SlideThread() {
    Stop();
}

void SlideThread::Start(std::function<void()> Body) {
    thread_ = std::thread(std::move(Body));
}

void SlideThread::Stop() {
    Terminate();
    if (thread_.joinable()) thread_.join();
}

void SlideThread::Terminate() {
    terminated_ = true;
    SetEvent(terminate_.Get());
}

void SlideThread::RunPendingStep() {
    if (!terminated_ && pending_) {
        try {
            pending_();
        } catch (...) {
            ui::HandleCurrentException();
        }
    }
    // Set even when the step is skipped, so the posted message always releases the waiting worker.
    SetEvent(stepDone_.Get());
}

bool SlideThread::Synchronize(std::function<void()> Step) {
    if (terminated_) return false;
    pending_ = std::move(Step);
    // A failed post returns without waiting, since no RunPendingStep would ever come.
    if (!PostMessageW(FForm.Handle(), StepMessage, 0, reinterpret_cast<LPARAM>(this))) return false;
    HANDLE wake[2] = {stepDone_.Get(), terminate_.Get()};
    // A step the GUI thread took up before Terminate has run to its end once stepDone_ is set.
    return WaitForMultipleObjects(2, wake, FALSE, INFINITE) == WAIT_OBJECT_0 && !terminated_;
}

// Waiting on terminate_ rather than sleeping lets Terminate cut the 10 ms short.
void SlideThread::Pause() { WaitForSingleObject(terminate_.Get(), StepPauseMs); }

TOpenForm::TOpenForm(ui::Form& AForm, ui::Timer& ATimer, int ATargetClientHeight)
    : SlideThread(AForm, ATimer), FTargetClientHeight(ATargetClientHeight) {
    Start([this] { Execute(); });
}

void TOpenForm::Execute() {
    if (!Synchronize([this] { ShowForm(); })) return;
    while (!Terminated()) {
        // The last step is trimmed to land exactly on the target: with target 110 and client
        // height 109, 111 is not below 110, so the step is 1.
        FStep = FClientHeight + StepPixels < FTargetClientHeight ? StepPixels : FTargetClientHeight - FClientHeight;
        if (!Synchronize([this] { GrowStep(); })) return;
        Pause();
        if (FClientHeight >= FTargetClientHeight) break;
    }
    Synchronize([this] { EnableTimer(); });
}

void TOpenForm::ShowForm() {
    if (!FForm.Visible()) FForm.Show();
}

// One move: the top goes up as far as the height grows, so the bottom edge never moves.
void TOpenForm::GrowStep() {
    FForm.SetBounds(FForm.Left(), FForm.Top() - FStep, FForm.Width(), FForm.Height() + FStep);
    FHeight = FForm.Height();
    FClientHeight = FForm.ClientHeight();
}

void TOpenForm::EnableTimer() { FTimer.SetEnabled(true); }

TCloseForm::TCloseForm(ui::Form& AForm, ui::Timer& ATimer) : SlideThread(AForm, ATimer) {
    Start([this] { Execute(); });
}

void TCloseForm::Execute() {
    while (!Terminated()) {
        FStep = StepPixels;
        if (!Synchronize([this] { ShrinkStep(); })) return;
        Pause();
        // FHeight is 0 only before the first step, and the check comes after ShrinkStep has read
        // the real height.
        if (FHeight <= 0) break;
    }
    Synchronize([this] { EnableTimer(); });
}

void TCloseForm::ShrinkStep() {
    FForm.SetBounds(FForm.Left(), FForm.Top() + FStep, FForm.Width(), FForm.Height() - FStep);
    FHeight = FForm.Height();
}

void TCloseForm::EnableTimer() { FTimer.SetEnabled(true); }

}  // namespace lh
