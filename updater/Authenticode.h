#pragma once
// Whether a downloaded setup program comes from the expected publisher: the system's trust
// verification must accept its signature, its signer's certificate must be the pinned one (a
// trust check alone would take any certificate the system accepts, Wine any self-signed one),
// that certificate must be within its validity period when the file was signed, and the file's
// certificate table must hold that signature alone (the signed digest does not cover the table).
#include <windows.h>
#include <wincrypt.h>

#include <string>

namespace lh {

// File is an open handle of Path, which the check reads through. Sha256 is the certificate's
// SHA-256 thumbprint in hex (case and ":" or space separators do not matter); empty lets no
// file pass.
bool SignedByPublisher(HANDLE File, const std::wstring& Path, const std::string& Sha256);

struct SignerCheck {
    // The SHA-256 thumbprint, lowercase hex, of the certificate that signed the file; empty when
    // it carries no signature the system accepts.
    std::string Thumbprint;
    // Whether that certificate was valid at the time of the signature's time stamp, when it
    // carries one that verifies, else now (the installed time source).
    bool TimeValid = false;
    bool TimeStamped = false;
};
// TimeStampRoots: roots trusted for time stamps besides the system's (tests cannot add to the
// system's everywhere); nullptr, the system's alone.
SignerCheck CheckSigner(HANDLE File, const std::wstring& Path, HCERTSTORE TimeStampRoots = nullptr);

}  // namespace lh
