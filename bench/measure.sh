#!/bin/sh
# Measures timetable-bench construct on generated schools: 10, 30 and 60
# sections at tightness 0, 0.3 and 0.6 (5 days, 7 periods, pairs, activities
# and breaks), seeds 1 .. 10. Per school: one run of 20 whole tries (time per
# try and what each stage places), then one run capped at MAX seconds (the
# tries, then the completion search when they leave lessons; a timetable the
# stages complete with teacher-days over the limits is refined), its whole
# process timed by /usr/bin/time (seconds and peak memory). Pair-heavy
# schools: bench/measure-pairs.sh.
#
#   bench/measure.sh BENCH WORKDIR [MAX] [SEEDS]
#
# Writes WORKDIR/results.txt (one line per school: sections tightness seed,
# process seconds and peak KB, then the two JSON lines) and prints a summary
# per class.
set -eu
bench=$1
work=$2
max=${3:-60}
seeds=${4:-10}
mkdir -p "$work"
out="$work/results.txt"
: > "$out"
for n in 10 30 60; do
  for t in 0 0.3 0.6; do
    s=1
    while [ "$s" -le "$seeds" ]; do
      dir="$work/school-$n-$t-$s"
      rm -rf "$dir"
      "$bench" generate "$dir" --sections "$n" --days 5 --periods 7 --tightness "$t" --pairs --activities \
        --breaks --seed "$s" > /dev/null
      tries=$("$bench" construct "$dir" --seed "$s" --tries-only 20 || true)
      run=$(/usr/bin/time -f "%e %M" -o "$work/time.txt" "$bench" construct "$dir" --seed "$s" --max-seconds "$max" || true)
      echo "$n $t $s $(cat "$work/time.txt") $tries $run" >> "$out"
      rm -rf "$dir"
      s=$((s + 1))
    done
  done
done
python3 - "$out" <<'PY'
import json, re, statistics, sys
rows = {}
for line in open(sys.argv[1]):
    n, t, s, secs, kb, rest = line.split(' ', 5)
    objs = re.findall(r'\{.*?\}(?=\s*\{|\s*$)', rest.strip())
    a, b = json.loads(objs[0]), json.loads(objs[1])
    b['process_seconds'], b['peak_mb'] = float(secs), int(kb) / 1024
    rows.setdefault((int(n), t), []).append((int(s), a, b))
print('sections tightness | success | by search | impossible | median s | worst s | peak MB | median tries | ms/try | '
      'last stage | left after L1 | left at end (mean, min) | search: pairs given up, teacher-days over (medians) | '
      'stages: teacher-days over before, after (sums) | failing seeds')
for (n, t), rs in sorted(rows.items()):
    ok = [b for _, _, b in rs if b['success']]
    secs = [b['process_seconds'] for b in ok]
    peak = max(b['peak_mb'] for _, _, b in rs)
    searched = [b for b in ok if b.get('completed_by') == 'search']
    pairs = statistics.median(b.get('pairs_given_up', 0) for b in searched) if searched else '-'
    over = statistics.median(b.get('teacher_days_over', 0) for b in searched) if searched else '-'
    tries = [b['tries'] for b in ok]
    stages = {}
    for b in ok:
        stages[b.get('last_stage', '?')] = stages.get(b.get('last_stage', '?'), 0) + 1
    mspt = statistics.median(a['ms_per_try'] for _, a, _ in rs)
    l1 = statistics.mean(a['left_after_first_placement'] for _, a, _ in rs)
    fails = [(s, b) for s, _, b in rs if not b['success']]
    end = [b['left_at_end_mean'] for _, b in fails if 'left_at_end_mean' in b]
    endmin = [b['left_at_end_min'] for _, b in fails if 'left_at_end_min' in b]
    by_search = sum(1 for b in ok if b.get('completed_by') == 'search')
    staged = [b for b in ok if b.get('completed_by') == 'stages']
    before = sum(b.get('teacher_days_over_before', 0) for b in staged)
    after = sum(b.get('teacher_days_over', 0) for b in staged)
    proved = sum(1 for _, _, b in rs if b.get('impossible'))
    print(f"{n:3} {t:4} | {len(ok)}/{len(rs)} | {by_search} | {proved} | "
          f"{statistics.median(secs) if secs else float('nan'):.2f} | {max(secs) if secs else float('nan'):.2f} | "
          f"{peak:.0f} | {statistics.median(tries) if tries else '-'} | {mspt:.2f} | {stages} | {l1:.1f} | "
          f"{(statistics.mean(end) if end else float('nan')):.1f}, {min(endmin) if endmin else '-'} | "
          f"{pairs}, {over} | {before}, {after} | {[(s, b['tries']) for s, b in fails]}")
PY
