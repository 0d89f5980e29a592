/*
 * Builds small signed PE images in memory and checks that lh::CertificateTableHoldsOnlySignature
 * accepts only the layout a signing tool writes: a security directory pointing at one PKCS#7
 * certificate entry that ends the file, padded to a multiple of 8 with zeros. Signed builds a
 * well-formed image from a Shape. Each refusal case changes that image through its Directory and
 * Table offsets, and TableToEnd re-points the directory whenever a case changes the file's tail.
 * Both entry points are used: one takes a byte vector, the other a total size and a read callback,
 * which also serves to fail reads and count bytes read.
 */
#include "updater/CertificateTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Little-endian writers and reader, the byte order of every PE field written here; callers keep at
// plus the width inside the vector.
void PutU16(Bytes& b, size_t at, uint16_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
void PutU32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}
uint32_t GetU32(const Bytes& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// A signature's stand-in: a DER SEQUENCE of Content bytes, its length in the short form
// (LengthBytes 0) or the long form with that many length bytes.
Bytes Der(size_t Content, int LengthBytes) {
    Bytes der{0x30};
    // The short form stores Content in one byte as it is, so it only fits Content below 128, like
    // the 100 of the "short form" case. The long form puts 0x80 ORed with the count, then the
    // length big-endian: 301 with two bytes gives 30 82 01 2D.
    if (LengthBytes == 0) {
        der.push_back(uint8_t(Content));
    } else {
        der.push_back(uint8_t(0x80 | LengthBytes));
        for (int i = LengthBytes - 1; i >= 0; --i) der.push_back(uint8_t(Content >> (8 * i)));
    }
    // Size is tag, length bytes and content: 1 + 1 + 2 + 301 = 305 for the default shape.
    der.resize(der.size() + Content, 0xA5);
    return der;
}

// A small image as a signing tool leaves it: headers, some code, then the certificate table of
// one PKCS#7 entry at the file's end, aligned to 8 with zeros.
struct Image {
    Bytes Data;
    size_t Directory = 0;  // the security directory entry: offset, size
    // Offset of the certificate entry; a multiple of 8 in every image Signed builds.
    size_t Table = 0;

    // The entry's first field, its length, which may or may not count the padding.
    uint32_t EntryLength() const { return GetU32(Data, Table); }
    // Makes the table's size and place what the file now holds after Table.
    void TableToEnd() {
        // Cases that append bytes call this afterwards, so the directory still describes the file
        // and only the change under test differs.
        PutU32(Data, Directory, uint32_t(Table));
        PutU32(Data, Directory + 4, uint32_t(Data.size() - Table));
    }
};

// Defaults give a PE32+ image whose entry is 8 + 305 = 313 bytes, padded to 320.
struct Shape {
    bool Pe32 = false;
    size_t Content = 301;  // 7 bytes of alignment
    int LengthBytes = 2;
    // Whether the entry's length field says 320, the padded size, or 313.
    bool LengthCountsAlignment = true;
};

Image Signed(const Shape& s = {}) {
    Image image;
    const size_t pe = 0x80;
    // Sizes for 16 directories of 8 bytes after the fixed part: 96 + 128 = 224 and 112 + 128 =
    // 240.
    const uint16_t optionalSize = s.Pe32 ? 224 : 240;
    Bytes& d = image.Data;
    // Headers plus 0x100 bytes of code; for PE32+ 128 + 24 + 240 + 256 = 648, already a multiple
    // of 8, so Table is 648.
    d.assign(pe + 24 + optionalSize + 0x100, 0xCC);
    d[0] = 'M';
    d[1] = 'Z';
    // The field at 0x3C gives the offset of the PE signature.
    PutU32(d, 0x3C, pe);
    d[pe] = 'P';
    d[pe + 1] = 'E';
    d[pe + 2] = d[pe + 3] = 0;
    // SizeOfOptionalHeader follows the 4-byte signature and 16 bytes of file header fields.
    PutU16(d, pe + 20, optionalSize);
    // The magic chooses PE32 or PE32+, which moves both the directory count and the directories.
    PutU16(d, pe + 24, s.Pe32 ? 0x10B : 0x20B);
    // Sixteen directories, so the fifth (the security directory) exists; "four directories only"
    // lowers this count.
    PutU32(d, pe + 24 + (s.Pe32 ? 92 : 108), 16);
    // The security directory is entry 4 of 8 bytes each: 128 + 24 + 112 + 32 = 296 for PE32+.
    image.Directory = pe + 24 + (s.Pe32 ? 96 : 112) + 4 * 8;
    while (d.size() % 8) d.push_back(0);
    image.Table = d.size();
    const Bytes der = Der(s.Content, s.LengthBytes);
    const size_t entry = 8 + der.size();
    const size_t aligned = (entry + 7) / 8 * 8;
    // Room for the entry's 8-byte head: length, revision and type.
    d.resize(d.size() + 8);
    PutU32(d, image.Table, uint32_t(s.LengthCountsAlignment ? aligned : entry));
    // Revision 2.0 and type PKCS signed data; "another revision" and "an X.509 entry" change
    // exactly these two fields.
    PutU16(d, image.Table + 4, 0x0200);
    PutU16(d, image.Table + 6, 0x0002);
    d.insert(d.end(), der.begin(), der.end());
    // Pads with zeros from the entry's end to the aligned size, 313 to 320 for the default.
    d.resize(image.Table + aligned, 0);
    image.TableToEnd();
    return image;
}

bool Holds(const Image& image) { return lh::CertificateTableHoldsOnlySignature(image.Data); }

TEST(CertificateTable, TakesExactlyOneSignatureAlignedWithZeros) {
    const struct {
        const char* Name;
        Shape Of;
    } cases[] = {
        {"PE32+, two length bytes", {}},
        {"PE32", {.Pe32 = true}},
        {"the alignment left out of the entry's length", {.LengthCountsAlignment = false}},
        {"already aligned", {.Content = 300}},
        {"short form", {.Content = 100, .LengthBytes = 0}},
        {"one length byte", {.Content = 200, .LengthBytes = 1}},
        {"three length bytes", {.Content = 70000, .LengthBytes = 3}},
        {"four length bytes", {.Content = 300, .LengthBytes = 4}},
    };
    // Each shape must pass on its own. "Four length bytes" writes 300 as 00 00 01 2C, so leading
    // zero length bytes are taken. In "already aligned" the entry is 312 bytes and needs no
    // padding.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(Holds(Signed(c.Of)));
    }
}

