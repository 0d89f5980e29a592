// The publisher check over setups signed at test time (make_signed_setups.sh) by certificates
// inside, before and after their validity period, with and without time stamps.
#include "updater/Authenticode.h"

#include <windows.h>
#include <wincrypt.h>

#include <gtest/gtest.h>

#include <string>

#include "clock/core/DateTime.h"
#include "clock/core/TimeSource.h"
#include "tests/win/net/HttpTestServers.h"

namespace {

std::wstring Signed(const std::string& name) { return lhtest::DosPath(std::string(LH_SIGNED_SETUPS_DIR) + "/" + name); }

std::string PinOf(const std::string& certificate) {
    std::string pin = lhtest::ReadWholeFile(Signed(certificate + ".sha256"));
    while (!pin.empty() && (pin.back() == '\n' || pin.back() == '\r')) pin.pop_back();
    return pin;
}

lh::SignerCheck Check(const std::string& file, HCERTSTORE timeStampRoots = nullptr) {
    const std::wstring path = Signed(file);
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(handle, INVALID_HANDLE_VALUE) << file;
    lh::SignerCheck check = lh::CheckSigner(handle, path, timeStampRoots);
    CloseHandle(handle);
    return check;
}

bool Passes(const std::string& file, const std::string& certificate) {
    const std::wstring path = Signed(file);
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    const bool passes = lh::SignedByPublisher(handle, path, PinOf(certificate));
    CloseHandle(handle);
    return passes;
}

class FixedTime final : public lh::TimeSource {
public:
    explicit FixedTime(lh::DateTime At) : at_(At), previous_(lh::SetTimeSource(this)) {}
    ~FixedTime() override { lh::SetTimeSource(previous_); }
    lh::DateTime UtcNow() override { return at_; }
    int32_t TimeZoneBias() override { return 0; }

private:
    lh::DateTime at_;
    lh::TimeSource* previous_;
};

// The test time-stamp authority as a trusted root, in a store of its own.
class TimeStampRoots {
public:
    TimeStampRoots() {
        const std::string der = lhtest::ReadWholeFile(Signed("tsa.cer"));
        store_ = CertOpenStore(CERT_STORE_PROV_MEMORY, 0, 0, 0, nullptr);
        added_ = store_ && CertAddEncodedCertificateToStore(store_, X509_ASN_ENCODING,
                                                            reinterpret_cast<const BYTE*>(der.data()),
                                                            DWORD(der.size()), CERT_STORE_ADD_ALWAYS, nullptr);
    }
    ~TimeStampRoots() {
        if (store_) CertCloseStore(store_, 0);
    }
    HCERTSTORE Store() const { return added_ ? store_ : nullptr; }

private:
    HCERTSTORE store_ = nullptr;
    bool added_ = false;
};

class AuthenticodeTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(PinOf("publisher").size(), 64u) << "the signed test setups were not made"; }
};

// The system's trust check takes each of these; only a certificate within its validity period
// at the time of signing lets the file pass.
TEST_F(AuthenticodeTest, ACertificateOutsideItsValidityPeriodLetsNoFilePass) {
    const struct {
        const char* File;
        const char* Certificate;
        bool Passes;
    } cases[] = {
        {"signed.exe", "publisher", true},
        {"expired.exe", "expired", false},
        {"future.exe", "future", false},
        // A time stamp of an authority nobody trusts is no time stamp.
        {"expired-stamped.exe", "expired", false},
        {"expired-late-stamped.exe", "expired", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        const lh::SignerCheck check = Check(c.File);
        EXPECT_EQ(check.Thumbprint, PinOf(c.Certificate));
        EXPECT_FALSE(check.TimeStamped);
        EXPECT_EQ(check.TimeValid, c.Passes);
        EXPECT_EQ(Passes(c.File, c.Certificate), c.Passes);
    }
}

// Bytes added inside the certificate table after signing leave the signed digest as it was:
// the system's trust check still takes the file, with the pinned certificate; the table's own
// check refuses it.
TEST_F(AuthenticodeTest, ASignatureWithBytesAddedToItsTableLetsNoFilePass) {
    const lh::SignerCheck check = Check("padded.exe");
    EXPECT_EQ(check.Thumbprint, PinOf("publisher"));
    EXPECT_TRUE(check.TimeValid);
    EXPECT_FALSE(Passes("padded.exe", "publisher"));
    EXPECT_TRUE(Passes("signed.exe", "publisher"));
}

// A trusted time stamp within the period keeps an expired certificate's signature good; one
// after its end does not. (Wine's trusted roots are the host's: the authority is trusted here
// through the check's own seam.)
TEST_F(AuthenticodeTest, ATrustedTimeStampDecidesInsteadOfTheCurrentTime) {
    TimeStampRoots roots;
    ASSERT_TRUE(roots.Store());
    const struct {
        const char* File;
        bool TimeStamped;
        bool Passes;
    } cases[] = {
        {"expired-stamped.exe", true, true},
        {"expired-late-stamped.exe", true, false},
        {"expired.exe", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        const lh::SignerCheck check = Check(c.File, roots.Store());
        EXPECT_EQ(check.Thumbprint, PinOf("expired"));
        EXPECT_EQ(check.TimeStamped, c.TimeStamped);
        EXPECT_EQ(check.TimeValid, c.Passes);
    }
}

// Without a time stamp, "now" is the installed time source's.
TEST_F(AuthenticodeTest, WithoutATimeStampTheTimeSourceSaysWhenItIs) {
    {
        FixedTime at(lh::DateTime{lh::DayNumber(2035, 6, 1) * lh::MillisecondsPerDay});
        EXPECT_TRUE(Passes("future.exe", "future"));
        EXPECT_FALSE(Passes("signed.exe", "publisher"));
    }
    FixedTime at(lh::DateTime{lh::DayNumber(2020, 6, 1) * lh::MillisecondsPerDay});
    EXPECT_TRUE(Passes("expired.exe", "expired"));
    EXPECT_FALSE(Passes("future.exe", "future"));
}

}  // namespace
