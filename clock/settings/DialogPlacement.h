#pragma once
// Where a child dialog of the options dialog goes, apart from the windows. Portable.
namespace lh {

struct DialogRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct DialogPosition {
    int Left = 0, Top = 0;
    friend constexpr bool operator==(DialogPosition, DialogPosition) = default;
};

// A Width x Height child centred over Owner (halves truncated toward zero), then moved onto the
// work area, its left or top edge first: a child larger than the work area ends flush with the
// work area's right or bottom edge.
constexpr DialogPosition CenterOver(const DialogRect& Owner, int Width, int Height, const DialogRect& WorkArea) {
    DialogPosition p{Owner.Left + (Owner.Right - Owner.Left) / 2 - Width / 2,
                     Owner.Top + (Owner.Bottom - Owner.Top) / 2 - Height / 2};
    if (p.Left < WorkArea.Left) p.Left = WorkArea.Left;
    if (p.Left + Width > WorkArea.Right) p.Left = WorkArea.Right - Width;
    if (p.Top < WorkArea.Top) p.Top = WorkArea.Top;
    if (p.Top + Height > WorkArea.Bottom) p.Top = WorkArea.Bottom - Height;
    return p;
}

}  // namespace lh
