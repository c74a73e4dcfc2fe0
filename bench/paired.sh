#!/bin/sh
# Compares two builds of timetable-bench on the same generated schools, the
# two taking turns on each school so that the machine's load falls on both
# alike: SECTIONS sections at TIGHTNESS (5 days, 7 periods, activities,
# breaks, KIND = --pairs or --pair-heavy), school seeds 1 .. SEEDS, each run
# REPS times per build with --seed equal to the school's seed, the whole
# process timed by /usr/bin/time. The schools are made by BENCH_A, so an
# older build can be compared with a newer one that upgrades its files.
#
#   bench/paired.sh BENCH_A BENCH_B WORKDIR SECTIONS TIGHTNESS [SEEDS] [REPS] [KIND] [MAX]
#
# Writes WORKDIR/paired.txt (school seed, A or B, seconds, peak KB, the JSON
# line) and prints the median, mean, worst and peak memory of each build.
set -eu
a=$1
b=$2
work=$3
n=$4
t=$5
seeds=${6:-10}
reps=${7:-2}
kind=${8:---pairs}
max=${9:-30}
mkdir -p "$work"
out="$work/paired.txt"
: > "$out"
s=1
while [ "$s" -le "$seeds" ]; do
  dir="$work/school-$s"
  rm -rf "$dir"
  "$a" generate "$dir" --sections "$n" --days 5 --periods 7 --tightness "$t" "$kind" --activities --breaks \
    --seed "$s" > /dev/null
  r=1
  while [ "$r" -le "$reps" ]; do
    for which in A B; do
      if [ "$which" = A ]; then bench=$a; else bench=$b; fi
      rm -rf "$dir-run"
      cp -r "$dir" "$dir-run"
      json=$(/usr/bin/time -f "%e %M" -o "$work/time.txt" "$bench" construct "$dir-run" --seed "$s" --max-seconds "$max" || true)
      echo "$s $which $(cat "$work/time.txt") $json" >> "$out"
    done
    r=$((r + 1))
  done
  rm -rf "$dir" "$dir-run"
  s=$((s + 1))
done
python3 - "$out" <<'PY'
import statistics, sys
rows = [line.split(maxsplit=4) for line in open(sys.argv[1])]
for which in ("A", "B"):
    secs = [float(r[2]) for r in rows if r[1] == which]
    kb = [int(r[3]) for r in rows if r[1] == which]
    ok = sum('"success":true' in r[4] for r in rows if r[1] == which)
    print(f"{which}: runs {len(secs)}, complete {ok}, median {statistics.median(secs):.3f} s, "
          f"mean {statistics.mean(secs):.3f} s, worst {max(secs):.2f} s, peak {max(kb) // 1024} MB")
PY
