#pragma once
// Drives the options dialog's timer-set list as the user does: clicks and drags on its rows,
// the page's buttons, the set editor and the message boxes that a click opens (answered from a
// timer inside their modal loops).
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "clock/settings/frmOpt.h"
#include "clock/settings/frmOptSet.h"
#include "win/platform/UiTestSupport.h"

namespace lhtest {

class TimerSetPageDriver {
public:
    explicit TimerSetPageDriver(lh::TfrmOpt& Dialog) : d(Dialog) {}

    HWND List() const { return d.lsvTimerSet.Handle(); }
    int RowY(int Row) const {
        const RECT r = d.lsvTimerSet.ItemRect(Row);
        return (r.top + r.bottom) / 2;
    }
    // Below the last row, inside the list.
    int BelowRowsY() const { return d.lsvTimerSet.ItemRect(d.lsvTimerSet.ItemCount() - 1).bottom + 10; }

    void ClickAt(int Y) {
        SendMessageW(List(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, Y));
        SendMessageW(List(), WM_LBUTTONUP, 0, MAKELPARAM(20, Y));
        lh::test::Pump();
    }
    void ClickRow(int Row) { ClickAt(RowY(Row)); }
    void DoubleClickAt(int Y) {
        ClickAt(Y);
        SendMessageW(List(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(20, Y));
        SendMessageW(List(), WM_LBUTTONUP, 0, MAKELPARAM(20, Y));
        lh::test::Pump();
    }
    void DoubleClickRow(int Row) { DoubleClickAt(RowY(Row)); }
    static void Click(lh::ui::WinControl& Button) {
        SendMessageW(Button.Handle(), BM_CLICK, 0, 0);
        lh::test::Pump();
    }

    // Presses on Row and moves the pointer, button held, to Y; the drag is then under way.
    void StartDrag(int Row, int Y) {
        const int from = RowY(Row);
        SendMessageW(List(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, from));
        SendMessageW(List(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, from + 8));
        MoveTo(Y);
    }
    void MoveTo(int Y) {
        SendMessageW(List(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, Y));
        lh::test::Pump();
    }
    void Drop(int Y) {
        SendMessageW(List(), WM_LBUTTONUP, 0, MAKELPARAM(20, Y));
        lh::test::Pump();
    }
    void Drag(int Row, int Y) {
        StartDrag(Row, Y);
        Drop(Y);
    }

    // Runs Open, which shows the set editor modally, and Act on the editor once it shows; false
    // when no editor showed.
    bool WithEditor(const std::function<void()>& Open, const std::function<void(lh::TfrmOptSet&)>& Act) {
        bool seen = false;
        lh::test::TimedSteps steps({[&] {
            seen = lh::frmOptSet != nullptr && lh::frmOptSet->Visible();
            if (lh::frmOptSet) Act(*lh::frmOptSet);
        }});
        Open();
        return seen;
    }
    static void PressOk(lh::TfrmOptSet& Editor) { SendMessageW(Editor.btnOk.Handle(), BM_CLICK, 0, 0); }
    static void PressCancel(lh::TfrmOptSet& Editor) { SendMessageW(Editor.btnCancel.Handle(), BM_CLICK, 0, 0); }

    // A message box that Open shows, answered with Button: its caption and text, empty when none
    // showed.
    struct Box {
        std::wstring Caption, Text;
    };
    Box AnswerBox(int Button, const std::function<void()>& Open) {
        Box box;
        lh::test::TimedSteps steps({[&] {
            const HWND window = FindWindowW(L"#32770", nullptr);
            if (!window) {
                if (lh::frmOptSet) PressCancel(*lh::frmOptSet);  // an editor instead: let the test go on
                return;
            }
            box.Caption = lh::test::WindowText(window);
            for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                if (lh::test::WindowClass(child) == L"Static" &&
                    (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON && box.Text.empty())
                    box.Text = lh::test::WindowText(child);
            PostMessageW(window, WM_COMMAND, Button, 0);
        }});
        Open();
        return box;
    }
    Box Delete(int Button) {
        return AnswerBox(Button, [&] { Click(d.btnTimerDel); });
    }

    std::vector<std::string> RecordNames() const {
        std::vector<std::string> names;
        for (const lh::TTimerSet& set : d.FTimerSets)
            if (set.Enabled) names.push_back(set.Name);
        return names;
    }
    std::vector<std::wstring> RowCaptions() const {
        std::vector<std::wstring> captions;
        for (int i = 0; i < d.lsvTimerSet.ItemCount(); ++i) captions.push_back(d.lsvTimerSet.Item(i).Caption);
        return captions;
    }

    lh::TfrmOpt& d;
};

}  // namespace lhtest
