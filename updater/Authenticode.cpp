#include "updater/Authenticode.h"

#include <bcrypt.h>
#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>

#include <cctype>

namespace lh {
namespace {

std::string Sha256Hex(const BYTE* data, DWORD size) {
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    if (BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0) != 0) return {};
    std::string hex;
    BCRYPT_HASH_HANDLE hash = nullptr;
    UCHAR digest[32];
    if (BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0) == 0) {
        if (BCryptHashData(hash, const_cast<PUCHAR>(data), size, 0) == 0 &&
            BCryptFinishHash(hash, digest, sizeof digest, 0) == 0) {
            static const char digits[] = "0123456789abcdef";
            for (UCHAR b : digest) {
                hex += digits[b >> 4];
                hex += digits[b & 15];
            }
        }
        BCryptDestroyHash(hash);
    }
    BCryptCloseAlgorithmProvider(algorithm, 0);
    return hex;
}

std::string Normalised(const std::string& Sha256) {
    std::string hex;
    for (char c : Sha256)
        if (c != ':' && c != ' ') hex += char(std::tolower(static_cast<unsigned char>(c)));
    return hex;
}

}  // namespace

std::string SignerThumbprint(HANDLE File, const std::wstring& Path) {
    WINTRUST_FILE_INFO file{};
    file.cbStruct = sizeof file;
    file.pcwszFilePath = Path.c_str();
    file.hFile = File;
    WINTRUST_DATA data{};
    data.cbStruct = sizeof data;
    data.dwUIChoice = WTD_UI_NONE;
    // Nothing is fetched from the network for the check.
    data.fdwRevocationChecks = WTD_REVOKE_NONE;
    data.dwProvFlags = WTD_CACHE_ONLY_URL_RETRIEVAL | WTD_REVOCATION_CHECK_NONE;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &file;
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    const LONG verdict = WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    std::string thumbprint;
    if (verdict == ERROR_SUCCESS) {
        CRYPT_PROVIDER_DATA* provider = WTHelperProvDataFromStateData(data.hWVTStateData);
        CRYPT_PROVIDER_SGNR* signer = provider ? WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0) : nullptr;
        if (signer && signer->csCertChain > 0 && signer->pasCertChain && signer->pasCertChain[0].pCert) {
            const CERT_CONTEXT* cert = signer->pasCertChain[0].pCert;
            thumbprint = Sha256Hex(cert->pbCertEncoded, cert->cbCertEncoded);
        }
    }
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    return thumbprint;
}

bool SignedByPublisher(HANDLE File, const std::wstring& Path, const std::string& Sha256) {
    const std::string pin = Normalised(Sha256);
    if (pin.size() != 64) return false;
    const std::string found = SignerThumbprint(File, Path);
    return !found.empty() && found == pin;
}

}  // namespace lh
