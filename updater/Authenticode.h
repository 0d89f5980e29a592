#pragma once
// Whether a downloaded setup program comes from the expected publisher: the system's trust
// verification must accept its signature, and its signer's certificate must be the pinned one
// (a trust check alone would take any certificate the system accepts, Wine any self-signed one).
#include <windows.h>

#include <string>

namespace lh {

// File is an open handle of Path, which the check reads through. Sha256 is the certificate's
// SHA-256 thumbprint in hex (case and ":" or space separators do not matter); empty lets no
// file pass.
bool SignedByPublisher(HANDLE File, const std::wstring& Path, const std::string& Sha256);

// The SHA-256 thumbprint, lowercase hex, of the certificate that signed the file; empty when it
// carries no signature the system accepts.
std::string SignerThumbprint(HANDLE File, const std::wstring& Path);

}  // namespace lh
