#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind user hears: runs Morvela under the Orca screen reader and drives it by keyboard only, as such a
# user does, asserting on what Orca said:   check-orca.sh PROGRAM
#   - entering a row of tabs speaks its current tab once (not the row before it); entering each tool page
#     speaks the page's name (its tab's caption) once, and no unnamed pane;
#   - every result is spoken with its caption right after its button (the linear system's x and y, the
#     quadratic's roots, the verb's forms and meaning, the converter's discount, the IP address and computer
#     name);
#   - Orca's flat review (keypad: minus enters it, 9 the next line) reads each caption with its value;
#   - the note, once made, is heard by its name once when the focus lands on it;
#   - a message box speaks its text once, and closing it speaks only where the focus lands.
# Orca speaks through speech-dispatcher, whose generic output module writes each utterance to a file (a
# speechd.conf and a module .conf in a private XDG_CONFIG_HOME); it runs under Xvfb with openbox, in a D-Bus
# session of its own (dbus-run-session) that starts the AT-SPI bus. Speech is awaited, never slept for: after
# each key the file is watched until something new came and it has then been quiet a while. Orca's own debug
# log (its SPEECH OUTPUT lines) is kept beside, for the record: it is written late (and Debian 13's
# speech-dispatcher garbles single characters, which are key echo only here). Needs lib.sh beside it. Run by
# scripts/test-orca.sh on Debian 12 and inside the Debian 13 root (scripts/check-debian13-inside.sh). MORVELA_ORCA_LOG names a
# folder to keep what was heard in. Exits non-zero on any failure, saying what was heard.
set -euo pipefail
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
program=${1:?usage: check-orca.sh PROGRAM}
[ -x "$program" ] || fail "no program $program"
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

# A D-Bus session of its own (the AT-SPI bus is started from it), ended with this script.
if [ -z "${MORVELA_ORCA_SESSION:-}" ]; then
    exec dbus-run-session -- env MORVELA_ORCA_SESSION=1 bash "$0" "$program"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/morvela-orca.XXXXXX")
at_exit "rm -rf '$work'"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/data
export XDG_CACHE_HOME=$work/cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
unset LANGUAGE
heard=$work/heard.txt
: >"$heard"

# speech-dispatcher: one output module, the generic one, appending each utterance to $heard as a line.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
AddModule "heard" "sd_generic" "heard.conf"
DefaultModule heard
LanguageDefaultModule "zh" "heard"
DefaultLanguage "zh"
AudioOutputMethod "libao"
LogDir "$work"
EOF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/heard.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>$heard"
GenericMaxChunkLength 10000
GenericDelimiters ""
GenericLanguage "zh" "zh" "utf-8"
AddVoice "zh" "MALE1" "heard"
DefaultVoice "heard"
EOF

