#pragma once
// Whether a signed program's certificate table holds its signature and nothing else. The
// Authenticode digest skips that table: bytes added inside it after signing (a longer entry, a
// second entry, a payload behind the signature) leave the signature valid, and an installer that
// reads data from its own tail would run them. So the table must be exactly one PKCS#7 entry,
// as long as the signature's own DER encoding, with at most the zero bytes that align it to 8,
// at the very end of the file.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace lh {

// Reads Size bytes at Offset into Buffer; false when they cannot all be read.
using ReadFileBytes = std::function<bool(uint64_t Offset, void* Buffer, size_t Size)>;

// Reads only the headers, the entry's head and the few bytes after the signature, whatever the
// file's size; any malformed or out-of-range value refuses the file.
bool CertificateTableHoldsOnlySignature(uint64_t FileSize, const ReadFileBytes& Read);
bool CertificateTableHoldsOnlySignature(std::span<const uint8_t> File);

}  // namespace lh