// Each a way to carry bytes the signature does not cover, or a table no signing tool writes.
TEST(CertificateTable, RefusesAnythingButTheSignatureInTheTable) {
    const struct {
        const char* Name;
        std::function<void(Image&)> Change;
    } cases[] = {
        {"padded after signing: the entry and the table raised, zeros appended",
         [](Image& i) {
             // Entry, table and file still agree with each other; what differs from a signed image
             // is 4096 bytes past the DER signature's end.
             PutU32(i.Data, i.Table, i.EntryLength() + 4096);
             i.Data.resize(i.Data.size() + 4096, 0);
             i.TableToEnd();
         }},
        {"a payload appended inside the entry",
         [](Image& i) {
             // Kept consistent the same way, so the only difference is 16 bytes inside the entry
             // but outside the signature.
             PutU32(i.Data, i.Table, i.EntryLength() + 16);
             i.Data.insert(i.Data.end(), {'p', 'a', 'y', 'l', 'o', 'a', 'd', '!', 1, 2, 3, 4, 5, 6, 7, 8});
             i.TableToEnd();
         }},
        {"the table raised, the entry not",
         [](Image& i) {
             // The directory now says 328 bytes while the entry still says 320.
             i.Data.resize(i.Data.size() + 8, 0);
             i.TableToEnd();
         }},
        {"alignment that is not zero", [](Image& i) { i.Data.back() = 1; }},
        {"alignment of more than 7 bytes",
         [](Image& i) {
             // Here the entry says 313 inside a 320-byte table; 8 more zeros leave 15 bytes after
             // the entry.
             Image plain = Signed({.LengthCountsAlignment = false});  // 7 bytes of it
             plain.Data.resize(plain.Data.size() + 8, 0);
             plain.TableToEnd();
             i = plain;
         }},
        {"a second entry",
         [](Image& i) {
             // Copies the whole 320-byte entry, making a table of two identical entries.
             const Bytes first(i.Data.begin() + i.Table, i.Data.end());
             i.Data.insert(i.Data.end(), first.begin(), first.end());
             i.TableToEnd();
         }},
        {"an X.509 entry", [](Image& i) { PutU16(i.Data, i.Table + 6, 0x0001); }},
        {"another revision", [](Image& i) { PutU16(i.Data, i.Table + 4, 0x0100); }},
        {"no SEQUENCE", [](Image& i) { i.Data[i.Table + 8] = 0x31; }},
        {"an entry shorter than its signature", [](Image& i) { PutU32(i.Data, i.Table, i.EntryLength() - 8); }},
        {"a table not at the end", [](Image& i) { i.Data.resize(i.Data.size() + 8, 0); }},
        {"a table smaller than the rest of the file",
         [](Image& i) { PutU32(i.Data, i.Directory + 4, GetU32(i.Data, i.Directory + 4) - 8); }},
        {"a table in the headers", [](Image& i) { PutU32(i.Data, i.Directory, 0x40); }},
        {"no table (not signed)",
         [](Image& i) {
             // A zero offset and size, as an unsigned file has.
             PutU32(i.Data, i.Directory, 0);
             PutU32(i.Data, i.Directory + 4, 0);
         }},
        {"cut inside the signature", [](Image& i) { i.Data.resize(i.Data.size() - 100); }},
        {"cut inside the entry's head", [](Image& i) { i.Data.resize(i.Table + 6); }},
        {"a table beyond the file", [](Image& i) { PutU32(i.Data, i.Directory, 0xFFFFFFF0); }},
        {"a table that wraps past 4 GB",
         [](Image& i) {
             // Offset plus size is 0x1000000F8; cut to 32 bits it wraps to 0xF8 = 248, inside the
             // headers.
             PutU32(i.Data, i.Directory, 0xFFFFFFF8);
             PutU32(i.Data, i.Directory + 4, 0x100);
         }},
        {"an entry of 4 GB", [](Image& i) { PutU32(i.Data, i.Table, 0xFFFFFFFF); }},
        {"a DER length of 4 GB", [](Image& i) { i = Signed({.LengthBytes = 4}); PutU32(i.Data, i.Table + 10, 0xFFFFFFFF); }},
        {"an indefinite DER length", [](Image& i) { i.Data[i.Table + 9] = 0x80; }},
        {"five DER length bytes", [](Image& i) { i.Data[i.Table + 9] = 0x85; }},
        {"four directories only",
         [](Image& i) { PutU32(i.Data, 0x80 + 24 + 108, 4); }},
        {"an optional header too short for the directory", [](Image& i) { PutU16(i.Data, 0x80 + 20, 112 + 4 * 8); }},
        {"an optional header of no known kind", [](Image& i) { PutU16(i.Data, 0x80 + 24, 0x107); }},
        {"no PE signature", [](Image& i) { i.Data[0x80 + 1] = 'X'; }},
        {"no MZ", [](Image& i) { i.Data[0] = 'Z'; }},
        {"PE headers beyond the file", [](Image& i) { PutU32(i.Data, 0x3C, 0xFFFFFFF0); }},
        {"empty", [](Image& i) { i.Data.clear(); }},
    };
    // Every case starts from a fresh default image, and the ASSERT makes sure that image passes,
    // so a refusal comes from the change alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Image image = Signed();
        ASSERT_TRUE(Holds(image));
        c.Change(image);
        EXPECT_FALSE(Holds(image));
    }
}

