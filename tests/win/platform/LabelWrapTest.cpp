// A wrapped label breaks its text once for each text, font and size, not at every paint, and
// shows what a label made afresh in its final state shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/ui/StdCtrls.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh::ui {
namespace {

constexpr COLORREF Ground = RGB(255, 255, 255);

// A surface of the label's size, white.
struct Surface : test::DibSurface {
    explicit Surface(const Label& label) : DibSurface(label.Width(), label.Height(), Ground) {}
};

void Paint(Label& label, test::DibSurface& dib) {
    Canvas canvas(dib.dc());
    label.Paint(canvas);
}

bool SamePixels(test::DibSurface& a, test::DibSurface& b, int width, int height) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
}

int InkedPixels(test::DibSurface& dib, int width, int height) {
    int count = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) count += dib.Pixel(x, y) != Ground;
    return count;
}

void MakeWrapped(Label& label, WinControl& parent, const std::wstring& text, int width, int height) {
    label.SetAutoSize(false);
    label.SetWordWrap(true);
    label.SetTransparent(true);
    label.Font().SetName(L"MS UI Gothic");
    label.Font().SetHeight(-12);
    label.Font().SetColor(RGB(0, 0, 0));
    label.Create({.parent = &parent, .left = 0, .top = 0, .width = width, .height = height});
    label.SetCaption(text);
}

std::wstring LongText(const wchar_t* piece, int times) {
    std::wstring text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

double Milliseconds(const std::function<void()>& work) {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    return double(end.QuadPart - start.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

// Breaking a long text measures it piece by piece; painting the broken lines is one call per
// line. A paint after the first costs a small part of the first, which broke the text.
TEST(WrappedLabel, BreaksItsTextOnceNotAtEveryPaint) {
    test::TestForm form{640, 480};
    Label label;
    const std::wstring texts[] = {LongText(L"新バージョンが公開されています。ここをクリックするとダウンロードします。", 40),
                                  LongText(L"現在のるーめんあわーは最新版です。アップデートの必要はありません。", 40)};
    MakeWrapped(label, form, texts[0], 600, 400);
    test::DibSurface dib(600, 400, Ground);
    Canvas canvas(dib.dc());
    double firstPaint = 1e9, laterPaint = 1e9;
    for (int round = 0; round < 4; ++round) {
        label.SetCaption(texts[round % 2 == 0 ? 1 : 0]);
        firstPaint = std::min(firstPaint, Milliseconds([&] { label.Paint(canvas); }));
        for (int i = 0; i < 5; ++i) laterPaint = std::min(laterPaint, Milliseconds([&] { label.Paint(canvas); }));
    }
    RecordProperty("FirstPaintMs", std::to_string(firstPaint));
    RecordProperty("LaterPaintMs", std::to_string(laterPaint));
    EXPECT_LT(laterPaint * 4, firstPaint);
}

// Whatever changed since the last paint, the label shows its text broken for its state now.
TEST(WrappedLabel, AChangeOfTextFontOrSizeBreaksTheTextAnew) {
    test::TestForm form{400, 300};
    // "&&" is one "&" but where accelerators are shown as typed.
    const std::wstring start = L"サーバーに接続できませんでした。&&&&&&&&&&&&ここをクリックしてヘルプを確認してください。";
    const std::wstring other = L"新バージョン ver.2.0.0.0 が公開されています。ここをクリックするとダウンロードします。";
    const struct {
        const char* Name;
        std::function<void(Label&)> Change;
    } cases[] = {
        {"text", [&](Label& l) { l.SetCaption(other); }},
        {"narrower", [](Label& l) { l.SetWidth(70); }},
        {"wider", [](Label& l) { l.SetWidth(260); }},
        {"taller font", [](Label& l) { l.Font().SetHeight(-16); }},
        {"bold", [](Label& l) { l.Font().SetStyle(TFontStyles{fsBold}); }},
        {"unwrapped", [](Label& l) { l.SetWordWrap(false); }},
        {"accelerators shown as typed", [](Label& l) { l.SetShowAccelChar(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Label changed, fresh;
        MakeWrapped(changed, form, start, 134, 120);
        {
            Surface first(changed);
            Paint(changed, first);  // broken for the first state
        }
        c.Change(changed);
        MakeWrapped(fresh, form, start, 134, 120);
        c.Change(fresh);
        ASSERT_EQ(changed.Width(), fresh.Width());
        Surface a(changed), b(fresh);
        Paint(changed, a);
        Paint(fresh, b);
        EXPECT_GT(InkedPixels(a, changed.Width(), changed.Height()), 0);
        EXPECT_TRUE(SamePixels(a, b, changed.Width(), changed.Height()));
    }
}

}  // namespace
}  // namespace lh::ui
