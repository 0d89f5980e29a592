/*
 * Checks a file's Authenticode signature without network access. CheckSigner runs WinVerifyTrust,
 * takes the SHA-256 thumbprint of the first signer's leaf certificate, and tests that
 * certificate's validity period. It tests at the time of a verified RFC 3161 time stamp, or at the
 * current time when there is none. VerifiedTimeStamp decodes the token from the signature's
 * unauthenticated attributes and reads its TSTInfo with a small DER walker. It then checks the
 * token's signature, content digest, signing chain and imprint. SignedByPublisher checks the
 * certificate table, then CheckSigner, and compares the thumbprint against a pinned hex string.
 */
#include "updater/Authenticode.h"

#include <bcrypt.h>
#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "clock/core/TimeSource.h"
#include "updater/CertificateTable.h"

namespace lh {
namespace {

// Both encodings together, as the CryptoAPI decode, store and chain calls here take them.
constexpr DWORD Encoding = X509_ASN_ENCODING | PKCS_7_ASN_ENCODING;
// The content type of an RFC 3161 time-stamp token.
constexpr const char* TstInfoContentType = "1.2.840.113549.1.9.16.1.4";

// These deleters let the unique_ptr aliases below release each CryptoAPI handle on every early
// return.
struct MsgClose {
    void operator()(HCRYPTMSG msg) const { CryptMsgClose(msg); }
};
struct StoreClose {
    void operator()(HCERTSTORE store) const { CertCloseStore(store, 0); }
};
struct CertFree {
    void operator()(PCCERT_CONTEXT cert) const { CertFreeCertificateContext(cert); }
};
struct ChainFree {
    void operator()(PCCERT_CHAIN_CONTEXT chain) const { CertFreeCertificateChain(chain); }
};
using Message = std::unique_ptr<void, MsgClose>;
using Store = std::unique_ptr<void, StoreClose>;
using Cert = std::unique_ptr<const CERT_CONTEXT, CertFree>;
using Chain = std::unique_ptr<const CERT_CHAIN_CONTEXT, ChainFree>;
using Bytes = std::vector<BYTE>;

// Maps the digest OIDs that a signer or a TSTInfo names onto CNG algorithm names. Any other OID
// gives nullptr, which Hash turns into an empty digest, so the comparison that uses it fails.
const wchar_t* HashAlgorithm(std::string_view Oid) {
    if (Oid == szOID_OIWSEC_sha1) return BCRYPT_SHA1_ALGORITHM;
    if (Oid == szOID_NIST_sha256) return BCRYPT_SHA256_ALGORITHM;
    if (Oid == szOID_NIST_sha384) return BCRYPT_SHA384_ALGORITHM;
    if (Oid == szOID_NIST_sha512) return BCRYPT_SHA512_ALGORITHM;
    return nullptr;
}

// Empty when the algorithm is unknown or fails.
Bytes Hash(const wchar_t* Algorithm, const BYTE* data, DWORD size) {
    Bytes digest;
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    // A null algorithm name returns an empty digest before any provider is opened.
    if (!Algorithm || BCryptOpenAlgorithmProvider(&algorithm, Algorithm, nullptr, 0) != 0) return digest;
    DWORD length = 0, got = 0;
    BCRYPT_HASH_HANDLE hash = nullptr;
    if (BCryptGetProperty(algorithm, BCRYPT_HASH_LENGTH, reinterpret_cast<PUCHAR>(&length), sizeof length, &got, 0) ==
            0 &&
        BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0) == 0) {
        // The digest is sized from the provider's own BCRYPT_HASH_LENGTH, for example 32 bytes for
        // SHA-256.
        digest.resize(length);
        if (BCryptHashData(hash, const_cast<PUCHAR>(data), size, 0) != 0 ||
            BCryptFinishHash(hash, digest.data(), length, 0) != 0)
            digest.clear();
        BCryptDestroyHash(hash);
    }
    BCryptCloseAlgorithmProvider(algorithm, 0);
    return digest;
}

// Gives lower-case hex, two digits per byte with the high nibble first, so byte 0x3A becomes "3a".
// A SHA-256 digest becomes 64 characters.
std::string Hex(const Bytes& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (BYTE b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

// Drops colons and spaces and lower-cases the rest, so "AB:cd 01" becomes "abcd01", which compares
// with Hex output. Other characters pass through unchanged.
std::string Normalised(const std::string& Sha256) {
    std::string hex;
    for (char c : Sha256)
        if (c != ':' && c != ' ') hex += char(std::tolower(static_cast<unsigned char>(c)));
    return hex;
}

Bytes MsgParam(HCRYPTMSG msg, DWORD type, DWORD index) {
    DWORD size = 0;
    // The first call only asks for the size. Any failure gives an empty buffer, which callers
    // treat as absent.
    if (!CryptMsgGetParam(msg, type, index, nullptr, &size)) return {};
    Bytes param(size);
    if (!CryptMsgGetParam(msg, type, index, param.data(), &size)) return {};
    // The second call may report fewer bytes than the first, so the buffer is trimmed to that
    // size.
    param.resize(size);
    return param;
}

const CRYPT_ATTRIBUTE* FindAttribute(const CRYPT_ATTRIBUTES& attributes, const char* oid) {
    // Only an attribute with at least one value matches, so callers may read rgValue[0] without
    // further checks.
    for (DWORD i = 0; i < attributes.cAttr; ++i)
        if (std::strcmp(attributes.rgAttr[i].pszObjId, oid) == 0 && attributes.rgAttr[i].cValue > 0)
            return &attributes.rgAttr[i];
    return nullptr;
}

// A walk over DER elements, enough for the few fields of a time-stamp token read here.
class Der {
public:
    // Only a view: it owns nothing, and the bytes it points at must outlive it and every Der taken
    // from it.
    Der(const BYTE* data, size_t size) : data_(data), size_(size) {}
    // The next element if it has this tag: its contents, and the whole element in Whole.
    std::optional<Der> Take(BYTE tag, Der* Whole = nullptr) {
        // The tag is compared as one whole byte, so only single-byte tags can be read.
        if (size_ < 2 || data_[0] != tag) return std::nullopt;
        size_t length = data_[1], head = 2;
        // In the long form, the low seven bits count the length bytes that follow, from one to
        // four, in big-endian order. For example, 82 01 F4 gives count 2, a length of 0x01F4 =
        // 500, and a head of 4. The indefinite form (0x80) is rejected.
        if (length & 0x80) {
            const size_t count = length & 0x7F;
            if (count == 0 || count > 4 || size_ < 2 + count) return std::nullopt;
            length = 0;
            for (size_t i = 0; i < count; ++i) length = (length << 8) | data_[2 + i];
            head += count;
        }
        // head is already known to fit, so this subtraction cannot wrap, and contents running past
        // the buffer are refused.
        if (length > size_ - head) return std::nullopt;
        if (Whole) *Whole = Der(data_, head + length);
        Der contents(data_ + head, length);
        // Advancing past the element lets successive Takes walk siblings in order. A failed Take
        // consumes nothing.
        data_ += head + length;
        size_ -= head + length;
        return contents;
    }
    const BYTE* Data() const { return data_; }
    size_t Size() const { return size_; }

private:
    const BYTE* data_;
    size_t size_;
};

// The dotted form of an object identifier's contents.
std::string OidText(const Der& oid) {
    std::string text;
    uint64_t value = 0;
    // Each arc is base-128, and a set top bit means more bytes follow. For the contents 2A 86 48:
    // 42 gives "1.2", then (6 << 7) | 0x48 = 840 gives "1.2.840". Trailing bytes that still have
    // the top bit set are dropped.
    for (size_t i = 0; i < oid.Size(); ++i) {
        value = (value << 7) | (oid.Data()[i] & 0x7F);
        if (oid.Data()[i] & 0x80) continue;
        if (text.empty()) {
            // The first number holds the first two arcs.
            const uint64_t first = value < 80 ? value / 40 : 2;
            text = std::to_string(first);
            value -= first * 40;
        }
        text += '.';
        text += std::to_string(value);
        value = 0;
    }
    return text;
}

struct TstInfo {
    std::string ImprintAlgorithm;
    Bytes Imprint;
    FILETIME Time{};
};

// TSTInfo: version, policy, messageImprint (algorithm, hash), serial number, genTime, ...
std::optional<TstInfo> ParseTstInfo(const Bytes& content) {
    Der outer(content.data(), content.size());
    auto info = outer.Take(0x30);
    // The version INTEGER and then the policy OID must come first, in that order. They are
    // skipped, and any other tag in either place rejects the token.
    if (!info || !info->Take(0x02) || !info->Take(0x06)) return std::nullopt;
    auto imprint = info->Take(0x30);
    if (!imprint) return std::nullopt;
    auto algorithm = imprint->Take(0x30);
    // Only the algorithm OID is read. Parameters after it, such as a NULL, are left untaken.
    auto oid = algorithm ? algorithm->Take(0x06) : std::nullopt;
    auto hashed = imprint->Take(0x04);
    // The serial number is skipped. The walk stops after genTime, so later fields are never read.
    if (!oid || !hashed || !info->Take(0x02)) return std::nullopt;
    Der whole(nullptr, 0);
    // The whole element, tag and length included, is kept because CryptDecodeObjectEx needs the
    // complete encoding of the time.
    if (!info->Take(0x18, &whole)) return std::nullopt;
    TstInfo tst{OidText(*oid), Bytes(hashed->Data(), hashed->Data() + hashed->Size()), {}};
    DWORD size = sizeof tst.Time;
    if (!CryptDecodeObjectEx(Encoding, X509_CHOICE_OF_TIME, whole.Data(), DWORD(whole.Size()), 0, nullptr, &tst.Time,
                             &size))
        return std::nullopt;
    return tst;
}

// Whether a chain holds, up to a root the system trusts or one of ExtraRoots.
bool Trusted(const CERT_CHAIN_CONTEXT& chain, HCERTSTORE ExtraRoots) {
    // A chain with no error status is accepted as the system built it.
    if (chain.TrustStatus.dwErrorStatus == CERT_TRUST_NO_ERROR) return true;
    // The status is compared as a whole, so it is only rescued when the untrusted root is its
    // single error. A null ExtraRoots means only system trust counts.
    if (!ExtraRoots || chain.TrustStatus.dwErrorStatus != CERT_TRUST_IS_UNTRUSTED_ROOT || chain.cChain == 0)
        return false;
    // The root is the last element of the last simple chain. Its 20-byte SHA-1 thumbprint is what
    // gets looked up in ExtraRoots.
    const CERT_SIMPLE_CHAIN& simple = *chain.rgpChain[chain.cChain - 1];
    if (simple.cElement == 0) return false;
    const PCCERT_CONTEXT root = simple.rgpElement[simple.cElement - 1]->pCertContext;
    BYTE hash[20];
    DWORD size = sizeof hash;
    if (!CertGetCertificateContextProperty(root, CERT_HASH_PROP_ID, hash, &size)) return false;
    CRYPT_HASH_BLOB blob{size, hash};
    Cert found(CertFindCertificateInStore(ExtraRoots, Encoding, 0, CERT_FIND_SHA1_HASH, &blob, nullptr));
    return found != nullptr;
}

// The TSTInfo a time-stamp token signs. Some systems hand it over still wrapped in the
// OCTET STRING that carries it.
Bytes TokenContent(HCRYPTMSG token) {
    Bytes content = MsgParam(token, CMSG_CONTENT_PARAM, 0);
    Der wrapped(content.data(), content.size());
    // The content is unwrapped only when it is exactly one OCTET STRING with nothing after it. A
    // bare TSTInfo starts with a SEQUENCE tag, so it is returned unchanged.
    if (auto inner = wrapped.Take(0x04); inner && wrapped.Size() == 0)
        return Bytes(inner->Data(), inner->Data() + inner->Size());
    return content;
}

// The time of the signature's RFC 3161 time stamp, when it carries one that holds: the token's
// signature verifies, its content is what its signer signed, its signer chains to a root the
// system trusts for time stamping, and it stamps this very signature. Anything less is no time
// stamp (a time that anyone could write would undo the certificate's validity period).
std::optional<FILETIME> VerifiedTimeStamp(HCRYPTMSG Signature, HCERTSTORE TimeStampRoots) {
    const Bytes unauth = MsgParam(Signature, CMSG_SIGNER_UNAUTH_ATTR_PARAM, 0);
    if (unauth.empty()) return std::nullopt;
    // The buffer holds a CRYPT_ATTRIBUTES followed by the arrays it points into, so unauth must
    // stay alive while stamp is used.
    const CRYPT_ATTRIBUTE* stamp =
        FindAttribute(*reinterpret_cast<const CRYPT_ATTRIBUTES*>(unauth.data()), szOID_RFC3161_counterSign);
    if (!stamp) return std::nullopt;

    Message token(CryptMsgOpenToDecode(Encoding, 0, 0, 0, nullptr, nullptr));
    // The whole token is fed in one final update and decoded as a complete message.
    if (!token || !CryptMsgUpdate(token.get(), stamp->rgValue[0].pbData, stamp->rgValue[0].cbData, TRUE))
        return std::nullopt;
    const Bytes type = MsgParam(token.get(), CMSG_INNER_CONTENT_TYPE_PARAM, 0);
    // The inner content type comes back as a NUL-terminated dotted OID.
    if (type.empty() || std::strcmp(reinterpret_cast<const char*>(type.data()), TstInfoContentType) != 0)
        return std::nullopt;
    const Bytes content = TokenContent(token.get());
    const std::optional<TstInfo> tst = ParseTstInfo(content);
    if (!tst) return std::nullopt;

    // The token's signer and its signature.
    Store certificates(CertOpenStore(CERT_STORE_PROV_MSG, Encoding, 0, 0, token.get()));
    // This yields the issuer and serial number of the token's first signer as a CERT_INFO, which
    // is used to find that signer's certificate among the token's own certificates.
    const Bytes signerId = MsgParam(token.get(), CMSG_SIGNER_CERT_INFO_PARAM, 0);
    if (!certificates || signerId.empty()) return std::nullopt;
    Cert signer(CertGetSubjectCertificateFromStore(certificates.get(), Encoding,
                                                   reinterpret_cast<CERT_INFO*>(const_cast<BYTE*>(signerId.data()))));
    // Checks the token's signature against the public key of the certificate just found.
    if (!signer || !CryptMsgControl(token.get(), 0, CMSG_CTRL_VERIFY_SIGNATURE, signer->pCertInfo))
        return std::nullopt;
    const Bytes signerInfo = MsgParam(token.get(), CMSG_SIGNER_INFO_PARAM, 0);
    const Bytes auth = MsgParam(token.get(), CMSG_SIGNER_AUTH_ATTR_PARAM, 0);
    if (signerInfo.empty() || auth.empty()) return std::nullopt;
    const CRYPT_ATTRIBUTE* digest =
        FindAttribute(*reinterpret_cast<const CRYPT_ATTRIBUTES*>(auth.data()), szOID_PKCS_9_MESSAGE_DIGEST);
    if (!digest) return std::nullopt;
    // The buffer receives a CRYPT_DATA_BLOB. With CRYPT_DECODE_NOCOPY_FLAG, its pbData points into
    // auth's bytes, so auth must outlive octets. A decode that needs more than 64 bytes fails and
    // rejects the token.
    Bytes claimed(64);
    DWORD claimedSize = DWORD(claimed.size());
    if (!CryptDecodeObjectEx(Encoding, X509_OCTET_STRING, digest->rgValue[0].pbData, digest->rgValue[0].cbData,
                             CRYPT_DECODE_NOCOPY_FLAG, nullptr, claimed.data(), &claimedSize))
        return std::nullopt;
    const auto* octets = reinterpret_cast<const CRYPT_DATA_BLOB*>(claimed.data());
    const char* digestOid = reinterpret_cast<const CMSG_SIGNER_INFO*>(signerInfo.data())->HashAlgorithm.pszObjId;
    // The unwrapped TSTInfo is hashed with the signer's digest algorithm and must equal the signed
    // messageDigest attribute. An unknown algorithm gives an empty hash and a rejection.
    const Bytes contentHash = Hash(HashAlgorithm(digestOid), content.data(), DWORD(content.size()));
    if (contentHash.empty() || Bytes(octets->pbData, octets->pbData + octets->cbData) != contentHash)
        return std::nullopt;

    // Trusted for time stamps at the time it gives.
    LPSTR usage[] = {const_cast<LPSTR>(szOID_PKIX_KP_TIMESTAMP_SIGNING)};
    CERT_CHAIN_PARA para{sizeof para};
    para.RequestedUsage.dwType = USAGE_MATCH_TYPE_AND;
    para.RequestedUsage.Usage.cUsageIdentifier = 1;
    para.RequestedUsage.Usage.rgpszUsageIdentifier = usage;
    FILETIME at = tst->Time;
    PCCERT_CHAIN_CONTEXT built = nullptr;
    // The chain is built at the token's own time, using the token's certificates as extra
    // intermediates. The leaf must carry the time-stamp-signing usage.
    if (!CertGetCertificateChain(nullptr, signer.get(), &at, certificates.get(), &para, 0, nullptr, &built))
        return std::nullopt;
    Chain chain(built);
    if (!Trusted(*chain, TimeStampRoots)) return std::nullopt;

    // It stamps this signature: the hash of the signature's own encrypted digest.
    const Bytes primary = MsgParam(Signature, CMSG_SIGNER_INFO_PARAM, 0);
    if (primary.empty()) return std::nullopt;
    // The main signature's first signer provides the encrypted digest that the token must have
    // stamped.
    const CRYPT_DATA_BLOB& signature = reinterpret_cast<const CMSG_SIGNER_INFO*>(primary.data())->EncryptedHash;
    // The imprint is recomputed with the algorithm the TSTInfo names, not the one its signer used.
    const Bytes imprint = Hash(HashAlgorithm(tst->ImprintAlgorithm), signature.pbData, signature.cbData);
    if (signature.cbData == 0 || imprint.empty() || imprint != tst->Imprint) return std::nullopt;
    return tst->Time;
}

// Reads through the handle at given offsets, and leaves it at its start for the trust check.
bool OnlySignatureInTable(HANDLE File) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(File, &size)) return false;
    // The lambda reads at absolute offsets and treats a short read as failure.
    const bool holds =
        CertificateTableHoldsOnlySignature(uint64_t(size.QuadPart), [File](uint64_t Offset, void* Buffer, size_t Size) {
            OVERLAPPED at{};
            at.Offset = DWORD(Offset);
            at.OffsetHigh = DWORD(Offset >> 32);
            DWORD got = 0;
            return ReadFile(File, Buffer, DWORD(Size), &got, &at) && got == Size;
        });
    // ReadFile at an OVERLAPPED offset still moves the pointer of a synchronous handle, so the
    // rewind is needed. A failed rewind returns false even when the table holds.
    LARGE_INTEGER start{};
    return SetFilePointerEx(File, start, nullptr, FILE_BEGIN) && holds;
}

FILETIME Now() {
    // FILETIME counts 100 ns from 1601-01-01.
    const int64_t ms = CurrentTimeSource().UtcNow().Milliseconds - DayNumber(1601, 1, 1) * MillisecondsPerDay;
    // There are 10000 ticks per millisecond, so 1 ms after the epoch becomes {10000, 0} as the low
    // and high words.
    const uint64_t ticks = uint64_t(ms) * 10000;
    return {DWORD(ticks), DWORD(ticks >> 32)};
}

}  // namespace

