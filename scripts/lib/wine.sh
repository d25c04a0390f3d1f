# Runs Windows programs in a private Wine prefix under build/. Sourced after build.sh.
#
# Scripts that run at the same time share one Wine server, and one X server when they have no display. The first to
# come starts them and the last to leave stops them.

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

# Whatever outlives a command must not hold its pipes or our locks, or a reader would wait for ever.
detached() { setsid "$@" </dev/null >/dev/null 2>&1 7>&- 8>&-; }

# start_daemon NAME COMMAND...
start_daemon() {
    setsid "${@:2}" </dev/null >/dev/null 2>&1 7>&- 8>&- &
    echo $! >"$wine_folder/$1.pid"
    disown
}

stop_daemon() {
    local pid
    pid=$(cat "$wine_folder/$1.pid" 2>/dev/null) || return 0
    rm -f "$wine_folder/$1.pid"
    # The number may be left over from before a reboot.
    [[ $(cat "/proc/$pid/comm" 2>/dev/null) == "$1" ]] || return 0
    kill "$pid" 2>/dev/null || return 0
    for _ in {1..50}; do
        grep -qs '^State:[[:space:]]*[^Z[:space:]]' "/proc/$pid/status" || break
        sleep 0.05
    done
}

start_display() {
    : >"$wine_folder/display"
    start_daemon Xvfb Xvfb -displayfd 6 -screen 0 1280x1024x24 -nolisten tcp -noreset 6>"$wine_folder/display"
    for _ in {1..300}; do
        [[ -s $wine_folder/display ]] && break
        sleep 0.1
    done
    [[ -s $wine_folder/display ]] || {
        say "The X server did not start"
        return 1
    }
    DISPLAY=:$(<"$wine_folder/display") start_daemon openbox openbox
}

stop_servers() {
    detached "$wineserver" -k || true
    detached "$wineserver" -w || true
    stop_daemon openbox
    stop_daemon Xvfb
}

is_only_user() { flock -n -x 8; }

leave_wine() {
    flock 7
    if is_only_user; then stop_servers; fi
}

# enter_wine desktop|headless: afterwards "$wine" runs programs, until this shell exits.
enter_wine() {
    wine_folder=$root/build/wine-$1
    export WINEPREFIX=$wine_folder/prefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d'
    [[ $(locale charmap 2>/dev/null) == UTF-8 ]] || export LC_ALL=C.UTF-8
    mkdir -p "$WINEPREFIX"
    exec 7>"$wine_folder/start-stop.lock" 8>"$wine_folder/users.lock"
    flock 7
    trap leave_wine EXIT
    trap 'exit 130' INT TERM HUP

    local first=false
    if is_only_user; then first=true; fi
    flock -s 8
    if $first; then stop_servers; fi
    if [[ $1 == headless ]]; then
        if $first; then start_display; fi
        export DISPLAY=:$(<"$wine_folder/display")
    fi
    if $first; then
        [[ -f $WINEPREFIX/system.reg ]] || say "Preparing the Wine prefix"
        detached "$wineserver" -p
        # A machine under load sometimes lets the first start of the prefix time out.
        detached "$wine" wineboot || {
            say "Starting the Wine prefix failed; trying once more"
            detached "$wine" wineboot
        }
    fi
    flock -u 7
}