start_xvfb 1280x1024x24 || fail "no X display"
start_window_manager || fail "no window manager"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 GTK_A11Y=atspi
orca_log=$work/orca-debug.txt
orca --replace --user-prefs="$work/orca" --debug-file="$orca_log" >"$work/orca.out" 2>&1 &
orca_pid=$!
# Orca may not end on SIGTERM while it waits on the bus: it is killed after 5 s.
stop() {
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
at_exit "stop $orca_pid"
MORVELA_DRIVE_D=$work/D "$program" >"$work/morvela.out" 2>&1 &
morvela_pid=$!
at_exit "stop $morvela_pid"
# Keeps what was heard when asked to, and says it on a failure.
keep_log() {
    if [ -n "${MORVELA_ORCA_LOG:-}" ]; then
        mkdir -p "$MORVELA_ORCA_LOG"
        cp "$heard" "$work/log.txt" "$MORVELA_ORCA_LOG/" 2>/dev/null || true
        grep -a 'SPEECH OUTPUT' "$orca_log" >"$MORVELA_ORCA_LOG/orca-speech-output.txt" 2>/dev/null || true
        [ "$morvela_exit_status" -eq 0 ] || cp "$orca_log" "$MORVELA_ORCA_LOG/" 2>/dev/null || true
    fi
    if [ "$morvela_exit_status" -ne 0 ]; then
        echo "--- what was heard, step by step:" >&2
        cat "$work/log.txt" >&2 2>/dev/null || true
    fi
}
at_exit keep_log
: >"$work/log.txt"

window=$(wait_for_window 60 --onlyvisible --name '^Morvela$') || fail "no main window"

# listen [SECONDS]: waits until something new was heard (up to SECONDS, 10 by default) and Orca has then
# been quiet for 0.8 s; what was heard since the last call is in $said (one line, utterances joined
# by " | ").
mark=0
said=''
listen() {
    local deadline=$((SECONDS + ${1:-10})) size quiet=0 last
    last=$(stat -c %s "$heard")
    while [ "$last" -le "$mark" ] && [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.1
        last=$(stat -c %s "$heard")
    done
    while [ "$quiet" -lt 8 ] && [ "$SECONDS" -lt $((deadline + 10)) ]; do
        sleep 0.1
        size=$(stat -c %s "$heard")
        if [ "$size" -eq "$last" ]; then
            quiet=$((quiet + 1))
        else
            quiet=0
            last=$size
        fi
    done
    said=$(tail -c +$((mark + 1)) "$heard" | head -c $((last - mark)) | paste -sd'|' | sed 's/|/ | /g')
    mark=$last
}
# press STEP KEY...: presses the keys (xdotool key names) one by one, listening after each (Orca may pause
# longer than the quiet time within what it says for several keys); logs what was heard after STEP. $said
# holds all of it.
press() {
    local step=$1 all=''
    shift
    for key in "$@"; do
        xdotool key "$key"
        listen
        all=${all:+$all | }$said
    done
    said=$all
    printf '%s: %s\n' "$step" "$said" >>"$work/log.txt"
}
# type_text TEXT: types ASCII text into the focused box and listens (the key echo).
type_text() {
    xdotool type --delay 150 -- "$1"
    listen
    printf 'typed %s: %s\n' "$1" "$said" >>"$work/log.txt"
}
# plain TEXT: TEXT as it reaches the speech synthesizer, where full-width punctuation is plain.
plain() { printf '%s' "$1" | sed 's/：/:/g; s/，/,/g; s/！/!/g; s/？/?/g; s/；/;/g'; }
# count TEXT: how many times the last step's speech holds TEXT.
count() { plain "$said" | { grep -oF -- "$(plain "$1")" || true; } | wc -l; }
# more: listens on for what Orca still says of the last step (it may pause longer than the quiet time),
# adding it to $said; fails when it says nothing more within 10 s.
more() {
    local before=$said
    listen 10
    [ -n "$said" ] || {
        said=$before
        return 1
    }
    printf '  ... and then: %s\n' "$said" >>"$work/log.txt"
    said="$before | $said"
}
# heard TEXT [TIMES]: fails unless the last step's speech holds TEXT (exactly TIMES times, when given),
# listening on while it does not yet.
heard() {
    local count
    while [ "$(count "$1")" -eq 0 ] && more; do :; done
    count=$(count "$1")
    if [ $# -gt 1 ]; then
        [ "$count" -eq "$2" ] || fail "heard \"$1\" $count times, not $2: $said"
    else
        [ "$count" -gt 0 ] || fail "did not hear \"$1\": $said"
    fi
}
# spoken_first TEXT TIMES: fails unless exactly TIMES utterances of the last step begin with TEXT (a name: a
# tooltip that repeats it after a hint is not counted).
spoken_first() {
    local count
    while [ "$(plain "$said" | grep -cF -- "$(plain "$1")")" -eq 0 ] && more; do :; done
    count=$(plain "$said" | sed 's/ | /\n/g' | awk -v t="$(plain "$1")" 'index($0, t) == 1 { n++ } END { print n + 0 }')
    [ "$count" -eq "$2" ] || fail "\"$1\" began $count utterances, not $2: $said"
}
not_heard() {
    case "$(plain "$said")" in
    *"$(plain "$1")"*) fail "heard \"$1\": $said" ;;
    esac
}
# review_until TEXT: in flat review, reads the next line (keypad 9) until one holds TEXT, at most 8 lines.
review_until() {
    for _ in 1 2 3 4 5 6 7 8; do
        press "flat review: next line" KP_Page_Up
        case "$(plain "$said")" in *"$(plain "$1")"*) return 0 ;; esac
    done
    fail "flat review did not read \"$1\""
}
# flat_review TEXT...: enters flat review where the focus is, reads on line by line to each TEXT in turn,
# and leaves it.
flat_review() {
    press "flat review on" KP_Subtract
    for text in "$@"; do
        review_until "$text"
    done
    press "flat review off" KP_Subtract
}

# Orca greets the session, then the window and the control with the focus (the first outer tab).
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
listen 60
printf 'start: %s\n' "$said" >>"$work/log.txt"
heard "日程管理"

say "the note"
press "into the inner tabs" Tab
spoken_first "欢迎页" 1
not_heard "选项卡列表"
press "the note's tab" Right Right Right Right
heard "便纸条"
press "into the page" Tab
spoken_first "便纸条" 1
heard "新建一个便纸条"
not_heard "布局面板"
# The button hides itself; the focus goes on to the note, which is heard by its name once (its text area,
# inside it, is not heard as a second thing).
press "新建一个便纸条" space
heard "文本"
spoken_first "便纸条" 1
not_heard "布局面板"
type_text hi
press "back to the inner tabs" shift+Tab
heard "便纸条"
press "back to the outer tabs" shift+Tab
heard "日程管理"

say "the tools' tabs"
press "to the second outer tab" Right
heard "实用工具"
press "into the inner tabs" Tab
spoken_first "二元一次方程计算器" 1
not_heard "选项卡列表"
not_heard "布局面板"

say "the linear system"
press "into the page" Tab
heard "二元一次方程计算器" 1
heard "计算"
not_heard "布局面板"
press "to b" Tab
spoken_first "第一个方程：y的系数" 1
type_text 1
press "to m" Tab
type_text 3
press "to c" Tab
type_text 1
press "to d" Tab
type_text -1
press "to n" Tab
type_text 1
press "to a" Tab
spoken_first "第一个方程：x的系数" 1
type_text 1
press "back to 计算" shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
heard "计算"
press "计算" space
heard "x= 2"
heard "y= 1"
flat_review "x= 2" "y= 1"

say "the quadratic"
press "back to the inner tabs" shift+Tab
press "the quadratic's tab" Right
heard "一元二次方程计算器"
# Its keyboard order: e, z, f, 清空, 计算.
press "into the page" Tab
heard "一元二次方程计算器" 1
spoken_first "x二次项的系数" 1
not_heard "布局面板"
type_text 1
press "to z" Tab
type_text 2
press "to f" Tab
type_text 3
press "to 清空" Tab
press "to 计算" Tab
heard "计算"
# x² + 3x = 2: the roots of x² + 3x − 2 = 0 are (−3 ± √17) / 2, 0.56155281280883 and -3.56155281280883.
press "计算" space
heard "x1= "
heard "x2= "
heard "0.56155281280883"
heard "-3.56155281280883"

say "the verbs"
press "back to the inner tabs" shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
press "the verbs' tab" Right
heard "不规则动词查询器"
press "into the page" Tab
heard "不规则动词查询器" 1
spoken_first "动词原型：" 1
not_heard "布局面板"
type_text go
press "to 搜索" Tab
press "搜索" space
heard "搜索结果："
heard "went"
heard "中文含义："
heard "走"

say "the converter"
press "back to the inner tabs" shift+Tab shift+Tab
press "the converter's tab" Right
heard "打折转换器"
# Its keyboard order: fan, mai, 清空, 转换, zhe.
press "into the page" Tab
heard "打折转换器" 1
heard "返"
not_heard "布局面板"
type_text 50
press "to mai" Tab
spoken_first "返卷规则：买" 1
type_text 200
press "to 清空" Tab
press "to 转换" Tab
press "转换" space
heard "相当于打 8 折"
flat_review "相当于打 8 折"
press "to zhe" Tab
spoken_first "相当于打" 1
heard "8" 1
# A message box: spend 0 is refused, in words spoken once; closing it speaks where the focus lands: the
# window, the page and the button it returns to, and no unnamed pane.
press "back to 转换" shift+Tab
press "to 清空" shift+Tab
press "to mai" shift+Tab
press "select mai" ctrl+a
type_text 0
press "to 清空" Tab
press "to 转换" Tab
press "转换 with spend 0" space
heard "返卷规则包含的两个数据都不能小于或等于0！" 1
press "the box's 确定" space
heard "转换 按钮"
heard "打折转换器" 1
not_heard "布局面板"
not_heard "返卷规则包含"

say "the IP address and computer name"
press "back to the inner tabs" shift+Tab shift+Tab shift+Tab shift+Tab
press "the host's tab" Right
heard "IP地址、计算机名获取器"
press "into the page" Tab
heard "IP地址、计算机名获取器" 1
not_heard "布局面板"
for _ in 1 2 3 4; do
    case "$said" in *"获取 按钮"*) break ;; esac
    press "on to 获取" Tab
done
heard "获取 按钮"
press "获取" space
heard "本机IP地址为："
heard "计算机名为："

say "PASSED: every page named once, every result spoken with its caption, flat review reads the captions"
