#!/bin/sh
# Runs every benchmark built in BENCH_DIR on one demo aviary and prints the
# table their "@@" lines make (operation, figure, raw figure, ratio, target,
# ok), then the growth table when the growth benchmark ran. Each benchmark's
# full report is kept in LOG_DIR.
#
#   run-benchmarks.sh BENCH_DIR DATABASE LOG_DIR [BENCHMARK...]
set -u
bench_dir=$1
database=$2
log_dir=$3
shift 3
mkdir -p "$log_dir" "$(dirname "$database")"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export NIDOTECA_BENCH_DB="$database"
names=${*:-$(cd "$bench_dir" && ls | grep 'Bench$' | sort)}
failed=""
for name in $names; do
  printf '%s ...\n' "$name"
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
if grep -q '^@@growth	' "$log_dir"/*.log 2>/dev/null; then
  printf '\nHow cost grows with the aviary (ms; ratio to the size before)\n'
  cat "$log_dir"/*.log | grep '^@@growth	' | cut -f2- | awk -F '\t' '
    { key = $1; if (!(key in seen)) { seen[key] = 1; order[++n] = key; kind[key] = $4 }
      if (!($2 in sized)) { sized[$2] = 1; sizes[++m] = $2 }
      ms[key, $2] = $3 }
    END {
      for (i = 1; i < m; ++i) for (j = i + 1; j <= m; ++j) if (sizes[j] + 0 < sizes[i] + 0) { t = sizes[i]; sizes[i] = sizes[j]; sizes[j] = t }
      printf "%-52s", "operation (birds)"; for (j = 1; j <= m; ++j) printf " %18s", sizes[j]; printf "  %s\n", "should grow"
      for (i = 1; i <= n; ++i) {
        k = order[i]; printf "%-52s", k
        for (j = 1; j <= m; ++j) {
          v = ms[k, sizes[j]]
          if (v == "") printf " %18s", "-"
          else if (j > 1 && ms[k, sizes[j - 1]] > 0) printf " %10.1f (%4.1fx)", v, v / ms[k, sizes[j - 1]]
          else printf " %10.1f       ", v
        }
        printf "  %s\n", kind[k]
      }
    }'
fi
[ -z "$failed" ] || { printf '\nended with an error:%s\n' "$failed"; exit 1; }
