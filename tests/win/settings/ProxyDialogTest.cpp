// The proxy dialog: filled from the settings, its enabling rules and port keys, what its OK
// writes at once (and every other way of closing it does not), and its captions whole in the
// fonts here.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "clock/settings/CaptionGap.h"
#include "clock/settings/frmProxy.h"
#include "platform/Text.h"
#include "win/platform/UiTestSupport.h"
#include "win/settings/ScratchRoot.h"
#include "win/ui/PngFile.h"

namespace {

using lh::TfrmProxy;
using lhtest::RawValue;

const wchar_t* const Proxy = L"Option\\Proxy";

void Click(lh::ui::WinControl& control) { SendMessageW(control.Handle(), BM_CLICK, 0, 0); }

// Text put into an edit box as a paste does: without the keys that typing would check.
void Paste(lh::ui::Edit& edit, const wchar_t* text) {
    SendMessageW(edit.Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

// What the dialog shows of one control: ticked or its text, and whether it is open.
struct Shown {
    std::wstring value;
    bool enabled;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
    *os << testing::PrintToString(s.value) << (s.enabled ? " enabled" : " disabled");
}

// The width a check box's caption takes in the font the real control draws it with.
int CaptionWidth(HWND Box) {
    const std::wstring caption = lh::test::WindowText(Box);
    HDC dc = GetDC(Box);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(Box, WM_GETFONT, 0, 0)));
    RECT r{};
    DrawTextW(dc, caption.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE);  // "&" marks take no room
    SelectObject(dc, old);
    ReleaseDC(Box, dc);
    return r.right - r.left;
}

// The check mark's square and the gap between it and the caption.
int BoxAndGap() { return GetSystemMetrics(SM_CXMENUCHECK) + 2 * GetSystemMetrics(SM_CXEDGE); }

RECT Place(const lh::ui::Control& c) { return {c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()}; }

// Each of Controls inside the client area Client of their parent, none over another.
void ExpectApartAndInside(const RECT& Client, const std::vector<const lh::ui::Control*>& Controls) {
    for (size_t i = 0; i < Controls.size(); ++i) {
        const RECT a = Place(*Controls[i]);
        RECT both{};
        UnionRect(&both, &Client, &a);
        EXPECT_TRUE(EqualRect(&both, &Client)) << lh::Utf8FromWide(Controls[i]->Caption()) << " leaves its parent";
        for (size_t j = i + 1; j < Controls.size(); ++j) {
            const RECT b = Place(*Controls[j]);
            EXPECT_FALSE(IntersectRect(&both, &a, &b))
                << lh::Utf8FromWide(Controls[i]->Caption()) << " over " << lh::Utf8FromWide(Controls[j]->Caption());
        }
    }
}

Shown Of(const lh::ui::CheckBox& c) { return {c.Checked() ? L"ticked" : L"unticked", c.Enabled()}; }
Shown Of(const lh::ui::Edit& e) { return {e.Text(), e.Enabled()}; }

class ProxyDialogTest : public lhtest::ScratchRootTest {
protected:
    // Opens the dialog over the settings; Act gets it once it shows and closes it.
    int Run(const std::function<void(TfrmProxy&)>& Act) {
        TfrmProxy* dialog = nullptr;
        lh::test::TimedSteps steps({[&] {
                                       ASSERT_TRUE(dialog && dialog->Visible());
                                       Act(*dialog);
                                   }},
                                   100);
        const int result =
            lh::EditProxySettings(root, [&](lh::ui::Form& form) { dialog = &static_cast<TfrmProxy&>(form); });
        EXPECT_TRUE(steps.Done());
        return result;
    }
};

TEST_F(ProxyDialogTest, WithNothingStoredOnlyTheProxyBoxIsOpen) {
    std::vector<Shown> shown;
    bool labelsGrey = false;
    std::wstring caption;
    EXPECT_EQ(Run([&](TfrmProxy& d) {
                  shown = {Of(d.chkUseProxy), Of(d.chkUseItSetting), Of(d.edtProxyServer), Of(d.edtProxyPort)};
                  labelsGrey = !d.lblProxyServer.Enabled() && !d.lblProxyPort.Enabled();
                  caption = d.Caption();
                  Click(d.btnCancel);
              }),
              lh::ui::mrCancel);
    EXPECT_EQ(shown, (std::vector<Shown>{{L"unticked", true}, {L"unticked", false}, {L"", false}, {L"0", false}}));
    EXPECT_TRUE(labelsGrey);
    EXPECT_EQ(caption, L"プロキシの設定 - るーめんあわー");
    EXPECT_FALSE(KeyExists(Proxy));
}

// Each check box holds its caption (the box, its gap and the text measured in the real control's
// font), nothing overlaps or leaves its parent, and the designed size stays where the captions fit
// the designed boxes.
void ExpectCaptionsWholeAndApart(const TfrmProxy& d) {
    bool designedFits = true;
    for (const lh::ui::CheckBox* box : {&d.chkUseProxy, &d.chkUseItSetting}) {
        const int needed = BoxAndGap() + CaptionWidth(box->Handle());
        EXPECT_GE(box->Width(), needed) << lh::Utf8FromWide(box->Caption());
        designedFits = designedFits && needed <= (box == &d.chkUseProxy ? 188 : 252);
    }
    RECT group{};
    GetClientRect(d.gbxProxy.Handle(), &group);
    ExpectApartAndInside(group, {&d.chkUseProxy, &d.chkUseItSetting, &d.lblProxyServer, &d.edtProxyServer,
                                 &d.lblProxyPort, &d.edtProxyPort});
    ExpectApartAndInside(d.ClientRect(), {&d.gbxProxy, &d.btnOk, &d.btnCancel});
    EXPECT_EQ(d.ClientHeight(), 134);
    EXPECT_GE(d.ClientWidth(), 304);
    if (designedFits) {
        EXPECT_EQ(d.ClientWidth(), 304);
    }
    // The buttons keep their place at the right edge.
    EXPECT_EQ(d.ClientWidth() - d.btnCancel.Left(), 304 - 208);
}

// In the font the designed one resolves to here, and in the monospaced IPA Gothic, which it
// resolves to on a machine without a substitute for it and which measures wider still.
TEST_F(ProxyDialogTest, EveryCaptionIsWholeAndNothingOverlaps) {
    Run([&](TfrmProxy& d) {
        lh::test::LookAt(d.Handle(), L"proxy_dialog.png");
        ExpectCaptionsWholeAndApart(d);
        Click(d.btnCancel);
    });
    TfrmProxy wide(L"IPAGothic");
    ShowWindow(wide.Handle(), SW_SHOWNOACTIVATE);
    lh::test::Pump();
    lh::test::LookAt(wide.Handle(), L"proxy_dialog_ipagothic.png");
    ExpectCaptionsWholeAndApart(wide);
}

TEST_F(ProxyDialogTest, OkWritesTheFourValuesAtOnce) {
    struct Case {
        const char* name;
        std::function<void(lh::SettingsTree&)> stored;
        std::function<void(TfrmProxy&)> edit;
        RawValue enable, useInternetSetting, server;
        std::optional<RawValue> port;
    } cases[] = {
        {"a server of its own", [](lh::SettingsTree&) {},
         [](TfrmProxy& d) {
             Click(d.chkUseProxy);
             d.edtProxyServer.SetText(L"proxy.example");
             d.edtProxyPort.SetText(L"8080");
         },
         RawValue::String(L"1"), RawValue::String(L"0"), RawValue::String(L"proxy.example"), RawValue::Dword(8080)},
        {"blanks pasted from a web page around the host and the port", [](lh::SettingsTree&) {},
         [](TfrmProxy& d) {
             Click(d.chkUseProxy);
             Paste(d.edtProxyServer, L"\uFEFF proxy.example\u00A0\u200B");
             Paste(d.edtProxyPort, L"8080\u00A0");
         },
         RawValue::String(L"1"), RawValue::String(L"0"), RawValue::String(L"proxy.example"), RawValue::Dword(8080)},
        {"an empty port keeps the stored one",
         [](lh::SettingsTree& t) { t.WriteInteger(L"Option\\Proxy", L"Port", 3128); },
         [](TfrmProxy& d) { d.edtProxyPort.SetText(L""); }, RawValue::String(L"0"), RawValue::String(L"0"),
         RawValue::String(L""), RawValue::Dword(3128)},
        {"nothing stored, an empty port", [](lh::SettingsTree&) {},
         [](TfrmProxy& d) { d.edtProxyPort.SetText(L""); }, RawValue::String(L"0"), RawValue::String(L"0"),
         RawValue::String(L""), std::nullopt},
        {"five digits above 65535 as typed", [](lh::SettingsTree&) {},
         [](TfrmProxy& d) { d.edtProxyPort.SetText(L"99999"); }, RawValue::String(L"0"), RawValue::String(L"0"),
         RawValue::String(L""), RawValue::Dword(99999)},
        {"the Internet settings' tick kept while greyed out",
         [](lh::SettingsTree& t) {
             t.WriteBool(L"Option\\Proxy", L"Enable", true);
             t.WriteBool(L"Option\\Proxy", L"UseInternetSetting", true);
             t.WriteString(L"Option\\Proxy", L"Server", L"old.example");
         },
         [](TfrmProxy& d) {
             Click(d.chkUseProxy);
             EXPECT_FALSE(d.chkUseItSetting.Enabled());
             EXPECT_TRUE(d.chkUseItSetting.Checked());
         },
         RawValue::String(L"0"), RawValue::String(L"1"), RawValue::String(L"old.example"), RawValue::Dword(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree.EraseSection(L"Option");
        c.stored(tree);
        EXPECT_EQ(Run([&](TfrmProxy& d) {
                      c.edit(d);
                      Click(d.btnOk);
                  }),
                  lh::ui::mrOk);
        // Written by now: what the options dialog does afterwards, its Cancel included, can't undo it.
        EXPECT_EQ(Stored(Proxy, L"Enable"), c.enable);
        EXPECT_EQ(Stored(Proxy, L"UseInternetSetting"), c.useInternetSetting);
        EXPECT_EQ(Stored(Proxy, L"Server"), c.server);
        EXPECT_EQ(Stored(Proxy, L"Port"), c.port);
    }
}

TEST_F(ProxyDialogTest, EveryOtherWayOfClosingWritesNothing) {
    struct Case {
        const char* name;
        void (*close)(TfrmProxy&);
    } cases[] = {
        {"Cancel", [](TfrmProxy& d) { Click(d.btnCancel); }},
        {"Escape",
         [](TfrmProxy& d) {
             SetFocus(d.edtProxyServer.Handle());
             PostMessageW(d.edtProxyServer.Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
         }},
        {"the close box", [](TfrmProxy& d) { SendMessageW(d.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    tree.WriteBool(Proxy, L"Enable", true);
    tree.WriteString(Proxy, L"Server", L"kept.example");
    tree.WriteInteger(Proxy, L"Port", 8080);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run([&](TfrmProxy& d) {
                      Click(d.chkUseItSetting);
                      d.edtProxyServer.SetText(L"changed.example");
                      d.edtProxyPort.SetText(L"1");
                      c.close(d);
                  }),
                  lh::ui::mrCancel);
        EXPECT_EQ(Stored(Proxy, L"Enable"), RawValue::String(L"1"));
        EXPECT_EQ(Stored(Proxy, L"UseInternetSetting"), std::nullopt);
        EXPECT_EQ(Stored(Proxy, L"Server"), RawValue::String(L"kept.example"));
        EXPECT_EQ(Stored(Proxy, L"Port"), RawValue::Dword(8080));
    }
}

// The dialog opens on its first control: Space ticks the proxy box at once.
TEST_F(ProxyDialogTest, ItOpensOnTheProxyBox) {
    EXPECT_EQ(Run([&](TfrmProxy& d) {
                  EXPECT_TRUE(lh::test::TypeKeyWhenFocused(d.chkUseProxy.Handle(), VK_SPACE));
                  lh::test::LookAt(d.Handle(), L"proxy-opened-and-ticked.png");
                  Click(d.btnOk);
              }),
              lh::ui::mrOk);
    EXPECT_EQ(Stored(Proxy, L"Enable"), RawValue::String(L"1"));
}

// Another window chosen and the dialog again: the caret is where it was in the server box, so
// the typing goes on behind the text; only the keyboard's arrival selects the text to replace.
TEST_F(ProxyDialogTest, TheServerBoxKeepsItsCaretWhenTheDialogIsLeftAndActivatedAgain) {
    struct Case {
        const char* name;
        std::function<void(TfrmProxy&)> reach;
        const wchar_t* stored;  // "b.example" there before, then "c.example" typed
    } cases[] = {
        {"left and activated again", [](TfrmProxy& d) { lh::test::SwitchAwayAndBack(d.Handle()); },
         L"b.examplec.example"},
        {"then Tab and Shift+Tab", [](TfrmProxy& d) {
             lh::test::SwitchAwayAndBack(d.Handle());
             ASSERT_TRUE(lh::test::TypeKeyWhenFocused(d.edtProxyServer.Handle(), VK_TAB));
             lh::test::HeldKeys shift(true, false);
             const lh::ui::WinControl* next = d.FindNextControl(&d.edtProxyServer, true, true, false);
             ASSERT_TRUE(next && lh::test::TypeKeyWhenFocused(next->Handle(), VK_TAB));
         }, L"c.example"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree.WriteBool(Proxy, L"Enable", true);
        tree.WriteString(Proxy, L"Server", L"b.example");
        EXPECT_EQ(Run([&](TfrmProxy& d) {
                      const HWND server = d.edtProxyServer.Handle();
                      lh::test::ClickBehindText(server);
                      ASSERT_EQ(GetFocus(), server);
                      c.reach(d);
                      ASSERT_EQ(GetFocus(), server);
                      for (wchar_t k : std::wstring(L"c.example")) SendMessageW(server, WM_CHAR, k, 1);
                      Click(d.btnOk);
                  }),
                  lh::ui::mrOk);
        EXPECT_EQ(Stored(Proxy, L"Server"), RawValue::String(c.stored));
    }
}

TEST(ProxyDialog, TheInternetSettingsBoxAndTheServerFollowTheTicks) {
    TfrmProxy d;
    struct Step {
        const char* click;  // the box clicked, or nothing for the start
        bool itSettingEnabled, serverEnabled;
        bool proxyTicked, itSettingTicked;
    } steps[] = {
        {"proxy", true, true, true, false},
        {"Internet settings", true, false, true, true},
        {"proxy", false, false, false, true},   // greyed out with its tick
        {"proxy", true, false, true, true},     // the tick still counts
        {"Internet settings", true, true, true, false},
        {"proxy", false, false, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.click);
        Click(std::string(s.click) == "proxy" ? static_cast<lh::ui::WinControl&>(d.chkUseProxy)
                                              : static_cast<lh::ui::WinControl&>(d.chkUseItSetting));
        EXPECT_EQ(d.chkUseProxy.Checked(), s.proxyTicked);
        EXPECT_EQ(d.chkUseItSetting.Checked(), s.itSettingTicked);
        EXPECT_EQ(d.chkUseItSetting.Enabled(), s.itSettingEnabled);
        for (const lh::ui::Control* c : std::initializer_list<const lh::ui::Control*>{
                 &d.lblProxyServer, &d.edtProxyServer, &d.lblProxyPort, &d.edtProxyPort})
            EXPECT_EQ(c->Enabled(), s.serverEnabled);
    }
}

TEST(ProxyDialog, ThePortTakesDigitsAndBackspaceUpToFive) {
    TfrmProxy d;
    d.edtProxyPort.SetText(L"");
    for (wchar_t k : std::wstring(L"8a0-8 ８\b0x8123")) SendMessageW(d.edtProxyPort.Handle(), WM_CHAR, k, 1);
    lh::test::Pump();
    EXPECT_EQ(d.edtProxyPort.Text(), L"80081");
}

// The group's caption: blanks that end just short of the proxy box's right edge, so that the
// frame's top line resumes after the box.
TEST(ProxyDialog, TheGroupsCaptionIsAGapForTheProxyBox) {
    struct Case {
        int blank, width, blanks;
    } cases[] = {{6, 100, 16}, {6, 96, 15}, {6, 97, 16}, {6, 6, 0}, {6, 1, 0}, {3, 188, 62}, {0, 188, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(lh::CaptionGapBlanks(c.blank, c.width), c.blanks) << c.blank << " x " << c.width;

    TfrmProxy d;
    const std::wstring caption = d.gbxProxy.Caption();
    const int blank = lh::ui::MeasureText(d.Font(), L" ").cx;
    ASSERT_GT(blank, 0);
    EXPECT_EQ(caption, std::wstring(caption.size(), L' '));
    EXPECT_LT(int(caption.size()) * blank, d.chkUseProxy.Width());
    EXPECT_GE(int(caption.size() + 1) * blank, d.chkUseProxy.Width());
}

}  // namespace
