#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks for building and testing; does nothing when all is there.
#   tools/setup.sh          packages for the builds and the tests
#   tools/setup.sh --run    also what the run command needs (screenshots)
set -euo pipefail

packages=(cmake ninja-build g++ clang libclang-rt-14-dev g++-mingw-w64-x86-64-posix mingw-w64-tools
          wine wine64 xvfb xauth locales fonts-ipafont-gothic fonts-liberation
          googletest libgtest-dev libbenchmark-dev
          libcap2 libedit2 libgnutls30 libnettle8 libseccomp2 iproute2  # what the tests' chronyd needs
          python3 tinyproxy  # the HTTP tests' own server and proxy on 127.0.0.1, likewise
          openssl osslsigncode)  # the update tests sign their own setup programs
[[ "${1:-}" == "--run" ]] && packages+=(imagemagick x11-utils)

as_root() {
    if [[ $(id -u) -eq 0 ]]; then "$@"
    elif command -v sudo >/dev/null; then sudo "$@"
    else echo "setup: need root for: $*" >&2; return 1; fi
}

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The HTTP tests start tinyproxy with a configuration of their own; the system service that the
# package sets up is not needed.
if command -v systemctl >/dev/null && systemctl is-enabled --quiet tinyproxy 2>/dev/null; then
    as_root systemctl disable --now tinyproxy >/dev/null 2>&1 || true
fi

# The tests' own NTP server is chronyd, unpacked from its package into the build tree rather than
# installed: installing chrony would replace the machine's own time service.
chrony_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/deps/chrony
if [[ ! -x $chrony_dir/usr/sbin/chronyd ]]; then
    echo "setup: unpacking chronyd into $chrony_dir"
    download=$(mktemp -d)
    if ! (cd "$download" && apt-get download -qq chrony >/dev/null 2>&1); then
        as_root apt-get update -qq
        (cd "$download" && apt-get download -qq chrony >/dev/null)
    fi
    mkdir -p "$chrony_dir"
    dpkg-deb -x "$download"/chrony_*.deb "$chrony_dir"
    rm -rf "$download"
fi

# Wine takes its ANSI code page from the locale: ja_JP.UTF-8 gives 932, as on a Japanese Windows,
# and keeps Japanese command-line arguments intact.
if ! locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8'; then
    echo "setup: generating locale ja_JP.UTF-8"
    if ! grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'ja_JP.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    fi
    as_root locale-gen >/dev/null
fi
