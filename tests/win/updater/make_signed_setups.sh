#!/bin/sh
# Signs copies of the tests' stand-in setup program with certificates made here, in the build
# tree (never kept in the repository):
#   signed.exe        by the test publisher, whose SHA-256 thumbprint is in publisher.sha256
#   other-signed.exe  by another certificate of the same name
#   unsigned.exe      not signed
#   tampered.exe      signed by the test publisher, then one byte of its code changed
set -eu
setup=$1
out=$2
mkdir -p "$out"
cd "$out"
rm -f ./*.exe ./*.pem publisher.sha256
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
sign publisher signed.exe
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
