#!/bin/sh
# Runs invryx-writer and invryx-reader of the build folder $1 as two processes over a Unix-domain
# socket in a temporary folder. Each gives up by itself after ten seconds; the status is non-zero
# unless both succeeded.
build=${1:-build}
dir=$(mktemp -d "${TMPDIR:-/tmp}/invryx-pair-XXXXXX") || exit 2
trap 'rm -rf "$dir"' EXIT
"$build/invryx-writer" "$dir/attrlog" &
writer=$!
"$build/invryx-reader" "$dir/attrlog"
reader=$?
wait "$writer"
writer=$?
[ "$reader" -eq 0 ] && [ "$writer" -eq 0 ]
