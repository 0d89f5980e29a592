/*
 * Stores a set of enumerators as one byte, where bit n stands for the enumerator whose value is n.
 * Sets are built from an initializer list or from raw bits, grown with Include, tested with
 * Contains and Empty, and combined by union and intersection, all usable in constant expressions.
 */
#pragma once
// A Delphi-style set of a small enumeration, one bit per ordinal. Portable.
#include <cstdint>
#include <initializer_list>

namespace lh::ui {

template <class E>
class EnumSet {
public:
    constexpr EnumSet() = default;
    constexpr EnumSet(std::initializer_list<E> items) {
        for (E e : items) bits_ |= Bit(e);
    }
    static constexpr EnumSet FromBits(std::uint8_t bits) {
        EnumSet s;
        s.bits_ = bits;
        return s;
    }

    constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr std::uint8_t Bits() const { return bits_; }
    constexpr EnumSet& Include(E e) { bits_ |= Bit(e); return *this; }

    friend constexpr bool operator==(EnumSet a, EnumSet b) { return a.bits_ == b.bits_; }
    friend constexpr EnumSet operator|(EnumSet a, EnumSet b) { return FromBits(a.bits_ | b.bits_); }
    friend constexpr EnumSet operator&(EnumSet a, EnumSet b) { return FromBits(a.bits_ & b.bits_); }

private:
    // Only values 0 to 7 have a bit in the byte. For example, value 3 gives 1 << 3 = 8.
    static constexpr std::uint8_t Bit(E e) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(e)); }
    std::uint8_t bits_ = 0;
};

}  // namespace lh::ui
