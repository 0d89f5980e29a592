#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks; does nothing when all is there.
#   tools/setup.sh --run    what building and running the programs needs (the run command)
#   tools/setup.sh          that and everything the tests need (the test command)
# When another package manager holds apt's lock (on a new system, often the automatic updates),
# it waits for it, up to LH_APT_LOCK_WAIT seconds (default 600), before giving up.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Building the programs and running them under Wine, on the user's display or a virtual one (with
# a screenshot).
packages=(cmake ninja-build g++-mingw-w64-x86-64-posix
          wine wine64 xvfb locales fonts-ipafont-gothic fonts-liberation imagemagick)
run_only=
if [[ ${1:-} == --run ]]; then
    run_only=1
else
    packages+=(g++ clang libclang-rt-14-dev mingw-w64-tools xauth
               googletest libgtest-dev libbenchmark-dev
               libcap2 libedit2 libgnutls30 libnettle8 libseccomp2 iproute2  # what the tests' chronyd needs
               python3 tinyproxy  # the HTTP tests' own server and proxy on 127.0.0.1, likewise
               openssl osslsigncode)  # the update tests sign their own setup programs
fi

as_root() {
    if [[ $(id -u) -eq 0 ]]; then "$@"
    elif command -v sudo >/dev/null; then sudo "$@"
    else echo "setup: need root for: $*" >&2; return 1; fi
}

lock_wait=${LH_APT_LOCK_WAIT:-600}
span() { if (($1 % 60)); then echo "$1 seconds"; else echo "$(($1 / 60)) minutes"; fi; }
# apt-get, waiting while another apt or dpkg holds the package manager's lock. apt's own
# DPkg::Lock::Timeout does not cover the lock of "apt-get update", so this waits for every lock alike:
# a command refused for a lock has changed nothing and is simply run again.
apt_get() {
    local err naps=0 held
    err=$(mktemp)
    while :; do
        if as_root env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>"$err"; then
            rm -f "$err"
            return 0
        fi
        held=$(grep -m1 -e 'Could not get lock' -e 'Unable to lock' -e 'Unable to acquire' "$err" | sed 's/^E: //') || true
        if [[ -z $held ]]; then
            cat "$err" >&2
            rm -f "$err"
            return 1
        fi
        if ((naps * 5 >= lock_wait)); then
            rm -f "$err"
            echo "setup: gave up after $(span "$lock_wait"): another package manager is still running ($held)" >&2
            echo "setup: let it finish (the automatic updates of a new system can take a while), then run this command again" >&2
            return 1
        fi
        if ((naps == 0)); then
            echo "setup: another package manager is running ($held)" >&2
            echo "setup: waiting up to $(span "$lock_wait") for it to finish..." >&2
        elif ((naps % 12 == 0)); then
            echo "setup: still waiting ($(span $((naps * 5))))..." >&2
        fi
        sleep 5
        naps=$((naps + 1))
    done
}

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}"
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if [[ -z $run_only ]]; then
    # The HTTP tests start tinyproxy with a configuration of their own; the system service that the
    # package sets up is not needed.
    if command -v systemctl >/dev/null && systemctl is-enabled --quiet tinyproxy 2>/dev/null; then
        as_root systemctl disable --now tinyproxy >/dev/null 2>&1 || true
    fi

    # The tests' own NTP server is chronyd, unpacked from its package into the build tree rather than
    # installed: installing chrony would replace the machine's own time service.
    chrony_dir=$root/build/deps/chrony
    if [[ ! -x $chrony_dir/usr/sbin/chronyd ]]; then
        echo "setup: unpacking chronyd into $chrony_dir"
        download=$(mktemp -d)
        if ! (cd "$download" && apt-get download -qq chrony >/dev/null 2>&1); then
            apt_get update -qq
            (cd "$download" && apt-get download -qq chrony >/dev/null)
        fi
        mkdir -p "$chrony_dir"
        dpkg-deb -x "$download"/chrony_*.deb "$chrony_dir"
        rm -rf "$download"
    fi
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
