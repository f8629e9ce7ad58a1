#!/bin/sh
# Runs every benchmark built in BENCH_DIR on one demo aviary and prints the
# table their "@@" lines make (operation, figure, raw figure, ratio, target,
# ok), then, with GROWTH_SIZES set, the table of how the main operations grow
# with the aviary. Each benchmark's full report is kept in LOG_DIR.
#
#   [GROWTH_SIZES="10000 1000000" [GROWTH_DIR=DIR]] run-benchmarks.sh BENCH_DIR DATABASE LOG_DIR [BENCHMARK...]
set -u
bench_dir=$1
database=$2
log_dir=$3
shift 3
mkdir -p "$log_dir" "$(dirname "$database")"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export NIDOTECA_BENCH_DB="$database"
# "startup": the installed program's start beside a bare Qt window (under Xvfb).
names=${*:-$(cd "$bench_dir" && ls | grep 'Bench$' | sort) startup}
here=$(cd "$(dirname "$0")" && pwd)
failed=""
for name in $names; do
  printf '%s ...\n' "$name"
  if [ "$name" = startup ]; then
    "$here/startup-installed.sh" 10 >"$log_dir/startup.log" 2>&1 || { failed="$failed startup"; printf '  ended with an error; see %s\n' "$log_dir/startup.log"; }
    continue
  fi
  # The first to run writes the aviary ($NIDOTECA_BENCH_DB) the others reuse.
  if ! (cd "$bench_dir" && "./$name") >"$log_dir/$name.log" 2>&1; then
    failed="$failed $name"
    printf '  ended with an error; see %s\n' "$log_dir/$name.log"
  fi
done
cat "$log_dir"/*.log | grep '^@@	' | cut -f2- >"$log_dir/table.tsv"
printf '\n'
{
  printf 'operation\tfigure\traw figure\tratio\ttarget\tok\n'
  cat "$log_dir/table.tsv"
} | column -t -s '	'
missed=$(grep -c 'MISSED$' "$log_dir/table.tsv")
printf '\n%d rows, %d missed.\n' "$(wc -l <"$log_dir/table.tsv")" "$missed"
# The growth table: the main operations again on smaller and larger aviaries
# (GROWTH_SIZES, e.g. "10000 1000000"; written once into GROWTH_DIR), beside
# the figures of the run above, which is the 100 000-bird size.
growth_benches="BirdListBench RegisterBench StatisticsBench InbreedingBench PedigreeBench ExchangeBench BackupBench"
# GROWTH_BENCHES runs only some of them again; the others' reports are kept.
growth_again=${GROWTH_BENCHES:-$growth_benches}
growth_rows() { # size, logs...
  size=$1
  shift
  cat "$@" | grep '^@@	' | cut -f2,3 | awk -F '\t' -v size="$size" '
    /^stock: LoadGrid to the first screenful/ { name = "open Plantel, every species, to the first screenful"; kind = "flat" }
    /^stock: sort by IDADE/ { name = "Plantel sorted by IDADE, to the first screenful"; kind = "linear" }
    /^register: / { name = $1; kind = "linear" }
    /^statistics of one species-year/ { name = "statistics of a species-year"; kind = "linear" }
    $1 == "inbreeding: F of every bird" { name = "F of every bird"; kind = "linear" }
    /^pedigree: one pedigree/ { name = "a pedigree (walk and table)"; kind = "flat" }
    /^export of the stock to plantel.csv/ { name = "CSV export of the stock"; kind = "linear" }
    /^full backup/ { name = "full backup"; kind = "linear" }
    name != "" { split($2, f, " "); printf "@@growth\t%s\t%s\t%s\t%s\n", name, size, f[1], kind; name = "" }'
}
if [ -n "${GROWTH_SIZES:-}" ]; then
  growth_dir=${GROWTH_DIR:-$(dirname "$database")}
  growth_rows 100000 $(for b in $growth_benches; do echo "$log_dir/$b.log"; done) >"$log_dir/growth-100000.tsv"
  for size in $GROWTH_SIZES; do
    mkdir -p "$log_dir/growth-$size"
    for name in $growth_again; do
      printf '%s at %s birds ...\n' "$name" "$size"
      (cd "$bench_dir" && NIDOTECA_BENCH_DB="$growth_dir/demo-$size.db" NIDOTECA_BENCH_BIRDS=$size "./$name") \
        >"$log_dir/growth-$size/$name.log" 2>&1 || printf '  ended with an error; see %s\n' "$log_dir/growth-$size/$name.log"
    done
    growth_rows "$size" "$log_dir/growth-$size"/*.log >"$log_dir/growth-$size.tsv"
  done
fi
if ls "$log_dir"/growth-*.tsv >/dev/null 2>&1; then
  printf '\nHow cost grows with the aviary (ms; in brackets, times the size before; flat: at most 2x\nfor ten times the birds, linear: at most 15x)\n'
  cat "$log_dir"/growth-*.tsv | cut -f2- | awk -F '\t' '
    { key = $1; if (!(key in seen)) { seen[key] = 1; order[++n] = key; kind[key] = $4 }
      if (!($2 in sized)) { sized[$2] = 1; sizes[++m] = $2 }
      ms[key, $2] = $3 }
    END {
      for (i = 1; i < m; ++i) for (j = i + 1; j <= m; ++j) if (sizes[j] + 0 < sizes[i] + 0) { t = sizes[i]; sizes[i] = sizes[j]; sizes[j] = t }
      printf "%-52s", "operation (birds)"; for (j = 1; j <= m; ++j) printf " %18s", sizes[j]; printf "  %s\n", "grows   ok"
      for (i = 1; i <= n; ++i) {
        k = order[i]; printf "%-52s", k
        for (j = 1; j <= m; ++j) {
          v = ms[k, sizes[j]]
          if (v == "") printf " %18s", "-"
          else if (j > 1 && ms[k, sizes[j - 1]] > 0) printf " %10.1f (%4.1fx)", v, v / ms[k, sizes[j - 1]]
          else printf " %10.1f       ", v
        }
        worst = 0
        for (j = 2; j <= m; ++j) if (ms[k, sizes[j - 1]] > 0 && ms[k, sizes[j]] != "") { r = ms[k, sizes[j]] / ms[k, sizes[j - 1]] * 10 / (sizes[j] / sizes[j - 1]); if (r > worst) worst = r }
        printf "  %-7s %s\n", kind[k], worst <= (kind[k] == "flat" ? 2 : 15) ? "ok" : "MISSED"
      }
    }'
fi
[ -z "$failed" ] || { printf '\nended with an error:%s\n' "$failed"; exit 1; }
