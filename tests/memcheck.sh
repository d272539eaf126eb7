#!/usr/bin/env bash
# Runs a test program under valgrind's memcheck and passes only with no error at all and no
# byte definitely lost. Usage: memcheck.sh SUPPRESSIONS PROGRAM [ARGS...]
set -uo pipefail
suppressions=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT

valgrind --tool=memcheck --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \
    --suppressions="$suppressions" --log-file="$log" "$@"
status=$?
grep -E 'ERROR SUMMARY|definitely lost|no leaks are possible|in use at exit' "$log" | sed 's/^==[0-9]*== //'

if [ "$status" -ne 0 ]; then
    cat "$log"
    echo "memcheck: the program or valgrind exited with status $status"
    exit 1
fi
if ! grep -q 'ERROR SUMMARY: 0 errors' "$log"; then
    cat "$log"
    echo "memcheck: errors reported"
    exit 1
fi
# With any leak at all valgrind prints a definitely-lost line; with none it says so instead.
if ! grep -qE 'definitely lost: 0 bytes in 0 blocks|All heap blocks were freed' "$log"; then
    cat "$log"
    echo "memcheck: memory definitely lost"
    exit 1
fi
echo "memcheck: 0 errors, 0 bytes definitely lost"
