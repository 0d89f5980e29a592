#include "updater/CertificateTable.h"

#include <algorithm>
#include <cstring>

namespace lh {
namespace {

constexpr uint16_t CertificateRevision = 0x0200;  // WIN_CERT_REVISION_2_0
constexpr uint16_t PkcsSignedData = 0x0002;      // WIN_CERT_TYPE_PKCS_SIGNED_DATA
constexpr uint64_t EntryHead = 8;                // dwLength, wRevision, wCertificateType
constexpr uint64_t SecurityDirectory = 4;        // IMAGE_DIRECTORY_ENTRY_SECURITY
constexpr uint64_t PeHead = 24;                  // "PE\0\0" and the file header
constexpr uint8_t DerSequence = 0x30;

uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

}  // namespace

bool CertificateTableHoldsOnlySignature(uint64_t FileSize, const ReadFileBytes& Read) {
    // Every read stays inside the file: a value that points outside it refuses the file.
    const auto read = [&](uint64_t Offset, void* Buffer, size_t Size) {
        return Offset <= FileSize && Size <= FileSize - Offset && Read(Offset, Buffer, Size);
    };
    uint8_t dos[64];
    if (!read(0, dos, sizeof dos) || dos[0] != 'M' || dos[1] != 'Z') return false;
    const uint64_t pe = U32(dos + 0x3C);
    uint8_t head[PeHead + 2];
    if (!read(pe, head, sizeof head) || std::memcmp(head, "PE\0\0", 4) != 0) return false;
    const uint16_t optionalSize = U16(head + 20);
    // PE32 and PE32+ differ in where the directory count and the directories are.
    uint64_t countAt = 0, directoriesAt = 0;
    switch (U16(head + PeHead)) {
    case 0x10B: countAt = 92, directoriesAt = 96; break;
    case 0x20B: countAt = 108, directoriesAt = 112; break;
    default: return false;
    }
    const uint64_t securityAt = directoriesAt + SecurityDirectory * 8;
    uint8_t optional[112 + SecurityDirectory * 8 + 8];
    if (optionalSize < securityAt + 8 || !read(pe + PeHead, optional, size_t(securityAt + 8))) return false;
    if (U32(optional + countAt) <= SecurityDirectory) return false;
    const uint64_t tableAt = U32(optional + securityAt);
    const uint64_t tableSize = U32(optional + securityAt + 4);
    // The table is the file's end, behind the headers.
    if (tableAt < pe + PeHead + optionalSize || tableAt > FileSize || tableSize != FileSize - tableAt) return false;

    // The entry's head and the signature's DER head (tag, length, up to four length bytes).
    uint8_t entry[EntryHead + 6] = {};
    const size_t entryRead = size_t(std::min<uint64_t>(sizeof entry, tableSize));
    if (entryRead < EntryHead + 2 || !read(tableAt, entry, entryRead)) return false;
    const uint64_t length = U32(entry);
    if (U16(entry + 4) != CertificateRevision || U16(entry + 6) != PkcsSignedData) return false;
    if (entry[EntryHead] != DerSequence) return false;
    uint64_t derLength = entry[EntryHead + 1];
    uint64_t derHead = 2;
    if (derLength & 0x80) {
        // The long form; 0x80 alone is the indefinite length, which DER does not have.
        const size_t count = size_t(derLength & 0x7F);
        if (count == 0 || count > 4 || entryRead < EntryHead + 2 + count) return false;
        derLength = 0;
        for (size_t i = 0; i < count; ++i) derLength = derLength << 8 | entry[EntryHead + 2 + i];
        derHead += count;
    }
    const uint64_t signatureEnd = EntryHead + derHead + derLength;
    const uint64_t aligned = (signatureEnd + 7) / 8 * 8;
    // Signing tools count the alignment into the entry's length or leave it out; either way
    // nothing but that alignment follows the signature.
    if (length < signatureEnd || tableSize < length || tableSize > aligned) return false;
    uint8_t tail[8] = {};
    const size_t tailSize = size_t(tableSize - signatureEnd);
    if (!read(tableAt + signatureEnd, tail, tailSize)) return false;
    return std::all_of(tail, tail + tailSize, [](uint8_t b) { return b == 0; });
}

bool CertificateTableHoldsOnlySignature(std::span<const uint8_t> File) {
    return CertificateTableHoldsOnlySignature(File.size(), [&](uint64_t Offset, void* Buffer, size_t Size) {
        std::memcpy(Buffer, File.data() + Offset, Size);
        return true;
    });
}

}  // namespace lh
