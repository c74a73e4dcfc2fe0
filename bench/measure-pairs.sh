#!/bin/sh
# Measures timetable-bench construct on pair-heavy generated schools (most
# courses asking for a pair, more pairs wanted than fit): 40 and 60
# sections, 5 days of 7 periods, tightness T (default 0.3), activities and
# breaks, school seeds 1 .. SEEDS, each run once with --seed equal to the
# school's seed, the whole process timed by /usr/bin/time. Then the spread:
# schools 1 .. SPREAD of 40 sections, each run with --seed 1 .. 5.
#
#   bench/measure-pairs.sh BENCH WORKDIR [MAX] [SEEDS] [SPREAD] [T]
#
# Writes WORKDIR/pairs.txt and WORKDIR/spread.txt (sections school-seed
# run-seed, process seconds and peak KB, then the JSON line) and prints a
# summary.
set -eu
bench=$1
work=$2
max=${3:-60}
seeds=${4:-10}
spread=${5:-3}
tight=${6:-0.3}
mkdir -p "$work"
run() {   # sections school-seed run-seed file
  dir="$work/school-$1-$2"
  if [ ! -d "$dir" ]; then
    "$bench" generate "$dir" --sections "$1" --days 5 --periods 7 --tightness "$tight" --pair-heavy --activities \
      --breaks --seed "$2" > /dev/null
  fi
  out=$(/usr/bin/time -f "%e %M" -o "$work/time.txt" "$bench" construct "$dir" --seed "$3" --max-seconds "$max" || true)
  echo "$1 $2 $3 $(cat "$work/time.txt") $out" >> "$4"
}
: > "$work/pairs.txt"
: > "$work/spread.txt"
for n in 40 60; do
  s=1
  while [ "$s" -le "$seeds" ]; do
    run "$n" "$s" "$s" "$work/pairs.txt"
    s=$((s + 1))
  done
done
s=1
while [ "$s" -le "$spread" ]; do
  r=1
  while [ "$r" -le 5 ]; do
    run 40 "$s" "$r" "$work/spread.txt"
    r=$((r + 1))
  done
  s=$((s + 1))
done
rm -rf "$work"/school-*
python3 - "$work/pairs.txt" "$work/spread.txt" <<'PY'
import json, statistics, sys
def rows(path):
    for line in open(path):
        n, school, seed, secs, kb, rest = line.split(' ', 5)
        b = json.loads(rest)
        yield int(n), int(school), int(seed), float(secs), int(kb) / 1024, b
print('sections | complete | by search | median s | worst s | peak MB | pairs given up / proved at least (per school) | '
      'at the bound | within bound + 10 % + 2 | teacher-days over (per school)')
by = {}
for n, school, seed, secs, mb, b in rows(sys.argv[1]):
    by.setdefault(n, []).append((school, secs, mb, b))
for n, rs in sorted(by.items()):
    ok = [r for r in rs if r[3]['success']]
    secs = [r[1] for r in ok]
    g = [(r[3].get('pairs_given_up', 0), r[3].get('pairs_given_up_at_least', 0)) for r in ok]
    at = sum(1 for x, y in g if x == y)
    within = sum(1 for x, y in g if x <= y + y / 10 + 2)
    days = [r[3].get('teacher_days_over', 0) for r in ok]
    print(f"{n} | {len(ok)}/{len(rs)} | {sum(1 for r in ok if r[3].get('completed_by') == 'search')} | "
          f"{statistics.median(secs):.2f} | {max(secs):.2f} | {max(r[2] for r in rs):.0f} | "
          f"{' '.join(f'{x}/{y}' for x, y in g)} | {at}/{len(ok)} | {within}/{len(ok)} | {' '.join(map(str, days))}")
print('spread over run seeds 1-5 (40 sections): school | pairs given up | proved at least | teacher-days over | seconds')
sp = {}
for n, school, seed, secs, mb, b in rows(sys.argv[2]):
    sp.setdefault(school, []).append((secs, b))
for school, rs in sorted(sp.items()):
    print(f"{school} | {' '.join(str(b.get('pairs_given_up', '-')) for _, b in rs)} | "
          f"{' '.join(str(b.get('pairs_given_up_at_least', '-')) for _, b in rs)} | "
          f"{' '.join(str(b.get('teacher_days_over', '-')) for _, b in rs)} | "
          f"{' '.join(f'{s:.2f}' for s, _ in rs)}")
PY
