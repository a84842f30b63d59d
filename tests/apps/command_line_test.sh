#!/usr/bin/env bash
# Runs both programs with no display at all and checks what their command
# line answers: --help and --version print and end with 0, anything unknown
# is refused on one line of standard error with status 2, and nothing opens.
# Usage: command_line_test.sh <program folder> <version>
set -uo pipefail
folder=$1
version=$2
failed=0
fail() { echo "FAILED: $*"; failed=1; }

# program | arguments | status | pattern of standard output | pattern of standard error
cases=(
  "vellacard|--help|0|^Usage: vellacard \[OPTION\]\.\.\.|^$"
  "vellacard|-h|0|--version|^$"
  "vellacard|--version|0|^vellacard ${version//./\\.}$|^$"
  "vellacard|-style fusion --version|0|^vellacard |^$"
  "vellacard|--frobnicate|2|^$|^vellacard: unknown option '--frobnicate' \(see vellacard --help\)$"
  "vellacard|hand.txt|2|^$|^vellacard: unexpected argument 'hand.txt'"
  "tessaro|--help|0|^Usage: tessaro \[OPTION\]\.\.\.|^$"
  "tessaro|--version|0|^tessaro ${version//./\\.}$|^$"
  "tessaro|-x|2|^$|^tessaro: unknown option '-x'"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r program arguments status out err <<<"$entry"
  read -r -a words <<<"$arguments"
  stdout=$(mktemp) stderr=$(mktemp)
  # No display of any kind: a program that opened a window would fail here.
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$folder/$program" "${words[@]}" \
    >"$stdout" 2>"$stderr"
  got=$?
  what="$program $arguments"
  [[ $got -eq $status ]] || fail "$what: exit status $got, expected $status ($(head -c 300 "$stderr"))"
  if [[ $out == '^$' ]]; then
    [[ ! -s $stdout ]] || fail "$what: unexpected standard output: $(head -c 300 "$stdout")"
  else
    grep -Eq -- "$out" "$stdout" || fail "$what: standard output does not match $out: $(head -c 300 "$stdout")"
  fi
  if [[ $err == '^$' ]]; then
    [[ ! -s $stderr ]] || fail "$what: unexpected standard error: $(head -c 300 "$stderr")"
  else
    [[ $(wc -l <"$stderr") -eq 1 ]] || fail "$what: standard error is not one line"
    grep -Eq -- "$err" "$stderr" || fail "$what: standard error does not match $err: $(cat "$stderr")"
  fi
  rm -f "$stdout" "$stderr"
done
((failed == 0)) && echo "command lines answered as expected"
exit "$failed"