SignerCheck CheckSigner(HANDLE File, const std::wstring& Path, HCERTSTORE TimeStampRoots) {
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
    // The verify state is kept so that the WTHelper calls can read the signer. It must be released
    // by the CLOSE call below, whatever the verdict.
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    const LONG verdict = WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    SignerCheck check;
    // On any failure, check keeps its default values.
    if (verdict == ERROR_SUCCESS) {
        CRYPT_PROVIDER_DATA* provider = WTHelperProvDataFromStateData(data.hWVTStateData);
        // The first signer, not a countersigner, is used. Element 0 of its chain is the leaf
        // certificate.
        CRYPT_PROVIDER_SGNR* signer = provider ? WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0) : nullptr;
        if (signer && signer->csCertChain > 0 && signer->pasCertChain && signer->pasCertChain[0].pCert) {
            const CERT_CONTEXT* cert = signer->pasCertChain[0].pCert;
            check.Thumbprint = Hex(Hash(BCRYPT_SHA256_ALGORITHM, cert->pbCertEncoded, cert->cbCertEncoded));
            // Not every system's trust check looks at the validity period (Wine's does not).
            const std::optional<FILETIME> stamp = VerifiedTimeStamp(provider->hMsg, TimeStampRoots);
            check.TimeStamped = stamp.has_value();
            // With a verified stamp, a certificate that has since expired still passes when it was
            // valid at the stamped time. Without one, the current time decides.
            FILETIME at = stamp ? *stamp : Now();
            // CertVerifyTimeValidity returns 0 inside the period, -1 before it and 1 after it.
            check.TimeValid = CertVerifyTimeValidity(&at, cert->pCertInfo) == 0;
        }
    }
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    return check;
}

bool SignedByPublisher(HANDLE File, const std::wstring& Path, const std::string& Sha256) {
    const std::string pin = Normalised(Sha256);
    // The pin must be exactly 64 characters after normalising. The table check runs first, because
    // it leaves the handle rewound for WinVerifyTrust.
    if (pin.size() != 64 || !OnlySignatureInTable(File)) return false;
    const SignerCheck check = CheckSigner(File, Path);
    // Both sides are lower-case hex, so the thumbprint must match exactly. A time stamp is not
    // required, only time validity.
    return !check.Thumbprint.empty() && check.Thumbprint == pin && check.TimeValid;
}

}  // namespace lh
