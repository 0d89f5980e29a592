// A downloaded setup's certificate table as the update module checks it before the setup may
// start: only the signature, nothing added behind it.
#include <cstdint>
#include <cstring>
#include <span>

#include "tests/fuzz/FuzzCheck.h"
#include "updater/CertificateTable.h"

namespace {

uint32_t U32(std::span<const uint8_t> File, uint64_t At) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | File[size_t(At) + i];
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::span<const uint8_t> file(Data, Size);

    // Every read lies inside the file, and a few hundred bytes are all it takes, whatever the
    // size the file claims for its parts.
    uint64_t bytesRead = 0;
    const bool accepted = lh::CertificateTableHoldsOnlySignature(Size, [&](uint64_t Offset, void* Buffer, size_t Count) {
        LH_FUZZ_CHECK(Offset <= Size && Count <= Size - Offset);
        bytesRead += Count;
        std::memcpy(Buffer, Data + Offset, Count);
        return true;
    });
    LH_FUZZ_CHECK(bytesRead <= 512);
    LH_FUZZ_CHECK(accepted == lh::CertificateTableHoldsOnlySignature(file));
    // A file that cannot be read is never taken.
    LH_FUZZ_CHECK(!lh::CertificateTableHoldsOnlySignature(Size, [](uint64_t, void*, size_t) { return false; }));
    if (!accepted) return 0;

    // What was taken has one PKCS#7 entry at the end, and only zeros after its signature.
    const uint64_t pe = U32(file, 0x3C);
    const bool pe32 = file[size_t(pe) + 24] == 0x0B && file[size_t(pe) + 25] == 0x01;
    const uint64_t directory = pe + 24 + (pe32 ? 96 : 112) + 4 * 8;
    const uint64_t table = U32(file, directory), tableSize = U32(file, directory + 4);
    LH_FUZZ_CHECK(table + tableSize == Size && tableSize >= 10);
    LH_FUZZ_CHECK(file[size_t(table) + 4] == 0x00 && file[size_t(table) + 5] == 0x02);
    LH_FUZZ_CHECK(file[size_t(table) + 6] == 0x02 && file[size_t(table) + 7] == 0x00);
    const uint8_t lengthByte = file[size_t(table) + 9];
    uint64_t der = lengthByte, head = 2;
    if (lengthByte & 0x80) {
        der = 0;
        for (int i = 0; i < (lengthByte & 0x7F); ++i) der = der << 8 | file[size_t(table) + 10 + i];
        head += lengthByte & 0x7F;
    }
    const uint64_t end = table + 8 + head + der;
    LH_FUZZ_CHECK(end <= Size && Size - end < 8);
    for (uint64_t i = end; i < Size; ++i) LH_FUZZ_CHECK(file[size_t(i)] == 0);
    return 0;
}
