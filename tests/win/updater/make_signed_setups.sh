#!/bin/sh
# Signs copies of the tests' stand-in setup program with certificates made here, in the build
# tree (never kept in the repository):
#   signed.exe        by the test publisher, whose SHA-256 thumbprint is in publisher.sha256
#   other-signed.exe  by another certificate of the same name
#   unsigned.exe      not signed
#   tampered.exe      signed by the test publisher, then one byte of its code changed
#   padded.exe        signed by the test publisher, then bytes added inside its certificate
#                     table (the entry's length and the security directory's size raised to
#                     match), which the signed digest does not cover
#   expired.exe       by a certificate valid 2020-2021 (thumbprint in expired.sha256)
#   future.exe        by a certificate valid 2035-2036 (future.sha256)
#   expired-stamped.exe       by the 2020-2021 certificate, time-stamped 2020-06-01 by the test
#                             time-stamp authority (tsa.cer)
#   expired-late-stamped.exe  the same, time-stamped 2022-06-01, after the certificate's end
set -eu
setup=$1
out=$2
mkdir -p "$out"
cd "$out"
rm -rf ./*.exe ./*.pem ./*.sha256 ./*.cer ./ca-*
make_cert() {
    openssl req -x509 -newkey rsa:2048 -nodes -days 30 -subj "/CN=Lumen Hour Test Publisher" \
        -keyout "$1-key.pem" -out "$1-cert.pem" >/dev/null 2>&1
}
make_cert publisher
make_cert other
openssl x509 -in publisher-cert.pem -outform DER | sha256sum | cut -d' ' -f1 > publisher.sha256
sign() {
    osslsigncode sign -certs "$1-cert.pem" -key "$1-key.pem" -n "Lumen Hour" -h sha256 -in "$setup" -out "$2" >/dev/null
}
# A self-signed certificate for a validity period of the past or the future: name, start, end,
# extended key usage, subject.
make_dated_cert() {
    mkdir -p "ca-$1"
    : > "ca-$1/index.txt"
    echo 01 > "ca-$1/serial"
    cat > "ca-$1/ca.cnf" <<EOF
[ca]
default_ca = dated
[dated]
database = ca-$1/index.txt
serial = ca-$1/serial
new_certs_dir = ca-$1
default_md = sha256
policy = any
unique_subject = no
x509_extensions = ext
[any]
commonName = supplied
[ext]
basicConstraints = CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = critical, $4
EOF
    openssl req -new -newkey rsa:2048 -nodes -subj "/CN=$5" -keyout "$1-key.pem" -out "ca-$1/request.pem" \
        >/dev/null 2>&1
    openssl ca -batch -config "ca-$1/ca.cnf" -selfsign -keyfile "$1-key.pem" -in "ca-$1/request.pem" \
        -startdate "$2" -enddate "$3" -notext -out "$1-cert.pem" >/dev/null 2>&1
    openssl x509 -in "$1-cert.pem" -outform DER | sha256sum | cut -d' ' -f1 > "$1.sha256"
}
make_dated_cert expired 20200101000000Z 20210101000000Z codeSigning "Lumen Hour Test Publisher"
make_dated_cert future 20350101000000Z 20360101000000Z codeSigning "Lumen Hour Test Publisher"
make_dated_cert tsa 20190101000000Z 20400101000000Z timeStamping "Lumen Hour Test Time Stamps"
openssl x509 -in tsa-cert.pem -outform DER -out tsa.cer
sign publisher signed.exe
sign expired expired.exe
sign future future.exe
stamp() {
    osslsigncode sign -certs expired-cert.pem -key expired-key.pem -n "Lumen Hour" -h sha256 \
        -TSA-certs tsa-cert.pem -TSA-key tsa-key.pem -TSA-time "$(date -u -d "$1" +%s)" \
        -in "$setup" -out "$2" >/dev/null
}
stamp 2020-06-01 expired-stamped.exe
stamp 2022-06-01 expired-late-stamped.exe
sign other other-signed.exe
cp "$setup" unsigned.exe
sign publisher tampered.exe
python3 - <<'PY'
data = bytearray(open("tampered.exe", "rb").read())
# In the code, past the headers the signature's hash skips.
offset = 0x400 + 16
data[offset] ^= 0xFF
open("tampered.exe", "wb").write(bytes(data))
PY
sign publisher padded.exe
python3 - <<'PY'
import struct
data = bytearray(open("padded.exe", "rb").read())
pe = struct.unpack_from("<I", data, 0x3C)[0]
magic = struct.unpack_from("<H", data, pe + 24)[0]
security = pe + 24 + (96 if magic == 0x10B else 112) + 4 * 8
table, size = struct.unpack_from("<II", data, security)
assert table + size == len(data)
payload = b"a payload behind the signature\0".ljust(4096, b"\xA5")
length = struct.unpack_from("<I", data, table)[0]
struct.pack_into("<I", data, table, length + len(payload))
struct.pack_into("<I", data, security + 4, size + len(payload))
open("padded.exe", "wb").write(bytes(data) + payload)
PY
