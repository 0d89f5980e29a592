#!/usr/bin/env bash
# The tests' own NTP server: chronyd on 127.0.0.1 at a free unprivileged port, serving its local
# clock at stratum 10 and never touching the system clock (-x). Its configuration, pid, drift and
# log files live in DIR; it opens no command socket and reaches no other server.
#   tools/ntp-server.sh start DIR   starts it and writes its port to DIR/port
#   tools/ntp-server.sh stop DIR    stops the server by the pid it wrote
set -euo pipefail
action=${1:?start or stop}
dir=${2:?folder for the server files}
# The one tools/setup.sh unpacked, else an installed one.
chronyd=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/deps/chrony/usr/sbin/chronyd
[[ -x $chronyd ]] || chronyd=$(command -v chronyd || echo /usr/sbin/chronyd)

# The pid in the pid file, when it is still our chronyd (pids are reused).
our_pid() {
    [[ -f $dir/chronyd.pid ]] || return 1
    local pid
    pid=$(<"$dir/chronyd.pid")
    [[ $pid =~ ^[0-9]+$ ]] || return 1
    tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -qF -- "$dir/chronyd.conf" || return 1
    echo "$pid"
}

stop() {
    local pid
    if pid=$(our_pid); then
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
    fi
    rm -f "$dir/chronyd.pid" "$dir/port"
}

case $action in
start)
    [[ -x $chronyd ]] || { echo "ntp-server: chronyd is missing (tools/setup.sh unpacks it)" >&2; exit 1; }
    mkdir -p "$dir"
    dir=$(cd "$dir" && pwd)
    stop  # one left over from an interrupted run
    # Started as root it would drop to the package's user, which may not write here: it runs as
    # whoever starts it (-U lets a user other than root start it at all).
    user=$(id -un)
    for _ in $(seq 20); do
        port=$((20000 + RANDOM % 40000))
        [[ -z $(ss -Hlun "sport = :$port" 2>/dev/null) ]] || continue
        cat >"$dir/chronyd.conf" <<EOF
port $port
bindaddress 127.0.0.1
allow 127.0.0.1
local stratum 10
cmdport 0
bindcmdaddress /
pidfile $dir/chronyd.pid
driftfile $dir/chronyd.drift
EOF
        rm -f "$dir/chronyd.log"
        # The daemon returns once it is serving, or fails when the port was taken meanwhile.
        if "$chronyd" -x -U -u "$user" -f "$dir/chronyd.conf" -l "$dir/chronyd.log" 2>"$dir/chronyd.err"; then
            for _ in $(seq 50); do
                if our_pid >/dev/null; then
                    echo "$port" >"$dir/port"
                    exit 0
                fi
                sleep 0.1
            done
            stop
        fi
    done
    echo "ntp-server: chronyd did not start; see $dir" >&2
    cat "$dir/chronyd.err" "$dir/chronyd.log" >&2 2>/dev/null || true
    exit 1
    ;;
stop)
    [[ -d $dir ]] || exit 0
    dir=$(cd "$dir" && pwd)
    stop
    ;;
*)
    echo "ntp-server: start or stop, not '$action'" >&2
    exit 2
    ;;
esac
