// The one owner of handles: each handle given back once, by the owner that holds it last.
#include "platform/Handles.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace lh {
namespace {

// Handles are small numbers, 0 none; each close is recorded with the owner's tag.
struct Closed {
    int handle, tag;
    friend bool operator==(const Closed&, const Closed&) = default;
};
std::vector<Closed> closed;

struct CountingTraits {
    using Handle = int;
    int Tag = 0;
    static Handle Invalid() { return 0; }
    static bool Valid(Handle h) { return h != 0; }
    void Close(Handle h) const { closed.push_back({h, Tag}); }
};
using Counted = UniqueHandle<CountingTraits>;

class HandlesTest : public testing::Test {
protected:
    void SetUp() override { closed.clear(); }
};

TEST_F(HandlesTest, EachHandleIsClosedOnceByItsLastOwner) {
    {
        Counted a(1, {10});
        Counted b(std::move(a));  // b closes 1, with the state that came along
        EXPECT_FALSE(a);
        EXPECT_EQ(b.Get(), 1);
        Counted c(2, {20});
        c = std::move(b);  // 2 goes now, 1 stays with c
        EXPECT_EQ(closed, (std::vector<Closed>{{2, 20}}));
        Counted& same = c;
        c = std::move(same);  // onto itself: nothing happens
        EXPECT_EQ(c.Get(), 1);
        Counted none;
        EXPECT_FALSE(none);
    }
    EXPECT_EQ(closed, (std::vector<Closed>{{2, 20}, {1, 10}}));
}

TEST_F(HandlesTest, ReleaseResetAndPut) {
    Counted a(1);
    EXPECT_EQ(a.Release(), 1);
    EXPECT_FALSE(a);
    a.Reset(2);
    a.Reset(3);  // 2 goes
    int* slot = a.Put();  // 3 goes: a call is about to write a new handle
    EXPECT_EQ(*slot, 0);
    *slot = 4;
    EXPECT_EQ(a.Get(), 4);
    a.Reset();
    EXPECT_EQ(closed, (std::vector<Closed>{{2, 0}, {3, 0}, {4, 0}}));
}

TEST_F(HandlesTest, AKernelHandleGoesWithItsOwner) {
    HANDLE event;
    {
        const KernelHandle owner(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        ASSERT_TRUE(owner);
        event = owner.Get();
        DWORD flags;
        EXPECT_TRUE(GetHandleInformation(event, &flags));
    }
    DWORD flags;
    EXPECT_FALSE(GetHandleInformation(event, &flags));
    // A file that is not there: CreateFileW's "none" is no handle to close.
    const KernelHandle missing(CreateFileW(L"C:\\no such folder\\no such file", GENERIC_READ, 0, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    EXPECT_EQ(missing.Get(), INVALID_HANDLE_VALUE);
    EXPECT_FALSE(missing);
}

TEST_F(HandlesTest, ASelectionPutsBackWhatTheContextHadBefore) {
    const MemoryDC dc(CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dc);
    const HGDIOBJ original = GetCurrentObject(dc.Get(), OBJ_BITMAP);
    UniqueHandle<GdiObjectTraits<HBITMAP>> bitmap(CreateCompatibleBitmap(dc.Get(), 4, 4));
    {
        const Selection selected(dc.Get(), bitmap.Get());
        EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_BITMAP), bitmap.Get());
    }
    EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_BITMAP), original);
    // Free again: another context can take it.
    const MemoryDC other(CreateCompatibleDC(nullptr));
    const Selection selected(other.Get(), bitmap.Get());
    EXPECT_EQ(GetCurrentObject(other.Get(), OBJ_BITMAP), bitmap.Get());
}

}  // namespace
}  // namespace lh
