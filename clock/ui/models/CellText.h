#pragma once
// The text of one page cell, UTF-8, in a fixed buffer: a refresh rewrites it in place and never
// allocates. Views compare it with what their label shows and set the label only on a change.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace lh {

class CellText {
public:
    // Room for every text a schedule cell shows (" 12:12着", "79:12", "00:00:00", "03:00~18:00").
    static constexpr std::size_t Capacity = 31;

    constexpr CellText() = default;

    std::string_view View() const { return {data_, size_}; }
    const char* CStr() const { return data_; }
    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }

    void Clear() {
        size_ = 0;
        data_[0] = '\0';
    }

    CellText& operator=(std::string_view Text) {
        Clear();
        Append(Text);
        return *this;
    }

    // Texts longer than the capacity are cut; none of the page texts comes near it.
    void Append(std::string_view Text) {
        const std::size_t n = Text.size() < Capacity - size_ ? Text.size() : Capacity - size_;
        if (n != 0) std::memcpy(data_ + size_, Text.data(), n);  // an empty view may hold no pointer
        size_ = static_cast<uint8_t>(size_ + n);
        data_[size_] = '\0';
    }

    // As printf's "%.<Digits>d": at least Digits digits, zero-padded, a minus sign before them.
    void AppendNumber(int64_t Value, int Digits = 1) {
        char digits[24];
        int count = 0;
        uint64_t magnitude = Value < 0 ? 0 - static_cast<uint64_t>(Value) : static_cast<uint64_t>(Value);
        do {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        while (count < Digits && count < static_cast<int>(sizeof digits)) digits[count++] = '0';
        char text[25];
        int n = 0;
        if (Value < 0) text[n++] = '-';
        while (count > 0) text[n++] = digits[--count];
        Append({text, static_cast<std::size_t>(n)});
    }

    friend bool operator==(const CellText& A, const CellText& B) { return A.View() == B.View(); }
    friend bool operator==(const CellText& A, std::string_view B) { return A.View() == B; }

private:
    uint8_t size_ = 0;
    char data_[Capacity + 1] = {};
};

}  // namespace lh
