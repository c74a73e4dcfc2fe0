#!/bin/sh
# Kills timetable-bench restore, backup --overwrite and compact at every call
# of one system call (rename unless named: strace sends SIGKILL at its K-th
# call, K = 1, 2, ... until a run ends by itself), then runs one plain command
# on the folder (check, which settles the folder before it reads it) and
# looks at what the folder holds:
#   - one whole set of the three data files, the former or the new one, and
#     nothing left over beside them (no "~" file);
#   - after a restore's switch, the former set whole in SaveRestoreData;
# then runs the interrupted command again, which must succeed and leave the
# new set. Every file carries a marker of its set (the school's name, a
# saved-timetable name, an ERROR_MSG line).
#
#   bench/killsweep.sh BENCH WORKDIR [SYSCALL]
#
# Prints one line per operation: the kills, how many left the former set and
# how many the new one, and the faults (mixed or missing sets, leftovers, a
# former set not kept, a rerun that failed). Exits 1 when there is a fault.
set -eu
bench=$1
work=$2
call=${3:-rename}
command -v strace > /dev/null || { echo "killsweep: strace is needed" >&2; exit 2; }
mkdir -p "$work"

# mark DIR TEXT: writes TEXT into each of the three files of DIR.
mark() {
  python3 - "$1" "$2" <<'PY'
import sqlite3, sys, os
d, text = sys.argv[1], sys.argv[2]
for name, sql in (("ALL_TAB.MDB", "INSERT INTO ALL_TABLES_NAME (TABLE_ID, TABLE_NAME) VALUES (1000, ?)"),
                  ("TABLE_D.MDB", "UPDATE INITIAL_SCHOOL_VALUE SET SCHOOL_DESC = ?"),
                  ("TABLE_P.MDB", "INSERT INTO ERROR_MSG (ERROR) VALUES (?)")):
    c = sqlite3.connect(os.path.join(d, name))
    c.execute(sql, (text,))
    c.commit()
    c.close()
PY
}

# markers DIR [SUFFIX]: the three markers joined by ",", "?" for a file that
# is missing or can't be read.
markers() {
  python3 - "$1" "${2:-}" <<'PY'
import sqlite3, sys, os
d, suffix = sys.argv[1], sys.argv[2]
out = []
for name, sql in (("ALL_TAB.MDB", "SELECT TABLE_NAME FROM ALL_TABLES_NAME WHERE TABLE_ID = 1000"),
                  ("TABLE_D.MDB", "SELECT SCHOOL_DESC FROM INITIAL_SCHOOL_VALUE"),
                  ("TABLE_P.MDB", "SELECT ERROR FROM ERROR_MSG LIMIT 1")):
    path = os.path.join(d, name + suffix)
    try:
        if not os.path.isfile(path):
            raise OSError
        c = sqlite3.connect("file:" + path + "?mode=ro", uri=True)
        row = c.execute(sql).fetchone()
        out.append(row[0] if row else "?")
        c.close()
    except Exception:
        out.append("?")
print(",".join(out))
PY
}

leftovers() {
  find "$1" -name '*~*' | wc -l
}

faults_total=0
for op in restore backup compact; do
  kills=0; former=0; new=0; faults=0
  k=1
  while :; do
    w="$work/$op"
    rm -rf "$w"
    "$bench" init "$w/D" > /dev/null
    "$bench" init "$w/B" > /dev/null
    mark "$w/D" D
    mark "$w/B" B
    case $op in
      restore) folder=$w/D; run="restore $w/D $w/B"; before=D,D,D; after=B,B,B ;;
      backup)  folder=$w/B; run="backup $w/D $w/B --overwrite"; before=B,B,B; after=D,D,D ;;
      compact) folder=$w/D; run="compact $w/D"; before=D,D,D; after=D,D,D ;;
    esac
    status=0
    # shellcheck disable=SC2086
    strace -f -qq -o /dev/null -e trace="$call" -e inject="$call":signal=KILL:when="$k" "$bench" $run \
      > /dev/null 2>&1 || status=$?
    if [ "$status" -eq 0 ]; then
      break
    fi
    kills=$((kills + 1))
    "$bench" check "$folder" > /dev/null 2>&1 || true
    now=$(markers "$folder")
    if [ "$now" = "$before" ] && [ "$before" != "$after" ]; then
      former=$((former + 1))
    elif [ "$now" = "$after" ]; then
      new=$((new + 1))
    else
      faults=$((faults + 1)); echo "$op K=$k: the folder holds $now" >&2
    fi
    if [ "$op" = restore ] && [ "$now" = "$after" ]; then
      kept=$(markers "$folder/SaveRestoreData" Bak)
      if [ "$kept" != "$before" ]; then
        faults=$((faults + 1)); echo "$op K=$k: SaveRestoreData holds $kept" >&2
      fi
    fi
    if [ "$(leftovers "$w")" -ne 0 ]; then
      faults=$((faults + 1)); echo "$op K=$k: left over: $(find "$w" -name '*~*' | tr '\n' ' ')" >&2
    fi
    # shellcheck disable=SC2086
    if ! "$bench" $run > /dev/null 2>&1 || [ "$(markers "$folder")" != "$after" ]; then
      faults=$((faults + 1)); echo "$op K=$k: the second run failed" >&2
    fi
    k=$((k + 1))
  done
  if [ "$op" = compact ]; then
    # A compaction keeps the same data: the set is whole either way.
    echo "$op: killed at each of $kills ${call}s; one whole set after the kill $new; faults $faults"
  else
    echo "$op: killed at each of $kills ${call}s; former set after the kill $former, new set $new; faults $faults"
  fi
  faults_total=$((faults_total + faults))
done
[ "$faults_total" -eq 0 ]