// A check any downloaded file goes through: every cut of a signed image is refused without
// reading outside it (the sanitizers watch), and a read that fails refuses the file.
TEST(CertificateTable, RefusesEveryCutAndEveryFailedRead) {
    // Content 40 with one length byte gives a 43-byte signature, a 51-byte entry and a 56-byte
    // table, so the file is 648 + 56 = 704 bytes.
    const Image image = Signed({.Content = 40, .LengthBytes = 1});
    for (size_t size = 0; size < image.Data.size(); ++size) {
        const Bytes cut(image.Data.begin(), image.Data.begin() + size);
        EXPECT_FALSE(lh::CertificateTableHoldsOnlySignature(cut)) << size;
    }
    int reads = 0;
    // Fails the first read, then the second, and so on, counting each run's reads in n. Once
    // failing reaches n, no read failed, so that run must succeed and its count is kept.
    for (int failing = 0;; ++failing) {
        int n = 0;
        const bool holds =
            lh::CertificateTableHoldsOnlySignature(image.Data.size(), [&](uint64_t Offset, void* Buffer, size_t Size) {
                if (n++ == failing) return false;
                std::memcpy(Buffer, image.Data.data() + Offset, Size);
                return true;
            });
        if (failing >= n) {
            EXPECT_TRUE(holds);
            reads = n;
            break;
        }
        EXPECT_FALSE(holds) << "read " << failing << " failed";
    }
    // At least one read happened, so the failing loop did test something.
    EXPECT_GT(reads, 0);
}

// However large the file, only its heads and the bytes after the signature are read.
TEST(CertificateTable, ReadsOnlyTheHeadsOfALargeFile) {
    const Image image = Signed();
    const uint64_t large = uint64_t(3) << 30;  // 3 GB of code before the table
    // Moves the table so the file ends at exactly 3 GB: the default image is 968 bytes, so the
    // table starts at large − 320.
    const uint64_t shift = large - image.Data.size();
    Bytes head(image.Data.begin(), image.Data.begin() + image.Table);
    // The new offset, 3 GB − 320, still fits the directory's 32 bits.
    PutU32(head, image.Directory, uint32_t(image.Table + shift));
    const Bytes table(image.Data.begin() + image.Table, image.Data.end());
    uint64_t read = 0;
    const bool holds = lh::CertificateTableHoldsOnlySignature(large, [&](uint64_t Offset, void* Buffer, size_t Size) {
            read += Size;
            auto* out = static_cast<uint8_t*>(Buffer);
            for (size_t k = 0; k < Size; ++k) {
                const uint64_t at = Offset + k;
                // Bytes between the headers and the table are made up as 0xCC on demand, so no 3
                // GB buffer is ever built.
                out[k] = at < head.size() ? head[at] : at >= image.Table + shift ? table[at - image.Table - shift] : 0xCC;
            }
            return true;
        });
    EXPECT_TRUE(holds);
    EXPECT_LT(read, 1024u);
}

}  // namespace
