#pragma once
// One owner for every handle the system gives out: kernel objects, find searches, device
// contexts, GDI objects and what a device context has selected. The traits say which value is
// no handle and how one is given back; a trait with state (the window of a window's DC) keeps
// it beside the handle.
#include <windows.h>

#include <utility>

namespace lh {

template <class Traits>
class UniqueHandle : private Traits {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() = default;
    explicit UniqueHandle(Handle h, Traits traits = {}) : Traits(traits), h_(h) {}
    UniqueHandle(UniqueHandle&& o) noexcept : Traits(o), h_(o.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& o) noexcept {
        if (this != &o) {
            Reset();
            static_cast<Traits&>(*this) = static_cast<Traits&>(o);
            h_ = o.Release();
        }
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { Reset(); }

    Handle Get() const { return h_; }
    explicit operator bool() const { return Traits::Valid(h_); }
    Handle Release() { return std::exchange(h_, Traits::Invalid()); }
    void Reset(Handle h = Traits::Invalid()) {
        if (Traits::Valid(h_)) this->Close(h_);
        h_ = h;
    }
    // For a call that hands the handle out through a pointer.
    Handle* Put() {
        Reset();
        return &h_;
    }

private:
    Handle h_ = Traits::Invalid();
};

// Most handles: null is none.
template <class H>
struct NullIsNone {
    using Handle = H;
    static Handle Invalid() { return nullptr; }
    static bool Valid(Handle h) { return h != nullptr; }
};

// Events, tokens, threads and files: CreateFileW says "none" with INVALID_HANDLE_VALUE, the rest
// with a null handle.
struct KernelHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() { return nullptr; }
    static bool Valid(Handle h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    static void Close(Handle h) { CloseHandle(h); }
};
using KernelHandle = UniqueHandle<KernelHandleTraits>;

struct FindHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() { return INVALID_HANDLE_VALUE; }
    static bool Valid(Handle h) { return h != INVALID_HANDLE_VALUE; }
    static void Close(Handle h) { FindClose(h); }
};
using FindHandle = UniqueHandle<FindHandleTraits>;

template <class H>
struct GdiObjectTraits : NullIsNone<H> {
    static void Close(H h) { DeleteObject(h); }
};

// A device context of CreateCompatibleDC.
struct MemoryDCTraits : NullIsNone<HDC> {
    static void Close(HDC h) { DeleteDC(h); }
};
using MemoryDC = UniqueHandle<MemoryDCTraits>;

// A device context of GetDC, given back to the window it came from.
struct WindowDCTraits : NullIsNone<HDC> {
    HWND Window = nullptr;
    void Close(HDC h) const { ReleaseDC(Window, h); }
};
struct WindowDC : UniqueHandle<WindowDCTraits> {
    // nullptr: the screen's.
    explicit WindowDC(HWND Window) : UniqueHandle(GetDC(Window), {.Window = Window}) {}
};

// What a device context had selected before, selected again when this goes: so an object is
// free for another context, and the context can be deleted.
struct SelectionTraits : NullIsNone<HGDIOBJ> {
    HDC Dc = nullptr;
    void Close(HGDIOBJ previous) const { SelectObject(Dc, previous); }
};
struct Selection : UniqueHandle<SelectionTraits> {
    Selection(HDC Dc, HGDIOBJ Object) : UniqueHandle(SelectObject(Dc, Object), {.Dc = Dc}) {}
};

}  // namespace lh
