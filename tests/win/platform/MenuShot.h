#pragma once
// The open menu window of this thread as the screen shows it, with where its entries lie: taken
// inside the menu loop (a TimedSteps step), looked at after it.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Graphics.h"
#include "tests/win/platform/UiTestSupport.h"

namespace lh::test {

class MenuShot {
public:
    struct Entry {
        std::wstring caption;
        RECT rect;  // in the shot
    };

    // The menu window shown last (the deepest open sub-menu), or nullptr when none is shown.
    static std::unique_ptr<MenuShot> Take() {
        HWND found = nullptr;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM out) {
                wchar_t name[16]{};
                GetClassNameW(window, name, 16);
                if (IsWindowVisible(window) && std::wstring(name) == L"#32768") *reinterpret_cast<HWND*>(out) = window;
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        if (!found) return nullptr;
        RECT window{};
        GetWindowRect(found, &window);
        std::unique_ptr<MenuShot> shot(new MenuShot(window));
        HDC screen = GetDC(nullptr);
        BitBlt(shot->pixels_.dc(), 0, 0, shot->pixels_.width(), shot->pixels_.height(), screen, window.left,
               window.top, SRCCOPY);
        ReleaseDC(nullptr, screen);
        HMENU menu = reinterpret_cast<HMENU>(SendMessageW(found, MN_GETHMENU, 0, 0));
        for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
            wchar_t caption[256]{};
            GetMenuStringW(menu, UINT(i), caption, 256, MF_BYPOSITION);
            RECT r{};
            GetMenuItemRect(nullptr, menu, UINT(i), &r);
            OffsetRect(&r, -window.left, -window.top);
            shot->entries_.push_back({caption, r});
        }
        return shot;
    }

    const DibSurface& Pixels() const { return pixels_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    const Entry* Find(const std::wstring& caption) const {
        const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.caption == caption; });
        return it == entries_.end() ? nullptr : &*it;
    }

    // The colour most of an entry's pixels have: what it lies on.
    COLORREF Ground(const Entry& entry) const {
        std::map<COLORREF, int> counts;
        ForEach(entry.rect, [&](int x, int y) { ++counts[pixels_.Pixel(x, y)]; });
        return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })
            ->first;
    }

    // The left and right ends of what is drawn on an entry's ground (its picture, check and text),
    // left > right when nothing is.
    std::pair<int, int> Ink(const Entry& entry) const {
        const COLORREF ground = Ground(entry);
        int left = entry.rect.right, right = entry.rect.left - 1;
        ForEach(entry.rect, [&](int x, int y) {
            if (Distance(pixels_.Pixel(x, y), ground) < 64) return;
            left = std::min(left, x);
            right = std::max(right, x);
        });
        return {left, right};
    }

    // Where picture shows inside an entry, its transparent parts on the entry's ground.
    std::optional<POINT> FindPicture(const Entry& entry, const ui::Picture& picture) const {
        DibSurface drawn(picture.Width(), picture.Height());
        const COLORREF key = picture.TransparentColor();
        drawn.Fill(key);
        ui::Canvas(drawn.dc()).Draw(0, 0, picture);
        const COLORREF ground = Ground(entry);
        const RECT& r = entry.rect;
        for (int top = r.top; top + picture.Height() <= r.bottom; ++top)
            for (int left = r.left; left + picture.Width() <= r.right; ++left) {
                bool same = true;
                for (int y = 0; same && y < picture.Height(); ++y)
                    for (int x = 0; same && x < picture.Width(); ++x) {
                        const COLORREF want = drawn.Pixel(x, y);
                        same = pixels_.Pixel(left + x, top + y) == (want == key ? ground : want);
                    }
                if (same) return POINT{left, top};
            }
        return std::nullopt;
    }

    // The side of the largest square of black pixels: where a picture's clear parts came out black.
    int LargestBlackSquare() const {
        const int W = pixels_.width(), H = pixels_.height();
        std::vector<int> side(size_t(W * H), 0);
        int largest = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (pixels_.Pixel(x, y) != RGB(0, 0, 0)) continue;
                int s = 1;
                if (x > 0 && y > 0)
                    s += std::min({side[size_t(y * W + x - 1)], side[size_t((y - 1) * W + x)],
                                   side[size_t((y - 1) * W + x - 1)]});
                side[size_t(y * W + x)] = s;
                largest = std::max(largest, s);
            }
        return largest;
    }

private:
    explicit MenuShot(const RECT& window)
        : pixels_(std::max<int>(window.right - window.left, 1), std::max<int>(window.bottom - window.top, 1)) {}

    template <class Fn>
    void ForEach(const RECT& r, Fn fn) const {
        for (int y = std::max<int>(r.top, 0); y < std::min<int>(r.bottom, pixels_.height()); ++y)
            for (int x = std::max<int>(r.left, 0); x < std::min<int>(r.right, pixels_.width()); ++x) fn(x, y);
    }
    static int Distance(COLORREF a, COLORREF b) {
        return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                         std::abs(GetBValue(a) - GetBValue(b))});
    }

    DibSurface pixels_;
    std::vector<Entry> entries_;
};

// How wide a menu entry's caption is drawn in the system's menu font, from its first inked pixel
// to its last, as MenuShot::Ink counts (its accelerator mark drawn as the menus draw it).
inline int MenuCaptionInk(const std::wstring& caption) {
    NONCLIENTMETRICSW metrics{sizeof(metrics)};
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    HFONT font = CreateFontIndirectW(&metrics.lfMenuFont);
    DibSurface drawn(1000, 100, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(drawn.dc(), font);
    SetBkMode(drawn.dc(), TRANSPARENT);
    SetTextColor(drawn.dc(), RGB(0, 0, 0));
    RECT r{10, 10, 990, 90};
    DrawTextW(drawn.dc(), caption.c_str(), -1, &r, DT_SINGLELINE | DT_LEFT | DT_VCENTER);
    SelectObject(drawn.dc(), old);
    DeleteObject(font);
    int left = drawn.width(), right = -1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (GetRValue(drawn.Pixel(x, y)) < 192) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right - left;
}

}  // namespace lh::test
